#pragma once

#include "db/GridSources.h"

#include <QFrame>

class QLabel;
class QVBoxLayout;

namespace myovera {

class DbTable;
class UserDialogs;
class WorkingTexts;

// What the patient, examiner and report list panels share: the container
// look, the lead text, the delete question and the news that the table
// became empty or got its first row (the workflow enables Next by it).
class SelectionPanel : public QFrame {
    Q_OBJECT
public:
    void setLeadText(const QString& text);
    bool hasRows() const;
    // The lead text above the grid.
    QLabel* leadLabel() const { return lead_; }

Q_SIGNALS:
    void hasRowsChanged(bool hasRows);

protected:
    // The panel chooses among the rows of source's table.
    SelectionPanel(const GridSource& source, UserDialogs& dialogs, const WorkingTexts& texts,
                   const char* objectName, const char* leadLabelName, QWidget* parent)
        : SelectionPanel(source.table, dialogs, texts, objectName, leadLabelName, parent) {}
    SelectionPanel(DbTable& table, UserDialogs& dialogs, const WorkingTexts& texts,
                   const char* objectName, const char* leadLabelName, QWidget* parent);

    QVBoxLayout* panelLayout() const { return layout_; }
    // Message 264 with "No" on the left; true for "Yes" while the row asked
    // about is still the current one.
    bool confirmDelete() const;
    // Called when the panel shows and whenever the table's rows changed.
    virtual void updateButtons() {}

    void showEvent(QShowEvent* event) override;

private:
    void rowsChanged();

    DbTable& table_;
    UserDialogs& dialogs_;
    const WorkingTexts& texts_;
    QLabel* lead_;
    QVBoxLayout* layout_;
    bool hadRows_;
};

} // namespace myovera
