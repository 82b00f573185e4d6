// The measurement task's read-out road on the workstation edition: the data
// stored on the device are read, listed, checked, completed and stored for
// the patient they belong to.
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/TaskBar.h"
#include "app/WorkstationDatabase.h"
#include "db/CurrentSelection.h"
#include "db/Database.h"
#include "db/DbTable.h"
#include "db/MeasurementRecord.h"
#include "db/PatientCode.h"
#include "db/PatientMeasurements.h"
#include "db/ServerConnection.h"
#include "db/ui/MeasurementAssignmentPanel.h"
#include "device/DevicePacketBuilder.h"
#include "support/DatabaseRows.h"
#include "support/ListClicks.h"
#include "support/MainWindowDriver.h"
#include "support/ModalAnswer.h"
#include "support/QuestionAnswering.h"
#include "support/QuietPlatformWarnings.h"
#include "support/TestProgram.h"
#include "ui/windows/MessageWindow.h"
#include "workflow/WorkflowEngine.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

using namespace myovera;
using namespace myovera::test;

namespace {

// Made this year: the device keeps the year only modulo 16, and the
// read-out must not put them 16 years back.
const QDateTime FirstStart(QDate::currentDate().addDays(-40), QTime(14, 30));
// One day after the first start and at another time of day, so that neither the date nor the time
// of one item can pass for the other's.
const QDateTime ThirdStart(FirstStart.date().addDays(1), QTime(8, 0));
// Packs one sample into a byte: 10 in the low five bits is read back as risk 40, and 2 shifted
// above them as level 2. The shift binds before the OR, giving 10 | 64 = 74.
constexpr int Risk40Level2 = 10 | 2 << 5;

// The leading space belongs to the text because measurementItem() puts the start directly behind
// the word. 5 March 2011, 09:15 becomes " 05.03.2011 09:15:00".
QString listedStart(const QDateTime& start) {
    return start.toString(QStringLiteral(" dd.MM.yyyy hh:mm:ss"));
}

// 19 samples of 40 %, one with a header that holds no date, one short one.
StoredDataImage threeMeasurements() {
    // The order here is the order of the list items and their numbers. The last measurement has
    // just two samples, too few for a result, which the read-out test sees as 0xFF in its summary
    // bytes.
    return devicepackets::storedImage(
        {devicepackets::storedHeader(FirstStart) + QList<int>(19, Risk40Level2),
         {1, 0xD2, 10, 0, 5, 6, 7},
         devicepackets::storedHeader(ThirdStart) + QList<int>{8, 9}});
}

// A device configured with data storage for Anna Müller, not read out yet,
// connected in state 24 of the measurement task.
struct ReadOutRig {
    // Brings the program to the point where the connected device shows its configuration. The
    // image is set before the program connects, and the patient is added before the device is
    // configured, because the configuration carries her number and the sums of her code.
    explicit ReadOutRig(const StoredDataImage& image) : program(Edition::Workstation) {
        device = program.addDevice(QStringLiteral("rfcomm0"));
        device->setStoredImage(image);
        program.addExaminer(QStringLiteral("Berger"));
        CurrentSelection& selection = program->database()->selection();
        examinerId = selection.currentExaminer().value().id;
        patientId = addPatient(QString::fromUtf8("Müller"), QStringLiteral("Anna"));
        const PatientCode code = patientCode(selection.currentPatient().value()).value();
        // The patient number is split into a high and a low byte. The high byte is fixed at 0 and
        // the cast keeps the low eight bits, which fits as long as the fresh database gives out
        // numbers below 256; here it is 1.
        device->setConfiguration(
            {1, 1, 1, 0, quint8(patientId), {code.nameSum1, code.nameSum2, code.birthSum}, 0});
        program.show();
        next(); // examiner chosen
        MainWindowDriver(main()).taskButton(1);
        MainWindowDriver(main()).automaticSearch();
        next(); // connected: the device's configuration (24)
    }

    qint64 addPatient(const QString& surname, const QString& forename) {
        // The qualification is needed: inside the rig the plain name finds this member first and
        // hides the free function with three parameters.
        return test::addPatient(tables(), surname, forename);
    }

