#pragma once

#include "platform/AutostartEntry.h"

#include <QFrame>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace myovera {

class SettingsStore;
class WorkingTexts;

// Panel_Options: manual, language, device information, database path, copy,
// restore of a backup and server, start at login, quiet time during full-screen programs, the
// brand's contact data and the update link. Its buttons and boxes act at once.
class OptionsPanel final : public QFrame {
    Q_OBJECT
public:
    explicit OptionsPanel(QWidget* parent);

    void retranslate(const WorkingTexts& texts);
    // The workstation edition shows the database buttons, the compact one hides them.
    void setDatabaseButtonsVisible(bool visible);
    // What the two check boxes show and change; each show of the panel reads
    // them anew. Until then the boxes change nothing.
    void useChoices(const AutostartEntry& startAtLogin, SettingsStore& settings);

    QPushButton* manualButton;
    QPushButton* languageButton;
    QPushButton* deviceInfoButton;
    QPushButton* databaseFileButton;
    QPushButton* copyDatabaseButton;
    QPushButton* restoreBackupButton;
    QPushButton* databaseServerButton;
    QCheckBox* startAtLoginBox;
    QCheckBox* quietWhenFullScreenBox;
    QLabel* velmoLogo;
    QLabel* velmoAddressLabel;
    QLabel* korvantLogo;
    QLabel* korvantAddressLabel;
    QFrame* PDJShape1;
    QLabel* updateLinkTextLabel;
    QLabel* updateLinkLabel;

Q_SIGNALS:
    void brandLinkClicked();
    void makerLinkClicked();
    void updateLinkClicked();
    // The user switched quiet time during full-screen programs; already stored.
    void quietWhenFullScreenToggled(bool on);
    // The autostart entry could not be written or removed (the system's
    // reason); the box shows the entry as it is.
    void startAtLoginFailed(const QString& reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void readChoices();
    void startAtLoginClicked(bool on);
    void quietWhenFullScreenClicked(bool on);

    std::optional<AutostartEntry> startAtLogin_;
    SettingsStore* settings_ = nullptr;
};

} // namespace myovera
