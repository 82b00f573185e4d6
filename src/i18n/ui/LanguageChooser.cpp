/*
 * Shows a request in four languages, a list of them and two picture buttons, and passes the choice
 * on as a number. The tick turns the entry's text into a language index, calls the function given
 * to the constructor and closes the window; the cross closes it without that call. When Qt reports
 * a language change, the buttons' spoken names are fetched again.
 */
#include "LanguageChooser.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace myovera {

namespace {

// The tick and the cross of the two picture buttons.
QIcon drawnIcon(bool tick) {
    // The 6-pixel round pen reaches 3 pixels past each point, so points between 7 and 33 keep the
    // strokes inside the 40-pixel picture.
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(tick ? QColor(20, 150, 40) : QColor(200, 30, 30), 6, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    if (tick) {
        painter.drawPolyline(QPolygonF({QPointF(7, 21), QPointF(16, 31), QPointF(33, 9)}));
    } else {
        painter.drawLine(QPointF(9, 9), QPointF(31, 31));
        painter.drawLine(QPointF(31, 9), QPointF(9, 31));
    }
    return QIcon(pixmap);
}

QToolButton* pictureButton(QWidget* parent, const char* name, bool tick) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setFixedSize(50, 50);
    button->setIcon(drawnIcon(tick));
    button->setIconSize(QSize(40, 40));
    return button;
}

} // namespace

// CustomizeWindowHint with only the title hint asks for a title bar without a close button. Escape
// still rejects the window, as QDialog does by default.
LanguageChooser::LanguageChooser(std::function<void(int)> apply, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      apply_(std::move(apply)) {
    setObjectName(QStringLiteral("TForm_Language_Control"));
    setWindowTitle(QStringLiteral("Myovera"));
    setModal(true);
    setAutoFillBackground(true);

    introLabel = new QLabel(this);
    introLabel->setObjectName(QStringLiteral("PDJLabel_IntroText"));
    introLabel->setWordWrap(true);
    introLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    introLabel->setStyleSheet(
        QStringLiteral("font-family: Arial, 'Liberation Sans', sans-serif; font-weight: bold;"
                       " font-size: 13px;"));
    // Set before the box is built, because the box takes its accessible name from this text.
    introLabel->setText(QString::fromUtf8("\nBitte wählen Sie die gewünschte Sprache aus!\n\n"
                                          "Please choose your preferred language!\n\n"
                                          "Sélectionnez la langue préférée, s’il vous plaît!\n\n"
                                          "Kies a.u.b. de gewenste taal\n\n"));

    languageBox = new QComboBox(this);
    // The request in all four languages names the list for a screen reader.
    languageBox->setAccessibleName(introLabel->text().simplified());
    languageBox->setObjectName(QStringLiteral("PDJXPComboBox_Language"));
    languageBox->setEditable(false);
    languageBox->setFixedWidth(145);
    languageBox->setStyleSheet(
        QStringLiteral("font-family: Arial, 'Liberation Sans', sans-serif; font-weight: bold;"
                       " font-size: 19px;"));
    languageBox->addItems({QStringLiteral("deutsch"), QStringLiteral("english"),
                           QString::fromUtf8("français"), QStringLiteral("nederlands")});
    // Adding entries to an empty box selects the first one, so the selection is cleared
    // afterwards. The window then opens with no language preselected.
    languageBox->setCurrentIndex(-1);

    applyButton = pictureButton(this, "SpeedButton_Apply", true);
    cancelButton = pictureButton(this, "SpeedButton_Cancel", false);
    connect(applyButton, &QToolButton::clicked, this, &LanguageChooser::applyClicked);
    connect(cancelButton, &QToolButton::clicked, this, &LanguageChooser::cancelClicked);
    nameButtons();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(applyButton);
    buttons->addSpacing(30);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(introLabel);
    layout->addWidget(languageBox, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void LanguageChooser::setBackgroundColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
}

// Matches the entry's text, not its position: français stands at position 2 of the box but has
// index 3, and nederlands the other way round. Any other text gives 0, German, and so does the
// empty text when nothing is selected.
int LanguageChooser::languageIndexForEntry(const QString& entry) {
    if (entry == QLatin1String("english"))
        return 1;
    if (entry == QLatin1String("nederlands"))
        return 2;
    if (entry == QString::fromUtf8("français"))
        return 3;
    return 0;
}

void LanguageChooser::applyClicked() {
    // Runs while the window is still open, which closes only after the function returns. An empty
    // std::function would throw here.
    apply_(languageIndexForEntry(languageBox->currentText()));
    accept();
}

void LanguageChooser::cancelClicked() {
    reject();
}

// The tick and the cross show pictures only; a screen reader says OK and
// Cancel in the words of Qt's own dialogs (English until a language is set).
void LanguageChooser::nameButtons() {
    applyButton->setAccessibleName(QCoreApplication::translate("QPlatformTheme", "OK"));
    cancelButton->setAccessibleName(QCoreApplication::translate("QPlatformTheme", "Cancel"));
}

void LanguageChooser::changeEvent(QEvent* event) {
    // QtDialogTexts::use() sets this off by installing or removing a translator, so the names
    // follow the new language even while the window is open.
    if (event->type() == QEvent::LanguageChange)
        nameButtons();
    QDialog::changeEvent(event);
}

} // namespace myovera
