#pragma once
// Places a control inside a panel of a game window by the twips of its layout table.
#include <QWidget>

#include "shell/windows/Asettelu.h"

namespace torpi {

inline void SijoitaTwipein(QWidget* w, int vasen, int ylä, int leveys, int korkeus)
{
    w->setGeometry(asettelu::Twipeistä(vasen, ylä, leveys, korkeus));
}

template <class W, class... A>
W* LuoPaneeliin(QWidget* paneeli, const char* nimi, int vasen, int ylä, int leveys, int korkeus, A&&... args)
{
    W* w = new W(std::forward<A>(args)..., paneeli);
    w->setObjectName(QString::fromUtf8(nimi));
    SijoitaTwipein(w, vasen, ylä, leveys, korkeus);
    return w;
}

} // namespace torpi
