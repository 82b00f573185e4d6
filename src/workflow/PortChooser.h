#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace myovera {

class WorkflowEngine;
class ProgramTimer;

// The port chooser shared by the tasks' connection states: its controls,
// the list that follows the system's ports, and the connection step.
class PortChooser final : public QObject {
    Q_OBJECT
public:
    explicit PortChooser(WorkflowEngine& engine);

    // Lays out the chooser as the given state.
    void show(quint8 state);
    // ResetPortChooser
    void reset();
    // Next: searches as chosen. True when a device of this program's brand
    // is connected; after the brand warning the chooser is shown again.
    // connected runs as soon as a device answered, before the brand check.
    bool connect(const std::function<void()>& connected = {});

    // Control clicks.
    void automaticClicked();
    void manualClicked();
    void entrySelected(const QString& entry);

    ProgramTimer& listTimer() { return *listTimer_; }
    QString chosenPort() const { return chosenPort_; }

private:
    void refreshList(); // Timer_ComSelection
    // Before an automatic search with the Bluetooth adapter switched off:
    // asks whether to switch it on, and does so.
    void offerToSwitchOnBluetooth();

    WorkflowEngine& engine_;
    ProgramTimer* listTimer_;
    QStringList shownEntries_;
    QString chosenPort_;
};

} // namespace myovera
