// Fuzz target of the saved-game reader: any bytes, as a `.sav` content, are refused with a
// notice or taken into a game that then runs. Taken in, the game is opened as the save panel
// opens it (prices, season, weather, readouts) and plays one day; nothing may escape, crash or
// misbehave on the way, and no error may come from a value play could never have given it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/Virhe.h"
#include "status/Paivitalukemat.h"
#include "daycycle/SeuraavaPaiva.h"
#include "fuzz/FuzzTuki.h"
#include "game/Avaus.h"
#include "gamestate/Ikkunatila.h"
#include "gamestate/Muuttujat.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennenimi.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"

namespace {

using namespace torpi::fuzz;

// Errors a game can meet with values play gives it: a number past its field, and a division
// by a zero the player made. Any other error of a taken-in game is a reader's fault.
bool PelinRaja(const std::string& teksti)
{
    return teksti.find("vikanro.6 ") != std::string::npos || teksti.find("vikanro.11 ") != std::string::npos;
}

class Pelaaja final : public HiljainenPelaaja {
public:
    bool otettu = false; // the game has been read; errors from now on count
    bool VikaKysymys(const std::string& teksti) override
    {
        if (otettu && !PelinRaja(teksti))
            Vika("A game taken in fails where no played game could:\n" + teksti);
        return true;
    }
};

// Refused, or opened and played for a day.
void Pelaa(const std::string& sav)
{
    Kirjoita(Kansio() / "Data" / "Fuzz.sav", sav);
    Kirjoita(Kansio() / "Data" / "Fuzz.fxf", torpi::Tarkiste(sav) + "\r\n");

    Pelaaja ui;
    Satunnainen rnd;
    torpi::Peli peli(ui, rnd, torpi::Kansio(Kansio()));
    peli.m.OhjelmaVersio = 1.6f;
    peli.pää.näkyvissä = true;
    peli.ik.Tilanne.Kohde = "Fuzz";
    try {
        if (!torpi::PaneeliAvaa(peli))
            return;
        ui.otettu = true;
        torpi::Päivitälukemat(peli);
        torpi::PäiväAskel(peli);
    } catch (const std::exception& e) {
        Vika(std::string("An error escaped a taken-in game: ") + e.what());
    }
}

void Lue(const std::string& sav)
{
    (void)torpi::Tarkiste(sav);
    torpi::Muuttujat m;
    torpi::Ikkunatila ik;
    try {
        torpi::LueTallenne(sav, m, ik);
    } catch (const torpi::Virhe&) {
        return; // refused: the game's own error
    }
    Pelaa(sav);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t koko)
{
    const std::string tavut(reinterpret_cast<const char*>(data), koko);
    Lue(tavut);
    // The same bytes taken as plain lines and scrambled here, so the search also reaches the
    // number forms behind the scrambling.
    std::string sekoitettu = tavut;
    for (char& c : sekoitettu)
        if (c != '\r' && c != '\n')
            c = static_cast<char>(static_cast<unsigned char>(c) + torpi::SekoitusSiirto);
    Lue(sekoitettu);
    return 0;
}
