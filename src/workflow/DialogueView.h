#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace myovera {

// The dialogue containers of the main window, as the workflow engine sees
// them. The engine never reaches into the window's widgets.
enum class DialogueContainer {
    Question,          // Panel_3RBContainer
    Choice,            // Panel_3CBContainer
    Instruction,       // Panel_ContainerPCProgStart
    PortChooser,       // Panel_BTComChooseType
    Options,           // Panel_Options
    DeviceInformation, // Panel_Container_MVInfo
    ExaminerChoice,    // Panel_ContainerUntersucherAuswahl
    PatientChoice,     // Panel_ContainerPatAuswahl
    // Panel_ContainerMesszuord
    MeasurementAssignment,
    CalibrationCheck, // Panel_ContainerKalibTest
    LiveDiagrams,     // PDJXPPageControl_Diag
    // Panel_ContainerChooseMeasurements
    MeasurementChoice,
    EvaluationChart, // Panel_ContainerDataAuswertChart
    Comparison,      // Panel_ContainerMultPatMeas
    ReportEditor,    // Panel_ContainerBericht
    ReportList,      // Panel_ContainerChooseBerichte
    ReportTitle,     // Panel_ContainerBerichtTitel
};

// The radio answers of the question panel, as chosenAnswer() counts them.
inline constexpr int NoAnswer = 0;
inline constexpr int FirstAnswer = 1;
inline constexpr int SecondAnswer = 2;
inline constexpr int ThirdAnswer = 3;

// How the user wants to connect in the port chooser.
enum class PortChoice { None, Automatic, Manual };

struct BottomButtons {
    QString leftCaption;
    bool leftVisible = false;
    bool leftEnabled = false;
    QString rightCaption;
    bool rightVisible = false;
    bool rightEnabled = false;
};

class DialogueView {
public:
    virtual ~DialogueView() = default;

    // Lead text and the 2 or 3 answers of the question panel; answers come
    // unchecked and enabled, the unused ones hidden.
    virtual void setQuestion(const QString& question, const QStringList& answers) = 0;
    virtual void setChoice(const QString& question, const QStringList& boxes) = 0;
    // A null picture hides the picture.
    virtual void setInstruction(const QString& text, const QPixmap& picture) = 0;
    // Empties the calibration check bar; live samples fill it again.
    virtual void resetRetestBar() = 0;

    virtual void hideDialoguePanels() = 0;
    virtual void showContainer(DialogueContainer container) = 0;
    virtual void repaintWindow() = 0;

    virtual void setBottomButtons(const BottomButtons& buttons) = 0;
    virtual void hideBottomBar() = 0;
    virtual void setRightButtonEnabled(bool enabled) = 0;
    virtual void setRightButtonVisible(bool visible) = 0;

    virtual void setTaskBarVisible(bool visible) = 0;
    virtual void setWindowEnabled(bool enabled) = 0;

    // Port chooser: both ways unchecked and the list disabled; the list's
    // entries ("name= device path"), whether it can be used, and the choice.
    virtual void resetPortChoice() = 0;
    virtual void setPortEntries(const QStringList& entries) = 0;
    virtual void setPortListEnabled(bool enabled) = 0;
    virtual PortChoice portChoice() const = 0;
    virtual QString selectedPortEntry() const = 0;

    virtual void setDeviceInformation(const QStringList& lines) = 0;

    // FirstAnswer..ThirdAnswer for the checked radio answer, NoAnswer when
    // none is checked.
    virtual int chosenAnswer() const = 0;
    virtual QList<bool> checkedBoxes() const = 0;
    // Enables and checks one radio answer (1..3) of the question panel.
    virtual void setAnswerState(int answer, bool enabled, bool checked) = 0;
};

} // namespace myovera
