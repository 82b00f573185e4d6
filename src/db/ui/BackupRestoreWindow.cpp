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

enum Column { WrittenColumn, SizeColumn, PatientsColumn, MeasurementsColumn, ColumnCount };

} // namespace

BackupRestoreWindow::BackupRestoreWindow(BackupRestore& restore, const WorkingTexts& texts,
                                         GreyOut& greyOut, QWidget* parent)
    : EditWindow(greyOut, DimHolder::ExaminerEdit, "BackupRestoreWindow", parent),
      PDJLabel_RestoreLead(new WrappingLabel(this)), ListView_Backups(new QTreeWidget(this)),
      PDJXPButt_RestoreClose(makeButton("PDJXPButt_RestoreClose")),
      PDJXPButt_RestoreChosen(makeButton("PDJXPButt_RestoreChosen")), restore_(restore),
      texts_(&texts) {
    // As the server window: it holds the grey-out as the examiner window does
    // (the two are never up together) and blocks the main window only.
    setWindowModality(Qt::WindowModal);

    PDJLabel_RestoreLead->setObjectName(QStringLiteral("PDJLabel_RestoreLead"));
    PDJLabel_RestoreLead->setStyleSheet(QStringLiteral("font-size: 13px;"));
    PDJLabel_RestoreLead->setBuddy(ListView_Backups);
    ListView_Backups->setObjectName(QStringLiteral("ListView_Backups"));
    ListView_Backups->setColumnCount(ColumnCount);
    ListView_Backups->setRootIsDecorated(false);
    ListView_Backups->setUniformRowHeights(true);
    ListView_Backups->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView_Backups->setFixedSize(ListWidth, ListHeight);
    // The numbers take what the date and size leave.
    ListView_Backups->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ListView_Backups->header()->setStretchLastSection(true);
    ListView_Backups->setStyleSheet(QStringLiteral("QTreeWidget { background: white; }"));
    PDJLabel_RestoreLead->setFixedWidth(ListWidth);

    layOut({PDJLabel_RestoreLead, ListView_Backups}, PDJXPButt_RestoreClose,
           PDJXPButt_RestoreChosen);
    setTabOrder(ListView_Backups, PDJXPButt_RestoreClose);
    setTabOrder(PDJXPButt_RestoreClose, PDJXPButt_RestoreChosen);

    connect(ListView_Backups, &QTreeWidget::currentItemChanged, this,
            &BackupRestoreWindow::updateRestoreButton);
    connect(ListView_Backups, &QTreeWidget::itemActivated, this,
            &BackupRestoreWindow::restoreChosen);
    connect(PDJXPButt_RestoreClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(PDJXPButt_RestoreChosen, &QPushButton::clicked, this,
            &BackupRestoreWindow::restoreChosen);

    retranslate(texts);
}

void BackupRestoreWindow::retranslate(const WorkingTexts& texts) {
    texts_ = &texts;
    QString title = texts[msg::RestoreBackupButton];
    while (title.endsWith(QLatin1Char('.')) || title.endsWith(QChar(0x2026)))
        title.chop(1);
    setWindowTitle(title.trimmed());
    PDJLabel_RestoreLead->setText(texts[msg::RestoreListLead]);
    ListView_Backups->setAccessibleName(title.trimmed());
    ListView_Backups->setHeaderLabels(texts[msg::RestoreListColumns].split(QLatin1Char('|')));
    for (int column : {SizeColumn, PatientsColumn, MeasurementsColumn})
        ListView_Backups->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    PDJXPButt_RestoreClose->setText(texts[msg::MessageWindowCloseButton]);
    PDJXPButt_RestoreChosen->setText(texts[msg::RestoreButton]);
    fillList();
}

void BackupRestoreWindow::openRestoreWindow(QWidget* owner) {
    readBackups();
    showDimmed(owner);
}

void BackupRestoreWindow::readBackups() {
    entries_ = restore_.entries();
    fillList();
}

void BackupRestoreWindow::fillList() {
    ListView_Backups->clear();
    const WorkingTexts& texts = *texts_;
    const QLocale locale;
    for (const BackupRestore::Entry& entry : std::as_const(entries_)) {
        auto* item = new QTreeWidgetItem(ListView_Backups);
        const QString written = BackupRestore::shownTime(entry.file.written);
        if (!entry.contents.whole) {
            // The whole row says why it cannot be restored.
            item->setText(WrittenColumn,
                          written + QStringLiteral("  \u2014  ") + texts[msg::BackupUnusableItem]);
            item->setForeground(WrittenColumn, QColor(0x7a, 0x00, 0x00));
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
        auto* item = new QTreeWidgetItem(ListView_Backups, {texts[msg::NoBackupsItem]});
        item->setFlags(Qt::ItemIsEnabled);
        item->setFirstColumnSpanned(true);
    } else {
        ListView_Backups->setCurrentItem(ListView_Backups->topLevelItem(0));
    }
    updateRestoreButton();
}

void BackupRestoreWindow::updateRestoreButton() {
    const int row = ListView_Backups->indexOfTopLevelItem(ListView_Backups->currentItem());
    PDJXPButt_RestoreChosen->setEnabled(row >= 0 && row < entries_.size() &&
                                        entries_[row].contents.whole);
}

void BackupRestoreWindow::showEvent(QShowEvent* event) {
    EditWindow::showEvent(event);
    ListView_Backups->setFocus();
}

void BackupRestoreWindow::restoreChosen() {
    const int row = ListView_Backups->indexOfTopLevelItem(ListView_Backups->currentItem());
    if (row < 0 || row >= entries_.size())
        return;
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
        fillList();
        ListView_Backups->setCurrentItem(ListView_Backups->topLevelItem(row));
    }
    activateWindow();
    ListView_Backups->setFocus();
}

} // namespace myovera
