#pragma once

#include <QColor>
#include <QWidget>

namespace myovera {

// A horizontal bar filled from the left up to its position, with a colour
// gradient from the start to the end colour across the filled part.
class GradientProgressBar final : public QWidget {
    Q_OBJECT
public:
    explicit GradientProgressBar(QWidget* parent = nullptr);

    int maximum() const { return maximum_; }
    void setMaximum(int maximum); // at least 1
    int position() const { return position_; }
    void setPosition(int position); // limited to 0..maximum
    void setStartColour(const QColor& colour);
    QColor endColour() const { return endColour_; }
    void setEndColour(const QColor& colour);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int maximum_ = 100;
    int position_ = 0;
    QColor startColour_{Qt::white};
    QColor endColour_{Qt::green};
};

} // namespace myovera
