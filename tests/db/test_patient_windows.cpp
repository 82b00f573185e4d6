/*
 * Drives the patient and examiner panels and their edit windows with real mouse clicks and key
 * presses, then checks the tables, the buttons and the messages. Rig builds the whole set on a
 * temporary database, with RecordingDialogs answering in place of the user. An edit window is
 * modal: the click that opens it returns only when the window has closed. So each test first
 * leaves a callback with whenModalOpens, which fills the window in and presses a button, then
 * clicks, and checks the outcome afterwards.
 */
#include "DbTestSupport.h"

#include "db/ui/BirthdayEdit.h"
#include "db/ui/DatabaseDialogs.h"
#include "db/ui/ExaminerEditWindow.h"
#include "db/ui/ExaminerSelectionPanel.h"
#include "db/ui/PatientEditWindow.h"
#include "db/ui/PatientSelectionPanel.h"
#include "platform/VirtualClock.h"
#include "support/ModalAnswer.h"
#include "support/QuietPlatformWarnings.h"
#include "support/RecordingTone.h"
#include "ui/grids/DataGrid.h"
#include "ui/windows/GreyOut.h"
#include "ui/windows/MessageWindow.h"
#include "workflow/UserDialogs.h"

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace myovera;
using namespace myovera::test;

namespace {

// Answers at once and opens no window, so a click that leads to a question or message returns by
// itself and the test can read afterwards what was asked or shown.
class RecordingDialogs final : public UserDialogs {
public:
    struct Question {
        QString text, left, right;
    };
    struct Message {
        QString text;
        int seconds;
        bool greyOut;
        MessageKind kind;
        bool closeButton;
    };
    QList<Question> questions;
    QList<Message> messages;
    // 1 is the left button, 2 the right one. The default 2 says Yes to a delete question.
    int answer = 2;

    int askQuestion(const QString& text, const QString& left, const QString& right) override {
        questions.append({text, left, right});
        return answer;
    }
    void showMessage(const QString& text, int seconds, bool greyOut, MessageKind kind,
                     bool closeButton) override {
        messages.append({text, seconds, greyOut, kind, closeButton});
    }
    void closeMessage() override {}
};

struct PatientValues {
    QString surname, forename;
    QDate birthday;
    int gender = 0; // item of the gender list; -1 for none
    QString company, notes;
    QString typedBirthday; // typed into the empty field instead, when not empty
};

// The main window's dialogue area with both panels and both edit windows.
struct Rig {
    // The order of the members matters. The windows and panels take references to the database,
    // the dialogues and the dimming, so these come first. The panels come after mainWindow, their
    // parent: members are destroyed in reverse, so the panels are gone before the parent would try
    // to delete its children.
    TempDatabase t;
    RecordingDialogs dialogs;
    GreyOut greyOut;
    QWidget mainWindow;
    PatientEditWindow patientWindow{*t.db.ADOTable_Pat, dialogs, englishTexts(), greyOut};
    ExaminerEditWindow examinerWindow{*t.db.ADOTable_Untersucher, dialogs, englishTexts(), greyOut};
    PatientSelectionPanel patients{t.db, patientWindow, dialogs, englishTexts(), &mainWindow};
    ExaminerSelectionPanel examiners{t.db, examinerWindow, dialogs, englishTexts(), &mainWindow};

    Rig() {
        greyOut.setMainWindow(&mainWindow);
        mainWindow.resize(1160, 640);
        patients.move(8, 152);
        examiners.move(580, 152);
        mainWindow.show();
        // Clicks need windows that are really on the screen. In a constructor a failing QVERIFY
        // returns only from the constructor; the test is marked as failed but goes on.
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    }

    DbTable& patientTable() { return *t.db.ADOTable_Pat; }
    DbTable& examinerTable() { return *t.db.ADOTable_Untersucher; }

