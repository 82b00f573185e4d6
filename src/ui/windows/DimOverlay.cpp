/*
 * Builds a silver, borderless tool window that starts at opacity 0 and lets mouse input pass
 * through without taking focus.
 */
#include "DimOverlay.h"

#include <QPalette>

namespace myovera {

DimOverlay::DimOverlay(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowTransparentForInput) {
    setObjectName(QStringLiteral("Form_AusgrauFenster"));
    setWindowTitle(QString());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A veil still open does not keep the application running after its last ordinary window
    // closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setEnabled(false);

    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);
    setAutoFillBackground(true);
    setWindowOpacity(0.0);
}

} // namespace myovera
