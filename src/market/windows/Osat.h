#pragma once
// Controls of the products window's panels, named and placed in twips inside their panel.
#include <QString>
#include <QWidget>

#include <utility>

#include "shell/windows/Asettelu.h"

namespace torpi::osat {

template <class W, class... A>
W* Luo(QWidget* isä, const char* nimi, int vasen, int ylä, int leveys, int korkeus, A&&... args)
{
    W* w = new W(std::forward<A>(args)..., isä);
    w->setObjectName(QString::fromUtf8(nimi));
    w->setGeometry(asettelu::Twipeistä(vasen, ylä, leveys, korkeus));
    return w;
}

} // namespace torpi::osat
