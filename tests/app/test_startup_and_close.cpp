// Start-up of both editions, the language at start, the close request and F1.
#include "app/MainWindow.h"
#include "app/ManualOpener.h"
#include "app/OptionsPanel.h"
#include "app/Program.h"
#include "i18n/ui/LanguageChooser.h"
#include "support/AccessibleNames.h"
#include "support/MainWindowDriver.h"
#include "support/ModalAnswer.h"
#include "support/QuietPlatformWarnings.h"
#include "support/RecordingShell.h"
#include "support/TestProgram.h"
#include "ui/windows/QuestionWindow.h"
#include "workflow/WorkflowEngine.h"

#include "app/TaskBar.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace myovera;
using namespace myovera::test;

namespace {

using Request = RecordingTone::Request;
// The full sequence expected at a close request, in order: three tones with a pause between each
// two. The close test compares it with the last five requests recorded.
const QList<Request> ClosingTones = {{Request::Play, 660, 250},
                                     {Request::Pause, 0, 40},
                                     {Request::Play, 554, 250},
                                     {Request::Pause, 0, 40},
                                     {Request::Play, 440, 350}};

// The QVERIFY leaves only this helper, not the test that called it. The callers' left button is
// Yes, so an "answer yes" flag can be passed straight in as left.
void clickQuestionAnswer(QWidget* modal, bool left) {
    auto* dialog = qobject_cast<QuestionWindow*>(modal);
    QVERIFY(dialog);
    QTest::mouseClick(left ? dialog->leftAnswerButton : dialog->rightAnswerButton, Qt::LeftButton);
}

// The box must offer the given button, as button() returns null for one it doesn't have.
void clickMessageBoxButton(QWidget* modal, QMessageBox::StandardButton which) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box);
    box->button(which)->click();
}

} // namespace

// Each test starts a TestProgram, or only a ManualOpener, and checks the engine state, the windows
// and what the recording shell and tone received. A modal dialog holds its caller until it is
// answered, so a test hands its answer to whenModalOpens() before the call that opens the dialog.
// What the handler saw is kept in locals and compared afterwards.
class StartupAndClose : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void firstScreenOfEachEdition_data();
    void firstScreenOfEachEdition();
    void languageAtStart_data();
    void languageAtStart();
    void closeRequestAsksInWorkstationAndAlwaysBeeps_data();
    void closeRequestAsksInWorkstationAndAlwaysBeeps();
    void f1AndManualButtonOpenTheLanguagesManual();
    void manualIsFoundBesideOrInstalled_data();
    void manualIsFoundBesideOrInstalled();
    void missingManualOffersDetails_data();
    void missingManualOffersDetails();
    void unknownErrorCodeHasNoDetails();
};

void StartupAndClose::firstScreenOfEachEdition_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("container");
    // The numbers are the task and the state the engine must be in after the first show.
    QTest::newRow("workstation: examiner choice")
        << int(Edition::Workstation) << 20 << 35 << "Panel_ContainerUntersucherAuswahl";
    QTest::newRow("compact: welcome") << int(Edition::Compact) << 0 << 1 << "Panel_3RBContainer";
}

void StartupAndClose::firstScreenOfEachEdition() {
    QFETCH(int, edition);
    QFETCH(int, task);
    QFETCH(int, state);
    QFETCH(QString, container);
    // Braces are needed: with round brackets this line would declare a function that takes an
    // Edition::Kind called edition.
    TestProgram program{Edition::Kind(edition)};
    MainWindow& main = program->mainWindow();
    // Building the program leaves the engine in state 0; it is show() that starts the first
    // screen. In the compact row the task is 0, so the move of the state from 0 to 1 is what
    // tells.
    QCOMPARE(program->engineState().CurrentState, 0);
    program.show();

    QCOMPARE(program->engineState().CurrentTask, task);
    QCOMPARE(program->engineState().CurrentState, state);
    // isHidden() asks whether the widget itself was hidden, whereas isVisible() also needs all its
    // parents to be showing. Checking isHidden() therefore rules out a bar that is merely inside
    // something hidden.
    QVERIFY(child<TaskBar>(main, "Panel_ContainerButt")->isHidden());
    QVERIFY(main.findChild<QWidget*>(container)->isVisible());
    QVERIFY(child<QPushButton>(main, "PDJXPButt_BottomRight")->isVisible());
    QVERIFY(child<QPushButton>(main, "PDJXPButt_BottomLeft")->isHidden());

    // A later show (after the biofeedback window hid the main window) changes nothing.
    main.hide();
    // State 99 serves as a marker. If the second show ran the start again, the engine would go
    // back to 35 or 1.
    program->engine().enterState(99);
    main.show();
    QCOMPARE(program->engineState().CurrentState, 99);
}

