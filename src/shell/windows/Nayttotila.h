#pragma once
// Our display mode: the real display is never switched (a mode left behind by a crash would
// hurt the desktop, and some systems cannot switch at all). "Switching" shows the backdrop
// full-screen with its logical screen scaled to fit, letterboxed in black; "restoring" makes
// it a window again.
#include <QPoint>
#include <QPointer>

#include <memory>

#include "shell/Nayttotila.h"

class QGraphicsProxyWidget;
class QGraphicsView;
class QWidget;

namespace torpi {

class Kokonäyttö : public Näyttö {
public:
    // `tausta`: the program's top-level backdrop.
    explicit Kokonäyttö(QWidget& tausta);
    ~Kokonäyttö() override;
    Kokonäyttö(const Kokonäyttö&) = delete;
    Kokonäyttö& operator=(const Kokonäyttö&) = delete;

    Näyttötila Nykyinen() override;
    Vaihto Vaihda(const Näyttötila& tila) override;
    void Palauta(const Näyttötila& tila) override;

    bool Kokoruudulla() const { return näkymä_ != nullptr; }
    // The full-screen view that shows the backdrop, while it does.
    QGraphicsView* Näkymä() const { return näkymä_.get(); }

private:
    QWidget& tausta_;
    std::unique_ptr<QGraphicsView> näkymä_;
    QPointer<QGraphicsProxyWidget> välittäjä_;
    QPoint paikka_;
};

} // namespace torpi
