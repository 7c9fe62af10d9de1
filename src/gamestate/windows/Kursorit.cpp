/*
 * Puts the pitchfork icon, with its hot spot from the asset constants, on the backdrop as its
 * pointer; a load error names the place and shows the missing-cursor notice.
 */
#include "gamestate/windows/Kursorit.h"

#include <QCursor>

#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "platform/Aineistot.h"
#include "platform/qt/Kuvat.h"
#include "shell/windows/Pohja.h"

namespace torpi {

void LataaKursorit(Pohja& pohja)
{
    Peli& peli = pohja.peli();
    try {
        const QPixmap talikko = LataaKuva(peli.kansio, std::string(TalikkoPolku));
        pohja.setCursor(QCursor(talikko, aineistot::TalikkoKärkiX, aineistot::TalikkoKärkiY));
    } catch (const Virhe&) {
        // Set before the notice so the error's place is recorded.
        peli.m.VianPaikka = std::string(KursoriPaikka);
        peli.ui.Ilmoitus(std::string(KursoriPuuttuu), "Torpi");
    }
    peli.m.VirheMäärä = 0;
}

} // namespace torpi