    void clickGridRow(DataGrid* grid, int row) {
        // visualRect gives coordinates of the viewport, not of the grid with its headers, so the
        // click below has to go to the viewport too.
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

// Types text as key presses; unlike keyClicks it takes any character.
void typeText(QWidget* widget, const QString& text) {
    // Sends one event for each QChar, with the text carrying the character and no real key code. A
    // character beyond 16 bits would arrive as two events.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void fill(PatientEditWindow& w, const PatientValues& v) {
    // Cleared first, because the window of an existing patient opens with the stored text and
    // typing would add to it.
    w.surnameEdit->clear();
    typeText(w.surnameEdit, v.surname);
    w.forenameEdit->clear();
    typeText(w.forenameEdit, v.forename);
    // An invalid date leaves the field empty, which typedBirthday relies on: the typed text would
    // otherwise meet a date that is already there.
    w.birthdayEdit->setBirthday(v.birthday);
    if (!v.typedBirthday.isEmpty()) {
        w.birthdayEdit->setFocus();
        typeText(w.birthdayEdit->lineEdit(), v.typedBirthday);
    }
    // -1 takes the selection away, which is how a missing gender is entered.
    w.genderBox->setCurrentIndex(v.gender);
    w.companyDeptTaskEdit->setPlainText(v.company);
    w.notesEdit->setPlainText(v.notes);
}

// Runs on the patient window once it is up: fills it in, presses a button.
void whenPatientWindowOpens(const PatientValues& values, const char* button,
                            bool* stayedOpen = nullptr) {
    // Captures by copy, because this function has returned long before the window opens. The two
    // pointers are copied as pointers, so the button name and the flag must still exist by then.
    whenModalOpens([=](QWidget* modal) {
        auto* window = qobject_cast<PatientEditWindow*>(modal);
        QVERIFY(window);
        fill(*window, values);
        // The button is looked up by its object name.
        QTest::mouseClick(window->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
        // Read directly after the click: a window still visible here has refused the entries.
        if (stayedOpen)
            *stayedOpen = window->isVisible();
        // A window left open would keep the modal loop running, and the click that opened it would
        // not return.
        if (window->isVisible()) // let the test go on, whatever happened
            QTest::mouseClick(window->cancelButton, Qt::LeftButton);
    });
}

WorkingTexts germanTexts() {
    const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    WorkingTexts texts;
    texts.fill(catalogue, LanguageIndex::German);
    return texts;
}

// Gender 1 is the second item of the list, female. The tests copy this complete patient and change
// only the fields they are about.
const PatientValues Anna{"Albers", "Anna", QDate(1970, 1, 1), 1, "Velmo GmbH", "left-handed", {}};

} // namespace

// Needed for the data column of the mandatory field test.
Q_DECLARE_METATYPE(PatientValues)

class PatientWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void newPatientIsStored_data();
    void newPatientIsStored();
    void missingMandatoryFieldKeepsTheWindowOpen_data();
    void missingMandatoryFieldKeepsTheWindowOpen();
    void discardOnNewPatientLeavesTheTableAsItWas_data();
    void discardOnNewPatientLeavesTheTableAsItWas();
    void editChangesTheSelectedPatient();
    void changedElsewhereWhileEditingKeepsTheEntries();
    void genderOfAnotherLanguageSurvivesAccept();
    void deleteAsksWithNoOnTheLeft_data();
    void deleteAsksWithNoOnTheLeft();
    void deletingTheLastPatientDisablesTheButtons();
    void currentPatientAndGridFollowEachOther();
    void examinerWindowAcceptsOnlyAfterAChange();
    void examinerDiscardAndDelete();
    void captionsFollowTheLanguage();
    void fieldsAreNamedByTheirOwnCaptions();
    void databaseMessageWaitsUntilClosed();
    void birthdayTypedIntoTheEmptyField_data();
    void birthdayTypedIntoTheEmptyField();
    void gridMadeBeforeTheTableOpensShowsItsRows();
};

void PatientWindowsTest::newPatientIsStored_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("forename");

