// Neighbours' lawsuits and the tax authority's claim.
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

// A claim of the neighbours: Int or Round of (Rnd × a tenth of the cash + vakio), plus lisä.
struct Oikeusjuttu {
    // State that must hold for the lawsuit to come; otherwise the day brings nothing.
    bool (*ehto)(const Muuttujat&);
    // Whether the amount is rounded with `PyöristäTasan` rather than cut with `Int`.
    bool pyöristä;
    int vakio;
    int lisä;
    std::string_view otsikko;
    std::string_view teksti;
    // Change to the charisma, kept within `välit::Karisma`.
    int karisma;
};

// The tax claim, the one case priced on the cash itself.
constexpr int Vero = 28;

// Indexed by the event number, 24 to 28.
const Taulu<Oikeusjuttu, 24, 28> Oikeusjutut{{{
    {[](const Muuttujat& m) { return m.Työläiset[Ammatti::Vahtikoira] >= 1; }, false, 1000, 100,
     "Koirasi oli syönyt naapurisi kanoja. Naapuri haastoi oikeuteen",
     "Koirasi oli syönyt naapurisi kanoja. Naapuri haastoi sinut oikeuteen. Jouduit korvaamaan : ", -1},
    {[](const Muuttujat& m) {
         return m.EläinMäärät[Eläinlaji::Kettu][Eläinluokka::Naaras] > 2 && m.Työläiset[Ammatti::Nahkuri] <= 0;
     },
     false, 1000, 100, "Kettujasi oli päässyt vapaaksi!",
     "Kettujasi oli päässyt vapaaksi, koska sinulla ei ole nahkuria vahtimassa kettujasi. Ketut tuhosivat "
     "naapurisi omaisuutta. Jouduit korvaamaan : ",
     -1},
    {[](const Muuttujat& m) { return m.MetsäHa > 0 && m.Työläiset[Ammatti::Metsuri] >= 1; }, true, 2000, 500,
     "Metsurisi teki virhearvion hakkuussa.",
     "Metsurisi oli hakannut väärältä palstalta puita, jouduit korvaamaan oikeudessa :", -1},
    {[](const Muuttujat& m) {
         return m.TuoteVarasto[Tuote::Lannoite] > 0 && m.EläinMäärät[Eläinlaji::Sika][Eläinluokka::Naaras] >= 1 &&
                m.Hygienia < 60;
     },
     false, 2000, 500, "Sikalasi saastuttaa. Jouduit oikeuteen",
     "Sikalasi ja lantavarastosi haisevat ympäri kylää. Jouduit oikeudessa korvaamaan henkisistä kärsimyksistä :",
     -2},
    {[](const Muuttujat& m) { return m.Raha > 100000; }, false, 0, 0, "Verokarhun kosto",
     "Olit ilmoittanut tulosi väärin verotuksessa. Jouduit maksamaan mätkyjä :", 0},
}}};

} // namespace

void Oikeusjuttu(Sattuma& s)
{
    Peli& peli = s.peli;
    Muuttujat& m = peli.m;
    const auto& juttu = Oikeusjutut[s.numero];
    if (!juttu.ehto(m))
        return;
    peli.ui.ListaLisää(std::string(juttu.otsikko));

    // Case 25 loses Int(Rnd × foxes) + 1 female foxes: with 3 foxes that is 1 to 3, never more
    // than the herd.
    if (s.numero == 25) {
        Long& ketut = Naaraat(m, Eläinlaji::Kettu);
        ketut = LongArvo(ketut - Int(Rnd(peli) * ketut) - 1);
    }
    double vaade = 0;
    if (s.numero == Vero) {
        // A tenth of the cash plus up to 1000, rounded, plus 1; the case only comes with cash over
        // 100000.
        vaade = PyöristäTasan(m.Raha / 10.0 + Rnd(peli) * 1000) + 1;
    } else {
        // For example with 20000 in cash the share is 2000, so the dog's claim is Int(Rnd × 2000 +
        // 1000) + 100, from 1100 to 3099.
        const double osuus = PyöristäTasan(Kassapohja(m) / 10);
        const double x = Rnd(peli) * osuus + juttu.vakio;
        vaade = (juttu.pyöristä ? PyöristäTasan(x) : Int(x)) + juttu.lisä;
    }
    const Single maksu = SingleArvo(vaade);
    MuutaRahaa(m, -static_cast<double>(maksu));
    MuutaRajoissa(m.Karisma, juttu.karisma, välit::Karisma);
    NäytäSattuma(peli, "tuomari.jpg", std::string(juttu.teksti) + Määräteksti(maksu));
    peli.ui.Ääni("Koputus");
}

} // namespace torpi
