#include "SelectionPanel.h"

#include "db/DbTable.h"
#include "i18n/MessageCatalogue.h"
#include "ui/grids/DataGrid.h"
#include "ui/panels/PanelLook.h"
#include "workflow/UserDialogs.h"

#include <QLabel>
#include <QVBoxLayout>

namespace myovera {

SelectionPanel::SelectionPanel(DbTable& table, UserDialogs& dialogs, const WorkingTexts& texts,
                               const char* objectName, const char* leadLabelName, QWidget* parent)
    : QFrame(parent), table_(table), dialogs_(dialogs), texts_(texts),
      lead_(panellook::makeLeadLabel(this, leadLabelName)), layout_(new QVBoxLayout(this)),
      hadRows_(!table.isEmpty()) {
    setObjectName(QLatin1String(objectName));
    panellook::styleContainer(*this);
    layout_->setContentsMargins(14, 12, 14, 12);
    layout_->setSpacing(8);
    layout_->addWidget(lead_);
    connect(&table_, &DbTable::rowsChanged, this, &SelectionPanel::rowsChanged);
}

void SelectionPanel::setLeadText(const QString& text) {
    lead_->setText(text);
}

bool SelectionPanel::hasRows() const {
    return !table_.isEmpty();
}

bool SelectionPanel::confirmDelete() const {
    const QVariant asked = table_.currentKey();
    // Another workstation may delete the row while the question is up; the
    // row that took its place is not the one the user agreed to delete.
    return dialogs_.askQuestion(texts_[msg::DeleteRecordQuestion], texts_[msg::NoButton],
                                texts_[msg::YesButton]) == 2 &&
           table_.currentKey() == asked;
}

void SelectionPanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    updateButtons();
    // The keys choose in the panel's grid at once; a grid that only shows
    // the current row of another table is passed over.
    for (DataGrid* grid : findChildren<DataGrid*>()) {
        if (grid->focusPolicy() != Qt::NoFocus) {
            grid->setFocus();
            break;
        }
    }
}

void SelectionPanel::rowsChanged() {
    updateButtons();
    const bool rows = hasRows();
    if (rows == hadRows_)
        return;
    hadRows_ = rows;
    Q_EMIT hasRowsChanged(rows);
}

} // namespace myovera