    // Besides a plain name, the rows hold quotes, umlauts, accents and SQL, in which an error of
    // quoting or encoding between the field and the table would show.
    QTest::newRow("plain") << "Albers"
                           << "Anna";
    QTest::newRow("quotes") << "O'Brien"
                            << "Anne \"Nan\"";
    QTest::newRow("umlauts") << "Müller-Lüdenscheidt"
                             << "Jörg Ärmel Ößer";
    QTest::newRow("accents") << "d'Arçy"
                             << "Éloïse Noël";
    QTest::newRow("SQL") << "x'); DROP TABLE TabPatient; --"
                         << "Robert";
}

void PatientWindowsTest::newPatientIsStored() {
    QFETCH(QString, surname);
    QFETCH(QString, forename);
    Rig rig;
    // The spy is set up before the click, so that it counts every signal the click causes.
    QSignalSpy rows(&rig.patients, &SelectionPanel::hasRowsChanged);
    QVERIFY(!rig.patients.editButton->isEnabled());
    PatientValues values = Anna;
    values.surname = surname;
    values.forename = forename;

    // Registered before the click below, which does not return until the window is closed.
    whenPatientWindowOpens(values, "PDJXPButt_Post");
    QTest::mouseClick(rig.patients.newButton, Qt::LeftButton);

    QVERIFY(rig.dialogs.messages.isEmpty());
    QVERIFY(!rig.patientWindow.isVisible());
    // The dimming that came with the window must have been released again.
    QVERIFY(rig.greyOut.noDimHolder());
    // One signal with the value true: the panel went from no rows to having rows, and this is
    // reported once and not for each step of the insert.
    QCOMPARE(rows.count(), 1);
    QCOMPARE(rows.first().first().toBool(), true);
    QVERIFY(rig.patients.editButton->isEnabled());
    QVERIFY(rig.patients.deleteButton->isEnabled());

    // Stored as typed, and it is the current patient.
    QVERIFY(rig.t.reconnect());
    DbTable& patients = rig.patientTable();
    QCOMPARE(patients.rowCount(), 1);
    QCOMPARE(patients.text("Nachname"), surname);
    QCOMPARE(patients.text("Vorname"), forename);
    QCOMPARE(patients.date("Geburtstag"), QDate(1970, 1, 1));
    // The table holds the gender as text in the language of the window, not as its index in the
    // list.
    QCOMPARE(patients.text("Geschlecht"), QStringLiteral("female"));
    QCOMPARE(patients.text("Betr_Abt_Taet"), QStringLiteral("Velmo GmbH"));
    QCOMPARE(patients.text("Memo"), QStringLiteral("left-handed"));
    // After the reconnect the grid must show the row as well, not only the table.
    QCOMPARE(rig.patients.patientGrid->model()->index(0, 0).data().toString(), surname);
}

void PatientWindowsTest::missingMandatoryFieldKeepsTheWindowOpen_data() {
    QTest::addColumn<PatientValues>("values");
    // Each row starts again from the complete Anna, so that only the named field is missing.
    PatientValues v = Anna;
    v.surname.clear();
    QTest::newRow("surname") << v;
    v = Anna;
    v.forename.clear();
    QTest::newRow("forename") << v;
    v = Anna;
    v.birthday = QDate();
    QTest::newRow("birthday") << v;
    v = Anna;
    v.gender = -1;
    QTest::newRow("gender") << v;
}

void PatientWindowsTest::missingMandatoryFieldKeepsTheWindowOpen() {
    QFETCH(PatientValues, values);
    Rig rig;
    bool stayedOpen = false;

    whenPatientWindowOpens(values, "PDJXPButt_Post", &stayedOpen);
    QTest::mouseClick(rig.patients.newButton, Qt::LeftButton);

    QVERIFY(stayedOpen);
    // Exactly one message: the Discard click with which the callback ends must not add another.
    QCOMPARE(rig.dialogs.messages.size(), 1);
    const RecordingDialogs::Message& message = rig.dialogs.messages.first();
    QCOMPARE(message.text, englishTexts()[msg::MandatoryFieldsMissingMessage]);
    QCOMPARE(message.kind, MessageKind::Caution);
    QCOMPARE(message.seconds, 10);
    QVERIFY(!message.greyOut);
    QVERIFY(message.closeButton);
    // Refreshed first, so that the check sees the rows in the database and not just those the
    // table held.
    QVERIFY(rig.patientTable().refresh());
    QVERIFY(rig.patientTable().isEmpty());
}

void PatientWindowsTest::discardOnNewPatientLeavesTheTableAsItWas_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Discard") << false;
    QTest::newRow("Escape key") << true;
}

