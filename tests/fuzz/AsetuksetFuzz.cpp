// Fuzz target of the settings file: any bytes, as "\Data\Asetukset.dat", leave every setting
// either read or at its default, the speed within its bounds, and at most one notice; nothing
// escapes.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "fuzz/FuzzTuki.h"
#include "gamestate/Asetukset.h"
#include "gamestate/Peli.h"

using namespace torpi::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t koko)
{
    const std::string tavut(reinterpret_cast<const char*>(data), koko);
    Kirjoita(Kansio() / "Data" / "Asetukset.dat", tavut);

    HiljainenPelaaja ui;
    Satunnainen rnd;
    torpi::Peli peli(ui, rnd, torpi::Kansio(Kansio()));
    torpi::Alkuasetukset alku;
    try {
        torpi::LueAsetukset(peli, alku);
    } catch (const std::exception& e) {
        Vika(std::string("An error escaped the settings reader: ") + e.what());
    }
    if (peli.m.AnimaatioNopeus < torpi::NopeusVähintään || peli.m.AnimaatioNopeus > torpi::NopeusEnintään)
        Vika("The speed left its bounds: " + std::to_string(peli.m.AnimaatioNopeus));
    if (ui.ilmoitukset.size() > 1)
        Vika("The settings gave more than one notice");
    return 0;
}
