#pragma once

#include "db/BackupRestore.h"
#include "ui/windows/EditWindow.h"

class QTreeWidget;

namespace myovera {

class WorkingTexts;
class WrappingLabel;

// "Restore a backup..." of the options panel: the automatic backups of the
// database file with when they were written, their size and how many
// patients and measurements they hold. Restore asks first; a restore that is
// taken ends the program.
class BackupRestoreWindow : public EditWindow {
    Q_OBJECT
public:
    // parent is the main window, which the window alone blocks: the question
    // and the messages of a restore must take the user's click.
    BackupRestoreWindow(BackupRestore& restore, const WorkingTexts& texts, GreyOut& greyOut,
                        QWidget* parent);

    // Reads the backups anew and shows the window over the greyed owner;
    // returns when it has closed.
    void openRestoreWindow(QWidget* owner);
    // The list as the window shows it, newest first, the newest chosen.
    void readBackups();
    void retranslate(const WorkingTexts& texts);

    WrappingLabel* leadLabel;
    QTreeWidget* backupList;
    QPushButton* closeButton;
    QPushButton* restoreButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillList();
    void updateRestoreButton();
    void restoreChosen();

    BackupRestore& restore_;
    const WorkingTexts* texts_;
    QList<BackupRestore::Entry> entries_;
};

} // namespace myovera