    // "Configurate", "Yes" to reading the stored data first, her data.
    void toPatientQuestion() {
        // Must be alive before next(), since the question is asked during that call. It goes out
        // of scope at the end of this helper, so a test can set up its own answers afterwards.
        Answering readFirst(false);
        MainWindowDriver(main()).answer(1);
        next();
        // Compares the whole list, so a second question or none at all fails as well as a wrong
        // one.
        QCOMPARE(readFirst.asked, QStringList{texts()[msg::ReadOutBeforeConfigQuestion]});
        QCOMPARE(state(), 30);
    }
    // Confirming the patient starts the reading of the stored data. A test that wants the transfer
    // to fail has to stop at toPatientQuestion() and prepare the device there.
    void toAssignment() {
        toPatientQuestion();
        next(); // the found patient
    }

    MainWindow& main() { return program->mainWindow(); }
    Database& tables() { return program->database()->tables(); }
    MeasurementAssignmentPanel& panel() { return program->database()->assignmentPanel(); }
    QListWidget* list() { return panel().measurementChecks; }
    const WorkingTexts& texts() { return program->texts(); }
    int state() { return program->engineState().CurrentState; }
    void next() { MainWindowDriver(main()).next(); }
    void back() { MainWindowDriver(main()).back(); }

    QStringList itemTexts() {
        QStringList items;
        for (int row = 0; row < list()->count(); ++row)
            items << list()->item(row)->text();
        return items;
    }
    bool checked(int row) { return list()->item(row)->checkState() == Qt::Checked; }

    // Clicks on an item's check box, or on its text, which only selects it.
    void clickItem(int row, bool onCheckBox) { clickListItem(list(), row, onCheckBox); }

    // Empty when the window is hidden, whatever its label still holds, so comparing with an empty
    // string means that no message is shown.
    QString messageText() {
        MessageWindow& message = program->messageWindow();
        return message.isVisible() ? message.messageLabel->text() : QString();
    }

    // Builds the expected list text from the program's current language, with the item number
    // counted from 1. The start needs its own separator in front, as none is added here.
    QString measurementItem(int number, const QString& start) {
        return QString::number(number) + QStringLiteral(". ") + texts()[msg::MeasurementWord] +
               start;
    }

    TestProgram program;
    // Set in the constructor body by addDevice() and without an initial value, so nothing may use
    // it before that.
    DeviceSimulator* device;
    qint64 examinerId = 0;
    qint64 patientId = 0;
};

// Gives the start in the numeric form that a measurement record holds, for comparison with a
// record and for filling one.
double startOf(const QDateTime& dateTime) {
    return measurementstart::fromDateTime(dateTime);
}

} // namespace

// Every test builds its own ReadOutRig, so rows, device and connection are fresh each time and the
// tests do not depend on their order.
class StoredDataStatesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        quietPlatformWarnings();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void readOutStoresTheCheckedMeasurementsForTheFoundPatient();
    void storedDataThatDoNotArriveLeadToThePortChooser_data();
    void storedDataThatDoNotArriveLeadToThePortChooser();
    void deviceWithoutMeasurementsSaysSo();
    void checkingAsksAboutMeasurementsThatMayBeStored_data();
    void checkingAsksAboutMeasurementsThatMayBeStored();
    void completedStartIsMarkedAndStored();
    void disabledStartEditorsShowTheSelectedItemsOwnStart();
    void databaseErrorKeepsTheAssignment();
    void lostServerStoresNoneAndConnectsAgain();
    void languageChangeRetranslatesTheList();
};

