#include "shell/windows/LopetaPeli.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "shell/windows/Aanikortti.h"
#include "shell/windows/Nayttotila.h"
#include "shell/windows/Odottaminen.h"
#include "shell/Lopetus.h"
#include "shell/windows/Pohja.h"

namespace torpi {

namespace {

std::function<void()>& Lähtö()
{
    static std::function<void()> lähtö;
    return lähtö;
}

} // namespace

void AsetaLähtö(std::function<void()> lähtö)
{
    Lähtö() = std::move(lähtö);
}

void LopetaOhjelma()
{
    if (const std::function<void()> lähtö = Lähtö())
        lähtö();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    // No destructor, no event, no window's close handler: the game ends where it stands.
    std::_Exit(0);
}

void LopetaPeli(Pohja& pohja, const std::function<void()>& lopeta)
{
    torpi::LopetaPeli(pohja.peli(), pohja.Taustamusiikki(), pohja.Kokoruutu(), [&] {
        pohja.Äänet().Sulje();
        // Every wait loop lets go from here on, should anything still get to run.
        AloitaSulkeminen();
        lopeta();
    });
}

} // namespace torpi
