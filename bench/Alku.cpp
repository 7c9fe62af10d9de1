// Start to the start panel: main() as the program has it, in a program folder of its own,
// timed from the QApplication to the start screen's Load having shown the panel. With
// "--ilman-esittelyä" the splash, which takes its fixed moments, is left out.
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "game/windows/Alku.h"
#include "platform/Kansio.h"
#include "game/windows/IkkunaPelaaja.h"
#include "shell/windows/Pohja.h"
#include "support/Ohjelmakansio.h"

int main(int argc, char** argv)
{
    const bool esittely = !(argc > 1 && std::strcmp(argv[1], "--ilman-esittelyä") == 0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    // Copied before the clock starts: an installed game has its folder already.
    const torpi::testi::Ohjelmakansio ohjelma;

    using Kello = std::chrono::steady_clock;
    const auto alku = Kello::now();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Torpi");
    const torpi::Kansio kansio(ohjelma.Polku());
    torpi::Pohja pohja;
    torpi::IkkunaPelaaja pelaaja(pohja);
    torpi::PeliSatunnainen satunnainen;
    torpi::Peli peli(pelaaja, satunnainen, kansio);
    pohja.Kiinnitä(peli);
    pohja.show();
    torpi::Alku& näyttö = torpi::Alku::Avaa(pohja, {.esittely = esittely});
    QApplication::processEvents();
    const std::chrono::duration<double, std::milli> kesto = Kello::now() - alku;

    if (!näyttö.isVisible()) {
        std::fprintf(stderr, "the start panel did not show\n");
        return 1;
    }
    std::printf("aloituspaneeliin %s: %.0f ms\n", esittely ? "esittelyn kanssa" : "ilman esittelyä", kesto.count());
    return 0;
}
