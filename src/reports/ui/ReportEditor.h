#pragma once

#include <QTextEdit>

namespace myovera {

// RichViewEdit_Report: the report's text editor. A selection is copied and
// pasted together with its pictures and rules, in the report's own form.
class ReportEditor final : public QTextEdit {
    Q_OBJECT
public:
    explicit ReportEditor(QWidget* parent = nullptr);

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace myovera
