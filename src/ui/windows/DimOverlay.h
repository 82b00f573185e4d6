#pragma once

#include <QWidget>

namespace myovera {

// The grey veil laid over the main window while a modal window or a blocking
// message is up. Silver, frameless, takes no input; faded in and out by
// GreyOut, fully transparent after creation.
class DimOverlay : public QWidget {
    Q_OBJECT
public:
    explicit DimOverlay(QWidget* parent = nullptr);
};

} // namespace myovera