// Follows the read-out from the list to the stored rows: two of three measurements are checked,
// one gets a note, and both must end up under the patient recognised from the device's
// configuration.
void StoredDataStatesTest::readOutStoresTheCheckedMeasurementsForTheFoundPatient() {
    ReadOutRig rig(threeMeasurements());
    rig.toAssignment();
    QCOMPARE(rig.state(), 36);
    QVERIFY(rig.panel().isVisible());
    QCOMPARE(rig.messageText(), QString());
    QCOMPARE(rig.device->configuration().ReadOut, 1); // the receipt was confirmed
    QCOMPARE(rig.panel().leadLabel->text(), rig.texts()[msg::ChooseReadOutMeasurementsPrompt]);
    QCOMPARE(rig.itemTexts(), QStringList({rig.measurementItem(1, listedStart(FirstStart)),
                                           rig.measurementItem(2, " xx.xx.xxxx xx:xx"),
                                           rig.measurementItem(3, listedStart(ThirdStart))}));
    QVERIFY(child<QPushButton>(rig.main(), "PDJXPButt_BottomLeft")->isEnabled());
    // Moving on is possible only once an item is checked; going back is possible from the start.
    QVERIFY(!child<QPushButton>(rig.main(), "PDJXPButt_BottomRight")->isEnabled());
    QVERIFY(!rig.panel().startDateEdit->isEnabled());
    QVERIFY(!rig.panel().notesEdit->isEnabled());
    // The input mask keeps its colon when no time is entered, so the empty field displays blanks
    // around it instead of an empty string.
    QCOMPARE(rig.panel().startTimeEdit->displayText(), QStringLiteral("  :  "));

    rig.clickItem(0, true);
    QVERIFY(rig.checked(0));
    QVERIFY(child<QPushButton>(rig.main(), "PDJXPButt_BottomRight")->isEnabled());
    QVERIFY(rig.panel().notesEdit->isEnabled());
    QVERIFY(!rig.panel().startDateEdit->isEnabled()); // its start is known
    rig.panel().notesEdit->setPlainText(QStringLiteral("after work"));
    // Notes belong to the item, not to the panel. Moving to the third item puts the text away for
    // the first one and shows an empty field.
    rig.clickItem(2, true);
    QCOMPARE(rig.panel().notesEdit->toPlainText(), QString());
    // Selects the first item again by its text, which leaves its check mark alone and brings its
    // note back.
    rig.clickItem(0, false);
    QCOMPARE(rig.panel().notesEdit->toPlainText(), QStringLiteral("after work"));
    rig.next();

    QCOMPARE(rig.state(), 38);
    QCOMPARE(child<QLabel>(rig.main(), "PDJLabel_PCProgStart")->text(),
             rig.texts()[msg::MeasurementsStoredMessage]);
    QVERIFY(!child<QPushButton>(rig.main(), "PDJXPButt_BottomLeft")->isVisible());
    CurrentSelection& selection = rig.program->database()->selection();
    QCOMPARE(selection.currentPatient().value().id, rig.patientId);
    // Two rows for the two checked items; the unchecked one without a date must not be stored.
    const QList<StoredMeasurement> rows = storedMeasurements(rig.tables(), selection);
    QCOMPARE(rows.size(), 2);
    const QList<QDateTime> starts{FirstStart, ThirdStart};
    const QStringList notes{QStringLiteral("after work"), QString()};
    // 0x28 is 40, the risk of each of the 19 equal samples, so every summary byte has that value.
    // The measurement with two samples gives 0xFF in all four.
    const QList<std::array<quint8, 4>> results{{0x28, 0x28, 0x28, 0x28}, {0xFF, 0xFF, 0xFF, 0xFF}};
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(rows[row].row.patient, rig.patientId);
        QCOMPARE(rows[row].row.examiner, rig.examinerId);
        QCOMPARE(rows[row].row.start, starts[row]);
        QCOMPARE(rows[row].row.notes, notes[row]);
        QCOMPARE(rows[row].summary.bytes, results[row]);
        // Shoulder, with complaints, with storage, patient number 1.
        const DeviceConfiguration& stored = rows[row].configuration;
        QCOMPARE(QList<int>({stored.MeasMode, stored.SchmerzMode, stored.DataStorage,
                             stored.PatientIdHigh, stored.PatientIdLow}),
                 QList<int>({1, 1, 1, 0, 1}));
        QCOMPARE(rows[row].row.application, rig.texts()[msg::ShoulderShortName]);
        QCOMPARE(rows[row].row.sensitivity, rig.texts()[msg::WithComplaintsShortText]);
    }
    const MeasurementRecord& first = rows[0].record;
    QCOMPARE(int(first.Count), 19);
    // Index 18 is the last of the 19 samples, so a transfer that lost the end would show here. The
    // casts give both sides of QCOMPARE the same type.
    QCOMPARE(int(first.Risk[18]), 40);
    QCOMPARE(int(first.Level[18]), 2);

    rig.next();
    QCOMPARE(rig.state(), 25);
}

// Two ways for the transfer to fail, no reply at all and replies with wrong checksums. Both must
// end in the same state with the same message.
void StoredDataStatesTest::storedDataThatDoNotArriveLeadToThePortChooser_data() {
    QTest::addColumn<bool>("silent");
    QTest::newRow("silent device") << true;
    QTest::newRow("damaged packets") << false;
}