void PatientWindowsTest::discardOnNewPatientLeavesTheTableAsItWas() {
    QFETCH(bool, escape);
    Rig rig;
    QVERIFY(addPatient(rig.t.db, QStringLiteral("Berg"), QStringLiteral("Bert")));
    QVERIFY(addPatient(rig.t.db, QStringLiteral("Claus"), QStringLiteral("Carl")));
    // Adding Claus left him current. Going back to Berg shows below that a discard returns to the
    // patient who was current before, not simply to the last one.
    rig.patientTable().first();

    whenModalOpens([escape](QWidget* modal) {
        auto* window = qobject_cast<PatientEditWindow*>(modal);
        QVERIFY(window);
        fill(*window, Anna);
        // Escape has to take the same way out as the button. A window that only closed itself
        // would leave the table with its inserted row pending.
        if (escape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            QTest::mouseClick(window->cancelButton, Qt::LeftButton);
    });
    QTest::mouseClick(rig.patients.newButton, Qt::LeftButton);

    QVERIFY(!rig.patientWindow.isVisible());
    QCOMPARE(rig.patientTable().state(), DbTable::State::Browse);
    QCOMPARE(rig.patientTable().rowCount(), 2);
    QCOMPARE(rig.patientTable().text("Nachname"), QStringLiteral("Berg"));
    // Counted again after a refresh, because a row wrongly written to the database might not be
    // among the rows held so far.
    QVERIFY(rig.patientTable().refresh());
    QCOMPARE(rig.patientTable().rowCount(), 2);
}

void PatientWindowsTest::editChangesTheSelectedPatient() {
    Rig rig;
    QVERIFY(
        addPatient(rig.t.db, QStringLiteral("Berg"), QStringLiteral("Bert"), QDate(1980, 5, 17)));
    QVERIFY(addPatient(rig.t.db, QStringLiteral("Claus"), QStringLiteral("Carl")));
    // The grid is in surname order, so row 0 is Berg, while Claus was current after the inserts.
    rig.clickGridRow(rig.patients.patientGrid, 0);
    QCOMPARE(rig.patientTable().text("Nachname"), QStringLiteral("Berg"));

    // The callback only notes what it sees, and the comparisons follow after the click. A failing
    // QCOMPARE inside it would return before a button had closed the window.
    QString shownForename;
    QDate shownBirthday;
    bool forenameHasFocus = false;
    // Capturing by reference is possible here, because the callback runs during the click below,
    // while these variables still exist.
    whenModalOpens([&](QWidget* modal) {
        auto* window = qobject_cast<PatientEditWindow*>(modal);
        QVERIFY(window);
        shownForename = window->forenameEdit->text();
        shownBirthday = window->birthdayEdit->birthday();
        // The window's own focus child: on a loaded machine the window
        // manager may not have activated the window yet.
        forenameHasFocus = window->focusWidget() == window->forenameEdit;
        window->forenameEdit->clear();
        typeText(window->forenameEdit, QStringLiteral("Berta"));
        QTest::mouseClick(window->acceptButton, Qt::LeftButton);
    });
    QTest::mouseClick(rig.patients.editButton, Qt::LeftButton);

    QCOMPARE(shownForename, QStringLiteral("Bert"));
    QCOMPARE(shownBirthday, QDate(1980, 5, 17));
    QVERIFY(forenameHasFocus);
    QCOMPARE(rig.patientTable().state(), DbTable::State::Browse);
    QCOMPARE(rig.patientTable().text("Nachname"), QStringLiteral("Berg"));
    QCOMPARE(rig.patientTable().text("Vorname"), QStringLiteral("Berta"));
    QCOMPARE(rig.patientTable().date("Geburtstag"), QDate(1980, 5, 17));
    // Still two rows: the edit changed Berg and did not add a patient.
    QCOMPARE(rig.patientTable().rowCount(), 2);
}

void PatientWindowsTest::changedElsewhereWhileEditingKeepsTheEntries() {
    if (!testsUseServer())
        QSKIP("another workstation needs the server");
    Rig rig;
    const qint64 berg =
        addPatient(rig.t.db, QStringLiteral("Berg"), QStringLiteral("Bert"), QDate(1980, 5, 17));
    rig.clickGridRow(rig.patients.patientGrid, 0);
    Database other;
    QVERIFY(other.connectToServer(
        serverconnection::connectOptions(rig.t.server->connection()).options));

    QStringList shownAfterRefusal;
    whenModalOpens([&](QWidget* modal) {
        auto* window = qobject_cast<PatientEditWindow*>(modal);
        QVERIFY(window);
        window->forenameEdit->clear();
        typeText(window->forenameEdit, QStringLiteral("Berta"));
        // Meanwhile, at another workstation.
        DbTable& theirs = *other.ADOTable_Pat;
        // Written while the window is open, so that the row it is editing is out of date when
        // Accept is pressed.
        QVERIFY(theirs.locate(QStringLiteral("PatID"), berg) && theirs.edit() &&
                theirs.setValue(QStringLiteral("Nachname"), QStringLiteral("Berg-Adler")) &&
                theirs.post());
        QTest::mouseClick(window->acceptButton, Qt::LeftButton);
        // Noted between the two clicks, since the second one closes the window.
        shownAfterRefusal = {window->isVisible() ? QStringLiteral("open") : QStringLiteral("shut"),
                             window->forenameEdit->text()};
        // Accepted again: stored, over the other change.
        QTest::mouseClick(window->acceptButton, Qt::LeftButton);
    });
    QTest::mouseClick(rig.patients.editButton, Qt::LeftButton);

    QCOMPARE(shownAfterRefusal, QStringList({"open", "Berta"}));
    // Only the first Accept brought a message; the second one went through without asking again.
    QCOMPARE(rig.dialogs.messages.size(), 1);
    QCOMPARE(rig.dialogs.messages.first().text,
             englishTexts()[msg::PatientChangedElsewhereMessage]);
    // The other connection has to read again before it can see what this one stored.
    QVERIFY(other.ADOTable_Pat->refresh());
    QCOMPARE(other.ADOTable_Pat->text(QStringLiteral("Vorname")), QStringLiteral("Berta"));
    // The window stores every field it shows, the surname as it showed it.
    QCOMPARE(other.ADOTable_Pat->text(QStringLiteral("Nachname")), QStringLiteral("Berg"));
}

void PatientWindowsTest::genderOfAnotherLanguageSurvivesAccept() {
    Rig rig;
    QVERIFY(addPatient(rig.t.db, QStringLiteral("Berg"), QStringLiteral("Bert"), QDate(1980, 5, 17),
                       germanTexts()[msg::GenderMale]));

    int shownIndex = 0;
    whenModalOpens([&](QWidget* modal) {
        auto* window = qobject_cast<PatientEditWindow*>(modal);
        QVERIFY(window);
        // Nothing is selected in this window: Accept is pressed with the list as it came up, to
        // see what becomes of a text that it does not contain.
        shownIndex = window->genderBox->currentIndex();
        QTest::mouseClick(window->acceptButton, Qt::LeftButton);
        // If the empty selection were taken for a missing gender, the window would stay open and
        // block the test.
        if (window->isVisible())
            QTest::mouseClick(window->cancelButton, Qt::LeftButton);
    });
    QTest::mouseClick(rig.patients.editButton, Qt::LeftButton);

    QCOMPARE(shownIndex, -1); // "männlich" is not in the English list
    // The stored gender still counts as entered although no item is selected. It is kept as it
    // was, so no message about mandatory fields appears.
    QVERIFY(rig.dialogs.messages.isEmpty());
    QCOMPARE(rig.patientTable().text("Geschlecht"), germanTexts()[msg::GenderMale]);

    // Back in German the stored text is the first item again.
    rig.patientWindow.retranslate(germanTexts());
    // The window is opened directly here and not through the panel's button, so the test has to
    // put the row into edit itself.
    QVERIFY(rig.patientTable().edit());
    whenModalOpens([&](QWidget* modal) {
        auto* window = qobject_cast<PatientEditWindow*>(modal);
        shownIndex = window->genderBox->currentIndex();
        QTest::mouseClick(window->cancelButton, Qt::LeftButton);
    });
    rig.patientWindow.openPatientWindow(&rig.mainWindow);
    QCOMPARE(shownIndex, 0);
}

void PatientWindowsTest::deleteAsksWithNoOnTheLeft_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    // The answer counts the buttons from the left. Only 2, the right one, deletes.
    QTest::newRow("No (left)") << 1 << false;
    QTest::newRow("Yes (right)") << 2 << true;
}

