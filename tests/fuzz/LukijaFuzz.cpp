// Fuzz target of the saved-game reader: any bytes, as a `.sav` content, are refused with a
// notice or taken into a game that then runs. Taken in, the game is opened as the save panel
// opens it (prices, season, weather, readouts) and plays several days; nothing may escape, crash
// or misbehave on the way, the record must lie within the saved items' ranges after the open
// and after every day, so a game saved then opens again, and no error dialog may come up.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/Virhe.h"
#include "daycycle/SeuraavaPaiva.h"
#include "fuzz/FuzzTuki.h"
#include "game/Avaus.h"
#include "gamestate/Ikkunatila.h"
#include "gamestate/Muuttujat.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/Tallennenimi.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"

namespace {

using namespace torpi::fuzz;

// Days a taken-in game plays.
constexpr int Päiviä = 4;

// Any error dialog, on the open or on a day, comes from a value the reader should have refused:
// the saved items' ranges keep every day's arithmetic within its fields.
class Pelaaja final : public HiljainenPelaaja {
public:
    std::string missä = "on the open";
    bool VikaKysymys(const std::string& teksti) override
    {
        Vika("A game taken in fails " + missä + ":\n" + teksti);
    }
};

// Refused, or opened and played for some days.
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
        const auto rajoissa = [&] {
            if (const torpi::Kohde* k = torpi::RajanYlittäväKohde(peli.m, peli.ik))
                Vika("A game taken in holds " + std::string(k->nimi) + " outside its range " + ui.missä);
        };
        rajoissa();
        for (int päivä = 0; päivä < Päiviä; ++päivä) {
            ui.missä = "on day " + std::to_string(päivä + 1);
            torpi::PäiväAskel(peli);
            rajoissa();
        }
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
