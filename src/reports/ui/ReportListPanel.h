#pragma once

#include "ui/panels/SelectionPanel.h"

class QPushButton;

namespace myovera {

class DataGrid;
class Database;

// Panel_ContainerChooseBerichte: the current patient's stored reports, to
// choose the one to open or to delete it. The current report follows the
// grid's selection; hasRowsChanged tells when the last report is gone or the
// first one came (Next goes with it).
class ReportListPanel final : public SelectionPanel {
    Q_OBJECT
public:
    ReportListPanel(Database& db, UserDialogs& dialogs, const WorkingTexts& texts,
                    QWidget* parent = nullptr);

    // Reads the current patient's reports again and selects the first.
    void showReports();
    void retranslate(const WorkingTexts& texts);

    DataGrid* patientGrid;
    QLabel* titleLabel;
    QLabel* createdLabel;
    QLabel* changedLabel;
    DataGrid* reportGrid;
    QPushButton* deleteButton;

protected:
    void updateButtons() override;

private:
    void deleteReportClicked();

    Database& db_;
};

} // namespace myovera
