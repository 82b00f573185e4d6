/*
 * Lists the examiners by name and lets the user create or delete one. Grid, base panel and both
 * click handlers share the table ADOTable_Untersucher. Creating appends a row first and hands it
 * to the editor window, which posts or cancels it; deleting asks for confirmation before it
 * removes the current row.
 */
#include "ExaminerSelectionPanel.h"

#include "ExaminerEditWindow.h"
#include "db/Database.h"
#include "i18n/MessageCatalogue.h"
#include "ui/grids/DataGrid.h"
#include "ui/panels/PanelLook.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace myovera {

ExaminerSelectionPanel::ExaminerSelectionPanel(Database& db, ExaminerEditWindow& editor,
                                               UserDialogs& dialogs, const WorkingTexts& texts,
                                               QWidget* parent)
    : SelectionPanel(*db.ADOTable_Untersucher, dialogs, texts, "Panel_ContainerUntersucherAuswahl",
                     "PDJLabel_UntersucherAuswahl", parent),
      examinerGrid(new DataGrid(*db.ADOTable_Untersucher, {"Name"}, {}, this)),
      newButton(panellook::makeButton(this, "PDJXPButt_NewUntersuch")),
      deleteButton(panellook::makeButton(this, "PDJXPButt_DeleteUntersuch")), db_(db),
      editor_(editor) {
    examinerGrid->setObjectName(QStringLiteral("PDJXPDBGrid_Untersucher"));
    // Eight rows and 2 pixels more: a row height of 20, for example, would give 162.
    examinerGrid->setFixedHeight(8 * DataGrid::RowHeight + 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(deleteButton);
    // The stretch keeps Delete at the left edge and New at the right.
    buttons->addStretch();
    buttons->addWidget(newButton);
    panelLayout()->addWidget(examinerGrid);
    panelLayout()->addLayout(buttons);

    connect(newButton, &QPushButton::clicked, this, &ExaminerSelectionPanel::newExaminerClicked);
    connect(deleteButton, &QPushButton::clicked, this,
            &ExaminerSelectionPanel::deleteExaminerClicked);
    retranslate(texts);
}

void ExaminerSelectionPanel::retranslate(const WorkingTexts& texts) {
    newButton->setText(texts[msg::CreateNewButton]);
    deleteButton->setText(texts[msg::DeleteButton]);
    examinerGrid->setAccessibleName(texts[msg::ExaminerListName]);
}

void ExaminerSelectionPanel::newExaminerClicked() {
    // The editor works on the row that append has just started, so it opens only when that
    // succeeded. window() is the top-level window around this panel, which makes the whole window
    // the greyed owner.
    if (db_.ADOTable_Untersucher->append())
        editor_.openExaminerWindow(window());
}

// Errors are ignored: the grid goes on showing the table's rows.
void ExaminerSelectionPanel::deleteExaminerClicked() {
    if (confirmDelete())
        db_.ADOTable_Untersucher->deleteCurrent();
}

} // namespace myovera
