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
    setStyleSheet(QStringLiteral("QFrame#Panel_Options { background: rgba(255, 255, 255, 150);"
                                 " border: 1px solid #8fa88f; border-radius: 6px; }"));
    hide();

    PDJXPButt_Handbuch = makeButton(this, "PDJXPButt_Handbuch");
    PDJXPButt_Sprache = makeButton(this, "PDJXPButt_Sprache");
    PDJXPButt_MV_Info = makeButton(this, "PDJXPButt_MV_Info");
    PDJXPButt_DatabaseDir = makeButton(this, "PDJXPButt_DatabaseDir");
    PDJXPButt_CopyDataBase = makeButton(this, "PDJXPButt_CopyDataBase");
    PDJXPButt_RestoreBackup = makeButton(this, "PDJXPButt_RestoreBackup");
    PDJXPButt_DatabaseServer = makeButton(this, "PDJXPButt_DatabaseServer");
    // After the buttons, so that Tab reaches them next.
    CheckBox_StartAtLogin = makeCheckBox(this, "CheckBox_StartAtLogin");
    CheckBox_QuietWhenFullScreen = makeCheckBox(this, "CheckBox_QuietWhenFullScreen");
    connect(CheckBox_StartAtLogin, &QCheckBox::clicked, this, &OptionsPanel::startAtLoginClicked);
    connect(CheckBox_QuietWhenFullScreen, &QCheckBox::clicked, this,
            &OptionsPanel::quietWhenFullScreenClicked);

    Image_Options_Logo_Velmo = makeLogo(this, "Image_Options_Logo_Velmo",
                                        QStringLiteral(":/pictures/logo_velmo_light.svg"));
    Image_Options_Logo_Velmo->setAccessibleName(QStringLiteral("Velmo"));
    PDJLabel_Options_Adress_Velmo = makeLabel(this, "PDJLabel_Options_Adress_Velmo");
    PDJLabel_Options_Adress_Velmo->setText(
        QStringLiteral("Velmo\nwww.velmo.example\ninfo@velmo.example"));
    PDJLabel_Options_Adress_Velmo->setAlignment(Qt::AlignCenter);
    Image_Options_Logo_Korvant = makeLogo(this, "Image_Options_Logo_Korvant",
                                          QStringLiteral(":/pictures/logo_korvant_light.svg"));
    PDJLabel_Options_Adress_Korvant = makeLabel(this, "PDJLabel_Options_Adress_Korvant");
    PDJLabel_Options_Adress_Korvant->setText(
        QStringLiteral("Korvant Medical Devices\nwww.korvant.example"));
    PDJLabel_Options_Adress_Korvant->setAlignment(Qt::AlignCenter);
    Image_Options_Logo_Korvant->hide();
    PDJLabel_Options_Adress_Korvant->hide();

    PDJShape1 = new QFrame(this);
    PDJShape1->setObjectName(QStringLiteral("PDJShape1"));
    PDJShape1->setCursor(Qt::PointingHandCursor);
    PDJShape1->setStyleSheet(
        QStringLiteral("QFrame#PDJShape1 { background: #000080; border-radius: 10px; }"
                       "QLabel { color: white; font-weight: bold; background: transparent; }"));
    PDJLabel_Options_UpdateLink_Text = makeLabel(PDJShape1, "PDJLabel_Options_UpdateLink_Text");
    PDJLabel_Options_UpdateLink_Text->setWordWrap(false);
    PDJLabel_Options_UpdateLink = makeLabel(PDJShape1, "PDJLabel_Options_UpdateLink");
    PDJLabel_Options_UpdateLink->setStyleSheet(QStringLiteral("text-decoration: underline;"));
    auto* updateLayout = new QVBoxLayout(PDJShape1);
    updateLayout->setContentsMargins(12, 8, 12, 8);
    updateLayout->addWidget(PDJLabel_Options_UpdateLink_Text, 0, Qt::AlignCenter);
    updateLayout->addWidget(PDJLabel_Options_UpdateLink, 0, Qt::AlignCenter);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setHorizontalSpacing(18);
    layout->setVerticalSpacing(8);
    const QList<QPushButton*> buttons = {PDJXPButt_Handbuch,      PDJXPButt_Sprache,
                                         PDJXPButt_MV_Info,       PDJXPButt_DatabaseDir,
                                         PDJXPButt_CopyDataBase,  PDJXPButt_RestoreBackup,
                                         PDJXPButt_DatabaseServer};
    for (int row = 0; row < buttons.size(); ++row)
        layout->addWidget(buttons[row], row, 0);
    auto* contact = new QVBoxLayout;
    contact->addWidget(Image_Options_Logo_Velmo);
    contact->addWidget(PDJLabel_Options_Adress_Velmo);
    contact->addWidget(Image_Options_Logo_Korvant);
    contact->addWidget(PDJLabel_Options_Adress_Korvant);
    contact->addStretch();
    layout->addLayout(contact, 0, 1, int(buttons.size()), 1);
    const int boxesRow = int(buttons.size());
    layout->addWidget(CheckBox_StartAtLogin, boxesRow, 0, 1, 2);
    layout->addWidget(CheckBox_QuietWhenFullScreen, boxesRow + 1, 0, 1, 2);
    layout->addWidget(PDJShape1, boxesRow + 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    for (QObject* link :
         {static_cast<QObject*>(Image_Options_Logo_Velmo),
          static_cast<QObject*>(PDJLabel_Options_Adress_Velmo),
          static_cast<QObject*>(Image_Options_Logo_Korvant),
          static_cast<QObject*>(PDJLabel_Options_Adress_Korvant), static_cast<QObject*>(PDJShape1),
          static_cast<QObject*>(PDJLabel_Options_UpdateLink_Text),
          static_cast<QObject*>(PDJLabel_Options_UpdateLink)})
        link->installEventFilter(this);
}

