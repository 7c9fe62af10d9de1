#pragma once
// The game window seen on top at a point of the backdrop. Not `childAt`: the money sign lets
// the pointer through to the window beneath, yet it is drawn over it.
#include <QPoint>
#include <QWidget>

namespace torpi::testi {

inline QWidget* Päällimmäinen(const QWidget& pohja, QPoint kohta)
{
    const QObjectList& lapset = pohja.children(); // in stacking order, the topmost last
    for (auto it = lapset.crbegin(); it != lapset.crend(); ++it) {
        if (!(*it)->isWidgetType())
            continue;
        auto* w = static_cast<QWidget*>(*it);
        if (!w->isHidden() && !w->isWindow() && w->geometry().contains(kohta))
            return w;
    }
    return nullptr;
}

} // namespace torpi::testi
