// Writes the rich holding fed, the soak's game to continue: the rich test state of the saved-game
// tests with a tenth of its herd and a silo full of forty days of their fodder, so the day
// menu's weeks and months run. The rich state's herd of thousands empties its silo in a day, and
// a silo for them would cost more in the month's tax than the holding has. Written by the game's
// own writer into <folder>/Data, as "Ruokittu".
#include <cstdio>
#include <filesystem>

#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusTestitila.h"
#include "livestock/Ruokinta.h"
#include "support/FakePelaaja.h"

int main(int argc, char** argv)
{
    using namespace torpi;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path kansio(argv[1]);
    std::filesystem::create_directories(kansio / "Data");
    testi::FakePelaaja ui;
    PeliSatunnainen rnd;
    Peli peli(ui, rnd, Kansio(kansio));
    testi::TäytäRikasTila(peli.m, peli.ik);
    for (auto& laji : peli.m.EläinMäärät)
        for (Long& määrä : laji)
            määrä = määrä / 10 + 1;
    // Beside what the automatic purchase brings.
    const Single rehua = static_cast<Single>(Rehuntarve(peli.m)) * 40;
    peli.m.SiilonKoko = rehua;
    peli.m.TuoteVarasto[Tuote::Rehu] = rehua;
    peli.ik.Tilanne.Kohde = "Ruokittu";
    if (!TallennaTilanne(peli)) {
        for (const std::string& kutsu : ui.kutsut)
            std::fprintf(stderr, "%s\n", kutsu.c_str());
        return 1;
    }
    return 0;
}
