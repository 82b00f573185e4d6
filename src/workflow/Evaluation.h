#pragma once

namespace myovera {

// The evaluation of stored measurements as the analysis task sees it: the
// current patient's measurement list, the comparison of several patients'
// measurements and the chart that draws either.
class Evaluation {
public:
    virtual ~Evaluation() = default;

    // Lists the current patient's measurements, none checked.
    virtual void showMeasurementChoice() = 0;
    // Empties the comparison.
    virtual void showComparison() = 0;
    // Loads the checked measurements of the list (one patient) or the
    // compared ones and draws them. False after a database error, which has
    // been shown; the chart is then left as it was.
    virtual bool buildChart(bool singlePatient) = 0;
};

} // namespace myovera
