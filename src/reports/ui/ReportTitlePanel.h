#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;

namespace myovera {

class WorkingTexts;

// Panel_ContainerBerichtTitel: the short title a report is stored under.
class ReportTitlePanel final : public QFrame {
    Q_OBJECT
public:
    explicit ReportTitlePanel(const WorkingTexts& texts, QWidget* parent = nullptr);
    void retranslate(const WorkingTexts& texts);

    QLabel* titleLabel;
    QLineEdit* titleEdit;
    // Says so when a typed or pasted title was cut at its greatest length.
    QLabel* titleCutNote;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showTitleCutNote(bool shown);
};

} // namespace myovera
