// Fuzz target of the saved-game reader: any bytes, as a `.sav` content, read or fail with the
// game's own error; nothing else may happen (a crash, a stray exception, undefined behaviour).
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Virhe.h"
#include "gamestate/Ikkunatila.h"
#include "gamestate/Muuttujat.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"

namespace {

void Lue(const std::string& sav)
{
    (void)torpi::Tarkiste(sav);
    torpi::Muuttujat m;
    torpi::Ikkunatila ik;
    try {
        torpi::LueTallenne(sav, m, ik);
    } catch (const torpi::Virhe&) {
        // refused: the game's own error
    }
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
