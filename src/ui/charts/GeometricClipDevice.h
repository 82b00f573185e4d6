#pragma once

#include <QPaintDevice>
#include <memory>

namespace myovera {

class GeometricClipEngine;

// Paints onto target, which may ignore the painter's clip (QSvgGenerator
// writes none), as if it honoured it: shapes are cut to the clip before they
// reach target, those outside it are left out. Texts and pixmaps that reach
// into the clip are drawn whole. Metrics are target's.
class GeometricClipDevice final : public QPaintDevice {
public:
    explicit GeometricClipDevice(QPaintDevice& target);
    ~GeometricClipDevice() override;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QPaintDevice& target_;
    std::unique_ptr<GeometricClipEngine> engine_;
};

} // namespace myovera
