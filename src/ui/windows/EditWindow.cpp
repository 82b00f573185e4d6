/*
 * Base for modal windows with a row of two buttons, shown over a dimmed background. A window is
 * built in order: the constructor sets name and style, makeButton supplies buttons, layOut
 * arranges everything, and showDimmed then fixes the size and runs it.
 */
#include "EditWindow.h"

#include "ui/Style.h"
#include "ui/windows/MessageWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace myovera {

EditWindow::EditWindow(GreyOut& greyOut, DimHolder holder, const char* objectName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      greyOut_(greyOut), holder_(holder) {
    setObjectName(QLatin1String(objectName));
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(true);
    // The style sheet selects by object name, so the name has to be set first.
    setBackgroundColour(style::WorkstationBackground);
}

void EditWindow::setBackgroundColour(const QColor& colour) {
    setStyleSheet(
        QStringLiteral("QDialog#%1 { background: %2; }").arg(objectName(), colour.name()));
}

QPushButton* EditWindow::makeButton(const char* objectName) {
    auto* button = new QPushButton(this);
    button->setObjectName(QLatin1String(objectName));
    button->setStyleSheet(style::buttonSheet(false));
    button->setMinimumSize(137, 33);
    // Otherwise Enter pressed in an input field could trigger a button of the dialog.
    button->setAutoDefault(false);
    return button;
}

void EditWindow::layOut(const QList<QWidget*>& content, QPushButton* discard, QPushButton* accept) {
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(discard);
    buttons->addStretch();
    buttons->addWidget(accept);
    // Installs the window's layout, so layOut is meant to run once per window.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    for (QWidget* widget : content)
        layout->addWidget(widget);
    layout->addLayout(buttons);
}

int EditWindow::showDimmed(QWidget* owner) {
    adjustSize();
    // The size comes from the finished layout and must be settled before centring.
    setFixedSize(sizeHint());
    windowlook::centreOnScreen(this);
    return greyOut_.showModalDimmed(*this, holder_, owner);
}

} // namespace myovera
