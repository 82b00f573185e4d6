#pragma once

#include <QListWidget>
#include <functional>

namespace myovera {

// A check list that reports a click on an item (which also selects it) and
// the keys that move its selection or toggle an item the same way, so that
// its checks run alike for mouse and keyboard users. Items grow with their
// wrapped text.
class CheckList final : public QListWidget {
    Q_OBJECT
public:
    CheckList(int itemHeight, QWidget* parent);

    // Items as high as their wrapped text, at least one line: a text longer
    // than the list is wide stays readable whole.
    void fitItemHeights();

Q_SIGNALS:
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int itemHeight_;
};

} // namespace myovera
