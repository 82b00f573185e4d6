/*
 * Paints the face as a tray icon and builds the menu once, with empty captions that retranslate()
 * fills in. The setters store their state before they touch any text, so they may be called ahead
 * of the first retranslate(), which then applies what was stored. The tray keeps a pointer to the
 * texts for later captions and tooltips, so that object has to stay alive while the tray is in
 * use.
 */
#include "BiofeedbackTray.h"

#include "i18n/MessageCatalogue.h"
#include "live/BiofeedbackFigure.h"
#include "live/FigurePainter.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace myovera {

namespace {

const QColor NoDataColour(0xa0, 0xa0, 0xa4);

QAction* addAction(QMenu& menu, const char* name) {
    QAction* action = menu.addAction(QString());
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

QIcon trayFaceIcon(std::optional<int> tensionPercent) {
    // Without a reading the face for 0 is drawn and just its colour is replaced.
    FigureDescription face = faceFor(tensionPercent.value_or(0));
    if (!tensionPercent)
        face.faceColour = NoDataColour;
    QIcon icon;
    // Each size is painted from the geometry instead of being scaled from one picture, which keeps
    // small icons sharp.
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        // The face's circle, with its outline, fills the picture.
        const QRectF circle = QRectF(face.face).adjusted(-1.5, -1.5, 1.5, 1.5);
        // Painter transforms apply to coordinates in reverse order of the calls: the circle's
        // corner first moves to the origin, then everything is scaled.
        painter.scale(size / circle.width(), size / circle.height());
        painter.translate(-circle.topLeft());
        paintFace(painter, face);
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

// The menu has no parent because a QMenu accepts only a widget as one; the unique_ptr owns it
// instead.
BiofeedbackTray::BiofeedbackTray(bool compactEdition, QObject* parent)
    : QObject(parent), menu_(std::make_unique<QMenu>()), icon_(new QSystemTrayIcon(this)) {
    menu_->setObjectName(QStringLiteral("Menu_Biofeedback"));
    showBiofeedbackAction = addAction(*menu_, "Action_ShowBiofeedback");
    quietMenu_ = menu_->addMenu(QString());
    quietMenu_->setObjectName(QStringLiteral("Menu_QuietTime"));
    quietHalfHourAction = addAction(*quietMenu_, "Action_QuietHalfHour");
    quietHourAction = addAction(*quietMenu_, "Action_QuietHour");
    quietUntilEndedAction = addAction(*quietMenu_, "Action_QuietUntilEnded");
    quietMenu_->addSeparator();
    endQuietTimeAction = addAction(*quietMenu_, "Action_EndQuietTime");
    endQuietTimeAction->setEnabled(false);
    openMainWindowAction = addAction(*menu_, "Action_OpenMainWindow");
    openMainWindowAction->setVisible(!compactEdition);
    menu_->addSeparator();
    closeProgramAction = addAction(*menu_, "Action_CloseProgram");

    icon_->setObjectName(QStringLiteral("TrayIcon_Biofeedback"));
    icon_->setContextMenu(menu_.get());
    icon_->setIcon(trayFaceIcon(std::nullopt));
}

BiofeedbackTray::~BiofeedbackTray() {
    // As a child object the icon would otherwise be deleted by the QObject destructor, which runs
    // after menu_ is gone.
    delete icon_; // before the menu it shows
}

void BiofeedbackTray::retranslate(const WorkingTexts& texts) {
    texts_ = &texts;
    quietMenu_->setTitle(texts[msg::QuietTimeMenu]);
    quietHalfHourAction->setText(texts[msg::QuietFor30MinutesItem]);
    quietHourAction->setText(texts[msg::QuietForOneHourItem]);
    quietUntilEndedAction->setText(texts[msg::QuietUntilEndedItem]);
    endQuietTimeAction->setText(texts[msg::EndQuietTimeItem]);
    openMainWindowAction->setText(texts[msg::OpenMainWindowItem]);
    closeProgramAction->setText(texts[msg::CloseProgramButton]);
    // Repeats the stored state to pick the show or hide caption in the new language.
    setBiofeedbackShowing(biofeedbackShowing_);
    updateToolTip();
}

void BiofeedbackTray::setReading(std::optional<int> tensionPercent, const QString& trend) {
    // tension_ starts out empty, so iconDrawn_ is what lets a first call without a reading
    // through.
    if (iconDrawn_ && tensionPercent == tension_ && trend == trend_)
        return;
    // The picture depends on the tension alone; a change of trend needs just the tooltip.
    if (!iconDrawn_ || tensionPercent != tension_)
        icon_->setIcon(trayFaceIcon(tensionPercent));
    iconDrawn_ = true;
    tension_ = tensionPercent;
    trend_ = trend;
    updateToolTip();
}

void BiofeedbackTray::setQuietTime(bool on, const QString& note) {
    quietNote_ = on ? note : QString();
    endQuietTimeAction->setEnabled(on);
    updateToolTip();
}

void BiofeedbackTray::setBiofeedbackShowing(bool showing) {
    biofeedbackShowing_ = showing;
    if (texts_)
        showBiofeedbackAction->setText(
            (*texts_)[showing ? msg::HideBiofeedbackItem : msg::ShowBiofeedbackItem]);
}

void BiofeedbackTray::setVisible(bool visible) {
    icon_->setVisible(visible);
}

void BiofeedbackTray::updateToolTip() {
    if (!texts_)
        return;
    const WorkingTexts& texts = *texts_;
    QStringList lines{texts[msg::BiofeedbackWindowTitle]};
    // A trend is shown only beneath a tension line, so without a reading it is left out even if
    // one was passed.
    if (tension_) {
        lines << texts[msg::TrayTensionLine].arg(*tension_);
        if (!trend_.isEmpty())
            lines << trend_;
    }
    if (!quietNote_.isEmpty())
        lines << quietNote_;
    icon_->setToolTip(lines.join(QLatin1Char('\n')));
}

} // namespace myovera