void PatientWindowsTest::deleteAsksWithNoOnTheLeft() {
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    Rig rig;
    QVERIFY(addPatient(rig.t.db, QStringLiteral("Berg"), QStringLiteral("Bert")));
    // Added while Berg is the current patient, so that it belongs to him and not to Claus.
    QVERIFY(addMeasurement(rig.t.db, QDateTime(QDate(2010, 1, 1), QTime(8, 0))));
    QVERIFY(addPatient(rig.t.db, QStringLiteral("Claus"), QStringLiteral("Carl")));
    rig.clickGridRow(rig.patients.patientGrid, 0);
    rig.dialogs.answer = answer;

    QTest::mouseClick(rig.patients.deleteButton, Qt::LeftButton);

    QCOMPARE(rig.dialogs.questions.size(), 1);
    QCOMPARE(rig.dialogs.questions[0].text, englishTexts()[msg::DeleteRecordQuestion]);
    QCOMPARE(rig.dialogs.questions[0].left, englishTexts()[msg::NoButton]);
    QCOMPARE(rig.dialogs.questions[0].right, englishTexts()[msg::YesButton]);
    QCOMPARE(rig.patientTable().rowCount(), deleted ? 1 : 2);
    // After the delete the next patient becomes current; after No it is still Berg.
    QCOMPARE(rig.patientTable().text("Nachname"),
             deleted ? QStringLiteral("Claus") : QStringLiteral("Berg"));
    // The measurements go with their patient, so none is left without an owner.
    QCOMPARE(rig.t.value("SELECT COUNT(*) FROM TabMessung").toInt(), deleted ? 0 : 1);
}

