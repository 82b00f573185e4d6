#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace myovera {

class WorkingTexts;

// Panel_Options: manual, language, device information, database path, copy
// and server, the brand's contact data and the update link. Its buttons act
// at once.
class OptionsPanel final : public QFrame {
    Q_OBJECT
public:
    explicit OptionsPanel(QWidget* parent);

    void retranslate(const WorkingTexts& texts);
    // The workstation edition shows the database buttons, the compact one hides them.
    void setDatabaseButtonsVisible(bool visible);

    QPushButton* PDJXPButt_Handbuch;
    QPushButton* PDJXPButt_Sprache;
    QPushButton* PDJXPButt_MV_Info;
    QPushButton* PDJXPButt_DatabaseDir;
    QPushButton* PDJXPButt_CopyDataBase;
    QPushButton* PDJXPButt_DatabaseServer;
    QLabel* Image_Options_Logo_Velmo;
    QLabel* PDJLabel_Options_Adress_Velmo;
    QLabel* Image_Options_Logo_Korvant;
    QLabel* PDJLabel_Options_Adress_Korvant;
    QFrame* PDJShape1;
    QLabel* PDJLabel_Options_UpdateLink_Text;
    QLabel* PDJLabel_Options_UpdateLink;

Q_SIGNALS:
    void brandLinkClicked();
    void makerLinkClicked();
    void updateLinkClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace myovera
