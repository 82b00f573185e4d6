#include "ExaminerSelectionPanel.h"

#include "ExaminerEditWindow.h"
#include "db/GridSources.h"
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
    : SelectionPanel(examinerRows(db).table, dialogs, texts, "Panel_ContainerUntersucherAuswahl",
                     "PDJLabel_UntersucherAuswahl", parent),
      PDJLabel_UntersucherAuswahl(leadLabel()),
      PDJXPDBGrid_Untersucher(new DataGrid(examinerRows(db), {}, this)),
      PDJXPButt_NewUntersuch(panellook::makeButton(this, "PDJXPButt_NewUntersuch")),
      PDJXPButt_DeleteUntersuch(panellook::makeButton(this, "PDJXPButt_DeleteUntersuch")),
      examiners_(db), editor_(editor) {
    PDJXPDBGrid_Untersucher->setObjectName(QStringLiteral("PDJXPDBGrid_Untersucher"));
    PDJXPDBGrid_Untersucher->setFixedHeight(8 * DataGrid::RowHeight + 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PDJXPButt_DeleteUntersuch);
    buttons->addStretch();
    buttons->addWidget(PDJXPButt_NewUntersuch);
    panelLayout()->addWidget(PDJXPDBGrid_Untersucher);
    panelLayout()->addLayout(buttons);

    connect(PDJXPButt_NewUntersuch, &QPushButton::clicked, this,
            &ExaminerSelectionPanel::newExaminerClicked);
    connect(PDJXPButt_DeleteUntersuch, &QPushButton::clicked, this,
            &ExaminerSelectionPanel::deleteExaminerClicked);
    retranslate(texts);
}

void ExaminerSelectionPanel::retranslate(const WorkingTexts& texts) {
    PDJXPButt_NewUntersuch->setText(texts[msg::CreateNewButton]);
    PDJXPButt_DeleteUntersuch->setText(texts[msg::DeleteButton]);
    PDJXPDBGrid_Untersucher->setAccessibleName(texts[msg::ExaminerListName]);
}

void ExaminerSelectionPanel::newExaminerClicked() {
    if (examiners_.beginNew())
        editor_.openExaminerWindow(window());
}

// Errors are ignored: the grid goes on showing the table's rows.
void ExaminerSelectionPanel::deleteExaminerClicked() {
    if (confirmDelete())
        examiners_.removeCurrent();
}

} // namespace myovera
