/*
 * Holds a fixed table of seven codes, each with an optional refusal check over `Muuttujat` and an
 * effect on `Peli`. `EtsiKoodi` finds the first entry whose text matches exactly. `KokeileKoodia`
 * then runs that entry's check, and its effect only when the check gives no refusal. The effects
 * write straight into the game record. One of them doubles the adult animals within
 * `EläimiäEnintään` and enlarges the barn when it would no longer hold them.
 */
#include "game/Koodit.h"

#include <algorithm>
#include <array>
#include <string>

#include "business/SopimusTarjoukset.h"
#include "core/Luvut.h"
#include "gamestate/Ilmoitus.h"
#include "gamestate/Maararajat.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "livestock/Elainlajit.h"

namespace torpi {

namespace {

// Each adult count doubled, in the order of the species, until the largest herd is reached:
// no count grows past it.
void TuplaaAikuiset(Peli& peli)
{
    Muuttujat& m = peli.m;
    // The room left under the overall limit, used up species by species.
    long long tilaa = EläimiäEnintään - EläimiäYhteensä(m);
    for (auto& laji : m.EläinMäärät)
        for (Eläinluokka luokka : {Eläinluokka::Naaras, Eläinluokka::Uros}) {
            // Each increase is capped by the room left. For example, with room 5, 4 females get +4
            // and room drops to 1; 3 males then get +1, and every later count gets 0.
            const long long lisä = std::clamp<long long>(laji[luokka], 0, std::max(tilaa, 0LL));
            laji[luokka] = LongArvo(static_cast<double>(laji[luokka]) + static_cast<double>(lisä));
            tilaa -= lisä;
        }
    const long long uusi = AikuisiaYhteensä(m);
    // The barn is raised to the adult total if it is smaller, so 8 adults in a barn of 7 make the
    // barn 8.
    if (static_cast<double>(uusi) > m.NavetanKoko)
        m.NavetanKoko = SingleArvo(static_cast<double>(uusi));
}

// The refusal `kielto` unless `sallittu` holds.
constexpr const char* Ellei(bool sallittu, const char* kielto)
{
    // nullptr means the code is allowed.
    return sallittu ? nullptr : kielto;
}

const std::array<Koodi, 7> kKoodit{{
    {"kelvosupti",
     [](const Muuttujat& m) { return Ellei(m.Raha < 20000, "Sinulla on rahaa jo yli 20.000, et voi huijaa!"); },
     [](Peli& peli) {
         // Money is doubled, a debt is not: it would only deepen, past what a save can hold.
         MuutaRahaa(peli.m, std::max(static_cast<double>(peli.m.Raha), 0.0));
         // The readout is redrawn from the new balance.
         peli.pää.Rahaz = Teksti(peli.m.Raha);
     }},
    {"polkusivenox",
     [](const Muuttujat& m) { return Ellei(m.NavetanKoko < 50, "Sinulla on navettaa jo 50, et voi huijaa enempää!"); },
     [](Peli& peli) { peli.m.NavetanKoko = SingleArvo(peli.m.NavetanKoko + 10.0); }},
    {"quntobelka",
     [](const Muuttujat& m) {
         // The check is strictly below 1000, so a silo of 999 still doubles, to 1998.
         return Ellei(m.SiilonKoko < 1000, "Sinulla on Siiloa jo yli 1000, et voi huijaa enempää!");
     },
     [](Peli& peli) { peli.m.SiilonKoko = SingleArvo(2.0 * peli.m.SiilonKoko); }},
    {"hentoplusiki",
     [](const Muuttujat& m) {
         // As with the silo, a store of 999 doubles to 1998.
         return Ellei(m.VarastonKoko < 1000, "Sinulla on varastoa jo yli 1000, et voi huijaa enempää!");
     },
     [](Peli& peli) { peli.m.VarastonKoko = SingleArvo(2.0 * peli.m.VarastonKoko); }},
    // At the largest herd no adult could be doubled: the code would give nothing.
    {"jurppoköllyt",
     [](const Muuttujat& m) {
         // The comparison is done as Single: 499 adults pass and 500 are refused.
         if (!(static_cast<Single>(AikuisiaYhteensä(m)) < 500))
             return "Sinulla on eläimiä jo yli 500, et voi huijaa enempää!";
         // This second refusal applies at the overall limit, where `TuplaaAikuiset` would add
         // nothing.
         return Ellei(EläimiäYhteensä(m) < EläimiäEnintään,
                      "Sinulla on eläimiä jo niin paljon kuin tilalla voi olla, et voi huijaa enempää!");
     },
     TuplaaAikuiset},
    {"wendeltrukko", nullptr,
     [](Peli& peli) {
         // Six rounds of contract offers; this entry has no limit check.
         for (int i = 0; i < 6; ++i)
             SopimusTarjoukset(peli);
     }},
    {"kolvenraudusbet",
     [](const Muuttujat& m) { return Ellei(m.Tähdet < 5, "Sinulla on jo täydet tähtipisteet!"); },
     [](Peli& peli) { peli.m.Tähdet = ByteArvo(peli.m.Tähdet + 1); }},
}};

} // namespace

std::span<const Koodi> Koodit()
{
    // A view of the static table, valid for the whole program run.
    return kKoodit;
}

const Koodi* EtsiKoodi(std::string_view teksti)
{
    // A linear search in table order; the first exact, case-sensitive match wins.
    for (const Koodi& k : kKoodit)
        if (k.koodi == teksti)
            return &k;
    return nullptr;
}

KoodinTulos KokeileKoodia(Peli& peli, std::string_view teksti)
{
    const Koodi* koodi = EtsiKoodi(teksti);
    if (!koodi)
        return KoodinTulos::EiKoodia;
    // An entry with no check function is always applied.
    if (const char* kielto = koodi->kielto ? koodi->kielto(peli.m) : nullptr) {
        // A refusal shows the message and the sound and leaves the record unchanged.
        Ilmoita(peli, kielto);
        peli.ui.Ääni("Virhe.wav");
        return KoodinTulos::Kielletty;
    }
    koodi->vaikutus(peli);
    return KoodinTulos::Hyväksytty;
}

} // namespace torpi