void StoredDataStatesTest::storedDataThatDoNotArriveLeadToThePortChooser() {
    QFETCH(bool, silent);
    ReadOutRig rig(threeMeasurements());
    rig.toPatientQuestion();
    // The fault is switched on only now, after connecting and reading the configuration have
    // worked, so it hits the reading of the stored data alone.
    if (silent)
        rig.device->setSilent(true);
    else
        rig.device->setBadChecksums(true);
    rig.next();
    QCOMPARE(rig.state(), 22);
    QCOMPARE(rig.messageText(), rig.texts()[msg::StoredDataReadErrorAlarm]);
    QVERIFY(child<QFrame>(rig.main(), "Panel_BTComChooseType")->isVisible());
    QVERIFY(!rig.panel().isVisible());
    // Remains 0 because the receipt was never confirmed; after a complete read-out it is 1.
    QCOMPARE(rig.device->configuration().ReadOut, 0);
}

// An empty image leads to the same assignment state as a full one, but the list holds a single
// sentence that can be neither checked nor confirmed.
void StoredDataStatesTest::deviceWithoutMeasurementsSaysSo() {
    ReadOutRig rig{StoredDataImage()};
    rig.toAssignment();
    QCOMPARE(rig.state(), 36);
    QCOMPARE(rig.itemTexts(), QStringList{rig.texts()[msg::NoStoredMeasurementsItem]});
    QVERIFY(!rig.list()->isEnabled());
    QVERIFY(!(rig.list()->item(0)->flags() & Qt::ItemIsUserCheckable));
    // The sentence is longer than the list is wide: it wraps instead of being cut.
    for (int language : {0, 1, 2, 3}) {
        rig.program->applyLanguage(language);
        QListWidget* list = rig.list();
        const QString text = list->item(0)->text();
        const QRect shown = list->visualItemRect(list->item(0));
        // Estimates the least number of lines by integer division: a text 500 pixels wide in a
        // list of 300 gives 1 + 1 = 2. Wrapping at words may need more, so the height is tested
        // with >=.
        const int lines =
            list->fontMetrics().horizontalAdvance(text) / list->viewport()->width() + 1;
        // Guards the test itself: if the sentence fitted on one line, the height check below would
        // prove nothing about wrapping.
        QVERIFY2(lines >= 2, qPrintable(text));
        QVERIFY2(shown.height() >= lines * list->fontMetrics().lineSpacing(), qPrintable(text));
        // bottom() is the last pixel row of the item, so it has to be less than the viewport's
        // height for the whole sentence to be visible without scrolling.
        QVERIFY(shown.bottom() < list->viewport()->height());
    }
    rig.program->applyLanguage(1);
    QVERIFY(!child<QPushButton>(rig.main(), "PDJXPButt_BottomRight")->isEnabled());
    // With the button disabled this must have no effect; the only way out is back to the patient
    // question.
    rig.next();
    QCOMPARE(rig.state(), 36);
    rig.back();
    QCOMPARE(rig.state(), 30);
}

// Item 0 has a start that is already stored, item 1 has none. Each is tried with both answers, and
// the question is kept as an int and turned back into a text number in the test.
void StoredDataStatesTest::checkingAsksAboutMeasurementsThatMayBeStored_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("answerNo"); // "No" is the left button
    QTest::addColumn<int>("question");

    QTest::newRow("start stored already, No") << 0 << true << int(msg::DuplicateStartTimeQuestion);
    QTest::newRow("start stored already, Yes")
        << 0 << false << int(msg::DuplicateStartTimeQuestion);
    QTest::newRow("no start, No") << 1 << true << int(msg::NoStartTimeQuestion);
    QTest::newRow("no start, Yes") << 1 << false << int(msg::NoStartTimeQuestion);
}

void StoredDataStatesTest::checkingAsksAboutMeasurementsThatMayBeStored() {
    QFETCH(int, item);
    QFETCH(bool, answerNo);
    QFETCH(int, question);

    ReadOutRig rig(threeMeasurements());
    // Another patient's measurement began when the first one on the device did.
    rig.addPatient(QStringLiteral("Zander"), QStringLiteral("Paul"));
    MeasurementRecord theirs;
    theirs.Start = startOf(FirstStart);
    // The owner is taken right after Paul Zander was added, so the row becomes his. The question
    // must therefore come up for an equal start even when it belongs to a different patient.
    QVERIFY(PatientMeasurements(rig.tables())
                .append(theirs, QString(), currentOwner(rig.program->database()->selection()),
                        rig.texts()));
    rig.toAssignment();

    // Created after toAssignment(), which answers a question of its own, so the list holds only
    // what the click on the item asked.
    Answering answering(answerNo);
    rig.clickItem(item, true);
    QCOMPARE(answering.asked, QStringList{rig.texts()[msg::Id(question)]});
    // "No" takes the check mark back, and as nothing else is checked the button to move on stays
    // disabled too.
    QCOMPARE(rig.checked(item), !answerNo);
    QCOMPARE(child<QPushButton>(rig.main(), "PDJXPButt_BottomRight")->isEnabled(), !answerNo);
}

