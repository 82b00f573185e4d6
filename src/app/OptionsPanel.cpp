/*
 * Builds the options panel and turns clicks on its check boxes, logos and address labels into
 * signals. The captions of the buttons and boxes come from retranslate(), and the boxes take their
 * state from the autostart entry and the settings handed over in useChoices(). That state is read
 * again at each show, so the panel follows changes made elsewhere. Labels have no click signal, so
 * an event filter on them and on the update frame does that work.
 */
#include "OptionsPanel.h"

#include "i18n/MessageCatalogue.h"
#include "settings/SettingsStore.h"
#include "ui/Style.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace myovera {

namespace {

QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(190, 36);
    button->setStyleSheet(style::buttonSheet(false));
    return button;
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// The hand cursor marks the label as a link; the click itself is caught in eventFilter(), so a new
// link label must also be added to the filter list in the constructor.
QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

QLabel* makeLogo(QWidget* parent, const char* name, const QString& picture) {
    QLabel* logo = makeLabel(parent, name);
    logo->setPixmap(style::sharpPicture(picture));
    logo->setAlignment(Qt::AlignCenter);
    return logo;
}

} // namespace

OptionsPanel::OptionsPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel_Options"));
    setFixedWidth(561);
    // The object name in the selector keeps background and border on the panel itself. A plain
    // QFrame rule would also reach the labels inside, since QLabel derives from QFrame.
    setStyleSheet(QStringLiteral("QFrame#Panel_Options { background: rgba(255, 255, 255, 150);"
                                 " border: 1px solid #8fa88f; border-radius: 6px; }"));
    // An explicit hide keeps the panel closed when its parent is shown; without it the child would
    // appear together with the parent.
    hide();

    manualButton = makeButton(this, "PDJXPButt_Handbuch");
    languageButton = makeButton(this, "PDJXPButt_Sprache");
    deviceInfoButton = makeButton(this, "PDJXPButt_MV_Info");
    databaseFileButton = makeButton(this, "PDJXPButt_DatabaseDir");
    copyDatabaseButton = makeButton(this, "PDJXPButt_CopyDataBase");
    restoreBackupButton = makeButton(this, "PDJXPButt_RestoreBackup");
    databaseServerButton = makeButton(this, "PDJXPButt_DatabaseServer");
    // After the buttons, so that Tab reaches them next.
    startAtLoginBox = makeCheckBox(this, "CheckBox_StartAtLogin");
    quietWhenFullScreenBox = makeCheckBox(this, "CheckBox_QuietWhenFullScreen");
    // clicked, unlike toggled, is not emitted by setChecked(), so readChoices() can set the boxes
    // without writing the choice back.
    connect(startAtLoginBox, &QCheckBox::clicked, this, &OptionsPanel::startAtLoginClicked);
    connect(quietWhenFullScreenBox, &QCheckBox::clicked, this,
            &OptionsPanel::quietWhenFullScreenClicked);

    velmoLogo = makeLogo(this, "Image_Options_Logo_Velmo",
                         QStringLiteral(":/pictures/logo_velmo_light.svg"));
    velmoLogo->setAccessibleName(QStringLiteral("Velmo"));
    velmoAddressLabel = makeLabel(this, "PDJLabel_Options_Adress_Velmo");
    velmoAddressLabel->setText(QStringLiteral("Velmo\nwww.velmo.example\ninfo@velmo.example"));
    velmoAddressLabel->setAlignment(Qt::AlignCenter);
    korvantLogo = makeLogo(this, "Image_Options_Logo_Korvant",
                           QStringLiteral(":/pictures/logo_korvant_light.svg"));
    korvantAddressLabel = makeLabel(this, "PDJLabel_Options_Adress_Korvant");
    korvantAddressLabel->setText(QStringLiteral("Korvant Medical Devices\nwww.korvant.example"));
    korvantAddressLabel->setAlignment(Qt::AlignCenter);
    // Hidden explicitly, these two stay hidden when the panel is shown, and the layout gives them
    // no room until something shows them.
    korvantLogo->hide();
    korvantAddressLabel->hide();

    PDJShape1 = new QFrame(this);
    PDJShape1->setObjectName(QStringLiteral("PDJShape1"));
    PDJShape1->setCursor(Qt::PointingHandCursor);
    // The QLabel rule reaches both labels inside the frame; the underline set on updateLinkLabel
    // below comes on top of it.
    PDJShape1->setStyleSheet(
        QStringLiteral("QFrame#PDJShape1 { background: #000080; border-radius: 10px; }"
                       "QLabel { color: white; font-weight: bold; background: transparent; }"));
    updateLinkTextLabel = makeLabel(PDJShape1, "PDJLabel_Options_UpdateLink_Text");
    // Undoes the wrapping makeLabel() switches on, so this text stays on one line.
    updateLinkTextLabel->setWordWrap(false);
    updateLinkLabel = makeLabel(PDJShape1, "PDJLabel_Options_UpdateLink");
    updateLinkLabel->setStyleSheet(QStringLiteral("text-decoration: underline;"));
    auto* updateLayout = new QVBoxLayout(PDJShape1);
    updateLayout->setContentsMargins(12, 8, 12, 8);
    updateLayout->addWidget(updateLinkTextLabel, 0, Qt::AlignCenter);
    updateLayout->addWidget(updateLinkLabel, 0, Qt::AlignCenter);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setHorizontalSpacing(18);
    layout->setVerticalSpacing(8);
    const QList<QPushButton*> buttons = {
        manualButton,       languageButton,      deviceInfoButton,    databaseFileButton,
        copyDatabaseButton, restoreBackupButton, databaseServerButton};
    for (int row = 0; row < buttons.size(); ++row)
        layout->addWidget(buttons[row], row, 0);
    auto* contact = new QVBoxLayout;
    contact->addWidget(velmoLogo);
    contact->addWidget(velmoAddressLabel);
    contact->addWidget(korvantLogo);
    contact->addWidget(korvantAddressLabel);
    contact->addStretch();
    // The contact column spans all button rows, so its height does not stretch a single one of
    // them. The stretch at its end keeps logos and addresses at the top.
    layout->addLayout(contact, 0, 1, int(buttons.size()), 1);
    // The first row below the buttons: seven buttons fill rows 0 to 6, so the boxes get rows 7 and
    // 8 and the update frame row 9. A button added to the list moves them down by itself.
    const int boxesRow = int(buttons.size());
    layout->addWidget(startAtLoginBox, boxesRow, 0, 1, 2);
    layout->addWidget(quietWhenFullScreenBox, boxesRow + 1, 0, 1, 2);
    layout->addWidget(PDJShape1, boxesRow + 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    // The frame is watched as well as its labels, so a click on its margin counts too.
    // eventFilter() tells the links apart by pointer and treats whatever it does not name as the
    // update link.
    for (QObject* link :
         {static_cast<QObject*>(velmoLogo), static_cast<QObject*>(velmoAddressLabel),
          static_cast<QObject*>(korvantLogo), static_cast<QObject*>(korvantAddressLabel),
          static_cast<QObject*>(PDJShape1), static_cast<QObject*>(updateLinkTextLabel),
          static_cast<QObject*>(updateLinkLabel)})
        link->installEventFilter(this);
}