void PatientWindowsTest::deletingTheLastPatientDisablesTheButtons() {
    Rig rig;
    QVERIFY(addPatient(rig.t.db, QStringLiteral("Berg"), QStringLiteral("Bert")));
    // Set up after the insert, so that the signal for the first row is not counted.
    QSignalSpy rows(&rig.patients, &SelectionPanel::hasRowsChanged);

    // The dialogues answer Yes unless told otherwise, so this click deletes Berg.
    QTest::mouseClick(rig.patients.deleteButton, Qt::LeftButton);
    QVERIFY(!rig.patients.deleteButton->isEnabled());
    QVERIFY(!rig.patients.editButton->isEnabled());
    QVERIFY(!rig.patients.hasRows());

    whenPatientWindowOpens(Anna, "PDJXPButt_Post");
    QTest::mouseClick(rig.patients.newButton, Qt::LeftButton);
    QVERIFY(rig.patients.deleteButton->isEnabled());
    QVERIFY(rig.patients.editButton->isEnabled());

    // One signal for each change between empty and filled: false after the delete, true after the
    // new patient.
    QCOMPARE(rows.count(), 2);
    QCOMPARE(rows[0].first().toBool(), false);
    QCOMPARE(rows[1].first().toBool(), true);
}

void PatientWindowsTest::currentPatientAndGridFollowEachOther() {
    Rig rig;
    const qint64 berg = addPatient(rig.t.db, QStringLiteral("Berg"), QStringLiteral("Bert"));
    // Has to come before Claus is added, since a measurement goes to the current patient.
    QVERIFY(addMeasurement(rig.t.db, QDateTime(QDate(2010, 1, 1), QTime(8, 0))));
    QVERIFY(rig.patientTable().edit());
    QVERIFY(rig.patientTable().setValue("Betr_Abt_Taet", QStringLiteral("Bau / Statik")));
    QVERIFY(rig.patientTable().post());
    QVERIFY(addPatient(rig.t.db, QStringLiteral("Claus"), QStringLiteral("Carl")));
    DataGrid* grid = rig.patients.patientGrid;
    // Adding Claus made him current, and the grid moved with the table to his row, the second in
    // surname order.
    QCOMPARE(grid->currentIndex().row(), 1);

    rig.clickGridRow(grid, 0);
    QCOMPARE(rig.patientTable().integer("PatID"), berg);
    // A click in the grid moves the patient table, and the measurement table then shows only that
    // patient's rows: 1 for Berg, 0 for Claus further down.
    QCOMPARE(rig.t.db.ADOTable_Messung->rowCount(), 1);
    QCOMPARE(rig.patients.companyDeptTaskEdit->toPlainText(), QStringLiteral("Bau / Statik"));

    rig.clickGridRow(grid, 1);
    QCOMPARE(rig.patientTable().text("Nachname"), QStringLiteral("Claus"));
    QCOMPARE(rig.t.db.ADOTable_Messung->rowCount(), 0);
    // The field under the grid must be emptied for Claus, or he would appear with Berg's company.
    QVERIFY(rig.patients.companyDeptTaskEdit->toPlainText().isEmpty());

    // Now the other direction: the table moves by itself and the grid has to follow.
    QVERIFY(rig.patientTable().locate("PatID", berg));
    QCOMPARE(grid->currentIndex().row(), 0);
    // Exactly one row: the old selection must go when the new one is made.
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
}

void PatientWindowsTest::examinerWindowAcceptsOnlyAfterAChange() {
    Rig rig;
    QSignalSpy rows(&rig.examiners, &SelectionPanel::hasRowsChanged);
    // Starts with the opposite of the expected value, as does the flag below, so that a callback
    // that never ran would fail the test.
    bool enabledAtFirst = true;
    bool enabledAfterTyping = false;
    whenModalOpens([&](QWidget* modal) {
        auto* window = qobject_cast<ExaminerEditWindow*>(modal);
        QVERIFY(window);
        enabledAtFirst = window->acceptButton->isEnabled();
        // A disabled button ignores the click. If it did not, an examiner without a name would be
        // stored and the window closed before the typing.
        QTest::mouseClick(window->acceptButton, Qt::LeftButton); // does nothing yet
        typeText(window->nameEdit, QStringLiteral("Dr. Ärztin O'Neil"));
        enabledAfterTyping = window->acceptButton->isEnabled();
        QTest::mouseClick(window->acceptButton, Qt::LeftButton);
    });
    QTest::mouseClick(rig.examiners.newButton, Qt::LeftButton);

    QVERIFY(!enabledAtFirst);
    QVERIFY(enabledAfterTyping);
    QVERIFY(!rig.examinerWindow.isVisible());
    QCOMPARE(rig.examinerTable().rowCount(), 1);
    QCOMPARE(rig.examinerTable().text("Name"), QStringLiteral("Dr. Ärztin O'Neil"));
    QCOMPARE(rows.count(), 1);
    QVERIFY(rig.examiners.hasRows());
}

