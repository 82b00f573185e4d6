#pragma once

#include <QTabWidget>

class QCheckBox;
class QLabel;

namespace myovera {

class Clock;
class DynamicChart;
class ReceptionIndicator;
class StaticChart;
class WorkingTexts;

// PDJXPPageControl_Diag: the static page with the tension risk over time and
// the dynamic page with the activation trace and the display switch, with
// the reception indicator beside the tabs. Pages and the switch set from
// program code do not run the user's handling.
class DiagramPages final : public QTabWidget {
    Q_OBJECT
public:
    static constexpr int Width = 555;
    static constexpr int Height = 320;

    DiagramPages(Clock& clock, QWidget* parent = nullptr);

    // Captions of the static page and chart for the application (1 shoulder,
    // 2 forearm); other modes keep them.
    void setApplication(const WorkingTexts& texts, int application);
    // The static page keeps the application it was last given.
    void retranslate(const WorkingTexts& texts);

    bool dynamicPageActive() const;
    void selectStaticPage();
    void selectDynamicPage();
    bool dynamicDisplayChecked() const;
    void setDynamicDisplayChecked(bool checked);

    QWidget* staticTab;
    QWidget* dynamicTab;
    StaticChart* staticChart;
    DynamicChart* dynamicChart;
    QCheckBox* dynamicDisplayBox;
    ReceptionIndicator* receptionIndicator;
    QLabel* receptionLabel;

Q_SIGNALS:
    // The user chose a page (PDJXPPageControl_DiagChange).
    void pageChosen(bool dynamicPage);
    // Another page shows, whoever chose it.
    void pageShown(bool dynamicPage);
    // The user clicked the display switch.
    void dynamicDisplayClicked(bool checked);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void selectPage(QWidget* page);
    void placeReceptionIndicator();

    QWidget* reception_;
    int application_ = 0; // 1 shoulder, 2 forearm; 0 until the live display starts
};

} // namespace myovera