void StoredDataStatesTest::completedStartIsMarkedAndStored() {
    ReadOutRig rig(threeMeasurements());
    rig.toAssignment();
    MeasurementAssignmentPanel& panel = rig.panel();
    // Selecting by the text is enough to open the start editors; the item does not have to be
    // checked. They begin with today's date and midnight.
    rig.clickItem(1, false);
    QVERIFY(!rig.checked(1));
    QVERIFY(panel.startDateEdit->isEnabled());
    QVERIFY(panel.startTimeEdit->isEnabled());
    QCOMPARE(panel.startDateEdit->date(), QDate::currentDate());
    QCOMPARE(panel.startTimeEdit->displayText(), QStringLiteral("00:00"));

    // A time that is no time keeps the start unknown.
    panel.startDateEdit->setDate(QDate(2011, 3, 5));
    panel.startTimeEdit->setText(QStringLiteral("25:99"));
    // Selecting another item is what takes over the typed start. 25:99 is rejected at that point,
    // so the second item keeps its placeholder although the date was valid.
    rig.clickItem(0, false);
    QCOMPARE(rig.itemTexts().at(1), rig.measurementItem(2, " xx.xx.xxxx xx:xx"));
    QVERIFY(!panel.startDateEdit->isEnabled());

    rig.clickItem(1, false);
    panel.startDateEdit->setDate(QDate(2011, 3, 5));
    panel.startTimeEdit->setText(QStringLiteral("09:15"));
    Answering answering(false);
    // The click on the check box has to take over the typed start before it tests for a missing
    // one, otherwise the question about the missing start would come up.
    rig.clickItem(1, true);
    QVERIFY(answering.asked.isEmpty()); // its start is known now
    // The mark in front tells a typed start from one the device saved. Seconds cannot be entered,
    // so 09:15 is listed as 09:15:00.
    QCOMPARE(rig.itemTexts().at(1),
             rig.measurementItem(2, rig.texts()[msg::ManualStartTimeMark] +
                                        QStringLiteral("05.03.2011 09:15:00")));
    QCOMPARE(panel.startDateEdit->date(), QDate(2011, 3, 5));
    QCOMPARE(panel.startTimeEdit->displayText(), QStringLiteral("09:15"));
    rig.next();

    QCOMPARE(rig.state(), 38);
    const QList<StoredMeasurement> rows =
        storedMeasurements(rig.tables(), rig.program->database()->selection());
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].row.start, QDateTime(QDate(2011, 3, 5), QTime(9, 15)));
    // The stored text has no mark. The start is kept three times, as a date, as text and inside
    // the record, and all three must agree.
    QCOMPARE(rows[0].row.startText, QStringLiteral("05.03.2011 09:15:00"));
    QCOMPARE(rows[0].record.Start, startOf(QDateTime(QDate(2011, 3, 5), QTime(9, 15))));
}

// What the disabled editors show is read as the start of the selected item:
// it must be that item's own start, or nothing.
void StoredDataStatesTest::disabledStartEditorsShowTheSelectedItemsOwnStart() {
    ReadOutRig rig(threeMeasurements());
    rig.toAssignment();
    MeasurementAssignmentPanel& panel = rig.panel();
    QDateEdit* date = panel.startDateEdit;
    QLineEdit* time = panel.startTimeEdit;
    // A date edit always holds some date, so its text is checked instead; trimmed() also accepts a
    // display made of blanks.
    QCOMPARE(date->text().trimmed(), QString()); // nothing selected yet
    QCOMPARE(time->displayText(), QStringLiteral("  :  "));

    rig.clickItem(1, false); // no saved start: typed in
    date->setDate(QDate(2011, 3, 5));
    time->setText(QStringLiteral("09:15"));
    // Leaves the second item with a typed start still in the editors. They must switch to the
    // saved start of the third item and not keep 09:15.
    rig.clickItem(2, false);
    QVERIFY(!date->isEnabled());
    QCOMPARE(date->date(), ThirdStart.date());
    QCOMPARE(time->displayText(), QStringLiteral("08:00"));
    rig.clickItem(0, false);
    QCOMPARE(date->date(), FirstStart.date());
    QCOMPARE(time->displayText(), QStringLiteral("14:30"));

    // The start completed for item 2 is its own again when it is selected.
    rig.clickItem(1, false);
    // A completed start can still be changed, so the editors are enabled again, unlike for items
    // whose start came from the device.
    QVERIFY(date->isEnabled());
    QCOMPARE(date->date(), QDate(2011, 3, 5));
    QCOMPARE(time->displayText(), QStringLiteral("09:15"));
}

