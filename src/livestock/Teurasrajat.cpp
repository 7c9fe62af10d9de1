/*
 * Turns a limit box's text into a non-negative whole-number string.
 */
#include "livestock/Teurasrajat.h"

#include "core/Luvut.h"
#include "core/Virhe.h"

namespace torpi {

String TeurasRajaSyöte(std::string_view teksti)
{
    double luku = 0;
    try {
        luku = Int(LueLuku(teksti));
    } catch (const Virhe&) {
        return "0";
    }
    // Example: "-0.5" rounds down to -1 and so also shows as "0".
    if (luku < 0)
        return "0";
    return Teksti(luku);
}

} // namespace torpi
