#pragma once

#include <QWidget>

namespace myovera {

// Lies over the face that the biofeedback window paints and tells a screen
// reader what the face shows: the tension risk in percent as its value and
// the trend of the arrow as its description. It draws nothing and lets the
// mouse through.
class FaceReading final : public QWidget {
    Q_OBJECT
public:
    explicit FaceReading(QWidget* parent);

    // trend is empty while no arrow is drawn.
    void setReading(int tensionPercent, const QString& trend);
    int tensionPercent() const { return tensionPercent_; }
    QString trend() const { return trend_; }

private:
    int tensionPercent_ = 0;
    QString trend_;
};

} // namespace myovera