void StoredDataStatesTest::databaseErrorKeepsTheAssignment() {
    ReadOutRig rig(threeMeasurements());
    rig.toAssignment();
    rig.clickItem(0, true);
    // Closing the measurement table makes the next attempt to store fail. The program must then
    // stay with the list and report the error.
    rig.tables().ADOTable_Messung->close();
    rig.next();
    QCOMPARE(rig.state(), 36);
    QCOMPARE(rig.messageText(), rig.texts()[msg::DatabaseErrorAlarm]);
    QVERIFY(rig.panel().isVisible());
}

void StoredDataStatesTest::lostServerStoresNoneAndConnectsAgain() {
    // The test relies on PostgreSQL functions for server sessions, so it is skipped when the tests
    // run without a server.
    if (!testsUseServer())
        QSKIP("needs the test server");
    ReadOutRig rig(threeMeasurements());
    rig.toAssignment();
    rig.clickItem(0, true);
    rig.clickItem(2, true);
    const QString connection = rig.tables().connectionName();
    // Runs on the workstation's own connection, so the number returned is that of the session to
    // be ended. The false keeps the lookup from opening the connection by itself.
    QSqlQuery pid(QSqlDatabase::database(connection, false));
    QVERIFY(pid.exec(QStringLiteral("SELECT pg_backend_pid()")) && pid.next());
    {
        // The server ends the workstation's session, as when it restarts.
        Database admin;
        // A second connection ends the first one from outside. It lives only in this block and is
        // gone before the program tries to store.
        QVERIFY(admin.connectToServer(
            serverconnection::connectOptions(rig.program.server->connection()).options));
        QSqlQuery end(QSqlDatabase::database(admin.connectionName(), false));
        end.prepare(QStringLiteral("SELECT pg_terminate_backend(?)"));
        end.addBindValue(pid.value(0));
        QVERIFY(end.exec());
    }
    // The first attempt runs into the lost session. Although two items are checked, neither may be
    // stored, so that trying again cannot produce a duplicate.
    rig.next();
    QCOMPARE(rig.state(), 36);
    QCOMPARE(rig.messageText(), rig.texts()[msg::ServerConnectionLostMessage]);
    QCOMPARE(storedMeasurementCount(rig.tables()), 0);

    // Closing the message and trying again stores both.
    QTest::mouseClick(rig.program->messageWindow().closeButton, Qt::LeftButton);
    // The items are still checked after the failure, so nothing has to be chosen again before the
    // second attempt.
    rig.next();
    QCOMPARE(rig.state(), 38);
    QCOMPARE(storedMeasurementCount(rig.tables()), 2);
    QSqlQuery count(QSqlDatabase::database(connection, false));
    // Counts in the database itself, through the connection that was set up again under the same
    // name, in addition to the count made by the helper.
    QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM TabMessung")) && count.next());
    QCOMPARE(count.value(0).toInt(), 2);
}

void StoredDataStatesTest::languageChangeRetranslatesTheList() {
    ReadOutRig rig(threeMeasurements());
    rig.toAssignment();
    rig.program->applyLanguage(0);
    // texts() is read after the change, so the expected prompt and item text are already in the
    // new language.
    QCOMPARE(rig.panel().leadLabel->text(), rig.texts()[msg::ChooseReadOutMeasurementsPrompt]);
    QCOMPARE(rig.itemTexts().at(1), rig.measurementItem(2, " xx.xx.xxxx xx:xx"));
    // Makes sure that the word really differs from the English one; without this the comparison
    // above could succeed with a list that was never translated.
    QVERIFY(rig.texts()[msg::MeasurementWord] != QStringLiteral("Measurement"));
}

// Needs the moc output included after it, because the class with its slots is declared in this
// source file and not in a header.
QTEST_MAIN(StoredDataStatesTest)
#include "test_stored_data_states.moc"
