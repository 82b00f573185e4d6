#pragma once

#include "evaluation/ComparisonList.h"
#include "i18n/MessageKind.h"

#include <QFrame>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace myovera {

class CurrentSelection;
class Database;
class DropDownGrid;
class UserDialogs;
class WorkingTexts;

// Panel_ContainerMultPatMeas: measurements of different patients gathered for
// one chart. The user picks a patient and one of his measurements in the two
// drop-down grids and adds it to the list of shown measurements, or removes
// one from there.
class ComparisonPanel final : public QFrame {
    Q_OBJECT
public:
    ComparisonPanel(Database& db, CurrentSelection& selection, UserDialogs& dialogs,
                    const WorkingTexts& texts, QWidget* parent = nullptr);

    void retranslate(const WorkingTexts& texts);
    // A new comparison: no measurements, both grids folded up. The caller
    // shows the panel.
    void startComparison();
    const ComparisonList& comparison() const { return comparison_; }

    QLabel* leadLabel;
    QLabel* surnameLabel;
    QLabel* forenameLabel;
    QLabel* birthdayLabel;
    QLabel* genderLabel;
    DropDownGrid* patientDropDown;
    QLabel* measurementsLabel;
    DropDownGrid* measurementDropDown;
    QPlainTextEdit* measurementNotes;
    QPushButton* addButton;
    QPushButton* removeButton;
    QLabel* chosenLabel;
    QListWidget* chosenList;

Q_SIGNALS:
    // The list got its first measurement or lost its last one: Next goes with it.
    void hasEntriesChanged(bool hasEntries);

protected:
    void showEvent(QShowEvent* event) override;
    // A click beside the grids folds them up.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void addMeasurementClicked();
    void removeMeasurementClicked();
    void showRefusal(ComparisonList::AddOutcome outcome);
    // A message window that closes itself after ten seconds.
    void showNotice(const QString& text, MessageKind kind);
    // Remove goes with the list's measurements; the signal tells when there
    // came to be some or none are left.
    void entriesChanged(bool hadEntries);
    void showCurrentNotes();
    void collapseGrids();

    CurrentSelection& selection_;
    UserDialogs& dialogs_;
    const WorkingTexts& texts_;
    ComparisonList comparison_;
};

} // namespace myovera
