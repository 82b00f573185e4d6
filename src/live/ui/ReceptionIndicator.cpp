#include "ReceptionIndicator.h"

#include <QPainter>

namespace myovera {

ReceptionIndicator::ReceptionIndicator(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel_Datenempfang"));
    setFixedSize(17, 17);
    setAttribute(Qt::WA_OpaquePaintEvent); // nothing beneath is drawn again
}

void ReceptionIndicator::setReceiving(bool receiving) {
    // Every packet says so; only a change is drawn.
    if (receiving == receiving_)
        return;
    receiving_ = receiving;
    update();
}

void ReceptionIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(receiving_ ? QColor(0x00, 0xFF, 0x00) : QColor(0xFF, 0x00, 0x00));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace myovera