void PatientWindowsTest::examinerDiscardAndDelete() {
    Rig rig;
    QVERIFY(addExaminer(rig.t.db, QStringLiteral("Amann")));
    // Set up after Amann was added, so that it counts only what the discard and the two delete
    // clicks cause.
    QSignalSpy rows(&rig.examiners, &SelectionPanel::hasRowsChanged);

    whenModalOpens([](QWidget* modal) {
        auto* window = qobject_cast<ExaminerEditWindow*>(modal);
        QVERIFY(window);
        typeText(window->nameEdit, QStringLiteral("Brandt"));
        QTest::mouseClick(window->cancelButton, Qt::LeftButton);
    });
    QTest::mouseClick(rig.examiners.newButton, Qt::LeftButton);
    QCOMPARE(rig.examinerTable().rowCount(), 1);
    // After the discard Amann is current again, which the delete clicks below depend on.
    QCOMPARE(rig.examinerTable().text("Name"), QStringLiteral("Amann"));

    // The first answer is No and must leave the examiner; the second, Yes, deletes him. Both
    // clicks ask, so two questions are recorded.
    rig.dialogs.answer = 1;
    QTest::mouseClick(rig.examiners.deleteButton, Qt::LeftButton);
    QCOMPARE(rig.examinerTable().rowCount(), 1);
    rig.dialogs.answer = 2;
    QTest::mouseClick(rig.examiners.deleteButton, Qt::LeftButton);
    QVERIFY(rig.examinerTable().isEmpty());
    QCOMPARE(rig.dialogs.questions.size(), 2);
    QCOMPARE(rig.dialogs.questions[1].left, englishTexts()[msg::NoButton]);
    // Neither the discard nor the No sent a signal, as the table had a row before and after. Only
    // the real delete did.
    QCOMPARE(rows.count(), 1);
    QCOMPARE(rows.first().first().toBool(), false);
}

void PatientWindowsTest::captionsFollowTheLanguage() {
    Rig rig;
    const WorkingTexts german = germanTexts();
    // Windows and panels each keep their own captions, so each of the four is told of the new
    // language. Rig created them in English.
    rig.patientWindow.retranslate(german);
    rig.examinerWindow.retranslate(german);
    rig.patients.retranslate(german);
    rig.examiners.retranslate(german);

    QCOMPARE(rig.patientWindow.windowTitle(), german[msg::PatientWindowTitle]);
    QCOMPARE(rig.patientWindow.privateAddressLabel->text(), german[msg::PrivateAddressLabel]);
    QCOMPARE(rig.patientWindow.acceptButton->text(), german[msg::AcceptButton]);
    // The items of the gender list are translated as well, not only the labels around it.
    QCOMPARE(rig.patientWindow.genderBox->itemText(1), german[msg::GenderFemale]);
    QCOMPARE(rig.examinerWindow.nameLabel->text(), german[msg::NewExaminerPrompt]);
    QCOMPARE(rig.patients.newButton->text(), german[msg::CreateNewButton]);
    QCOMPARE(rig.patients.birthdayLabel->text(), german[msg::BirthdayLabel]);
    QCOMPARE(rig.examiners.deleteButton->text(), german[msg::DeleteButton]);
}

// A screen reader names each field by the caption above it, not by its group.
void PatientWindowsTest::fieldsAreNamedByTheirOwnCaptions() {
    Rig rig;
    const WorkingTexts german = germanTexts();
    rig.patientWindow.retranslate(german);
    rig.examinerWindow.retranslate(german);
    // Asks for the name the way a screen reader does, through the accessible interface of the
    // field.
    const auto name = [](QWidget* field) {
        return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
    };
    PatientEditWindow& window = rig.patientWindow;
    QCOMPARE(name(window.forenameEdit), german[msg::ForenameLabel]);
    QCOMPARE(name(window.surnameEdit), german[msg::SurnameLabel]);
    QCOMPARE(name(window.genderBox), german[msg::GenderLabel]);
    QCOMPARE(name(window.privateAddressEdit), german[msg::PrivateAddressLabel]);
    // Compared with the label itself, so the test holds whatever text that label shows.
    QCOMPARE(name(window.companyPhoneEdit), window.companyPhoneLabel->text());
    // The accessible name has its white space reduced to single spaces, so the prompt is brought
    // into the same form before the comparison.
    QCOMPARE(name(rig.examinerWindow.nameEdit), german[msg::NewExaminerPrompt].simplified());
}

