#pragma once

#include "DialoguePanels.h"
#include "live/ui/LiveDisplayHost.h"
#include "workflow/DialogueView.h"

#include <QHash>
#include <QWidget>
#include <functional>

class QLabel;
class QFrame;
class QPushButton;

namespace myovera {

class Clock;
class DiagramPages;
class LiveBottomBar;
class OptionsPanel;
class ProgramTimer;
class TaskBar;
class WorkingTexts;
struct DeviceIdentity;
struct LinkState;

// The main window: header, hint area, task bar, dialogue area and bottom bar.
// It sizes itself to its visible content.
class MainWindow final : public QWidget, public DialogueView, public LiveDisplayHost {
    Q_OBJECT
public:
    MainWindow(Clock& clock, bool compactEdition, const LinkState& link,
               const DeviceIdentity& identity, QWidget* parent = nullptr);
    ~MainWindow() override;

    void retranslate(const WorkingTexts& texts);
    void setEditionColour(const QColor& colour);

    // Asked on every close request; returning false keeps the window open.
    void setCloseRequestHandler(std::function<bool()> handler);
    // Where the hint timer reads the pointer (the screen cursor by default).
    void setPointerSource(std::function<QPoint()> source);

    // Lays the window out around its visible children.
    void fitToVisibleContent();
    bool hintVisible() const;
    void checkPointerLeftTaskBar(); // Timer_MousePos
    void highlightTaskButton(int number);

    // DialogueView
    void setQuestion(const QString& question, const QStringList& answers) override;
    void setChoice(const QString& question, const QStringList& boxes) override;
    void setInstruction(const QString& text, const QPixmap& picture) override;
    void resetRetestBar() override;
    void hideDialoguePanels() override;
    void showContainer(DialogueContainer container) override;
    void repaintWindow() override;
    void setBottomButtons(const BottomButtons& buttons) override;
    void hideBottomBar() override;
    void setRightButtonEnabled(bool enabled) override;
    void setRightButtonVisible(bool visible) override;
    void setTaskBarVisible(bool visible) override;
    void setWindowEnabled(bool enabled) override;
    void resetPortChoice() override;
    void setPortEntries(const QStringList& entries) override;
    void setPortListEnabled(bool enabled) override;
    PortChoice portChoice() const override;
    QString selectedPortEntry() const override;
    void setDeviceInformation(const QStringList& lines) override;
    void setConnectionLabel(const QString& text);
    // A container of the database, the evaluation or the reports, laid into
    // the dialogue area.
    void addDialoguePanel(DialogueContainer container, QWidget* panel);
    int chosenAnswer() const override;
    QList<bool> checkedBoxes() const override;
    void setAnswerState(int answer, bool enabled, bool checked) override;

    // LiveDisplayHost
    QWidget& hostWindow() override { return *this; }
    DiagramPages& diagramPages() override { return *diagramPages_; }
    LiveBottomBar& liveBottomBar() override { return *liveBottomBar_; }
    GradientProgressBar& calibrationCheckBar() override;
    void showLiveDiagrams() override;
    // The bottom bar as high as what it shows: the live controls need more.
    void fitBottomBarHeight() override;
    void hideDialogue() override;
    // White while the link is fine, grey and disabled once it fell silent.
    void setConnectionLabelLost(bool lost) override;

    // The options panel, whose buttons the program wires.
    OptionsPanel& optionsPanel() { return *optionsPanel_; }

Q_SIGNALS:
    void taskButtonClicked(int number);
    void bottomLeftClicked();
    void bottomRightClicked();
    void answerClicked();
    void portAutoClicked();
    void portManualClicked();
    void portEntrySelected(const QString& entry);
    void headerDoubleClicked();
    void firstShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The controls carry their member's name as object name; tests and the
    // accessibility tree find them by it.
    // header
    QFrame* headBackground;
    QFrame* headPanel;
    QLabel* velmoLogo;
    QLabel* versionLabel;
    QLabel* connectionLabel;
    QLabel* korvantLogo;
    // hint area over the header
    QFrame* hintPanel;
    QLabel* hintLabel;
    TaskBar* taskBar;
    DialoguePanels panels;
    OptionsPanel* optionsPanel_;
    DiagramPages* diagramPages_;
    QFrame* bottomButtons;
    QPushButton* leftButton;
    QPushButton* rightButton;
    ProgramTimer* mousePositionTimer;

    void buildHeader();
    void buildHintArea();
    void buildBottomBar();
    void showHint(int taskButton);
    QWidget* containerWidget(DialogueContainer container) const;

    // reception indicator, spectrum, trend picture and online-data button
    LiveBottomBar* liveBottomBar_;
    bool compactEdition_;
    const LinkState& link_;
    const DeviceIdentity& identity_;
    bool firstShow_ = true;
    QHash<DialogueContainer, QWidget*> addedPanels_;
    QStringList hints_;
    std::function<bool()> closeRequestHandler_;
    std::function<QPoint()> pointerSource_;
};

} // namespace myovera
