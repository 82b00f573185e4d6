#pragma once

#include "db/DatabaseOpening.h"
#include "workflow/ExaminerChoice.h"
#include "workflow/PatientChoice.h"

#include <QObject>
#include <functional>
#include <memory>

class QColor;
class QWidget;

namespace myovera {

class AutomaticBackup;
class BackupRestore;
class BackupRestoreWindow;
class Clock;
class CurrentSelection;
class DatabaseCopy;
class DatabaseDialogs;
class DatabaseServerChoice;
class DatabaseServerWindow;
class EvaluationPanels;
class ExaminerSelectionPanel;
class GreyOut;
class MeasurementAssignmentPanel;
class PatientSelectionPanel;
class SettingsStore;
class Database;
class MessageWindow;
class PatientEditWindow;
class ExaminerEditWindow;
class Tone;
class UserDialogs;
class WorkingTexts;

// The workstation edition's database with its windows: the file and its
// tables, the opening, change and copy of the file, the choice of a database
// server, the patient and examiner edit windows, selection panels, the
// assignment of read-out measurements and the evaluation of stored ones.
class WorkstationDatabase final : public QObject, public ExaminerChoice, public PatientChoice {
    Q_OBJECT
public:
    struct Context {
        SettingsStore& settings;
        const WorkingTexts& texts;
        UserDialogs& dialogs;
        GreyOut& greyOut;
        MessageWindow& messageWindow;
        Clock& clock;
        Tone& tone;
        QWidget* mainWindow;
        QString defaultPath;
        // Called before the program ends for a database change or copy, and to end it.
        std::function<void()> prepareProgramEnd;
        std::function<void()> endProgram;
    };

    explicit WorkstationDatabase(const Context& context);
    ~WorkstationDatabase() override;

    DatabaseOpening::Result openAtStart();
    void changeFile();
    void copy();
    // Opens the database server window over the main window.
    void chooseServer();
    // On the database file: begins today's backup when none is there yet.
    void startBackupIfDue();
    // "Restore a backup...": the list of backups over the main window; on
    // the server, where backups are the administrator's, a message.
    void restoreBackup();
    void close();

    void retranslate(const WorkingTexts& texts);
    void setBackgroundColour(const QColor& colour);
    bool isOwnWindow(const QWidget* window) const;

    Database& tables() { return *db_; }
    // The examiner, patient and measurement this workstation works with.
    CurrentSelection& selection() { return *selection_; }
    ExaminerSelectionPanel& examinerPanel() { return *examinerPanel_; }
    PatientSelectionPanel& patientPanel() { return *patientPanel_; }
    MeasurementAssignmentPanel& assignmentPanel() { return *assignmentPanel_; }
    EvaluationPanels& evaluation() { return *evaluation_; }
    AutomaticBackup& automaticBackup() { return *backup_; }

    // ExaminerChoice
    void setExaminerLeadText(const QString& text) override;
    void selectLastExaminer(const QString& name) override;
    bool hasExaminers() const override;
    QString currentExaminer() const override;

    // PatientChoice
    void setPatientLeadText(const QString& text) override;
    bool hasPatients() const override;
    void setNewPatientAllowed(bool allowed) override;
    std::optional<DeviceCode> currentPatientCode() override;
    std::optional<QString> findPatient(const std::array<quint8, 3>& check) override;

private:
    std::unique_ptr<Database> db_;
    std::unique_ptr<CurrentSelection> selection_;
    std::unique_ptr<DatabaseDialogs> dialogs_;
    std::unique_ptr<DatabaseOpening> opening_;
    std::unique_ptr<DatabaseCopy> copy_;
    std::unique_ptr<DatabaseServerChoice> serverChoice_;
    std::unique_ptr<PatientEditWindow> patientWindow_;
    std::unique_ptr<ExaminerEditWindow> examinerWindow_;
    QWidget* mainWindow_;
    DatabaseServerWindow* serverWindow_; // a child of the main window, which it blocks
    ExaminerSelectionPanel* examinerPanel_;
    PatientSelectionPanel* patientPanel_;
    MeasurementAssignmentPanel* assignmentPanel_;
    std::unique_ptr<EvaluationPanels> evaluation_;
    const WorkingTexts& texts_;
    std::unique_ptr<AutomaticBackup> backup_;
    std::unique_ptr<BackupRestore> restore_;
    BackupRestoreWindow* restoreWindow_; // a child of the main window, as the server window
};

} // namespace myovera
