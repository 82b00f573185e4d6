/*
 * Lets the user enter a server connection, test it and then choose where the database is kept.
 * testConnection remembers the text it tested and what the report allows, and updateChoiceButtons
 * enables the server choices only while the field still holds that text. Each choice runs through
 * choose, which locks the window meanwhile, closes it if the choice was taken and otherwise
 * returns the user to it. Opening the window starts again from the stored connection, with no test
 * made.
 */
#include "DatabaseServerWindow.h"

#include "db/DatabaseServerChoice.h"
#include "i18n/MessageCatalogue.h"
#include "ui/controls/ValueAccessibility.h"
#include "ui/windows/MessageWindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace myovera {

namespace {

constexpr int ConnectionFieldWidth = 440;

// The result in a rounded box: calm on the panels' green border, or on red
// like the program's alarms.
QString resultSheet(MessageKind kind) {
    const bool alarm = kind == MessageKind::Alarm;
    // The frame is selected by its object name because QLabel derives from QFrame: a plain QFrame
    // rule would draw the box around the label inside as well.
    return QStringLiteral("QFrame#Panel_ServerResult { background: %1; border: 1px solid %2;"
                          " border-radius: 6px; }"
                          "QLabel { color: %3; font-size: 13px; background: transparent; }")
        .arg(alarm ? QStringLiteral("#ffe2e2") : QStringLiteral("rgba(255, 255, 255, 170)"),
             alarm ? QStringLiteral("#d00000") : QStringLiteral("#8fa88f"),
             alarm ? QStringLiteral("#7a0000") : QStringLiteral("#10204a"));
}

// The wait cursor while a connection test runs: an unreachable server keeps
// it for seconds.
class WaitCursor {
public:
    // Override cursors form a stack, so each one set needs exactly one restore. The destructor
    // sees to that even when the test throws.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

DatabaseServerWindow::DatabaseServerWindow(DatabaseServerChoice& choice, const WorkingTexts& texts,
                                           GreyOut& greyOut, QWidget* parent)
    : EditWindow(greyOut, DimHolder::ExaminerEdit, "DatabaseServerWindow", parent),
      connectionLabel(new QLabel(this)), connectionEdit(new QLineEdit(this)),
      testButton(makeButton("PDJXPButt_ServerTest")), resultPanel(new QFrame(this)),
      resultLabel(new WrappingLabel(resultPanel)), closeButton(makeButton("PDJXPButt_ServerClose")),
      useFileButton(makeButton("PDJXPButt_ServerUseFile")),
      copyButton(makeButton("PDJXPButt_ServerCopy")), useButton(makeButton("PDJXPButt_ServerUse")),
      choice_(choice) {
    // It holds the grey-out as the examiner window does (the two are never up
    // together), and blocks the main window only: the message window that a
    // choice shows and waits for must take the user's click.
    setWindowModality(Qt::WindowModal);

    connectionLabel->setObjectName(QStringLiteral("PDJLabel_ServerConnection"));
    // Keeps a text with angle brackets from being read as rich text.
    connectionLabel->setTextFormat(Qt::PlainText);
    connectionLabel->setWordWrap(true);
    connectionLabel->setStyleSheet(QStringLiteral("font-size: 13px;"));
    connectionLabel->setBuddy(connectionEdit);
    connectionEdit->setObjectName(QStringLiteral("PDJXPEdit_ServerConnection"));
    connectionEdit->setMinimumWidth(ConnectionFieldWidth);

    resultPanel->setObjectName(QStringLiteral("Panel_ServerResult"));
    resultLabel->setObjectName(QStringLiteral("PDJLabel_ServerResult"));
    // The result can be selected and copied, for instance to pass on an error message.
    resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* resultLayout = new QVBoxLayout(resultPanel);
    resultLayout->setContentsMargins(10, 8, 10, 8);
    resultLayout->addWidget(resultLabel);

    auto* connectionRow = new QHBoxLayout;
    // The field takes the spare width of the row; the button keeps its own.
    connectionRow->addWidget(connectionEdit, 1);
    connectionRow->addWidget(testButton);

    // Closing on the left, as the other windows discard there; the choices
    // on the right.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(closeButton);
    buttons->addStretch();
    buttons->addWidget(useFileButton);
    buttons->addWidget(copyButton);
    buttons->addWidget(useButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    // The window grows and shrinks with the result's lines.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(connectionLabel);
    layout->addLayout(connectionRow);
    layout->addWidget(resultPanel);
    layout->addSpacing(4);
    layout->addLayout(buttons);

    // Each call continues from the widget that ended the one before, so the order of these calls
    // matters. Tab passes over buttons that are hidden or disabled.
    setTabOrder(connectionEdit, testButton);
    setTabOrder(testButton, closeButton);
    setTabOrder(closeButton, useFileButton);
    setTabOrder(useFileButton, copyButton);
    setTabOrder(copyButton, useButton);

    // textChanged also reports text set by the program, so the buttons follow both typing and
    // setText.
    connect(connectionEdit, &QLineEdit::textChanged, this,
            &DatabaseServerWindow::updateChoiceButtons);
    // Enter in the field tests the connection.
    connect(connectionEdit, &QLineEdit::returnPressed, this, &DatabaseServerWindow::testConnection);
    connect(testButton, &QPushButton::clicked, this, &DatabaseServerWindow::testConnection);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(useButton, &QPushButton::clicked, this, [this] {
        // The text is copied into the inner lambda at the click, so the choice works with what the
        // field held then.
        choose(useButton, [this, connection = connectionEdit->text()] {
            return choice_.useServer(connection);
        });
    });
    connect(copyButton, &QPushButton::clicked, this, [this] {
        choose(copyButton, [this, connection = connectionEdit->text()] {
            return choice_.copyToServer(connection);
        });
    });
    connect(useFileButton, &QPushButton::clicked, this, [this] {
        choose(useFileButton, [this] {
            choice_.useFile();
            // useFile reports no result, so this choice counts as taken and the window closes.
            return true;
        });
    });

    // Only captions are set here; which buttons are shown and enabled is settled by the next call.
    retranslate(texts);
    startFromStoredConnection();
}

void DatabaseServerWindow::retranslate(const WorkingTexts& texts) {
    setWindowTitle(texts[msg::ServerDialogTitle]);
    connectionLabel->setText(texts[msg::ServerConnectionLabel]);
    // The label may contain line breaks; simplified() turns them into single spaces for the screen
    // reader.
    connectionEdit->setAccessibleName(texts[msg::ServerConnectionLabel].simplified());
    testButton->setText(texts[msg::ServerTestButton]);
    useButton->setText(texts[msg::ServerUseButton]);
    copyButton->setText(texts[msg::ServerCopyButton]);
    useFileButton->setText(texts[msg::ServerUseFileButton]);
    closeButton->setText(texts[msg::MessageWindowCloseButton]);
}

void DatabaseServerWindow::openServerWindow(QWidget* owner) {
    startFromStoredConnection();
    showDimmed(owner);
}

void DatabaseServerWindow::startFromStoredConnection() {
    // The old result is cleared before setText, whose signal runs updateChoiceButtons at once. If
    // the stored connection is empty, the field equals the cleared testedConnection_, and only the
    // two false flags keep the choices disabled.
    testedConnection_.clear();
    canUse_ = false;
    canCopy_ = false;
    connectionEdit->setText(choice_.storedConnection());
    showResult(QString(), MessageKind::Info);
    // Needed as well as the signal: setText sends none if the field already held the same text.
    updateChoiceButtons();
}

void DatabaseServerWindow::showEvent(QShowEvent* event) {
    EditWindow::showEvent(event);
    connectionEdit->setFocus();
}

void DatabaseServerWindow::testConnection() {
    const QString connection = connectionEdit->text().trimmed();
    DatabaseServerChoice::TestReport report;
    {
        // The inner block ends the wait cursor before the result is shown.
        const WaitCursor wait;
        report = choice_.test(connection);
    }
    // The trimmed text is kept, and updateChoiceButtons trims too. A space added at the end leaves
    // the test valid, another letter does not, and deleting that letter makes it valid again
    // without a new test.
    testedConnection_ = connection;
    canUse_ = report.canUse;
    canCopy_ = report.canCopy;
    showResult(report.text, report.kind);
    updateChoiceButtons();
}

void DatabaseServerWindow::showResult(const QString& text, MessageKind kind) {
    resultLabel->setText(text);
    resultPanel->setStyleSheet(resultSheet(kind));
    // Without a text the box is hidden, and the window shrinks by its height.
    resultPanel->setVisible(!text.isEmpty());
    // A screen reader hears the result on the control the user is on.
    for (QWidget* control :
         {static_cast<QWidget*>(connectionEdit), static_cast<QWidget*>(testButton)}) {
        // The user can be in the field, after Enter, or on the test button, so both carry the
        // description. An empty text clears an old result from them.
        control->setAccessibleDescription(text);
        announceDescription(control);
    }
}

void DatabaseServerWindow::updateChoiceButtons() {
    const bool tested = connectionEdit->text().trimmed() == testedConnection_;
    // Asked anew each time, because a choice can change where the database is. On a server the way
    // back to the file is offered, on a file the copy to the server.
    const bool onServer = choice_.isOnServer();
    useButton->setEnabled(tested && canUse_);
    copyButton->setEnabled(tested && canCopy_);
    copyButton->setVisible(!onServer);
    useFileButton->setVisible(onServer);
}

// The choice returns true when it was taken. The button is the one that was pressed, and gets the
// focus back if the window stays open.
void DatabaseServerWindow::choose(QPushButton* button, const std::function<bool()>& choice) {
    // The choice shows its messages and waits for them; meanwhile nothing
    // here may be pressed again.
    setEnabled(false);
    const bool taken = choice();
    setEnabled(true);
    if (taken) {
        accept();
        return;
    }
    // This must come before the focus is set, as it can disable or hide the pressed button. A
    // widget in that state cannot take the focus, so the connection field gets it instead.
    updateChoiceButtons();
    activateWindow();
    QWidget* focus = button->isEnabled() && button->isVisible()
                         ? static_cast<QWidget*>(button)
                         : static_cast<QWidget*>(connectionEdit);
    focus->setFocus();
}

} // namespace myovera