void OptionsPanel::retranslate(const WorkingTexts& texts) {
    PDJXPButt_Handbuch->setText(texts[msg::ManualButton]);
    PDJXPButt_Sprache->setText(texts[msg::LanguageButton]);
    PDJXPButt_MV_Info->setText(texts[msg::DeviceInfoButton]);
    PDJXPButt_DatabaseDir->setText(texts[msg::SetDatabasePathButton]);
    PDJXPButt_CopyDataBase->setText(texts[msg::CopyDatabaseButton]);
    PDJXPButt_RestoreBackup->setText(texts[msg::RestoreBackupButton]);
    PDJXPButt_DatabaseServer->setText(texts[msg::ServerOptionsButton]);
    CheckBox_StartAtLogin->setText(texts[msg::StartAtLoginCheckBox]);
    CheckBox_StartAtLogin->setAccessibleName(texts[msg::StartAtLoginCheckBox]);
    CheckBox_QuietWhenFullScreen->setText(texts[msg::QuietWhenFullScreenCheckBox]);
    CheckBox_QuietWhenFullScreen->setAccessibleName(texts[msg::QuietWhenFullScreenCheckBox]);
    CheckBox_QuietWhenFullScreen->setToolTip(texts[msg::QuietWhenFullScreenHint]);
    PDJLabel_Options_UpdateLink_Text->setText(texts[msg::UpdateLinkText]);
    PDJLabel_Options_UpdateLink->setText(texts[msg::WebAddress]);
}

void OptionsPanel::setDatabaseButtonsVisible(bool visible) {
    PDJXPButt_DatabaseDir->setVisible(visible);
    PDJXPButt_CopyDataBase->setVisible(visible);
    PDJXPButt_RestoreBackup->setVisible(visible);
    PDJXPButt_DatabaseServer->setVisible(visible);
}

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
    CheckBox_StartAtLogin->setChecked(startAtLogin_ && startAtLogin_->isOn());
    CheckBox_QuietWhenFullScreen->setChecked(settings_ && settings_->readQuietWhenFullScreen());
}

void OptionsPanel::startAtLoginClicked(bool on) {
    if (!startAtLogin_)
        return;
    QString error;
    const bool done = on ? startAtLogin_->write(error) : startAtLogin_->remove(error);
    CheckBox_StartAtLogin->setChecked(startAtLogin_->isOn());
    if (!done)
        Q_EMIT startAtLoginFailed(error);
}

void OptionsPanel::quietWhenFullScreenClicked(bool on) {
    if (!settings_)
        return;
    settings_->writeQuietWhenFullScreen(on);
    Q_EMIT quietWhenFullScreenToggled(on);
}

bool OptionsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease)
        return QFrame::eventFilter(watched, event);
    if (watched == Image_Options_Logo_Velmo || watched == PDJLabel_Options_Adress_Velmo)
        Q_EMIT brandLinkClicked();
    else if (watched == Image_Options_Logo_Korvant || watched == PDJLabel_Options_Adress_Korvant)
        Q_EMIT makerLinkClicked();
    else
        Q_EMIT updateLinkClicked();
    return true;
}

} // namespace myovera
