// The ten-year career of Ura.h played once, for counting its instructions under callgrind
// (scripts/mittaa collects only `Ura::KymmenenVuotta`). Prints the days played, and the check
// line of the game as it stands at the end: a change that should leave every result alone
// must leave it alone too.
#include <iostream>

#include "Ura.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"

int main()
{
    using namespace torpi;
    using namespace torpi::penkki;
    Kansiopaikka kansio("torpi-mittaus");
    Ura ura(kansio.juuri);
    const long päiviä = ura.KymmenenVuotta();
    std::cout << "päiviä " << päiviä << "\n";
    std::cout << "tarkiste " << Tarkiste(KirjoitaTallenne(ura.peli.m, ura.peli.ik)) << "\n";
    const Päänäkymä& pää = ura.peli.pää;
    std::cout << "lukemat " << pää.Rahaz << " | " << pää.Label7 << " | " << pää.Label8 << " | " << pää.liikevaihtoz
              << " | " << pää.AsteLuku << "\n";
    if (ura.ui.virheitä > 0) {
        std::cerr << "an error dialog came up " << ura.ui.virheitä << " times\n";
        return 1;
    }
    return 0;
}
