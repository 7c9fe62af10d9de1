#include "workforce/Tyovoimalukemat.h"

#include <initializer_list>
#include <limits>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "workforce/Palkkasumma.h"

namespace torpi {

namespace {

// The total as the readout shows it; a hand-edited label would read as nobody employed.
bool EiTyöntekijöitä(const Työvoimalukemat& lukemat)
{
    try {
        return LueLuku(lukemat.Työläisiä) < 1;
    } catch (const Virhe&) {
        return true;
    }
}

struct Raja {
    long long alaraja; // the text holds from this value up to the next row's
    const char* teksti;
};

const char* Luokka(std::initializer_list<Raja> rajat, long long arvo)
{
    const char* teksti = rajat.begin()->teksti;
    for (const Raja& r : rajat)
        if (arvo >= r.alaraja)
            teksti = r.teksti;
    return teksti;
}

} // namespace

void Lasketyöläiset(Peli& peli, Työvoimalukemat& lukemat)
{
    // Counted wide: a big enough holding passes what 16 bits hold.
    long long yhteensä = 0;
    for (Long n : peli.m.Työläiset)
        yhteensä += n;
    lukemat.Työläisiä = std::to_string(yhteensä);
}

void Motilasku(Peli& peli, Työvoimalukemat& lukemat)
{
    if (EiTyöntekijöitä(lukemat)) {
        lukemat.Moti = "";
        return;
    }
    LaskeMotivaatiot(peli);
    long long summa = 0;
    for (Integer t : peli.m.Työmotivaatio)
        summa += t;
    // Averaged over fifteen: the scale of the texts is set for that.
    const auto keskiarvo = static_cast<long long>(PyöristäTasan(static_cast<double>(summa) / 15));
    lukemat.Moti = Luokka({{std::numeric_limits<long long>::min(), "Surkea!"}, {-5, "Huono"}, {-2, "Normaali"}, {2, "Hyvä"}, {5, "Todella hyvä"}},
                          keskiarvo);
}

void Stressilasku(Peli& peli, Työvoimalukemat& lukemat)
{
    if (EiTyöntekijöitä(lukemat)) {
        lukemat.Stres = "";
        return;
    }
    int vapaat = 0;
    for (Boolean ylityö : peli.m.YlityöPäällä)
        vapaat += ylityö ? 0 : 1;
    lukemat.Stres = Luokka({{0, "Burnout!"}, {6, "Lievä stressi"}, {9, "Ei stressiä"}, {13, "Rento meininki"}}, vapaat);
}

} // namespace torpi
