#pragma once
// A horizontal slider in the game's style: a wooden thumb on a pale groove between two
// wooden arrow ends, in place of the desktop's grey scroll bar.
#include <QScrollBar>

namespace torpi {

class Liukusaadin : public QScrollBar {
    Q_OBJECT
public:
    explicit Liukusaadin(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace torpi
