/*
 * Checks when the main window is dimmed and when it becomes usable again. The overlay is shared by
 * several holders, such as a message, a question or the patient edit, and goes away only when the
 * last of them has released it. The tests open and close these windows through WindowsRig, then
 * compare who holds the overlay with what is seen of it. Two tests queue a message so that it
 * arrives in the middle of a fade, where the outer call must not undo what the inner one has set.
 */
#include "WindowsRig.h"

#include "support/ModalAnswer.h"

#include <QDialog>
#include <QtTest>

using namespace myovera;
using namespace myovera::test;

namespace {

// The last two hide the message window; with the first it stays visible under a new text and gives
// up only the overlay.
enum class Release { AlarmWithoutGreyOut, CloseMessageWindow, CloseButton };

// Opacity runs from 0 to 1. Rounding matters, as 216 / 255 times 255 may come out slightly below
// 216 and would be cut to 215.
int alphaOf(const QWidget* overlay) {
    return qRound(overlay->windowOpacity() * 255);
}

} // namespace

Q_DECLARE_METATYPE(Release)

class GreyOutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { silenceOffscreenWindowWarnings(); }
    void waitMessageDimsOwner();
    void messageReleasesOverlayUnlessAnotherHolderKeepsIt_data();
    void messageReleasesOverlayUnlessAnotherHolderKeepsIt();
    void overlayOutlastsQuestionOverEditWindow();
    void alarmDuringFadeInIsNotOverwrittenByWaitMessage();
    void greyMessageDuringFadeOutKeepsOverlay();
};

void GreyOutTest::waitMessageDimsOwner() {
    WindowsRig rig;
    rig.showWaitMessage();

    QVERIFY(rig.dimmed());
    QVERIFY(rig.greyOut.holds(DimHolder::Message));
    QCOMPARE(rig.greyOut.dimTarget(), &rig.mainWindow);
    // The frame geometry includes the title bar and borders, so these have to be covered too.
    QCOMPARE(rig.greyOut.overlay()->geometry(), rig.mainWindow.frameGeometry());
    QCOMPARE(alphaOf(rig.greyOut.overlay()), 216);
    // The message window is a child of the disabled main window, yet usable.
    QVERIFY(rig.message.isVisible());
    QVERIFY(rig.message.isEnabled());
}

void GreyOutTest::messageReleasesOverlayUnlessAnotherHolderKeepsIt_data() {
    QTest::addColumn<Release>("release");
    QTest::addColumn<bool>("patientEditOpen");

    const QList<QPair<const char*, Release>> releases = {
        {"alarm without grey-out", Release::AlarmWithoutGreyOut},
        {"CloseMessageWindow", Release::CloseMessageWindow},
        {"close button", Release::CloseButton}};
    // Pairs each release with and without a second holder, which gives six rows.
    for (const auto& [name, release] : releases) {
        QTest::addRow("%s", name) << release << false;
        QTest::addRow("%s, patient edit open", name) << release << true;
    }
}

void GreyOutTest::messageReleasesOverlayUnlessAnotherHolderKeepsIt() {
    QFETCH(Release, release);
    QFETCH(bool, patientEditOpen);
    WindowsRig rig;
    if (patientEditOpen)
        rig.greyOut.hold(DimHolder::PatientEdit, &rig.mainWindow);

    // Only the row that clicks the close button asks for one; the other two start from a plain
    // wait message.
    rig.message.showMessageWindow(QStringLiteral("Please wait..."), 0, true, MessageKind::Info,
                                  &rig.mainWindow, release == Release::CloseButton);
    QVERIFY(rig.dimmed());

    switch (release) {
    case Release::AlarmWithoutGreyOut:
        // An alarm outranks the info message and so replaces it. Its false for the grey-out makes
        // the message let go of the overlay although the window stays open.
        rig.message.showMessageWindow(QStringLiteral("no answer"), 10, false, MessageKind::Alarm,
                                      &rig.mainWindow, true);
        QVERIFY(rig.message.isVisible());
        break;
    case Release::CloseMessageWindow:
        rig.message.closeMessageWindow();
        break;
    case Release::CloseButton:
        clickButton(&rig.message, "PDJXPButt_Close");
        QVERIFY(!rig.message.isVisible());
        break;
    }

    QVERIFY(!rig.greyOut.holds(DimHolder::Message));
    // With the message's hold gone, the patient edit alone decides whether the main window stays
    // dimmed.
    QCOMPARE(rig.dimmed(), patientEditOpen);
    QCOMPARE(rig.undimmed(), !patientEditOpen);

    // In the rows without a patient edit this releases a holder that never held; that must leave
    // the window undimmed.
    rig.greyOut.release(DimHolder::PatientEdit);
    QVERIFY(rig.greyOut.noDimHolder());
    QVERIFY(rig.undimmed());
}

