#pragma once

#include "db/PatientMeasurements.h"
#include "ui/grids/CheckList.h"

#include <QFrame>
#include <optional>
#include <utility>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace myovera {

class DataGrid;
class Database;
class NoteEditWindow;
class UserDialogs;
class WorkingTexts;

// Panel_ContainerChooseMeasurements: the current patient's stored
// measurements in a check list. The user ticks up to ten of one application
// and sensitivity for the chart, and edits a measurement's note or deletes it.
class MeasurementChoicePanel final : public QFrame {
    Q_OBJECT
public:
    MeasurementChoicePanel(Database& db, UserDialogs& dialogs, NoteEditWindow& noteWindow,
                           const WorkingTexts& texts, QWidget* parent = nullptr);

    // Lists the current patient's measurements, none checked, the first one
    // selected.
    void fillList();
    // MessungsID of every checked measurement, in list order.
    QList<qint64> checkedMeasurementIds() const;
    void retranslate(const WorkingTexts& texts);

    QLabel* leadLabel;
    DataGrid* measurementGrid;
    CheckList* measurementChecks;
    QPlainTextEdit* notesView;
    QPushButton* editNotesButton;
    QPushButton* deleteButton;
    QPushButton* exportButton; // Button_ExportCheckedMeasurements

Q_SIGNALS:
    // After each click on the list: Next goes with it.
    void checkedItemsChanged(bool anyChecked);
    // "Export checked measurements..." was pressed.
    void exportRequested();

private:
    void readItems();
    void followRows();
    void listClicked();
    // Unchecks what the chart cannot show together with the others.
    void checkCheckedItems();
    // The MessungsID of a list item; nothing for no item.
    std::optional<qint64> measurementOf(int item) const;
    void showSelectedMeasurement();
    void editNotesClicked();
    void deleteMeasurementClicked();
    void showDatabaseError();

    PatientMeasurements measurements_;
    UserDialogs& dialogs_;
    NoteEditWindow& noteWindow_;
    const WorkingTexts& texts_;
    QList<qint64> MeasurementIds; // the MessungsID of each item
    QStringList itemTails_;       // each item's text after the lead word
    // MeasMode and SchmerzMode of the first checked measurement.
    std::optional<std::pair<quint8, quint8>> referenceModes_;
};

} // namespace myovera
