/*
 * Turns the speed setting into sleeps and event-pass counts, clamping each to zero or more.
 */
#include "shell/Odotus.h"

#include <algorithm>

namespace torpi {

namespace {

Long EiAlleNollan(Long x) { return std::max<Long>(x, 0); }

} // namespace

Long OdotusUni(Boolean kevytOdotus, Integer nopeus)
{
    return kevytOdotus ? EiAlleNollan(nopeus) : 0;
}

Tauko SulkemisTauko(Boolean kevytOdotus, Integer nopeus)
{
    const Long kaksi = 2 * static_cast<Long>(nopeus);
    if (kevytOdotus)
        return {EiAlleNollan(kaksi), 1};
    // With s = 50: no sleep and 101 passes.
    return {0, EiAlleNollan(kaksi + 1)};
}

Tauko SiirtymäTauko(Boolean kevytOdotus, Integer nopeus, Boolean pääikkunanKutistus)
{
    const Long s = nopeus;
    if (kevytOdotus)
        return {EiAlleNollan(11 - s / 10), 1}; // `/` on whole numbers truncates like `\`
    return {0, EiAlleNollan(pääikkunanKutistus ? 101 - s : s + 1)};
}

} // namespace torpi
