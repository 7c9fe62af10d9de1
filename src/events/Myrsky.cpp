// A storm on a day of thunder or hail: the silo, the store and the cowshed lose capacity and
// part of the stocks is spoilt.
#include <string>
#include <string_view>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "events/Keli.h"
#include "events/Sattuma.h"
#include "events/Tapaukset.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"

namespace torpi {

namespace {

constexpr Taulu<std::string_view, 0, 4> Myrskytekstit{{
    "Myrsky teki tilallasi suuria tuhoja.",
    "Raivoisa myrsky repi tilasi riekaleiksi.",
    "Tilaasi riepotteli kova myrsky.",
    "Raju myrsky tuhosi tilaasi.",
    "Tilasi joutui myrskyn repimäksi.",
}};

// The silo's or the store's damage, 0 when it is spared. A base drawn above a small building's
// size would make its loss nothing or negative: such a building is passed over, never enlarged.
double Kapasiteettivahinko(Peli& peli, Single& koko)
{
    if (!(koko > 100))
        return 0;
    const int pohja = 100 + 50 * Arvo(peli.rnd, 3);
    const double menetys = (Int((koko - pohja) / 50.0 * Rnd(peli)) + 1) * 50;
    if (!(menetys > 0 && koko > menetys))
        return 0;
    const double vahinko = static_cast<double>(Arvo(peli.rnd, 1500)) * (menetys / 50) + 500;
    koko = SingleArvo(koko - menetys);
    return vahinko;
}

} // namespace

void Myrsky(Sattuma& s)
{
    Peli& peli = s.peli;
    Muuttujat& m = peli.m;
    if (!MyrskySää(peli))
        return;

    Long vahinko = LongArvo(Kapasiteettivahinko(peli, m.SiilonKoko));
    vahinko = LongArvo(Kapasiteettivahinko(peli, m.VarastonKoko) + vahinko);
    const int jakaja = Arvo(peli.rnd, 5) + 4;
    const Long menetys = LongArvo(Int(m.NavetanKoko / static_cast<double>(jakaja) * Rnd(peli)) + 1);
    vahinko = LongArvo(static_cast<double>(Arvo(peli.rnd, 3000)) * menetys + 800 + vahinko);
    m.NavetanKoko = SingleArvo(m.NavetanKoko - static_cast<double>(menetys));
    if (vahinko < 100)
        vahinko = 100;

    std::string korvausteksti;
    if (Vakuutettu(peli.ik.Pankki.VakuutusPalo)) {
        MuutaRahaa(m, vahinko);
        korvausteksti = "Vakuutus korvasi sinulle " + std::to_string(vahinko);
    }
    const std::string teksti = std::string(Myrskytekstit[Arvo(peli.rnd, 5)]) + korvausteksti;
    peli.ui.ListaLisää("Myrsky teki tuhoja tilallasi!");
    if (m.TuoteVarasto[Tuote::Rehu] > m.SiilonKoko)
        m.TuoteVarasto[Tuote::Rehu] = static_cast<Single>(Jako(m.SiilonKoko, 2));
    for (Tuote t : {Tuote::Marja, Tuote::Vihannes, Tuote::Hunaja, Tuote::Vilja})
        PuolitaVarasto(m, t);
    NäytäSattuma(peli, "myrsky.jpg", teksti);
}

} // namespace torpi
