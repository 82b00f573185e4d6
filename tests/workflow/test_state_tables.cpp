// The tasks' state tables as data: each task numbers its states without gaps,
// every button leads to a state some task shows, and every state can be
// reached from where its task is entered.
#include "workflow/AnalysisTask.h"
#include "workflow/GuidedTask.h"
#include "workflow/LiveTask.h"
#include "workflow/MeasurementTask.h"
#include "workflow/OptionsTask.h"
#include "workflow/QuickReportTask.h"
#include "workflow/StateIds.h"

#include <QTest>
#include <algorithm>
#include <map>
#include <set>

using namespace myovera;

namespace {

// One task's table reduced to what the checks need: its states and, per
// state, the states its buttons can lead to.
struct Graph {
    // A vector and not a set, so that a state listed twice in a table stays visible to the check
    // for gaps.
    std::vector<quint8> states;
    // Rows with the same state share one entry and their targets are merged.
    std::map<quint8, std::set<quint8>> targets;
};

template <class T> void addTargets(std::set<quint8>& into, const Step<T>& step) {
    // The number 0 stands for no state. It is left out here, or it would later be reported as a
    // target that no task shows.
    for (quint8 state : {step.target, step.otherwise})
        if (state != 0)
            into.insert(state);
    for (quint8 state : step.leadsTo)
        if (state != 0)
            into.insert(state);
}

template <class T> void addTargets(std::set<quint8>& into, const Transition<T>& transition) {
    // The cast picks the overload for Step. Without it the call would choose this same function
    // again and never end.
    addTargets(into, static_cast<const Step<T>&>(transition));
    // An answer can have targets of its own, so a question contributes the union of all its ways
    // on.
    for (const Step<T>& answer : transition.answers)
        addTargets(into, answer);
}

template <class T> Graph graphOf() {
    Graph graph;
    for (const StateRow<T>& row : T::table()) {
        graph.states.push_back(row.state);
        // Creates the entry even when neither button leads anywhere, so every state of the table
        // has one, possibly empty.
        std::set<quint8>& targets = graph.targets[row.state];
        addTargets(targets, row.next);
        // The way back counts as a way to reach a state, just like the way on.
        addTargets(targets, row.back);
    }
    return graph;
}

enum class TaskName { Guided, Measurement, Live, QuickReport, Options, Analysis };

// Turns the run-time value from a test row into the matching template call. There is no default
// case, so a compiler that warns about unhandled enumerators points here when a task is added.
Graph graphOf(TaskName task) {
    switch (task) {
    case TaskName::Guided:
        return graphOf<GuidedTask>();
    case TaskName::Measurement:
        return graphOf<MeasurementTask>();
    case TaskName::Live:
        return graphOf<LiveTask>();
    case TaskName::QuickReport:
        return graphOf<QuickReportTask>();
    case TaskName::Options:
        return graphOf<OptionsTask>();
    case TaskName::Analysis:
        return graphOf<AnalysisTask>();
    }
    return {};
}

std::set<quint8> allStates() {
    std::set<quint8> states;
    // A new task has to be added to this list by hand; otherwise buttons leading to its states are
    // reported as leading nowhere.
    for (TaskName task : {TaskName::Guided, TaskName::Measurement, TaskName::Live,
                          TaskName::QuickReport, TaskName::Options, TaskName::Analysis}) {
        const Graph graph = graphOf(task);
        states.insert(graph.states.begin(), graph.states.end());
    }
    return states;
}

using StateList = QList<quint8>;

} // namespace

// Lets a TaskName be stored in a test column. The macro must stand at global scope, which is why
// it comes after the unnamed namespace.
Q_DECLARE_METATYPE(TaskName)

class StateTables : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a function with the one of the same name ending in _data, so the three checks
    // share one set of rows through these forwarders.
    void statesAreNumberedWithoutGaps_data() { tables(); }
    void statesAreNumberedWithoutGaps();
    void buttonsLeadToStatesOfTheWorkflow_data() { tables(); }
    void buttonsLeadToStatesOfTheWorkflow();
    void everyStateIsReachedFromTheTaskEntries_data() { tables(); }
    void everyStateIsReachedFromTheTaskEntries();

private:
    // Not a slot, so Qt Test does not run it as a test.
    static void tables();
};

