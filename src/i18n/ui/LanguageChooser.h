#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QToolButton;

namespace myovera {

// The language chooser: a small modal window with the four languages.
class LanguageChooser final : public QDialog {
    Q_OBJECT
public:
    // apply is called with the chosen LanguageIndex; it applies and stores it.
    explicit LanguageChooser(std::function<void(int)> apply, QWidget* parent = nullptr);

    void setBackgroundColour(const QColor& colour);

    // The index for an entry of the box: the box lists French before Dutch.
    static int languageIndexForEntry(const QString& entry);

    QLabel* introLabel;
    QComboBox* languageBox;
    QToolButton* applyButton;
    QToolButton* cancelButton;

protected:
    void changeEvent(QEvent* event) override;

private:
    void nameButtons();
    void applyClicked();
    void cancelClicked();

    std::function<void(int)> apply_;
};

} // namespace myovera
