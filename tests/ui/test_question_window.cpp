/*
 * Tests a modal question window from inside its own event loop. Each test first registers a lambda
 * with whenModalOpens, then calls askQuestion, which returns once the lambda has pressed an
 * answer. What can only be seen while the window is open goes into local flags, and these are
 * checked after the call. One test asks twice on the same window with opposite answers; the other
 * tries four ways of closing it before answering.
 */
#include "WindowsRig.h"

#include "support/ModalAnswer.h"

#include <QtTest>

using namespace myovera;
using namespace myovera::test;

namespace {

// Close acts on the widget, Reject on the dialog's own slot and WindowManager on the native
// window, so each takes a different path into the dialog.
enum class CloseAttempt { Escape, Close, Reject, WindowManager };

const char* const Left = "PDJXPButt_Diag2Butt_AWLi";
const char* const Right = "PDJXPButt_Diag2Butt_AWRe";

} // namespace

// addColumn and QFETCH carry values through the meta-type system, which needs this declaration. It
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(CloseAttempt)

class QuestionWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { silenceOffscreenWindowWarnings(); }
    void answerIsTheButtonPressed_data();
    void answerIsTheButtonPressed();
    void cannotBeClosedWithoutAnAnswer_data();
    void cannotBeClosedWithoutAnAnswer();
};

void QuestionWindowTest::answerIsTheButtonPressed_data() {
    QTest::addColumn<QByteArray>("firstButton");
    QTest::addColumn<int>("firstAnswer");
    QTest::addColumn<QByteArray>("secondButton");
    QTest::addColumn<int>("secondAnswer");
    // Both orders run so that an answer left over from the first question would show up in the
    // second.
    QTest::newRow("right, then left") << QByteArray(Right) << 2 << QByteArray(Left) << 1;
    QTest::newRow("left, then right") << QByteArray(Left) << 1 << QByteArray(Right) << 2;
}

void QuestionWindowTest::answerIsTheButtonPressed() {
    QFETCH(QByteArray, firstButton);
    QFETCH(int, firstAnswer);
    QFETCH(QByteArray, secondButton);
    QFETCH(int, secondAnswer);
    WindowsRig rig;
    QVERIFY(rig.question.questionPanel->isHidden());

    const auto ask = [&rig](const QByteArray& button) {
        bool shownAsAsked = false;
        bool dimmed = false;
        whenModalOpens([&](QWidget* window) {
            // The findings are stored rather than verified here: a failing QVERIFY would return
            // from the lambda before answerWith, and the modal window would stay open.
            shownAsAsked = window == &rig.question && rig.question.questionPanel->isVisible() &&
                           rig.question.questionLabel->text() == "Store the measurement?" &&
                           rig.question.leftAnswerButton->text() == "Yes" &&
                           rig.question.rightAnswerButton->text() == "No";
            dimmed = rig.dimmed() && rig.greyOut.holds(DimHolder::Question);
            answerWith(window, button.constData());
        });
        const int answer =
            rig.question.askQuestion(QStringLiteral("Store the measurement?"),
                                     QStringLiteral("Yes"), QStringLiteral("No"), &rig.mainWindow);
        return std::tuple{answer, shownAsAsked, dimmed};
    };

    const auto [answer1, shown1, dimmed1] = ask(firstButton);
    QCOMPARE(answer1, firstAnswer);
    QVERIFY(shown1);
    QVERIFY(dimmed1);
    QVERIFY(rig.undimmed());
    QVERIFY(!rig.question.isVisible());

    const auto [answer2, shown2, dimmed2] = ask(secondButton);
    QCOMPARE(answer2, secondAnswer);
    QVERIFY(rig.greyOut.noDimHolder());
    QVERIFY(rig.undimmed());
}

void QuestionWindowTest::cannotBeClosedWithoutAnAnswer_data() {
    QTest::addColumn<CloseAttempt>("attempt");
    QTest::newRow("Escape") << CloseAttempt::Escape;
    QTest::newRow("close()") << CloseAttempt::Close;
    QTest::newRow("reject()") << CloseAttempt::Reject;
    QTest::newRow("window manager") << CloseAttempt::WindowManager;
}

void QuestionWindowTest::cannotBeClosedWithoutAnAnswer() {
    QFETCH(CloseAttempt, attempt);
    WindowsRig rig;
    bool stillOpen = false;

    whenModalOpens([&](QWidget* window) {
        switch (attempt) {
        case CloseAttempt::Escape:
            // The key goes to the child with the focus, as a real key press would, or to the
            // window if no child has it.
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
            break;
        case CloseAttempt::Close:
            window->close();
            break;
        case CloseAttempt::Reject:
            rig.question.reject();
            break;
        case CloseAttempt::WindowManager:
            window->windowHandle()->close();
            break;
        }
        // Lets a close that was only queued take effect before the visibility is read.
        QCoreApplication::processEvents();
        stillOpen = window->isVisible() && rig.dimmed();
        // The right button must still give 2, so the attempt may not leave an answer of its own
        // behind.
        answerWith(window, Right);
    });
    const int answer =
        rig.question.askQuestion(QStringLiteral("Delete the measurement?"), QStringLiteral("No"),
                                 QStringLiteral("Yes"), &rig.mainWindow);

    QVERIFY(stillOpen);
    QCOMPARE(answer, 2);
    QVERIFY(rig.undimmed());
}

QTEST_MAIN(QuestionWindowTest)
#include "test_question_window.moc"
