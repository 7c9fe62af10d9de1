/*
 * Runs each occupied contract slot through one month. The slot's product is looked up in the
 * contract table, and its stock must cover the monthly amount; if it does, the stock is reduced
 * and the payment is booked. An unknown or short product fails the contract with its fine. A
 * contract whose remaining count has reached zero delivers once more and then ends with a bonus.
 * Both endings show a lawyer event with one of five drawn texts, count the result in the career
 * totals and reset the slot.
 */
#include "business/SopimusToimitukset.h"

#include <string>

#include "business/Sopimustuotteet.h"
#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"

namespace torpi {

namespace {

constexpr const char* Lakimies = "\\Kuvat\\sattumat\\lakimies.jpg";

// Picks the failure text by n; any value outside 1 to 4 gives the last text.
std::string Epäonnistui(int n, const std::string& nimi, const std::string& f)
{
    switch (n) {
    case 1: return "Sopimuksesi peruuntui, koska tuotteesi " + nimi + " ei riittänyt rajaan asti. Sopimussakko on " + f;
    case 2: return "Epäonnistuit " + nimi + "-sopimuksen noudattamisessa. Jouduit maksamaan rikkomissakkoa " + f;
    case 3: return "Tuotantosi ei riittänyt " + nimi + " sopimuksen mukaiseen tuotantorajaan. Rikkomissakko on " + f;
    case 4:
        return nimi + " sopimuksesi peruttiin, koska et pystynyt pitämään sopimuksen määrärajoista kiinni. Jouduit "
                      "maksamaan sopimussakkoa " + f;
    default: return nimi + " ei riittänyt sopimuksen määrärajaan asti. Sopimuksen rikkomissakko on " + f;
    }
}

std::string Onnistui(int n, const std::string& nimi, const std::string& b)
{
    switch (n) {
    case 1: return nimi + " sopimuksesti päättyi onnistuneesti. Keräsit itsellesi " + b + " bonuksen.";
    case 2: return "Onnistuit tuottamaan sopimuksen kokonaiskeston mukaisesti tuotteita. Sait juuri " + b + " bonuksen.";
    case 3: return "Yhteistyö " + nimi + "sopimuksessa päättyi onnistuneesti. Keräsit juuri itsellesi " + b + " bonuksen.";
    case 4: return "Onneksi olkoon. Päätit sopimuksen onnistuneesti keräten itsellesi " + b + " bonuksen tilillesi.";
    default:
        return "Yhteistyökumppanimme on tyytyväinen sopimukseen ja maksoi sopimuksen päättymisestä " + b + " bonuksen.";
    }
}

// Money in and out, reckoned wide and stored in the fields' own widths.
void Tilitä(Muuttujat& m, double määrä)
{
    // Money and the month's contract total move by the same amount, so a fine lowers the total
    // just as a payment raises it; SopimusRaha rounds and clamps the total to its field.
    MuutaRahaa(m, määrä);
    m.KuunSopimusTulot = SopimusRaha(static_cast<double>(m.KuunSopimusTulot) + määrä);
}

void Epäonnistuminen(Peli& peli, Sopimus& s)
{
    Muuttujat& m = peli.m;
    // The slot stores eggs as "Muna"; the event text names them in full.
    const std::string nimi = s.SopimusTuote == "Muna" ? "Kananmuna" : s.SopimusTuote;
    const Long sakko = s.SopimusSakko;
    peli.ui.Tapahtuma(Lakimies, Epäonnistui(Arvo1(peli.rnd, 5), nimi, Teksti(sakko)), true);
    Tilitä(m, -static_cast<double>(sakko));
    m.EpäonnistuneetSopimukset = SopimusLisää(m.EpäonnistuneetSopimukset);
    s = Sopimus{};
}

void Päättyminen(Peli& peli, Sopimus& s)
{
    Muuttujat& m = peli.m;
    // The bonus is 70% of the fine, floored: a fine of 1000 pays 700, and a fine of 1001 pays 700
    // as well.
    const double bonus = Int(s.SopimusSakko * 0.7);
    peli.ui.Tapahtuma(Lakimies, Onnistui(Arvo1(peli.rnd, 5), s.SopimusTuote, Teksti(bonus)), true);
    Tilitä(m, bonus);
    m.OnnistuneetSopimukset = SopimusLisää(m.OnnistuneetSopimukset);
    s = Sopimus{};
}

} // namespace

void SopimusToimitukset(Peli& peli)
{
    Muuttujat& m = peli.m;
    for (Sopimus& s : m.SopimusPaikka) {
        if (s.SopimusTuote.empty())
            continue;
        // A name no firm deals in has no stock behind it, so its delivery fails.
        const int k = SopimustuoteKohta(s.SopimusTuote);
        // The stock is changed through this pointer, so the delivered amount comes out of the
        // product's own store.
        Single* varasto = k < 0 ? nullptr : &m.TuoteVarasto[Sopimustuotteet[static_cast<std::size_t>(k)].tuote];
        if (!varasto || static_cast<double>(*varasto) < s.SopimusMäärä) {
            Epäonnistuminen(peli, s);
            continue;
        }
        *varasto = SingleArvo(static_cast<double>(*varasto) - s.SopimusMäärä);
        Tilitä(m, s.SopimusTulot);
        // The count is the months still to come: a contract with 1 left delivers now and again
        // next month, and that second delivery ends it with the bonus.
        if (s.SopimusJäljellä > 0)
            --s.SopimusJäljellä;
        else
            Päättyminen(peli, s);
    }
}

} // namespace torpi
