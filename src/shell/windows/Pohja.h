#pragma once
// The black backdrop: the program's only top-level window, a logical 800 × 600 screen on
// which every game window is a child widget.
#include <QWidget>

namespace torpi {

class Pohja : public QWidget {
    Q_OBJECT
public:
    static constexpr int Leveys = 800;
    static constexpr int Korkeus = 600;

    explicit Pohja(QWidget* parent = nullptr);
};

} // namespace torpi
