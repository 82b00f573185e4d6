/*
 * Builds the workstation's database together with the windows and panels that work on it, and
 * passes calls on to the part concerned. One Database object is shared by them all, and the
 * current patient and examiner are kept in one CurrentSelection. The workflow reaches this class
 * through its ExaminerChoice and PatientChoice interfaces, so it needs no knowledge of tables or
 * widgets. The database is not opened during construction: openAtStart does that, and close ends
 * its use.
 */
#include "WorkstationDatabase.h"

#include "db/AutomaticBackup.h"
#include "db/BackupRestore.h"
#include "db/CurrentSelection.h"
#include "db/Database.h"
#include "db/DatabaseCopy.h"
#include "db/DatabaseServerChoice.h"
#include "db/FieldValues.h"
#include "db/ui/BackupRestoreWindow.h"
#include "db/ui/DatabaseDialogs.h"
#include "db/ui/DatabaseServerWindow.h"
#include "db/ui/ExaminerEditWindow.h"
#include "db/ui/ExaminerSelectionPanel.h"
#include "db/ui/MeasurementAssignmentPanel.h"
#include "db/ui/PatientEditWindow.h"
#include "db/ui/PatientSelectionPanel.h"
#include "evaluation/ui/EvaluationPanels.h"
#include "i18n/MessageCatalogue.h"

#include <QPushButton>