// Per task: its first and last state number, and the states it is entered
// at from outside its own buttons (StartTask, start-up, other tasks, the
// windows' own buttons, a state that hands over while it is shown).
void StateTables::tables() {
    // Names and types of the columns must match the QFETCH lines exactly. The state constants are
    // streamed as quint8, so a constant of another type would not fit its column.
    QTest::addColumn<TaskName>("task");
    QTest::addColumn<quint8>("first");
    QTest::addColumn<quint8>("last");
    QTest::addColumn<StateList>("entries");
    namespace s = state;
    QTest::newRow("guided") << TaskName::Guided << s::guided::Welcome << s::guided::ContinueQuestion
                            << StateList{s::guided::Welcome, s::guided::ConnectedDeviceQuestion,
                                         s::guided::ChoosePort};
    QTest::newRow("measurement")
        << TaskName::Measurement << s::measurement::ConnectedDeviceQuestion
        << s::measurement::StoredDataStored
        << StateList{s::measurement::ChooseExaminer, s::measurement::ConnectedDeviceQuestion,
                     s::measurement::ChoosePort,
                     s::measurement::StoredConfiguration}; // an idle device in the live task
    QTest::newRow("live") << TaskName::Live << s::live::ConnectedDeviceQuestion
                          << s::live::RunningConfiguration
                          << StateList{s::live::ConnectedDeviceQuestion, s::live::ChoosePort,
                                       s::live::LiveDiagrams}; // the preparations' end
    // A task with a single state: first and last are the same number, and that state is its own
    // entry.
    QTest::newRow("quick report") << TaskName::QuickReport << s::quickreport::Report
                                  << s::quickreport::Report << StateList{s::quickreport::Report};
    QTest::newRow("options") << TaskName::Options << s::options::Panel << s::options::ChoosePort
                             << StateList{s::options::Panel,
                                          s::options::DeviceInformation, // the panel's info button
                                          s::options::ChoosePort}; // information without a device
    QTest::newRow("analysis") << TaskName::Analysis << s::analysis::Start << s::analysis::Comparison
                              << StateList{s::analysis::Start,
                                           s::analysis::ReportTitle}; // the editor's save button
}

void StateTables::statesAreNumberedWithoutGaps() {
    QFETCH(TaskName, task);
    QFETCH(quint8, first);
    QFETCH(quint8, last);
    std::vector<quint8> states = graphOf(task).states;
    // The rows of a table may come in any order; only the set of numbers and their count matter.
    std::sort(states.begin(), states.end());
    std::vector<quint8> expected;
    // Counts in int, because a quint8 would wrap from 255 to 0 and the loop would not end if last
    // were 255.
    for (int number = first; number <= last; ++number)
        expected.push_back(quint8(number));
    // For first 5 and last 7 the expected list is 5, 6, 7; both 5, 7 and 5, 6, 6, 7 fail.
    QCOMPARE(states, expected); // no state twice, none missing
}

void StateTables::buttonsLeadToStatesOfTheWorkflow() {
    QFETCH(TaskName, task);
    // Collected over all tasks, since a button may hand over to a state of another task.
    const std::set<quint8> known = allStates();
    const Graph graph = graphOf(task);
    for (const auto& [state, targets] : graph.targets) {
        for (quint8 target : targets) {
            // The first unknown target ends the check for this task; the rows of the other tasks
            // still run.
            if (!known.count(target))
                QFAIL(qPrintable(QStringLiteral("state %1 leads to %2, which no task shows")
                                     .arg(state)
                                     .arg(target)));
        }
    }
}

// Searches the graph from the entries and then looks for states that were not visited. If A leads
// to B and B back to A, starting at A visits both, and the second A is dropped.
void StateTables::everyStateIsReachedFromTheTaskEntries() {
    QFETCH(TaskName, task);
    QFETCH(StateList, entries);
    const Graph graph = graphOf(task);
    std::set<quint8> reached;
    std::vector<quint8> open(entries.begin(), entries.end());
    while (!open.empty()) {
        const quint8 state = open.back();
        open.pop_back();
        // insert() reports whether the state is new. Skipping known ones ends the search, as the
        // ways back make the graph circular.
        if (!reached.insert(state).second)
            continue;
        const auto targets = graph.targets.find(state);
        // A state of another task has no entry here, so the search stops at it. A state that can
        // only be reached by way of another task must therefore be listed among the entries.
        if (targets != graph.targets.end())
            open.insert(open.end(), targets->second.begin(), targets->second.end());
    }
    for (quint8 state : graph.states) {
        if (!reached.count(state))
            QFAIL(qPrintable(QStringLiteral("state %1 cannot be reached").arg(state)));
    }
}

// The checks read tables and open no window, so no GUI application is needed.
QTEST_GUILESS_MAIN(StateTables)
#include "test_state_tables.moc"
