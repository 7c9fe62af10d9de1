// Animal diseases of a dirty holding, and the health authorities' praise of a clean one.
#include <string>
#include <string_view>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "events/Sattuma.h"
#include "events/Tapaukset.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"

namespace torpi {

namespace {

// A disease kills some adult females of its species; the compensation is
// Int(Rnd × kerroin) × dead + vakio.
struct Tautilaji {
    Eläinlaji laji;
    // The bound of the single draw that is multiplied by the number of dead.
    int kerroin;
    // Added once to the compensation, however many die.
    int vakio;
    std::string_view otsikko;
    std::string_view lause;
    // The change to Karisma, kept within välit::Karisma; the foxes' disease leaves it unchanged.
    int karisma;
};
// Rows for the event numbers 38 to 42, read by s.numero: poultry, sheep, pigs, foxes and cattle.
constexpr Taulu<Tautilaji, 38, 42> Taudit{{{
    {Eläinlaji::Siipikarja, 1000, 100, "Tilallasi on esiintynyt kanoilla tautia! Kanoja menehtyi tautiin.",
     "Kanoillasi havaittiin siipikarjalla esiintynyttä vaikeasti lausuttavaa tautia ja osa niistä jouduttiin "
     "lopettamaan.",
     -1},
    {Eläinlaji::Lammas, 4000, 500, "Tilallasi on esiintynyt lampailla tautia! Lampaita menehtyi tautiin.",
     "Lampaillasi epäiltiin olevan hermostosairaus ja osa niistä päätyi laboratorioon tutkimuksiin.", -1},
    {Eläinlaji::Sika, 4000, 500, "Tilallasi on esiintynyt sioilla tautia! Sikoja menehtyi tautiin.",
     "Sikalassasi esiintyi sorkkatautia ja osa eläimistä jouduttiin lopettamaan.", -1},
    {Eläinlaji::Kettu, 4000, 500, "Tilallasi on esiintynyt ketuilla tautia! Kettuja menehtyi tautiin.",
     "Kettujasi kuoli botuliini myrkytykseen!", 0},
    {Eläinlaji::Nauta, 6000, 1000, "Tilallasi on esiintynyt Lehmillä tautia! Lehmiä menehtyi tautiin.",
     "Lehmilläsi epäiltiin olevan BSE tartunta ja osa niistä päätyi teurastamolle.", -1},
}}};

} // namespace

void Tauti(Sattuma& s)
{
    Peli& peli = s.peli;
    Muuttujat& m = peli.m;
    if (!(m.Hygienia < 50))
        return;
    // The outbreak goes on only when Int(Jako(Hygienia, 10) × Rnd) is 0, so the lower the hygiene,
    // the smaller the factor and the likelier the disease.
    if (Int(static_cast<double>(Jako(m.Hygienia, 10)) * Rnd(peli)) + 1 >= 2)
        return;
    const Tautilaji& tauti = Taudit[s.numero];
    // A reference into the record, so subtracting the dead below changes the herd itself.
    Long& naaraat = Naaraat(m, tauti.laji);
    // Needs at least two adult females.
    if (!(naaraat > 1))
        return;

    // Wide: a flock of 100 000 hens loses more than a 16-bit count holds.
    const Long kuolleet = LongArvo(Int(Rnd(peli) * (naaraat / 3)) + 1);
    // One draw serves all the dead: sheep with 6 dead and a draw of 2000 are paid 2000 × 6 + 500 =
    // 12500, but only under the animal policy.
    const double korvaus = static_cast<double>(Arvo(peli.rnd, tauti.kerroin)) * kuolleet + tauti.vakio;
    std::string korvausteksti;
    if (Vakuutettu(peli.ik.Pankki.VakuutusEläin)) {
        MuutaRahaa(m, korvaus);
        korvausteksti = "Vakuutuksesi korvasi " + Teksti(korvaus);
    }
    peli.ui.ListaLisää(std::string(tauti.otsikko));
    // The herd shrinks whether or not the policy paid.
    naaraat -= kuolleet;
    MuutaRajoissa(m.Karisma, tauti.karisma, välit::Karisma);
    const bool ensimmäinen = Arvo(peli.rnd, 2) == 1;
    NäytäSattuma(peli, ensimmäinen ? "Tauti.jpg" : "Tauti2.jpg", std::string(tauti.lause) + korvausteksti);
    peli.ui.Ääni("Kärpänen");
}

void Hygieniakäynti(Sattuma& s)
{
    Peli& peli = s.peli;
    Muuttujat& m = peli.m;
    // The praise comes only to a holding with under 50000 money, at least one cleaner and hygiene
    // over 90.
    if (!(m.Raha < 50000 && m.Työläiset[Ammatti::Siivooja] >= 1 && m.Hygienia > 90))
        return;
    peli.ui.ListaLisää("Tilan hygienia huippuluokkaa");
    // The subsidy is 500 plus a draw, paid without any policy, together with one point of
    // charisma.
    const int tuki = Arvo(peli.rnd, 4000) + 500;
    MuutaRahaa(m, tuki);
    MuutaRajoissa(m.Karisma, 1, välit::Karisma);
    NäytäSattuma(peli, "lakimies.jpg",
                 "Terveysviranomaiset kävivät tilallasi ja kehuivat tilasi hygienian taivaisiin! Sait lisätukea :" +
                     std::to_string(tuki));
}

} // namespace torpi