void PatientWindowsTest::databaseMessageWaitsUntilClosed() {
    // Uses the real message window and dialogues and not the recording ones of Rig, because the
    // waiting itself is under test.
    VirtualClock clock;
    RecordingTone tone;
    GreyOut greyOut;
    QWidget owner;
    owner.show();
    MessageWindow message(clock, tone, greyOut, &owner);
    DatabaseDialogs dialogs(message, clock, tone, &owner, {});
    bool shownWhileWaiting = false;
    quint8 kind = 0;
    // Queued before the call below, which blocks. The timer can fire only once that call runs an
    // event loop, so the callback finds the message up and closes it.
    QTimer::singleShot(0, [&] {
        shownWhileWaiting = message.isVisible() && message.closeButton->isVisible();
        // Noted while the message is shown, before the click closes it.
        kind = message.currentKind();
        QTest::mouseClick(message.closeButton, Qt::LeftButton);
    });

    // Returns only after the close button was pressed in the callback above.
    dialogs.showMessageAndWait(englishTexts()[msg::DatabaseOpenFailedAlarm], MessageKind::Alarm,
                               false);

    QVERIFY(shownWhileWaiting);
    QCOMPARE(kind, quint8(MessageKind::Alarm));
    QVERIFY(!message.isVisible());
}

void PatientWindowsTest::birthdayTypedIntoTheEmptyField_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("stored"); // invalid: refused, nothing stored
    const QDate march15(1970, 3, 15);
    QTest::newRow("month abbreviation") << "en_GB"
                                        << "15 Mar 1970" << march15;
    QTest::newRow("German short format") << "de_DE"
                                         << "15.03.1970" << march15;
    QTest::newRow("German long format") << "de_DE" << QString::fromUtf8("15. März 1970") << march15;
    // Without separators the digits are read in the order of the locale: 12, 03 and 1980 give 12
    // March, not 3 December.
    QTest::newRow("digits only") << "de_DE"
                                 << "12031980" << QDate(1980, 3, 12);
    QTest::newRow("Dutch month") << "nl_NL"
                                 << "15 mrt 1970" << march15;
    QTest::newRow("French month") << "fr_FR"
                                  << "15 mars 1970" << march15;
    // Month before day in this locale. Read in the European order, 15 would be the month and the
    // date would be refused.
    QTest::newRow("American order") << "en_US"
                                    << "3/15/1970" << march15;
    // February has no 31st. The entry must be refused and not carried over into March.
    QTest::newRow("no such day") << "de_DE"
                                 << "31.02.1970" << QDate();
    QTest::newRow("no date at all") << "en_GB"
                                    << "last spring" << QDate();
}

// The birthday feeds the patient code the device carries: a typed birthday is
// stored as typed, or refused with a message, never as another day.
void PatientWindowsTest::birthdayTypedIntoTheEmptyField() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QDate, stored);
    Rig rig;
    // Set before the window opens, so that the text is typed and read under this locale, whatever
    // the machine uses.
    rig.patientWindow.birthdayEdit->setLocale(QLocale(locale));
    PatientValues values = Anna;
    // The field must start empty, because Anna's own birthday would otherwise be in it.
    values.birthday = QDate();
    values.typedBirthday = typed;
    bool stayedOpen = false;
    whenPatientWindowOpens(values, "PDJXPButt_Post", &stayedOpen);
    QTest::mouseClick(rig.patients.newButton, Qt::LeftButton);

    // The window stays open exactly when the entry is refused, and then no patient is stored
    // either.
    QCOMPARE(stayedOpen, !stored.isValid());
    QCOMPARE(rig.patientTable().rowCount(), stored.isValid() ? 1 : 0);
    if (stored.isValid()) {
        QCOMPARE(rig.patientTable().date("Geburtstag"), stored);
        QVERIFY(rig.dialogs.messages.isEmpty());
    } else {
        QCOMPARE(rig.dialogs.messages.size(), 1);
        // The message repeats what was typed and begins with the words about the date of birth,
        // which tells it from the general one about mandatory fields.
        QVERIFY(rig.dialogs.messages.first().text.contains(typed));
        QVERIFY(rig.dialogs.messages.first().text.startsWith(QStringLiteral("The date of birth")));
    }
}

// At start-up the selection panels exist before the database file is opened.
void PatientWindowsTest::gridMadeBeforeTheTableOpensShowsItsRows() {
    TempDatabase t;
    QVERIFY(addPatient(t.db, QStringLiteral("Berg"), QStringLiteral("Bert")));
    DbTable& patients = *t.db.ADOTable_Pat;
    // Closed after the patient was stored, so that the grid is built on a table without rows while
    // the database already holds one.
    patients.close();
    DataGrid grid(patients, {QStringLiteral("Nachname"), QStringLiteral("Vorname")}, {100});
    // Nothing is called on the grid after this; it has to learn of the opening from the table.
    QVERIFY(patients.open(t.db.connectionName()));
    // The vertical header has one section for each row shown, so its count tells whether the view
    // has taken up the row.
    QCOMPARE(grid.verticalHeader()->count(), 1);
}

QTEST_MAIN(PatientWindowsTest)
#include "test_patient_windows.moc"
