#pragma once

#include "ui/windows/GreyOut.h"

#include <QDialog>

class QPushButton;

namespace myovera {

// The frame of the patient and examiner windows: fixed size, no system
// buttons, centred on the screen, shown modally over the greyed main window.
class EditWindow : public QDialog {
    Q_OBJECT
public:
    void setBackgroundColour(const QColor& colour);

protected:
    EditWindow(GreyOut& greyOut, DimHolder holder, const char* objectName, QWidget* parent);

    // Fixes the size to the laid-out content, centres the window and shows
    // it modally; returns its result when it has closed.
    int showDimmed(QWidget* owner);
    QPushButton* makeButton(const char* objectName);
    // The content from top to bottom, then the discarding button on the left
    // and the accepting one on the right.
    void layOut(const QList<QWidget*>& content, QPushButton* discard, QPushButton* accept);

private:
    GreyOut& greyOut_;
    DimHolder holder_;
};

} // namespace myovera
