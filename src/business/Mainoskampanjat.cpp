/*
 * Runs the advertising window's detail panel for the four media: choosing a medium fills the
 * captions of a `Mainosvalinta`, the length stepper moves through `Mainoskestot`, and
 * `LaskeMainoshinta` turns the per-day price and the chosen length into a total. Ordering and
 * cancelling read their figures back from those captions (`Yhteensä`, `Hinta`, `Mainosta`), not
 * from the game state. So `LaskeMainoshinta` must have run after the last change of medium or
 * length before `TilaaMainos` charges. The days bought are kept per medium in `m.MainosPäivät`.
 */
#include "business/Mainoskampanjat.h"

#include <limits>
#include <string>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "shell/Rahakyltti.h"

namespace torpi {

namespace {

constexpr const char* LukittuLoppu =
    " Sinun tulee hankkia tilallesi enemmän arvostusta, jotta saat lukituksen auki. Katso päävalikosta tähtien "
    "kohdalta mitä sinun on saavutettava seuraavaan tähteen.";

// Position of the caption `Määrä` among the four lengths; a caption matching none counts as the
// first, a week of 7 days.
int KestoKohta(const Mainosvalinta& v)
{
    for (int i = 0; i < 4; ++i)
        if (v.Määrä == Mainoskestot[static_cast<std::size_t>(i)].nimi)
            return i;
    return 0;
}

// Refusal feedback: the error sound, then a plain message (kind 0) with no answer expected.
void Torju(Peli& peli, const std::string& teksti)
{
    peli.ui.Ääni("virhe");
    peli.ui.Viesti(teksti, 0);
}

// Lowercases ASCII A–Z only; the bytes of letters such as "ä" pass unchanged.
std::string Pienellä(std::string_view s)
{
    std::string t(s);
    for (char& c : t)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return t;
}

} // namespace

// Per-day prices 8, 25, 60 and 300, and star thresholds 0 to 3; the poster, with threshold 0, has
// no lock text of its own.
const std::array<Mainosmedia, 4> Mainosmediat{{
    {"Julistemainonta", "\\kuvat\\juliste.jpg", 8, 0, "Julistemainos",
     {"Julistemainonta on halpa tapa vaikuttaa pieneen asiakaskuntaan.",
      "Mainonnassa tehdään maatilastasi, sekä tuotteistasi juliste, joita levitetään",
      "Lähialueille kaduille, liikkeisiin, tapahtumiin ja muihin paikkoihin."},
     ""},
    {"Lehtimainonta", "\\kuvat\\sanomalehti.jpg", 25, 1, "Lehtimainos",
     {"Lehtimainonta on suhteellisen edullinen markkinointiväline suhteessa asiakaskuntaan.",
      "Tuotteistasi, sekä maatilastasi tehdään artikkeli ja otetaan valokuvia.",
      "Mainostilaa ostetaan, niin paikallisista, kuin valtakunnallisista sanomalehdistä."},
     "Lehtimainonta on lukittuna."},
    {"Radiomainonta", "\\kuvat\\radio.jpg", 60, 2, "Radiomainos",
     {"Radiomainonta on hintava tapa vaikuttaa suureen kohderyhmään valtakunnallisesti",
      "Maatilastasi tehdään radioon pieni mainos, jossa mainostetaan tuotteitasi.",
      "Mainostilaa ostetaan, niin paikallisista kanavista, kuin valtakunnallisistakin."},
     "Radiomainonta on lukittuna."},
    {"Televisiomainonta", "\\kuvat\\televisio.jpg", 300, 3, "TVMainos",
     {"Televisiomainos on kallis ja tehokas markkinointiväline koko valtakunnan alueella.",
      "Maatilastasi tehdään näyttelijöiden avulla näkyvä mainos, jota näytetään ",
      "sopivaan katseluaikaan valtakunnallisista kanavista."},
     "Televisiomainonta on lukittuna."},
}};

const std::array<Mainoskesto, 4> Mainoskestot{{{"Viikko", 7}, {"Kuukausi", 30}, {"6 KK", 182}, {"1 vuosi", 365}}};

// Example: difficulty 1 and the newspaper give (1 + 1) × 25 = 50 a day; `at` throws for a `laji`
// outside 0..3.
Integer MainoksenHinta(const Muuttujat& m, int laji)
{
    return IntegerArvo((m.Vaikeustaso + 1) * Mainosmediat.at(static_cast<std::size_t>(laji)).hinta);
}

bool MainosLukittu(const Muuttujat& m, int laji)
{
    return m.TähtiJärjestelmä && m.Tähdet < Mainosmediat.at(static_cast<std::size_t>(laji)).lukittuAlle;
}

// The three info lines are joined with no separator between them; the length caption `Määrä` is
// kept from the previous choice, so the total is recomputed for it at the end.
void ValitseMainos(Peli& peli, Mainosvalinta& v, int laji)
{
    const Muuttujat& m = peli.m;
    const Mainosmedia& media = Mainosmediat.at(static_cast<std::size_t>(laji));
    peli.ui.Ääni("siirto");
    v.laji = laji;
    v.lukittu = MainosLukittu(m, laji);
    v.Info = v.lukittu ? std::string(media.lukittu) + LukittuLoppu
                       : std::string(media.info[0]) + std::string(media.info[1]) + std::string(media.info[2]);
    v.otsikko2 = media.nimi;
    v.Hinta = Teksti(MainoksenHinta(m, laji));
    v.Mainosta = Teksti(m.MainosPäivät[laji]);
    v.Command8 = m.MainosPäivät[laji] > 0 ? "Pura sopimus" : "Ei sopimusta";
    LaskeMainoshinta(peli, v);
}

void KestoPlus(Peli& peli, Mainosvalinta& v)
{
    peli.ui.Ääni("siirto");
    // Forward with wrap: from "1 vuosi" (index 3) the next is "Viikko".
    v.Määrä = Mainoskestot[static_cast<std::size_t>((KestoKohta(v) + 1) % 4)].nimi;
    LaskeMainoshinta(peli, v);
}

void KestoMiinus(Peli& peli, Mainosvalinta& v)
{
    peli.ui.Ääni("siirto");
    // Adding 3 modulo 4 steps back one with wrap: from "Viikko" (index 0) this gives index 3, "1
    // vuosi".
    v.Määrä = Mainoskestot[static_cast<std::size_t>((KestoKohta(v) + 3) % 4)].nimi;
    LaskeMainoshinta(peli, v);
}

void LaskeMainoshinta(Peli& peli, Mainosvalinta& v)
{
    const double päiviä = Mainoskestot[static_cast<std::size_t>(KestoKohta(v))].päiviä;
    // The per-day price is read back from the `Hinta` caption and rounded; example: "50" with
    // "Kuukausi" gives 30 × 50 = 1500.
    v.Yhteensä = Teksti(päiviä * PyöristäTasan(LueLuku(v.Hinta)));
    PäivitäRahakyltti(peli);
}

bool TilaaMainos(Peli& peli, Mainosvalinta& v)
{
    Muuttujat& m = peli.m;
    // No medium chosen yet: refused silently, with no sound or message.
    if (v.laji < 0)
        return false;
    const Mainosmedia& media = Mainosmediat.at(static_cast<std::size_t>(v.laji));
    if (v.lukittu) {
        Torju(peli, "Kohde on lukittuna\n\nSinulla ei ole vielä tarpeeksi arvostusta maatilallasi, jotta \nmainostaja "
                    "suostuu tekemään tilastasi mainoksen.\nHanki lisää arvostusta keräämällä tähtiä tilallesi.\n");
        return false;
    }
    // The charge is the shown total, so a stale `Yhteensä` charges a stale price.
    const double hinta = LueLuku(v.Yhteensä);
    if (hinta > m.Raha) {
        Torju(peli, "Ei sinulla ole varaa\n\n" + std::string(media.nimi) + " maksaa " + v.Yhteensä + " !\n" +
                        " Sinulla on rahaa " + Teksti(m.Raha) + "\n" + " Sinulta puuttuu " +
                        Teksti(hinta - static_cast<double>(m.Raha)) + "\n");
        return false;
    }
    // The days are counted in a 16-bit field: an order that would not fit is refused whole.
    const int päiviä = Mainoskestot[static_cast<std::size_t>(KestoKohta(v))].päiviä;
    // The sum is taken in `int`, so it cannot wrap before the comparison.
    if (static_cast<int>(m.MainosPäivät[v.laji]) + päiviä > std::numeric_limits<Integer>::max()) {
        Torju(peli, "Mainostaja ei ota tilausta vastaan. Sinulla on jo " + Teksti(m.MainosPäivät[v.laji]) +
                        " mainospäivää voimassa, eikä sopimusta voi enää pidentää.");
        return false;
    }
    peli.ui.Ääni("siirto");
    MuutaRahaa(m, -static_cast<double>(hinta));
    m.MainosPäivät[v.laji] = IntegerArvo(m.MainosPäivät[v.laji] + päiviä);
    v.Mainosta = Teksti(m.MainosPäivät[v.laji]);
    v.Command8 = m.MainosPäivät[v.laji] > 0 ? "Pura sopimus" : "Ei sopimusta";
    PäivitäRahakyltti(peli);
    return true;
}

bool PuraMainos(Peli& peli, Mainosvalinta& v)
{
    Muuttujat& m = peli.m;
    if (v.laji < 0)
        return false;
    const Mainosmedia& media = Mainosmediat.at(static_cast<std::size_t>(v.laji));
    // The remaining days come from the panel caption, as last set by choosing, ordering or
    // cancelling.
    const double jäljellä = LueLuku(v.Mainosta);
    if (jäljellä <= 0) {
        Torju(peli, "Sinulla ei ole edes " + Pienellä(media.nimi) + "sopimusta, joten ei ole mitään purettavaa.");
        return false;
    }
    // Half the current per-day price for each remaining day, truncated by integer division: price
    // 25 with 3 days left refunds 75 / 2 = 37.
    const long long palautus = static_cast<long long>(PyöristäTasan(LueLuku(v.Hinta))) *
                               static_cast<long long>(jäljellä) / 2;
    const std::string kysymys = "Jos haluat purkaa kyseisen mainossopimuksen, voimme palauttaa jäljellä olevista "
                                "päivistä 50 % hinnan takaisin.\n\nRahallisesti saisit takaisin " +
                                Teksti(palautus) + "\nHaluatko varmasti purkaa sopimuksen?";
    // Only the exact answer "Kyllä" cancels; any other reply leaves money and days untouched.
    if (peli.ui.Viesti(kysymys, 1) != "Kyllä")
        return false;
    peli.ui.Ääni("klik");
    MuutaRahaa(m, static_cast<double>(palautus));
    v.Mainosta = "0";
    m.MainosPäivät[v.laji] = 0;
    // The total is recomputed so the panel shows the reset state together with the zeroed days.
    LaskeMainoshinta(peli, v);
    v.Command8 = "Ei sopimusta";
    PäivitäRahakyltti(peli);
    return true;
}

} // namespace torpi
