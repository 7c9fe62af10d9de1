// The game as the player runs it, with the soak's reporter inside: the map of the screen goes to
// the file that TORPI_SOAK_KARTTA names. Without it this is the plain game.
#include <cstdlib>
#include <string>

#include "game/windows/Ohjelma.h"
#include "soak/Raportoija.h"

int main(int argc, char** argv)
{
    const char* kartta = std::getenv("TORPI_SOAK_KARTTA");
    const std::string polku = kartta ? kartta : "";
    return torpi::AjaOhjelma(argc, argv, [&polku](torpi::Pohja& pohja) {
        if (!polku.empty())
            torpi::testi::AloitaRaportointi(pohja, polku);
    });
}
