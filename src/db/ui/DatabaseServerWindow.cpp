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
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

DatabaseServerWindow::DatabaseServerWindow(DatabaseServerChoice& choice, const WorkingTexts& texts,
                                           GreyOut& greyOut, QWidget* parent)
    : EditWindow(greyOut, DimHolder::ExaminerEdit, "DatabaseServerWindow", parent),
      PDJLabel_ServerConnection(new QLabel(this)), PDJXPEdit_ServerConnection(new QLineEdit(this)),
      PDJXPButt_ServerTest(makeButton("PDJXPButt_ServerTest")),
      Panel_ServerResult(new QFrame(this)),
      PDJLabel_ServerResult(new WrappingLabel(Panel_ServerResult)),
      PDJXPButt_ServerClose(makeButton("PDJXPButt_ServerClose")),
      PDJXPButt_ServerUseFile(makeButton("PDJXPButt_ServerUseFile")),
      PDJXPButt_ServerCopy(makeButton("PDJXPButt_ServerCopy")),
      PDJXPButt_ServerUse(makeButton("PDJXPButt_ServerUse")), choice_(choice) {
    // It holds the grey-out as the examiner window does (the two are never up
    // together), and blocks the main window only: the message window that a
    // choice shows and waits for must take the user's click.
    setWindowModality(Qt::WindowModal);

    PDJLabel_ServerConnection->setObjectName(QStringLiteral("PDJLabel_ServerConnection"));
    PDJLabel_ServerConnection->setTextFormat(Qt::PlainText);
    PDJLabel_ServerConnection->setWordWrap(true);
    PDJLabel_ServerConnection->setStyleSheet(QStringLiteral("font-size: 13px;"));
    PDJLabel_ServerConnection->setBuddy(PDJXPEdit_ServerConnection);
    PDJXPEdit_ServerConnection->setObjectName(QStringLiteral("PDJXPEdit_ServerConnection"));
    PDJXPEdit_ServerConnection->setMinimumWidth(ConnectionFieldWidth);

    Panel_ServerResult->setObjectName(QStringLiteral("Panel_ServerResult"));
    PDJLabel_ServerResult->setObjectName(QStringLiteral("PDJLabel_ServerResult"));
    PDJLabel_ServerResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* resultLayout = new QVBoxLayout(Panel_ServerResult);
    resultLayout->setContentsMargins(10, 8, 10, 8);
    resultLayout->addWidget(PDJLabel_ServerResult);

    auto* connectionRow = new QHBoxLayout;
    connectionRow->addWidget(PDJXPEdit_ServerConnection, 1);
    connectionRow->addWidget(PDJXPButt_ServerTest);

    // Closing on the left, as the other windows discard there; the choices
    // on the right.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PDJXPButt_ServerClose);
    buttons->addStretch();
    buttons->addWidget(PDJXPButt_ServerUseFile);
    buttons->addWidget(PDJXPButt_ServerCopy);
    buttons->addWidget(PDJXPButt_ServerUse);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    // The window grows and shrinks with the result's lines.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(PDJLabel_ServerConnection);
    layout->addLayout(connectionRow);
    layout->addWidget(Panel_ServerResult);
    layout->addSpacing(4);
    layout->addLayout(buttons);

    setTabOrder(PDJXPEdit_ServerConnection, PDJXPButt_ServerTest);
    setTabOrder(PDJXPButt_ServerTest, PDJXPButt_ServerClose);
    setTabOrder(PDJXPButt_ServerClose, PDJXPButt_ServerUseFile);
    setTabOrder(PDJXPButt_ServerUseFile, PDJXPButt_ServerCopy);
    setTabOrder(PDJXPButt_ServerCopy, PDJXPButt_ServerUse);

    connect(PDJXPEdit_ServerConnection, &QLineEdit::textChanged, this,
            &DatabaseServerWindow::updateChoiceButtons);
    // Enter in the field tests the connection.
    connect(PDJXPEdit_ServerConnection, &QLineEdit::returnPressed, this,
            &DatabaseServerWindow::testConnection);
    connect(PDJXPButt_ServerTest, &QPushButton::clicked, this,
            &DatabaseServerWindow::testConnection);
    connect(PDJXPButt_ServerClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(PDJXPButt_ServerUse, &QPushButton::clicked, this, [this] {
        choose(PDJXPButt_ServerUse, [this, connection = PDJXPEdit_ServerConnection->text()] {
            return choice_.useServer(connection);
        });
    });
    connect(PDJXPButt_ServerCopy, &QPushButton::clicked, this, [this] {
        choose(PDJXPButt_ServerCopy, [this, connection = PDJXPEdit_ServerConnection->text()] {
            return choice_.copyToServer(connection);
        });
    });
    connect(PDJXPButt_ServerUseFile, &QPushButton::clicked, this, [this] {
        choose(PDJXPButt_ServerUseFile, [this] {
            choice_.useFile();
            return true;
        });
    });

    retranslate(texts);
    startFromStoredConnection();
}

void DatabaseServerWindow::retranslate(const WorkingTexts& texts) {
    setWindowTitle(texts[msg::ServerDialogTitle]);
    PDJLabel_ServerConnection->setText(texts[msg::ServerConnectionLabel]);
    PDJXPEdit_ServerConnection->setAccessibleName(texts[msg::ServerConnectionLabel].simplified());
    PDJXPButt_ServerTest->setText(texts[msg::ServerTestButton]);
    PDJXPButt_ServerUse->setText(texts[msg::ServerUseButton]);
    PDJXPButt_ServerCopy->setText(texts[msg::ServerCopyButton]);
    PDJXPButt_ServerUseFile->setText(texts[msg::ServerUseFileButton]);
    PDJXPButt_ServerClose->setText(texts[msg::MessageWindowCloseButton]);
}

void DatabaseServerWindow::openServerWindow(QWidget* owner) {
    startFromStoredConnection();
    showDimmed(owner);
}

void DatabaseServerWindow::startFromStoredConnection() {
    testedConnection_.clear();
    canUse_ = false;
    canCopy_ = false;
    PDJXPEdit_ServerConnection->setText(choice_.storedConnection());
    showResult(QString(), MessageKind::Info);
    updateChoiceButtons();
}

void DatabaseServerWindow::showEvent(QShowEvent* event) {
    EditWindow::showEvent(event);
    PDJXPEdit_ServerConnection->setFocus();
}

void DatabaseServerWindow::testConnection() {
    const QString connection = PDJXPEdit_ServerConnection->text().trimmed();
    DatabaseServerChoice::TestReport report;
    {
        const WaitCursor wait;
        report = choice_.test(connection);
    }
    testedConnection_ = connection;
    canUse_ = report.canUse;
    canCopy_ = report.canCopy;
    showResult(report.text, report.kind);
    updateChoiceButtons();
}

void DatabaseServerWindow::showResult(const QString& text, MessageKind kind) {
    PDJLabel_ServerResult->setText(text);
    Panel_ServerResult->setStyleSheet(resultSheet(kind));
    Panel_ServerResult->setVisible(!text.isEmpty());
    // A screen reader hears the result on the control the user is on.
    for (QWidget* control : {static_cast<QWidget*>(PDJXPEdit_ServerConnection),
                             static_cast<QWidget*>(PDJXPButt_ServerTest)}) {
        control->setAccessibleDescription(text);
        announceDescription(control);
    }
}

void DatabaseServerWindow::updateChoiceButtons() {
    const bool tested = PDJXPEdit_ServerConnection->text().trimmed() == testedConnection_;
    const bool onServer = choice_.isOnServer();
    PDJXPButt_ServerUse->setEnabled(tested && canUse_);
    PDJXPButt_ServerCopy->setEnabled(tested && canCopy_);
    PDJXPButt_ServerCopy->setVisible(!onServer);
    PDJXPButt_ServerUseFile->setVisible(onServer);
}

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
    updateChoiceButtons();
    activateWindow();
    QWidget* focus = button->isEnabled() && button->isVisible()
                         ? static_cast<QWidget*>(button)
                         : static_cast<QWidget*>(PDJXPEdit_ServerConnection);
    focus->setFocus();
}

} // namespace myovera
