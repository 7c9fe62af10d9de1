/*
 * Applies the labour window's rules to the game state. `Taso` finds the highest level among a
 * kind's plants in `Työpaikat`. `Palkkauskatto` turns that level into a head count, and
 * `PalkkausEste` turns it into a refusal reason, which `Palkkaa` checks before the absolute
 * `TyöläisiäEnintään` limit. `ValitseTyö` builds the panel's data, `Erota` removes a worker and
 * may charge a lawsuit, and `AsetaYlityö` sets overtime. `MittariMuuttui` writes the slider's wage
 * and then recomputes the wage bill.
 */
#include "gamestate/Tulot.h"
#include "workforce/Palkkaus.h"

#include <algorithm>
#include <cmath>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Maararajat.h"
#include "gamestate/Peli.h"
#include "workforce/Palkkasumma.h"
#include "workforce/Tyot.h"

namespace torpi {

namespace {

// The plant a capped kind works in; the gardener alone has two.
struct Työpaikka {
    Ammatti ammatti;
    Rakennuslaji rakennus;
};
// Kinds missing from this table have no building and no cap.
constexpr Työpaikka Työpaikat[] = {
    {Ammatti::Puutarhuri, Rakennuslaji::Kasvihuone},      {Ammatti::Puutarhuri, Rakennuslaji::Marjatarha},
    {Ammatti::Leipuri, Rakennuslaji::Leipomo},            {Ammatti::Teurastaja, Rakennuslaji::Teurastamo},
    {Ammatti::Kirvesmies, Rakennuslaji::Saha},            {Ammatti::Ompelija, Rakennuslaji::Ompelimo},
    {Ammatti::Meijerityöntekijä, Rakennuslaji::Meijeri},  {Ammatti::Mylläri, Rakennuslaji::Mylly},
    {Ammatti::Tallimestari, Rakennuslaji::Hevostalli},    {Ammatti::Viinimestari, Rakennuslaji::Viinitehdas},
    {Ammatti::Mehiläishoitaja, Rakennuslaji::Mehiläistarha}, {Ammatti::Varastotyöntekijä, Rakennuslaji::Pakkaamo},
};

// The highest level among the kind's plants; none for a kind that needs no building.
std::optional<Long> Taso(const Muuttujat& m, Ammatti a)
{
    // Starting empty makes an unlisted kind return nothing; `value_or(0)` makes a listed kind with
    // nothing built return 0 rather than nothing.
    std::optional<Long> taso;
    for (const Työpaikka& p : Työpaikat)
        if (p.ammatti == a)
            taso = std::max<Long>(taso.value_or(0), m.RakennusKoko[LaitosKohta(p.rakennus)]);
    return taso;
}

std::string Luku(long long x)
{
    return std::to_string(x);
}

} // namespace

// A dairy at level 3 allows 3 × 3 + 1 = 10 workers; other kinds allow twice their level, so a
// level-3 bakery allows 6. For the gardener, the level is the larger of greenhouse and berry
// garden.
std::optional<Long> Palkkauskatto(const Muuttujat& m, Ammatti a)
{
    const std::optional<Long> taso = Taso(m, a);
    if (!taso)
        return std::nullopt;
    // A dairy takes more hands the bigger it grows.
    return a == Ammatti::Meijerityöntekijä ? *taso * *taso + 1 : 2 * *taso;
}

Palkkausesto PalkkausEste(const Muuttujat& m, Ammatti a)
{
    const std::optional<Long> taso = Taso(m, a);
    if (!taso)
        return Palkkausesto::Ei;
    // Level 0 is refused before the cap is consulted, even though a dairy's formula would give 1
    // at level 0.
    if (*taso == 0)
        return Palkkausesto::EiRakennusta;
    // Full once the workers reach the cap, so a level-3 bakery refuses the seventh hire.
    return m.Työläiset[a] >= *Palkkauskatto(m, a) ? Palkkausesto::Täynnä : Palkkausesto::Ei;
}

std::optional<Työpaneeli> ValitseTyö(Peli& peli, std::string_view nimi)
{
    Muuttujat& m = peli.m;
    peli.ui.Ääni("siirto");
    // A machine name or another unknown name yields no panel and changes nothing.
    const std::optional<Ammatti> a = AmmattiNimellä(nimi);
    if (!a)
        return std::nullopt;
    const Työ& työ = Työt[*a];
    const Integer perus = NäytettäväPerusPalkka(m, *a);
    // The tanner's wage is reset to its base each time the tanner is chosen, before the panel
    // reads it.
    if (*a == Ammatti::Nahkuri)
        m.Palkka[*a] = perus;

    Työpaneeli p;
    p.ammatti = *a;
    p.kuva = työ.kuva;
    p.palkka = Luku(perus);
    p.info = työ.kuvaus;
    p.työmies = Luku(m.Työläiset[*a]);
    p.palk = Luku(m.Palkka[*a]);
    // The dog's slider stands at 0 whatever its wage; the others show their wage's distance
    // from the base, as far as the slider reaches.
    p.mittari = *a == Ammatti::Vahtikoira ? 0 : std::clamp(m.Palkka[*a] - perus, -1000, 1000);
    // The slider is off for kinds without one, and for a kind whose raise was agreed in the wage
    // talks.
    p.mittariKäytössä = työ.mittari && !m.PalkkaSovittu[*a];
    p.ylityöNapit = työ.ylityö;
    p.yliTyö = !työ.ylityö ? "Ei voida määrittää" : m.YlityöPäällä[*a] ? "Kyllä" : "Ei";
    return p;
}

bool Palkkaa(Peli& peli, std::string_view nimi)
{
    Muuttujat& m = peli.m;
    peli.ui.Ääni("siirto");
    const std::optional<Ammatti> a = AmmattiNimellä(nimi);
    // An unknown name returns true with no change, so the window still refreshes.
    if (!a)
        return true;
    // The building check comes first, so the limit message below appears only for kinds without a
    // cap or with room left.
    switch (PalkkausEste(m, *a)) {
    case Palkkausesto::EiRakennusta:
        peli.ui.Viesti(EiRakennustaTeksti, 0);
        return false;
    case Palkkausesto::Täynnä:
        peli.ui.Viesti(TäynnäTeksti, 0);
        return false;
    case Palkkausesto::Ei:
        break;
    }
    if (m.Työläiset[*a] >= TyöläisiäEnintään) {
        peli.ui.Viesti(std::string(AmmattiNimi[*a]) + ": sinulla voi olla enintään " + Luku(TyöläisiäEnintään) +
                           " työntekijää.",
                       0);
        return false;
    }
    m.Työläiset[*a] = LongArvo(static_cast<double>(m.Työläiset[*a]) + 1);
    return true;
}

bool Erota(Peli& peli, std::string_view nimi, Long näytetty)
{
    Muuttujat& m = peli.m;
    peli.ui.Ääni("siirto");
    // `näytetty` is the count the panel shows; it is checked before the name, and a count below 1
    // returns false with nothing changed.
    if (näytetty < 1)
        return false;
    const std::optional<Ammatti> a = AmmattiNimellä(nimi);
    // An unknown kind, or one with no workers, returns true without changing anything.
    if (!a || m.Työläiset[*a] <= 0)
        return true;
    m.Työläiset[*a] -= 1;

    // The draw is taken on every dismissal, even without money; a lawsuit needs both `Raha` > 0
    // and a draw of 1.
    const int r = Arvo1(peli.rnd, 3);
    if (m.Raha > 0 && r == 1) {
        // Set so that the event window opened below returns to the labour window.
        m.IkkunaPaluu = PaluuTyövoimaan;
        // In single precision, as the cash itself is kept.
        const Single korvaus =
            std::floor(m.Raha / 5.0f * static_cast<Single>(peli.rnd.Rnd()) + 3000.0f) + 500.0f;
        // With `Raha` 10000 and `Rnd()` giving 0.5: floor(1000 + 3000) + 500 = 4500 is taken from
        // the cash.
        MuutaRahaa(m, -static_cast<double>(korvaus));
        peli.ui.Tapahtuma(TuomariKuva,
                          std::string(nimi) +
                              " ei ollut tyytyväinen erottamiseen ja haastoi sinut oikeuteen. Jouduit korvaamaan :" +
                              Teksti(korvaus),
                          false);
        peli.ui.Ääni("Koputus");
    }
    return true;
}

std::string AsetaYlityö(Peli& peli, std::string_view nimi, bool päällä)
{
    peli.ui.Ääni("siirto");
    // An unknown name changes nothing, but the text is still returned for the panel.
    if (const std::optional<Ammatti> a = AmmattiNimellä(nimi))
        peli.m.YlityöPäällä[*a] = päällä;
    return päällä ? "Kyllä" : "Ei";
}

std::string MittariMuuttui(Peli& peli, std::string_view nimi, std::string_view palkka, int arvo)
{
    Muuttujat& m = peli.m;
    // Empty text gives a base of 0; otherwise `Int` keeps the integer part of `LueLuku`, so "5000"
    // with a slider at −300 gives 4700.
    const double perus = palkka.empty() ? 0 : Int(LueLuku(palkka));
    const double palk = perus + arvo;
    // Kinds without a slider keep their wage, yet the bill is still recomputed and the text
    // returned.
    if (const std::optional<Ammatti> a = AmmattiNimellä(nimi); a && Työt[*a].mittari)
        m.Palkka[*a] = IntegerArvo(palk);
    // Recomputed here so that `PalkatYhteensä` follows the new wage at once.
    LaskePalkkasumma(peli);
    return Teksti(palk);
}

} // namespace torpi
