/*
 * Lists the backups in a tree and restores the chosen one. readBackups fetches the entries and
 * fillList draws one top-level row for each, in the same order, so a row number is also the index
 * into entries_. updateRestoreButton and restoreChosen rely on that match. A restore that ends the
 * program closes the window with accept; after other outcomes the user is back at the list.
 */
#include "BackupRestoreWindow.h"

#include "i18n/MessageCatalogue.h"
#include "ui/windows/MessageWindow.h"

#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

namespace myovera {

namespace {

constexpr int ListWidth = 600;
constexpr int ListHeight = 260;

// ColumnCount stands last and so gives the number of columns. The header text in the catalogue
// must name the columns in this order.
enum Column { WrittenColumn, SizeColumn, PatientsColumn, MeasurementsColumn, ColumnCount };

} // namespace

BackupRestoreWindow::BackupRestoreWindow(BackupRestore& restore, const WorkingTexts& texts,
                                         GreyOut& greyOut, QWidget* parent)
    : EditWindow(greyOut, DimHolder::ExaminerEdit, "BackupRestoreWindow", parent),
      leadLabel(new WrappingLabel(this)), backupList(new QTreeWidget(this)),
      closeButton(makeButton("PDJXPButt_RestoreClose")),
      restoreButton(makeButton("PDJXPButt_RestoreChosen")), restore_(restore), texts_(&texts) {
    // As the server window: it holds the grey-out as the examiner window does
    // (the two are never up together) and blocks the main window only.
    setWindowModality(Qt::WindowModal);

    leadLabel->setObjectName(QStringLiteral("PDJLabel_RestoreLead"));
    leadLabel->setStyleSheet(QStringLiteral("font-size: 13px;"));
    leadLabel->setBuddy(backupList);
    backupList->setObjectName(QStringLiteral("ListView_Backups"));
    backupList->setColumnCount(ColumnCount);
    backupList->setRootIsDecorated(false);
    backupList->setUniformRowHeights(true);
    backupList->setSelectionMode(QAbstractItemView::SingleSelection);
    backupList->setFixedSize(ListWidth, ListHeight);
    // The numbers take what the date and size leave.
    backupList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    backupList->header()->setStretchLastSection(true);
    backupList->setStyleSheet(QStringLiteral("QTreeWidget { background: white; }"));
    leadLabel->setFixedWidth(ListWidth);

    layOut({leadLabel, backupList}, closeButton, restoreButton);
    setTabOrder(backupList, closeButton);
    setTabOrder(closeButton, restoreButton);

    // Moving through the list with mouse or keys enables or disables the button to suit the
    // current row.
    connect(backupList, &QTreeWidget::currentItemChanged, this,
            &BackupRestoreWindow::updateRestoreButton);
    connect(backupList, &QTreeWidget::itemActivated, this, &BackupRestoreWindow::restoreChosen);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(restoreButton, &QPushButton::clicked, this, &BackupRestoreWindow::restoreChosen);

    // This also fills the list. No entries have been read yet, so it shows the line for no backups
    // until readBackups runs.
    retranslate(texts);
}

void BackupRestoreWindow::retranslate(const WorkingTexts& texts) {
    // The pointer is kept because fillList needs the texts later as well, so they must outlive
    // their use here.
    texts_ = &texts;
    QString title = texts[msg::RestoreBackupButton];
    // The button's text can end in dots that do not belong in a title: "Restore a backup..." loses
    // one dot in each pass, and a single ellipsis character goes the same way.
    while (title.endsWith(QLatin1Char('.')) || title.endsWith(QChar(0x2026)))
        title.chop(1);
    setWindowTitle(title.trimmed());
    leadLabel->setText(texts[msg::RestoreListLead]);
    backupList->setAccessibleName(title.trimmed());
    // One catalogue text holds all the column titles, separated by '|'.
    backupList->setHeaderLabels(texts[msg::RestoreListColumns].split(QLatin1Char('|')));
    for (int column : {SizeColumn, PatientsColumn, MeasurementsColumn})
        backupList->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    closeButton->setText(texts[msg::MessageWindowCloseButton]);
    restoreButton->setText(texts[msg::RestoreButton]);
    // The rows contain translated text and locale formats too, so they are built again, from the
    // entries already read.
    fillList();
}

void BackupRestoreWindow::openRestoreWindow(QWidget* owner) {
    // Reading comes first because showDimmed returns only once the window has closed.
    readBackups();
    showDimmed(owner);
}

void BackupRestoreWindow::readBackups() {
    entries_ = restore_.entries();
    fillList();
}

void BackupRestoreWindow::fillList() {
    // Clearing can change the current item and so call updateRestoreButton in the middle of the
    // rebuild. That does no harm: without a current item the row is -1, and the call at the end
    // settles the button.
    backupList->clear();
    const WorkingTexts& texts = *texts_;
    const QLocale locale;
    // Each entry must get its row, even an unusable one, or the row numbers would no longer match
    // entries_.
    for (const BackupRestore::Entry& entry : std::as_const(entries_)) {
        auto* item = new QTreeWidgetItem(backupList);
        const QString written = BackupRestore::shownTime(entry.file.written);
        if (!entry.contents.whole) {
            // The whole row says why it cannot be restored.
            item->setText(WrittenColumn,
                          written + QStringLiteral("  \u2014  ") + texts[msg::BackupUnusableItem]);
            item->setForeground(WrittenColumn, QColor(0x7a, 0x00, 0x00));
            // Spanning works only for an item that is already in the tree, which the constructor
            // with backupList as parent has seen to.
            item->setFirstColumnSpanned(true);
            continue;
        }
        item->setText(WrittenColumn, written);
        item->setText(SizeColumn, locale.formattedDataSize(entry.file.size));
        item->setText(PatientsColumn, locale.toString(entry.contents.patients));
        item->setText(MeasurementsColumn, locale.toString(entry.contents.measurements));
        for (int column : {SizeColumn, PatientsColumn, MeasurementsColumn})
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (entries_.isEmpty()) {
        auto* item = new QTreeWidgetItem(backupList, {texts[msg::NoBackupsItem]});
        // Enabled but not selectable, as this line stands for no backup. It is row 0 while
        // entries_ is empty, so the range checks in updateRestoreButton and restoreChosen turn it
        // away.
        item->setFlags(Qt::ItemIsEnabled);
        item->setFirstColumnSpanned(true);
    } else {
        backupList->setCurrentItem(backupList->topLevelItem(0));
    }
    updateRestoreButton();
}

void BackupRestoreWindow::updateRestoreButton() {
    // Without a current item the index is -1, which disables the button.
    const int row = backupList->indexOfTopLevelItem(backupList->currentItem());
    restoreButton->setEnabled(row >= 0 && row < entries_.size() && entries_[row].contents.whole);
}

void BackupRestoreWindow::showEvent(QShowEvent* event) {
    EditWindow::showEvent(event);
    backupList->setFocus();
}

void BackupRestoreWindow::restoreChosen() {
    const int row = backupList->indexOfTopLevelItem(backupList->currentItem());
    // Activating a row comes here without passing the button, so the range is checked again.
    if (row < 0 || row >= entries_.size())
        return;
    // The restore shows its question and messages while this call is still running. The disabled
    // window keeps a second restore from being started meanwhile.
    setEnabled(false);
    const BackupRestore::Outcome outcome = restore_.restore(entries_[row]);
    setEnabled(true);
    if (outcome == BackupRestore::Outcome::Ended) {
        accept();
        return;
    }
    if (outcome == BackupRestore::Outcome::Unusable) {
        // The list read only the counts; the full check found the damage.
        entries_[row].contents.whole = false;
        // The rebuilt row now shows that the backup is unusable. fillList moves the choice to the
        // first row, so the next line puts it back, and the button is disabled for it.
        fillList();
        backupList->setCurrentItem(backupList->topLevelItem(row));
    }
    activateWindow();
    // Disabling the window took the focus from the list, so it is given back.
    backupList->setFocus();
}

} // namespace myovera