// Must run once before the panel is first used, as the constructor leaves buttons and boxes
// without text, and again after each change of language.
void OptionsPanel::retranslate(const WorkingTexts& texts) {
    manualButton->setText(texts[msg::ManualButton]);
    languageButton->setText(texts[msg::LanguageButton]);
    deviceInfoButton->setText(texts[msg::DeviceInfoButton]);
    databaseFileButton->setText(texts[msg::SetDatabasePathButton]);
    copyDatabaseButton->setText(texts[msg::CopyDatabaseButton]);
    restoreBackupButton->setText(texts[msg::RestoreBackupButton]);
    databaseServerButton->setText(texts[msg::ServerOptionsButton]);
    startAtLoginBox->setText(texts[msg::StartAtLoginCheckBox]);
    startAtLoginBox->setAccessibleName(texts[msg::StartAtLoginCheckBox]);
    quietWhenFullScreenBox->setText(texts[msg::QuietWhenFullScreenCheckBox]);
    quietWhenFullScreenBox->setAccessibleName(texts[msg::QuietWhenFullScreenCheckBox]);
    quietWhenFullScreenBox->setToolTip(texts[msg::QuietWhenFullScreenHint]);
    updateLinkTextLabel->setText(texts[msg::UpdateLinkText]);
    updateLinkLabel->setText(texts[msg::WebAddress]);
}

void OptionsPanel::setDatabaseButtonsVisible(bool visible) {
    databaseFileButton->setVisible(visible);
    copyDatabaseButton->setVisible(visible);
    restoreBackupButton->setVisible(visible);
    databaseServerButton->setVisible(visible);
}

// The settings are kept by pointer and must outlive the panel. Until this call both boxes read as
// unchecked, and clicks on them store nothing.
void OptionsPanel::useChoices(const AutostartEntry& startAtLogin, SettingsStore& settings) {
    startAtLogin_ = startAtLogin;
    settings_ = &settings;
    readChoices();
}

void OptionsPanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    readChoices();
}

// The autostart file is the truth: the user may have removed it, or switched
// it off in the desktop's settings, while the program ran.
void OptionsPanel::readChoices() {
    // A missing entry or missing settings count as off.
    startAtLoginBox->setChecked(startAtLogin_ && startAtLogin_->isOn());
    quietWhenFullScreenBox->setChecked(settings_ && settings_->readQuietWhenFullScreen());
}

void OptionsPanel::startAtLoginClicked(bool on) {
    if (!startAtLogin_)
        return;
    QString error;
    const bool done = on ? startAtLogin_->write(error) : startAtLogin_->remove(error);
    // Shows what is really in place, not what was clicked: if writing fails and the entry is still
    // off, the tick disappears again. This comes before the signal, so the box is already right
    // while a receiver reports the error.
    startAtLoginBox->setChecked(startAtLogin_->isOn());
    if (!done)
        Q_EMIT startAtLoginFailed(error);
}

void OptionsPanel::quietWhenFullScreenClicked(bool on) {
    if (!settings_)
        return;
    // Stored before the signal, so a receiver that reads the settings finds the new choice.
    settings_->writeQuietWhenFullScreen(on);
    Q_EMIT quietWhenFullScreenToggled(on);
}

bool OptionsPanel::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the release and lets other events, such as painting, go on to the label; swallowing
    // them would leave it blank.
    if (event->type() != QEvent::MouseButtonRelease)
        return QFrame::eventFilter(watched, event);
    if (watched == velmoLogo || watched == velmoAddressLabel)
        Q_EMIT brandLinkClicked();
    else if (watched == korvantLogo || watched == korvantAddressLabel)
        Q_EMIT makerLinkClicked();
    else
        Q_EMIT updateLinkClicked();
    // Ends the event here. Passed on, a release on a label in the update frame could travel up to
    // the frame, which is watched too, and emit updateLinkClicked() twice.
    return true;
}

} // namespace myovera
