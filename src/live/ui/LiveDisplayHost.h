#pragma once

class QWidget;

namespace myovera {

class DiagramPages;
class GradientProgressBar;
class LiveBottomBar;

// What the live display needs of the main window: the diagram pages, the
// bar under them and the calibration check bar it fills, and the few layout
// steps it takes. The main window itself is shown, hidden and faded as a
// plain window.
class LiveDisplayHost {
public:
    virtual ~LiveDisplayHost() = default;

    virtual QWidget& hostWindow() = 0;
    virtual DiagramPages& diagramPages() = 0;
    virtual LiveBottomBar& liveBottomBar() = 0;
    virtual GradientProgressBar& calibrationCheckBar() = 0;

    // The diagrams alone, with the task bar and task button 2 lit.
    virtual void showLiveDiagrams() = 0;
    // Makes room in the bottom bar for the spectrum and the export button.
    virtual void fitBottomBarHeight() = 0;
    // Nothing left to show: the dialogue panels and the bottom bar go.
    virtual void hideDialogue() = 0;
    virtual void setConnectionLabelLost(bool lost) = 0;
};

} // namespace myovera
