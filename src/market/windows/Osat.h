#pragma once
// Controls of the products window's panels, named and placed in twips inside their panel.
#include <QString>
#include <QWidget>

#include <cmath>
#include <string_view>
#include <utility>

namespace torpi::osat {

inline int Px(int twipit)
{
    return static_cast<int>(std::lround(twipit / 15.0));
}

template <class W, class... A>
W* Luo(QWidget* isä, const char* nimi, int vasen, int ylä, int leveys, int korkeus, A&&... args)
{
    W* w = new W(std::forward<A>(args)..., isä);
    w->setObjectName(QString::fromUtf8(nimi));
    w->setGeometry(Px(vasen), Px(ylä), Px(leveys), Px(korkeus));
    return w;
}

} // namespace torpi::osat
