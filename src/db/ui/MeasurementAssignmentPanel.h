#pragma once

#include "db/StoredMeasurements.h"
#include "ui/grids/CheckList.h"
#include "workflow/MeasurementAssignment.h"

#include <QDateTime>
#include <QFrame>
#include <QString>
#include <array>
#include <optional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace myovera {

class Database;
class UserDialogs;
class WorkingTexts;

// Panel_ContainerMesszuord: the measurements of a read-out in a check list.
// The user ticks those to store, completes a start the device did not save
// and writes a note for each.
class MeasurementAssignmentPanel final : public QFrame, public MeasurementAssignment {
    Q_OBJECT
public:
    MeasurementAssignmentPanel(Database& db, UserDialogs& dialogs, const WorkingTexts& texts,
                               QWidget* parent = nullptr);

    void retranslate(const WorkingTexts& texts);
    bool hasCheckedItems() const;

    // MeasurementAssignment
    void showStoredMeasurements(const StoredDataImage& image, QDate today) override;
    bool storeCheckedMeasurements(const DeviceConfiguration& configuration,
                                  const DeviceIdentity& identity) override;

    QLabel* leadLabel;
    CheckList* measurementChecks;
    QDateEdit* startDateEdit;
    QLineEdit* startTimeEdit;
    QPlainTextEdit* notesEdit;

Q_SIGNALS:
    // After each click on the list: Next goes with it.
    void checkedItemsChanged(bool anyChecked);

private:
    bool appendCheckedMeasurements(const DeviceConfiguration& configuration,
                                   const DeviceIdentity& identity);
    // MeasurementAssignmentClick.cpp
    void assignmentListClicked();
    // A completed start and the note on display go into their records.
    void takeOverEdits();
    void confirmChecked(int item);
    void showStartEditors(int item);
    std::optional<QTime> typedTime() const;

    QString itemText(int item) const;
    // The start on display in the date and time editors; none leaves them empty.
    void showStart(const std::optional<QDateTime>& start);
    void setStartEditorsEnabled(bool enabled);

    Database& db_;
    UserDialogs& dialogs_;
    const WorkingTexts& texts_;

    StoredMeasurements measurements_;
    std::array<QString, StoredMeasurements::MaxCount> notes_;
    std::array<bool, StoredMeasurements::MaxCount> manualStart_{};
    int EditIndex = -1; // the record whose start is being completed
    int NoteIndex = -1; // the record whose note is in the note editor
    bool StartEdited = false;
};

} // namespace myovera