void StartupAndClose::languageAtStart_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("chooserEntry"); // empty: no chooser expected
    QTest::addColumn<bool>("apply");
    QTest::addColumn<int>("expectedLanguage");
    QTest::addColumn<QString>("storedAfter"); // empty: not stored
    QTest::newRow("stored Dutch") << QVariant(2) << "" << false << 2 << "2";
    // Only 0 to 3 are languages here. A number outside them falls back to German without asking,
    // and the stored 7 is not overwritten.
    QTest::newRow("stored 7 means German and stays 7") << QVariant(7) << "" << false << 0 << "7";
    QTest::newRow("nothing stored: choose nederlands")
        << QVariant() << "nederlands" << true << 2 << "2";
    QTest::newRow("nothing stored: français is 3")
        << QVariant() << QString::fromUtf8("français") << true << 3 << "3";
    // The "-" stands for a chooser that opens but gets no choice; applying then stores 0, unlike
    // cancelling in the next row, which stores nothing.
    QTest::newRow("nothing stored: apply without a choice is German")
        << QVariant() << "-" << true << 0 << "0";
    QTest::newRow("nothing stored: cancel keeps German, stores nothing")
        << QVariant() << "english" << false << 0 << "";
    // A value that is no number doesn't count as a stored language; the choice then replaces the
    // text with 1.
    QTest::newRow("a text instead of a number: chooser as if missing")
        << QVariant(QStringLiteral("english")) << "english" << true << 1 << "1";
}

void StartupAndClose::languageAtStart() {
    QFETCH(QVariant, stored);
    QFETCH(QString, chooserEntry);
    QFETCH(bool, apply);
    QFETCH(int, expectedLanguage);
    QFETCH(QString, storedAfter);

    bool chooserShown = false;
    if (!chooserEntry.isEmpty()) {
        // Must be in place before the TestProgram below is built, because the chooser opens inside
        // its constructor.
        whenModalOpens([&](QWidget* modal) {
            auto* chooser = qobject_cast<LanguageChooser*>(modal);
            QVERIFY(chooser);
            chooserShown = true;
            // Nothing is preselected, which is what makes applying without a choice a case of its
            // own.
            QCOMPARE(chooser->languageBox->currentIndex(), -1);
            QCOMPARE(test::unnamedControls(*chooser), QStringList()); // the picture buttons too
            if (chooserEntry != QLatin1String("-"))
                chooser->languageBox->setCurrentText(chooserEntry);
            (apply ? chooser->applyButton : chooser->cancelButton)->click();
        });
    }
    TestProgram program(Edition::Workstation, stored);
    // Catches a chooser that should have opened but didn't, as the checks inside the handler would
    // then never have run.
    QCOMPARE(chooserShown, !chooserEntry.isEmpty());
    QCOMPARE(int(program->language()), expectedLanguage);
    // Writes pending changes out and reads the store again, so the next line sees what was really
    // kept. A missing key gives an invalid QVariant, whose text matches the rows that expect
    // nothing stored.
    program.settings->sync();
    QCOMPARE(program.settings->value(QStringLiteral("Language")).toString(), storedAfter);
}

void StartupAndClose::closeRequestAsksInWorkstationAndAlwaysBeeps_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closes");
    QTest::newRow("workstation, Yes") << int(Edition::Workstation) << true << true << true;
    QTest::newRow("workstation, No") << int(Edition::Workstation) << false << true << false;
    // The answer in this row is never used, since no question is expected.
    QTest::newRow("compact asks nothing") << int(Edition::Compact) << false << false << true;
}

void StartupAndClose::closeRequestAsksInWorkstationAndAlwaysBeeps() {
    QFETCH(int, edition);
    QFETCH(bool, answerYes);
    QFETCH(bool, asked);
    QFETCH(bool, closes);
    TestProgram program{Edition::Kind(edition)};
    program.show();
    QString question;
    if (asked) {
        // The handler notes the question and answers it while close() below is still waiting. It
        // also checks that Yes is on the left, which clickQuestionAnswer() depends on.
        whenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QuestionWindow*>(modal);
            question = dialog->questionLabel->text();
            QCOMPARE(dialog->leftAnswerButton->text(), program->texts()[msg::YesButton]);
            QCOMPARE(dialog->rightAnswerButton->text(), program->texts()[msg::NoButton]);
            clickQuestionAnswer(modal, answerYes);
        });
    }
    // close() returns whether the window accepted the request, so a No shows up as false with the
    // window still open.
    const bool closed = program->mainWindow().close();
    QCOMPARE(closed, closes);
    QCOMPARE(program->mainWindow().isVisible(), !closes);
    if (asked)
        QCOMPARE(question, program->texts()[msg::CloseProgramQuestion]);
    // Takes the last five requests, because others may have been recorded earlier: of 8 requests,
    // mid(3) gives numbers 3 to 7. The check runs in every row, so the tones are also due when the
    // user answers No.
    QCOMPARE(program.tone.requests.mid(program.tone.requests.size() - 5), ClosingTones);
}

