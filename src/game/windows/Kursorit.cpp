#include "game/windows/Kursorit.h"

#include <QCursor>

#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "game/windows/PeliIkkunat.h"
#include "platform/Aineistot.h"
#include "platform/qt/Kuvat.h"
#include "shell/windows/PeliIkkuna.h"
#include "shell/windows/Pohja.h"

namespace torpi {

namespace {

QWidget* Kohde(Pohja& pohja, const Kursorikohde& k)
{
    if (k.ikkuna == "Pohja")
        return &pohja;
    PeliIkkuna* ikkuna = KosketaIkkunaa(pohja, k.ikkuna);
    return ikkuna ? EtsiOhjain(*ikkuna, k.ohjain) : nullptr;
}

} // namespace

void LataaKursorit(Pohja& pohja)
{
    Peli& peli = pohja.peli();
    // Read once: a missing icon is told once, not once for every window, and every window
    // keeps the system pointer.
    QCursor talikko;
    try {
        talikko = QCursor(LataaKuva(peli.kansio, std::string(TalikkoPolku)), aineistot::TalikkoKärkiX,
                          aineistot::TalikkoKärkiY);
    } catch (const Virhe&) {
        peli.m.VianPaikka = std::string(KursoriPaikka);
        peli.ui.Ilmoitus(std::string(KursoriPuuttuu), "Torpi");
        peli.m.VirheMäärä = 0;
        return;
    }
    for (const Kursorikohde& k : Kursorikohteet)
        if (QWidget* kohde = Kohde(pohja, k))
            kohde->setCursor(talikko);
    // The backdrop's pointer would show over these too.
    for (std::string_view nimi : Järjestelmäosoitin)
        if (PeliIkkuna* ikkuna = KosketaIkkunaa(pohja, nimi))
            ikkuna->setCursor(Qt::ArrowCursor);
    peli.m.VirheMäärä = 0;
}

} // namespace torpi
