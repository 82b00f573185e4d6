/*
 * Puts a button and its wrapped caption side by side and keeps the two in step. One event filter
 * watches both: a change of the button's enabled state is passed to the caption, and a left click
 * on the caption is turned into a click of the button.
 */
#include "AnswerControl.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>

namespace myovera {

AnswerControl::AnswerControl(QAbstractButton* button, QWidget* parent)
    : QWidget(parent), button_(button), caption_(new QLabel(this)) {
    button_->setParent(this);
    caption_->setWordWrap(true);
    caption_->setTextFormat(Qt::PlainText);
    // The name is derived here once, so the button needs its own object name before it is handed
    // over.
    caption_->setObjectName(button_->objectName() + QStringLiteral("_Caption"));
    caption_->installEventFilter(this);
    button_->installEventFilter(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(button_, 0, Qt::AlignTop);
    layout->addWidget(caption_, 1);
    caption_->setBuddy(button_);
}

void AnswerControl::setCaption(const QString& text) {
    caption_->setText(text);
    // Line breaks and runs of spaces in the caption become single spaces in the spoken name.
    button_->setAccessibleName(text.simplified());
}

bool AnswerControl::eventFilter(QObject* watched, QEvent* event) {
    // A disabled answer looks disabled in its caption too.
    if (watched == button_ && event->type() == QEvent::EnabledChange)
        caption_->setEnabled(button_->isEnabled());
    if (watched == caption_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && button_->isEnabled()) {
        button_->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace myovera
