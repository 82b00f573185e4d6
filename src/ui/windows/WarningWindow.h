#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace myovera {

class Clock;
class ProgramTimer;
class WorkingTexts;
struct WarningFlags;

// Hints shown while the tension-trend warning is active, with a button that
// suppresses further warnings for 30 minutes.
class WarningWindow : public QWidget {
    Q_OBJECT
public:
    WarningWindow(Clock& clock, WarningFlags& flags, QWidget* parent = nullptr);

    void showWarning();
    void setBackgroundColour(const QColor& c);
    // Hints for measMode 1 (shoulder) or 2 (forearm); other modes keep the text.
    void retranslate(const WorkingTexts& texts, int measMode);
    // Warnings come again (the 30 minutes are over, or the program restarts).
    void endSuppression();

    QLabel* warningLabel;
    QPushButton* noWarningsButton;
    QPushButton* closeButton;
    ProgramTimer* noWarningTimer;

Q_SIGNALS:
    // The warning was dismissed (both buttons): restart Timer_Warnung and hide
    // the biofeedback window's warning image.
    void warningClosed();

private:
    void closeClicked();
    void noWarningsClicked();

    WarningFlags& flags_;
};

} // namespace myovera
