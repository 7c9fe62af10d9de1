#pragma once
// A horizontal slider in the game's style: a wooden thumb on a pale groove between two
// wooden arrow ends, in place of the desktop's grey scroll bar. Tab reaches it; the arrow keys
// move it a step, PageUp and PageDown a page, Home and End to its ends, each through the same
// change of value as the mouse.
#include <QScrollBar>

namespace torpi {

class Liukusaadin : public QScrollBar {
    Q_OBJECT
public:
    explicit Liukusaadin(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace torpi
