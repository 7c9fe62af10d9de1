/*
 * Turns a phone offer into a contract and manages the slots afterwards. A click on a listed offer
 * draws its terms with LaskeEhdot and keeps them in the shared call state. Hyväksy then copies
 * them into the first free slot, or Hylkää drops the offer. While that call is open, clicks on
 * other offers are refused. The panel gets formatted slot rows and a payment total. Cancelling
 * takes two steps: ValitsePeruttava records the slot, and PeruSopimus asks, fines and frees it.
 */
#include "business/Sopimuspuhelut.h"

#include <algorithm>
#include <cmath>

#include "business/Sopimustuotteet.h"
#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"

namespace torpi {

namespace {

constexpr const char* Etuliitteet[] = {"Paikallinen", "Lähialueen", "Eräs Kunnan", "Eräs Kylän", "Naapurikylän",
                                       "Eräs Pitäjän"};
constexpr const char* Jälkiliitteet[] = {"yhtiö", "firma", "tukku", "välittäjä", "kauppa"};

constexpr const char* OhjeTarjouksia =
    "Sopimus listalla on sinulle jätetyt soittopyynnöt. Valitsemalla haluttu sopimus soitat sopimuksen tarjoajalle. "
    "Tarjouksen kuultua sinun on päätettävä välittömästi hyväksytkö sopimuksen, vai hylkäätkö tehdyn tarjouksen.";
constexpr const char* OhjeEiTarjouksia =
    "Sinulla ei ole tällä hetkellä tullut yhtään sopimustarjousta. Sopimustarjouksia saattaa ilmestyä sinulle, kun "
    "kykenet tuottamaan yhtiöiden haluamia tuotteita.";
constexpr const char* KolmeSopimusta =
    "Sinulla on jo 3 sopimusta. Peru yksi sopimuksista, tai odota viimeisen sopimuksen loppumista.";

void Vapauta(Sopimus& s)
{
    // Resets the slot to a default Sopimus, the same reset the month's deliveries use when a
    // contract ends.
    s = Sopimus{};
}

} // namespace

Sopimusehdot LaskeEhdot(Peli& peli, const std::string& nimi)
{
    const Muuttujat& m = peli.m;
    Satunnainen& rnd = peli.rnd;
    const int k = SopimustuoteKohta(nimi);
    // Fur skips both random factors below, uses a smaller fine formula and sizes its amount by the
    // foxes instead of by the capacity.
    const bool turkki = nimi == "Turkki";

    // Money is reckoned wide, so a large holding's terms come out exact or not at all.
    double hinta = 0;
    Single kyky = 0;
    Single varasto = 0;
    // An unlisted name keeps price, capacity and stock at zero, and the floors below then raise
    // price and capacity to 1.
    if (k >= 0) {
        const Tuote t = Sopimustuotteet[static_cast<std::size_t>(k)].tuote;
        hinta = IntegerArvo(static_cast<double>(m.TuoteKurssi[t]) + m.Perushinta[t]);
        kyky = Tuotantokyky(m, k);
        varasto = m.TuoteVarasto[t];
    }
    if (!turkki) {
        // The draws here and below come in the order stated for LaskeEhdot; moving one changes
        // every term that a given random stream produces.
        kyky = SingleArvo(static_cast<double>(kyky) * (Arvo(rnd, 13) + 5) * 0.1);
        hinta = PyöristäTasan((Arvo(rnd, 12) + 5) * 0.1 * hinta);
    }
    if (hinta < 1)
        hinta = 1;
    if (kyky < 1)
        kyky = 1;
    // Capacity is raised to at least 1 and then capped at the store size, so a non-fur amount
    // stays near thirty store-fulls at most.
    if (kyky > m.VarastonKoko)
        kyky = m.VarastonKoko;

    Sopimusehdot e;
    // Example without fur: capacity 10 and price 5 give 10 × 2 × 10 × 30 = 6000, and the division
    // by 3 below makes a fine of 2000.
    const double sakko = turkki ? PyöristäTasan(static_cast<double>(kyky) * hinta * 5)
                                : PyöristäTasan(static_cast<double>(kyky) * 2 * (hinta * 2) * 30);
    e.sakko = SopimusRaha(std::trunc(sakko / 3));
    e.kesto = Arvo(rnd, 12) + 6;
    const char* etu = Etuliitteet[Arvo(rnd, 6)];
    const std::string jälki = Jälkiliitteet[Arvo(rnd, 5)];

    if (!turkki) {
        // The amount is thirty times the capacity plus a floored random share of a tenth of it:
        // capacity 10 gives 300 plus that share.
        e.määrä = SingleArvo(Int(static_cast<double>(kyky) * 0.1 * rnd.Rnd()) + static_cast<double>(kyky) * 30);
    } else {
        // A male fox counts half. The amount is a floored random part of that count plus one, and
        // never below 1.
        const double kettuja = 0.5 * m.EläinMäärät[Eläinlaji::Kettu][Eläinluokka::Uros] +
                               static_cast<double>(m.EläinMäärät[Eläinlaji::Kettu][Eläinluokka::Naaras]);
        e.määrä = SingleArvo(std::max(1.0, Int(rnd.Rnd() * kettuja) + 1));
    }
    // Payment is amount times price plus a floored random share of a tenth of the price: an amount
    // of 300 at price 5 gives 1500 plus that share.
    e.tulot = SopimusRaha(Int(hinta * 0.1 * rnd.Rnd()) + static_cast<double>(e.määrä) * hinta);
    // The quoted bonus uses the same 70% floor that the delivery pays when the contract ends.
    const Long bonus = LongArvo(Int(e.sakko * 0.7));

    e.teksti = std::string(etu) + " " + jälki + " on valmis tekemään kanssasi " + nimi + "-sopimuksen. Kyseinen " +
               jälki + " haluaa, että tuotat kuukaudessa " + Teksti(e.määrä) + " kyseistä tuotetta. " + jälki +
               " on valmis maksamaan sinulle " + Teksti(e.tulot) +
               "/kk kyseisestä tuotannosta. Jos et pysty tuottamaan määräajassa sovittua määrää tuotteita, tai purat "
               "sopimuksen joudut maksamaan sopimus sakkoa " +
               Teksti(e.sakko) + ". Jos taas pystyt tuottamaan koko " + Teksti(e.kesto) +
               " kuukauden ajan tuotetta maksaa " + jälki + " sinulle " + Teksti(bonus) +
               " bonusta .Sopimuksen kesto on " + Teksti(e.kesto) + " kk.\r\n\r\nSinulla on varastossa tuotetta " +
               Teksti(varasto) + " kpl.";
    // Days are counted against a 30-day month. The shortfall note appears only with more than one
    // day left and too little in stock.
    const int päiviä = 30 - m.Päivä;
    if (päiviä > 1 && varasto < e.määrä)
        e.teksti += "Sinulla on " + Teksti(päiviä) + " päivää aikaa saada " + Teksti(static_cast<Single>(e.määrä - varasto)) +
                    " tuotetta, ennen sopimuksen alkamista.";
    return e;
}

std::optional<int> SoitaTarjoukseen(Peli& peli, int indeksi)
{
    tila::Sopimukset& s = peli.ik.Sopimukset;
    peli.ui.Ääni("siirto");
    // During a call, clicking the same offer does nothing. Any other offer is refused through
    // PuheluKesken, whose return value reselects the offer in contact.
    if (s.Yhteydessä) {
        if (indeksi == s.TarjousIndeksi)
            return std::nullopt;
        return PuheluKesken(peli, PuheluKeskenOhje);
    }
    if (indeksi < 0 || indeksi >= static_cast<int>(s.Sopimuksia.size()))
        return std::nullopt;
    // The terms are drawn once per call and held in the shared state, so accepting stores exactly
    // what the text showed.
    const Sopimusehdot e = LaskeEhdot(peli, s.Sopimuksia[static_cast<std::size_t>(indeksi)]);
    s.infoa = e.teksti;
    s.TarjousMäärä = e.määrä;
    s.TarjousTulot = e.tulot;
    s.TarjousSakko = e.sakko;
    s.TarjousKesto = e.kesto;
    s.TarjousIndeksi = IntegerArvo(indeksi);
    s.Yhteydessä = true;
    return std::nullopt;
}

std::optional<int> PuheluKesken(Peli& peli, const char* teksti)
{
    const tila::Sopimukset& s = peli.ik.Sopimukset;
    peli.ui.Ääni("virhe");
    peli.ui.Viesti(teksti, 0);
    // The index is returned only while it still points inside the list, since expiring offers can
    // shorten the list.
    if (s.TarjousIndeksi < static_cast<int>(s.Sopimuksia.size()))
        return s.TarjousIndeksi;
    return std::nullopt;
}

bool HyväksySopimus(Peli& peli, int valittu)
{
    Muuttujat& m = peli.m;
    tila::Sopimukset& s = peli.ik.Sopimukset;
    peli.ui.Ääni("klik");
    // The terms in hand are those of the offer in contact, and of no other row.
    if (!s.Yhteydessä || valittu != s.TarjousIndeksi || valittu < 0 ||
        valittu >= static_cast<int>(s.Sopimuksia.size()))
        return false;
    Sopimus* vapaa = nullptr;
    for (Sopimus& paikka : m.SopimusPaikka)
        if (paikka.SopimusTuote.empty()) {
            vapaa = &paikka;
            break;
        }
    // With every slot taken the call stays open, so the player can still reject the offer, or
    // cancel a contract and accept again.
    if (!vapaa) {
        peli.ui.Ääni("virhe");
        peli.ui.Viesti(KolmeSopimusta, 0);
        return false;
    }
    // Stored first: an amount past its field fails before the slot holds half a contract.
    const Long määrä = LongArvo(s.TarjousMäärä);
    const auto kohta = s.Sopimuksia.begin() + valittu;
    // The name is read through the iterator before the erase below removes that row.
    vapaa->SopimusTuote = *kohta;
    vapaa->SopimusMäärä = määrä;
    vapaa->SopimusTulot = s.TarjousTulot;
    vapaa->SopimusSakko = s.TarjousSakko;
    vapaa->SopimusJäljellä = s.TarjousKesto;
    peli.ui.Viesti("Teit juuri " + *kohta + " sopimuksen.", 0);
    s.Sopimuksia.erase(kohta);
    s.infoa.clear();
    s.Yhteydessä = false;
    return true;
}

void HylkääSopimus(Peli& peli, int valittu)
{
    tila::Sopimukset& s = peli.ik.Sopimukset;
    peli.ui.Ääni("klik");
    // The call ends whatever is selected. The row removed is the selected one, checked only
    // against the list's bounds, even when no call is open.
    s.Yhteydessä = false;
    s.infoa.clear();
    if (valittu >= 0 && valittu < static_cast<int>(s.Sopimuksia.size()))
        s.Sopimuksia.erase(s.Sopimuksia.begin() + valittu);
}

void TarjousOhje(Peli& peli)
{
    tila::Sopimukset& s = peli.ik.Sopimukset;
    s.infoa = s.Sopimuksia.empty() ? OhjeEiTarjouksia : OhjeTarjouksia;
}

Sopimusrivi SopimusRivi(const Sopimus& s)
{
    Sopimusrivi r;
    r.tuote = s.SopimusTuote;
    // A zero payment or amount shows as the bare number, without the per-month suffix.
    r.hinta = Teksti(s.SopimusTulot) + (s.SopimusTulot > 0 ? " /KK" : "");
    r.kesto = "0";
    // Remaining months read as follows: 0 or less shows "0", 1 to 11 shows "n kk", 12 shows "1 v "
    // and 15 shows "1 v 3 kk".
    const Long j = s.SopimusJäljellä;
    if (j >= 1 && j <= 11)
        r.kesto = Teksti(j) + " kk";
    else if (j >= 12)
        r.kesto = "1 v " + (j - 12 > 0 ? Teksti(j - 12) + " kk" : std::string());
    r.määrä = Teksti(s.SopimusMäärä) + (s.SopimusMäärä > 0 ? " /KK" : "");
    r.sakko = Teksti(s.SopimusSakko);
    // The bonus is shown as the fine times 0.7 without the floor that the payout applies.
    r.bonus = Teksti(s.SopimusSakko * 0.7);
    return r;
}

std::string Yhteistulot(const Muuttujat& m)
{
    double summa = 0;
    // Every slot is summed; a free slot adds whatever payment its reset leaves.
    for (const Sopimus& s : m.SopimusPaikka)
        summa += s.SopimusTulot;
    return Teksti(summa);
}

void ValitsePeruttava(Peli& peli, int paikka)
{
    tila::Sopimukset& s = peli.ik.Sopimukset;
    peli.ui.Ääni("siirto");
    // The slot index is not checked here. An empty slot gives an empty choice, which PeruSopimus
    // treats as nothing chosen.
    s.Peruttava = peli.m.SopimusPaikka[paikka].SopimusTuote;
    s.PeruttavaPaikka = static_cast<Byte>(paikka);
}

bool PeruSopimus(Peli& peli)
{
    Muuttujat& m = peli.m;
    tila::Sopimukset& s = peli.ik.Sopimukset;
    peli.ui.Ääni("klik");
    if (s.Peruttava.empty())
        return false;
    peli.ui.Ääni("virhe");
    Sopimus& paikka = m.SopimusPaikka[s.PeruttavaPaikka];
    const Long sakko = paikka.SopimusSakko;
    const std::string kysymys = "Olet perumassa " + s.Peruttava +
                                "-sopimusta. Tämä tarkoittaa sitä, että sinun on maksettava rikkomissakkoa " +
                                Teksti(sakko) + ". Oletko varma sopimuksen perumisesta ?";
    // Any answer but "Kyllä" leaves the choice in place, so the button can ask again.
    if (peli.ui.Viesti(kysymys, 1) != "Kyllä")
        return false;
    s.Peruttava.clear();
    // The fine comes out of money only; unlike a failed delivery, it is not entered in the month's
    // contract total.
    MuutaRahaa(m, -static_cast<double>(sakko));
    Vapauta(paikka);
    m.EpäonnistuneetSopimukset = SopimusLisää(m.EpäonnistuneetSopimukset);
    return true;
}

} // namespace torpi