void GreyOutTest::overlayOutlastsQuestionOverEditWindow() {
    WindowsRig rig;
    QDialog patientEdit(&rig.mainWindow);
    QWidget otherOwner;
    // The results are gathered here and checked at the end, because a failing QVERIFY inside a
    // callback would only leave the callback, not the test.
    bool dimmedDuringQuestion = false;
    bool targetKept = false;
    bool dimmedAfterQuestion = false;
    int answer = 0;

    // Both callbacks are set before the call that blocks: the outer one for the edit window, the
    // inner one for the question asked from within it. Without them nobody would answer and the
    // test would hang.
    whenModalOpens([&](QWidget*) {
        whenModalOpens([&](QWidget* question) {
            dimmedDuringQuestion = rig.dimmed();
            targetKept = rig.greyOut.dimTarget() == &rig.mainWindow;
            answerWith(question, "PDJXPButt_Diag2Butt_AWRe");
        });
        // The question names another owner, yet the overlay must stay on the main window, where
        // the patient edit put it.
        answer = rig.question.askQuestion(QStringLiteral("Delete the patient?"),
                                          QStringLiteral("No"), QStringLiteral("Yes"), &otherOwner);
        // The question has released its own hold by now, so only the patient edit still keeps the
        // overlay up.
        dimmedAfterQuestion = rig.dimmed() && !rig.greyOut.holds(DimHolder::Question);
        patientEdit.accept();
    });
    rig.greyOut.showModalDimmed(patientEdit, DimHolder::PatientEdit, &rig.mainWindow);

    QCOMPARE(answer, 2);
    QVERIFY(dimmedDuringQuestion);
    QVERIFY(targetKept);
    QVERIFY(dimmedAfterQuestion);
    QVERIFY(rig.greyOut.noDimHolder());
    QVERIFY(rig.undimmed());
}

// A packet handler that runs inside the wait message's fade-in and reports a
// failure must not be overwritten by the wait message.
void GreyOutTest::alarmDuringFadeInIsNotOverwrittenByWaitMessage() {
    WindowsRig rig;
    // Queued, so that the alarm runs when events are handled during the fade-in. A direct call
    // would show it before the wait message and test nothing.
    QMetaObject::invokeMethod(
        &rig.message,
        [&rig] {
            rig.message.showMessageWindow(QStringLiteral("link lost"), 10, false,
                                          MessageKind::Alarm, &rig.mainWindow, true);
        },
        Qt::QueuedConnection);

    rig.showWaitMessage();

    QCOMPARE(rig.message.messageLabel->text(), QStringLiteral("link lost"));
    QCOMPARE(rig.message.currentKind(), quint8(2));
    QVERIFY(rig.message.isVisible());
    // The alarm asked for no grey-out, so the interrupted wait message must not take its hold
    // afterwards.
    QVERIFY(!rig.greyOut.holds(DimHolder::Message));
    QVERIFY(rig.undimmed());
}

// A blocking notice shown inside the fade-out of the overlay keeps it up.
void GreyOutTest::greyMessageDuringFadeOutKeepsOverlay() {
    WindowsRig rig;
    rig.showWaitMessage();
    // Queued after the wait message is fully up, so it is handled during the fade-out that
    // closeMessageWindow() starts below.
    QMetaObject::invokeMethod(
        &rig.message,
        [&rig] {
            rig.message.showMessageWindow(QStringLiteral("battery low"), 0, true,
                                          MessageKind::Caution, &rig.mainWindow, true);
        },
        Qt::QueuedConnection);

    rig.message.closeMessageWindow();

    // The close was meant for the wait message and must not take the newer notice with it.
    QVERIFY(rig.message.isVisible());
    QVERIFY(rig.greyOut.holds(DimHolder::Message));
    QVERIFY(rig.dimmed());
    // The overlay has to return to its full opacity, not stop at the level the fade-out had
    // reached.
    QCOMPARE(alphaOf(rig.greyOut.overlay()), 216);

    clickButton(&rig.message, "PDJXPButt_Close");
    QVERIFY(rig.undimmed());
}

QTEST_MAIN(GreyOutTest)
#include "test_grey_out.moc"