void StartupAndClose::f1AndManualButtonOpenTheLanguagesManual() {
    // The stored 0 starts the program in German without the language chooser.
    TestProgram program(Edition::Workstation, 0);
    program.show();
    // Worked out now, because applyLanguage() below changes the texts and with them the manual's
    // file name.
    const QString german = program.directory.filePath(program->texts()[msg::ManualFileName]);
    // The key goes to a button and not to the window itself, so F1 has to work while a control has
    // the focus.
    QTest::keyClick(child<QPushButton>(program->mainWindow(), "PDJXPButt_BottomRight"), Qt::Key_F1);
    program->applyLanguage(3);
    child<QPushButton>(program->mainWindow(), "PDJXPButt_Handbuch")->click();
    QCOMPARE(
        program.shell.openedDocuments,
        QStringList({german, program.directory.filePath(program->texts()[msg::ManualFileName])}));
    // Shows that the two languages have different file names; with equal names the comparison
    // above would pass even if the language were ignored.
    QVERIFY(german != program.shell.openedDocuments.last());
}

// A program in <root>/bin finds the manuals beside it (the build) or in
// <root>/share/doc/myovera (an installation); the first has the say.
void StartupAndClose::manualIsFoundBesideOrInstalled_data() {
    // manualsIn lists the folders that get a manual, opened the one whose path must reach the
    // shell. With no manual anywhere the path beside the program is still passed on.
    QTest::addColumn<QStringList>("manualsIn");
    QTest::addColumn<QString>("opened");
    QTest::newRow("beside the program") << QStringList{"bin"} << "bin";
    QTest::newRow("installed") << QStringList{"share/doc/myovera"} << "share/doc/myovera";
    QTest::newRow("both") << QStringList{"bin", "share/doc/myovera"} << "bin";
    QTest::newRow("neither: the name beside the program") << QStringList{} << "bin";
}

void StartupAndClose::manualIsFoundBesideOrInstalled() {
    QFETCH(QStringList, manualsIn);
    QFETCH(QString, opened);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    // The texts are filled straight from the catalogue, as no Program runs in this test; they
    // supply the Dutch manual's file name.
    WorkingTexts texts;
    const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    texts.fill(catalogue, LanguageIndex::Dutch);
    const QString name = texts[msg::ManualFileName];
    for (const QString& folder : manualsIn) {
        QVERIFY(QDir(root.path()).mkpath(folder));
        QFile manual(QDir(root.filePath(folder)).filePath(name));
        // Opening for writing creates an empty file, which is enough for the manual to be found;
        // it is closed at the end of each round.
        QVERIFY(manual.open(QIODevice::WriteOnly));
    }
    test::RecordingShell shell;
    // foldersFor() gets the program's folder and derives from it where to look, so the temporary
    // root stands in for a whole installation.
    ManualOpener opener(shell, texts,
                        ManualOpener::foldersFor(root.filePath(QStringLiteral("bin"))));
    opener.open(nullptr);
    QCOMPARE(shell.openedDocuments, QStringList{QDir(root.filePath(opened)).filePath(name)});
}

void StartupAndClose::missingManualOffersDetails_data() {
    QTest::addColumn<bool>("wantDetails");
    QTest::newRow("No shows nothing further") << false;
    QTest::newRow("Yes shows the detail") << true;
}

void StartupAndClose::missingManualOffersDetails() {
    QFETCH(bool, wantDetails);
    TestProgram program(Edition::Compact);
    program.show();
    // Makes the recording shell answer with code 2, which the opener treats as a failure to open
    // the manual.
    program.shell.documentResult = 2;
    QStringList shown;
    whenModalOpens([&](QWidget* modal) {
        shown << qobject_cast<QMessageBox*>(modal)->text();
        if (wantDetails) {
            // The handler for the detail box is set inside the first one, before Yes is clicked,
            // because that click leads to the second box.
            whenModalOpens([&](QWidget* detail) {
                shown << qobject_cast<QMessageBox*>(detail)->text();
                clickMessageBoxButton(detail, QMessageBox::Ok);
            });
        }
        clickMessageBoxButton(modal, wantDetails ? QMessageBox::Yes : QMessageBox::No);
    });
    QTest::keyClick(&program->mainWindow(), Qt::Key_F1);
    QStringList expected{program->texts()[msg::ManualNotFoundWarning]};
    if (wantDetails)
        expected << QStringLiteral("The specified file was not found.");
    // Comparing the whole list checks the number and order of the boxes as well as their texts:
    // one for No, two for Yes.
    QCOMPARE(shown, expected);
}

void StartupAndClose::unknownErrorCodeHasNoDetails() {
    // Code 42 has no text of its own and gets the general sentence; 31 below has one. The function
    // needs no opener object, so no program is started.
    QCOMPARE(ManualOpener::errorText(42),
             QStringLiteral("Sorry, no details available for this error."));
    QCOMPARE(ManualOpener::errorText(31),
             QStringLiteral("There is no application associated with the given filename "
                            "extension."));
}

QTEST_MAIN(StartupAndClose)
#include "test_startup_and_close.moc"