namespace myovera {

// Members are initialised in the order of their declaration, and many take references to earlier
// ones: the database comes first, the dialogs before the opening and copy, the edit windows before
// their panels, the restore before its window. Moving a declaration can hand out a reference to
// something not yet built. The objects held by unique_ptr are destroyed in reverse, the database
// last; those held by plain pointers are left to the main window as their parent.
WorkstationDatabase::WorkstationDatabase(const Context& context)
    : db_(std::make_unique<Database>(context.clock)),
      selection_(std::make_unique<CurrentSelection>(*db_)),
      dialogs_(std::make_unique<DatabaseDialogs>(
          context.messageWindow, context.clock, context.tone, context.mainWindow,
          DatabaseDialogs::ProgramHooks{context.prepareProgramEnd, context.endProgram})),
      opening_(std::make_unique<DatabaseOpening>(*db_, context.settings, context.texts, *dialogs_,
                                                 context.defaultPath)),
      copy_(std::make_unique<DatabaseCopy>(*db_, context.settings, context.texts, *dialogs_,
                                           context.clock)),
      serverChoice_(
          std::make_unique<DatabaseServerChoice>(*db_, context.settings, context.texts, *dialogs_)),
      patientWindow_(std::make_unique<PatientEditWindow>(*db_, context.dialogs, context.texts,
                                                         context.greyOut)),
      examinerWindow_(std::make_unique<ExaminerEditWindow>(*db_, context.dialogs, context.texts,
                                                           context.greyOut)),
      mainWindow_(context.mainWindow),
      serverWindow_(new DatabaseServerWindow(*serverChoice_, context.texts, context.greyOut,
                                             context.mainWindow)),
      examinerPanel_(new ExaminerSelectionPanel(*db_, *examinerWindow_, context.dialogs,
                                                context.texts, context.mainWindow)),
      patientPanel_(new PatientSelectionPanel(*db_, *patientWindow_, context.dialogs, context.texts,
                                              context.mainWindow)),
      assignmentPanel_(
          new MeasurementAssignmentPanel(*db_, context.dialogs, context.texts, context.mainWindow)),
      evaluation_(std::make_unique<EvaluationPanels>(
          EvaluationPanels::Context{*db_, *selection_, context.dialogs, context.texts,
                                    context.greyOut, context.settings, context.mainWindow})),
      texts_(context.texts),
      backup_(std::make_unique<AutomaticBackup>(*db_, context.clock, context.texts, *dialogs_)),
      restore_(std::make_unique<BackupRestore>(*db_, context.texts, *dialogs_, context.clock)),
      restoreWindow_(
          new BackupRestoreWindow(*restore_, context.texts, context.greyOut, context.mainWindow)) {
    // Hidden explicitly, because Qt shows a child widget along with its parent unless it has been
    // hidden.
    examinerPanel_->hide();
    patientPanel_->hide();
    assignmentPanel_->hide();
}

// Defined here, where the member types are complete; unique_ptr cannot delete a type that is
// merely forward-declared.
WorkstationDatabase::~WorkstationDatabase() = default;

DatabaseOpening::Result WorkstationDatabase::openAtStart() {
    return opening_->openDatabaseAtStart();
}

// The change can end the program: the dialogs hold the two hooks from the context, to prepare the
// end and to carry it out. The same holds for copy.
void WorkstationDatabase::changeFile() {
    opening_->changeDatabaseFile();
}

void WorkstationDatabase::copy() {
    copy_->copyDatabase();
}

void WorkstationDatabase::chooseServer() {
    serverWindow_->openServerWindow(mainWindow_);
}

// Returns at once; the copy itself runs on a timer while the user works.
void WorkstationDatabase::startBackupIfDue() {
    backup_->startIfDue();
}

void WorkstationDatabase::restoreBackup() {
    // A shared database lives on a server and has no file of its own to put back, so the list is
    // not opened for it.
    if (db_->isShared())
        dialogs_->showMessageAndWait(texts_[msg::RestoreOnServerMessage], MessageKind::Info, true);
    else
        restoreWindow_->openRestoreWindow(mainWindow_);
}

void WorkstationDatabase::close() {
    db_->closeDatabase();
}

// Passes the texts on to the windows and panels that are built once and kept, so that a change of
// language reaches them without a restart.
void WorkstationDatabase::retranslate(const WorkingTexts& texts) {
    patientWindow_->retranslate(texts);
    examinerWindow_->retranslate(texts);
    serverWindow_->retranslate(texts);
    restoreWindow_->retranslate(texts);
    patientPanel_->retranslate(texts);
    examinerPanel_->retranslate(texts);
    assignmentPanel_->retranslate(texts);
    evaluation_->retranslate(texts);
}

// Covers the windows and the evaluation; the three selection and assignment panels get no colour
// from here.
void WorkstationDatabase::setBackgroundColour(const QColor& colour) {
    patientWindow_->setBackgroundColour(colour);
    examinerWindow_->setBackgroundColour(colour);
    serverWindow_->setBackgroundColour(colour);
    restoreWindow_->setBackgroundColour(colour);
    evaluation_->setBackgroundColour(colour);
}

// Compares addresses only, so the pointer is not dereferenced here. The panels do not count as
// windows; the evaluation answers for its own.
bool WorkstationDatabase::isOwnWindow(const QWidget* window) const {
    return window == patientWindow_.get() || window == examinerWindow_.get() ||
           window == serverWindow_ || window == restoreWindow_ || evaluation_->isOwnWindow(window);
}

void WorkstationDatabase::setExaminerLeadText(const QString& text) {
    examinerPanel_->setLeadText(text);
}

void WorkstationDatabase::setPatientLeadText(const QString& text) {
    patientPanel_->setLeadText(text);
}

bool WorkstationDatabase::hasPatients() const {
    return patientPanel_->hasRows();
}

// Hides the button for a new patient rather than disabling it; choosing from the existing rows
// stays possible.
void WorkstationDatabase::setNewPatientAllowed(bool allowed) {
    patientPanel_->newButton->setVisible(allowed);
}

std::optional<PatientChoice::DeviceCode> WorkstationDatabase::currentPatientCode() {
    const std::optional<Patient> patient = selection_->currentPatient();
    // Two cases end in nullopt: no patient is selected, or no code can be formed for the one who
    // is.
    const std::optional<PatientCode> code = patient ? patientCode(*patient) : std::nullopt;
    if (!code)
        return std::nullopt;
    // The patient's id goes out as two bytes, high byte first: id 300 is 0x012C and gives 1 and
    // 44. Bits above the lower sixteen are not carried. The three sums follow as the check that
    // findPatient takes back.
    return DeviceCode{quint8((patient->id >> 8) & 0xFF),
                      quint8(patient->id & 0xFF),
                      {code->nameSum1, code->nameSum2, code->birthSum}};
}

// Finding a patient also selects them: on success the current selection has changed, not just the
// returned text. The match rests on the three check bytes alone, without the id.
std::optional<QString> WorkstationDatabase::findPatient(const std::array<quint8, 3>& check) {
    if (!selection_->selectPatientByCode(PatientCode{check[0], check[1], check[2]}))
        return std::nullopt;
    const std::optional<Patient> patient = selection_->currentPatient();
    // The record is read back after the selection, and the caller gets nothing if it cannot be
    // had.
    if (!patient)
        return std::nullopt;
    // The line for display, full name and short birthday with a space between.
    return patient->fullName() + QLatin1Char(' ') + fieldvalues::shortDate(patient->birthday);
}

void WorkstationDatabase::selectLastExaminer(const QString& name) {
    selection_->selectLastExaminer(name);
}

bool WorkstationDatabase::hasExaminers() const {
    return examinerPanel_->hasRows();
}

// An empty name stands for no examiner being selected.
QString WorkstationDatabase::currentExaminer() const {
    const std::optional<Examiner> examiner = selection_->currentExaminer();
    return examiner ? examiner->name : QString();
}

} // namespace myovera
