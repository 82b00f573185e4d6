#pragma once

#include <QWidget>

namespace myovera {

class Clock;
class SpectrumChart;
class LedSpeedButton;
class WorkingTexts;

// The live display's part of the main window's bottom bar: the spectrum,
// the trend picture and the online-data button. It keeps its height while
// they come and go, so the window does not jump.
class LiveBottomBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 66;

    LiveBottomBar(Clock& clock, QWidget* parent = nullptr);

    void retranslate(const WorkingTexts& texts);
    // The button's light: lime green while the dynamic display runs,
    // yellow while it is switched off.
    void setExportLight(bool dynamicDisplayOn);

    SpectrumChart* spectrumChart;
    QWidget* trendBox; // kept hidden; always in the bar's colour
    LedSpeedButton* onlineExportButton;
};

} // namespace myovera
