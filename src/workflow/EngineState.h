#pragma once

#include <QtGlobal>

namespace myovera {

// Task base numbers: the bottom buttons route by the current task.
enum TaskBase : quint8 {
    GuidedTaskBase = 0,
    MeasurementTaskBase = 20,
    LiveTaskBase = 40,
    QuickReportTaskBase = 60,
    OptionsTaskBase = 80,
    AnalysisTaskBase = 100,
};

// The workflow engine's own variables.
struct EngineState {
    quint8 CurrentState = 0;  // state on display; 0 before the first show
    quint8 CurrentTask = 0;   // base number of the current task
    bool TaskSettled = false; // when set, StartTask changes task without asking
};

} // namespace myovera
