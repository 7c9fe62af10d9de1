#pragma once
// A picture of the animal window, stretched to its control, with the single border the hover
// may give it. It keeps its colours while the window waits disabled under the message box.
#include <QLabel>

namespace torpi {

class Kuvalappu : public QLabel {
public:
    explicit Kuvalappu(QWidget* parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace torpi
