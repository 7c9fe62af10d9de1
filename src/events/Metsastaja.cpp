// A hunter who takes cows or mares for elk.
#include <string>
#include <string_view>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "events/Sattuma.h"
#include "events/Tapaukset.h"
#include "gamestate/Peli.h"

namespace torpi {

namespace {

// One is drawn and put before the hunter's sentence.
constexpr Taulu<std::string_view, 0, 4> Adjektiivit{{
    "Likinäköinen", "Häiriintynyt", "Epätarkka", "Liipasinherkkä", "Puolisokea",
}};

struct Saalis {
    Eläinlaji laji;
    std::string_view lause;
};
// Drawn 1 or 2: cows or mares.
constexpr Taulu<Saalis, 1, 2> Saaliit{{{
    {Eläinlaji::Nauta, " metsästäjä ampui lehmiäsi luullen niitä hirviksi"},
    {Eläinlaji::Hevonen, " metsästäjä ampui hevosiasi luullen niitä hirviksi"},
}}};

} // namespace

// The adjective and the species are drawn before the herd is checked, so both draws are spent even
// when nothing happens.
void Metsästäjä(Sattuma& s)
{
    Peli& peli = s.peli;
    Muuttujat& m = peli.m;
    const std::string_view adjektiivi = Adjektiivit[Arvo(peli.rnd, 5)];
    const Saalis& saalis = Saaliit[Arvo1(peli.rnd, 2)];
    Long& naaraat = Naaraat(m, saalis.laji);
    if (!(naaraat >= 1))
        return;
    peli.ui.ListaLisää("Metsästäjä ampui eläimiäsi");
    // At least one animal is always taken; any herd under five loses exactly one.
    naaraat = LongArvo(naaraat - (Int(Rnd(peli) * (naaraat / 5)) + 1));
    NäytäSattuma(peli, "Metsästäjä.jpg", std::string(adjektiivi) + std::string(saalis.lause));
}

} // namespace torpi
