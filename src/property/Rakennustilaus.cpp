/*
 * Validates and records a construction or expansion order for the kind chosen on the buildings
 * panel, and keeps the per-kind days labels current. TilaaRakennus reads price, quantity and days
 * from labels that ValitseRakennus and PäivitäHintaJaKesto filled. It stores the order as a
 * days/quantity pair in RakennusMääräys, where the daily countdown takes it over.
 * PäivitäRakennustila writes the labels that TilaaRakennus later reads to detect a star lock.
 */
#include "property/Rakennustilaus.h"

#include <string>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "gamestate/Tallennekohteet.h"
#include "property/Rakennuslajit.h"
#include "property/Rakennusvalinta.h"
#include "shell/Rahakyltti.h"

namespace torpi {

namespace {

constexpr const char* Enimmäistilaus = "Olet jo tilannut suuren määrän laajennettavaa, etkä voi yhdellä kertaa "
                                       "laajentaa enempää!";
constexpr const char* Keskeneräinen = "Olet jo antanut työmääräyksen laajentaa rakennustasi!";

// The two refusals of a further order: the panel's note, the sound, and the notice.
void IlmoitaTilausKesken(Peli& peli, const char* info, const char* otsikko)
{
    peli.ik.Rakennukset.info = info;
    peli.ui.Ääni("virhe");
    peli.ui.Viesti(std::string(otsikko) + "\n" + "\n" +
                       "Et voi laajentaa enempää, kunnes edellinen laajennus on valmis.\n" +
                       "Kun päivät ovat kuluneet nollaan, on rakennus valmis ja voit taas aloittaa laajentamisen.\n" +
                       "Huomioi, että lautojen toimittaminen rakennukselle nopeuttaa prosessia.\n",
                   0);
}

void IlmoitaLaajennusKesken(Peli& peli)
{
    IlmoitaTilausKesken(peli,
                        "Rakennus on parhaimmillaan rakenteilla. Voit nopeuttaa rakennuksen valmistumista hankkimalla "
                        "lautatavaraa rakennukselle.",
                        Keskeneräinen);
}

void IlmoitaLiianSuuriTilaus(Peli& peli)
{
    IlmoitaTilausKesken(peli, "Et voi laajentaa yhdellä kerralla enempää!!", Enimmäistilaus);
}

// The size or level the building reaches with its running orders and this one, and the top of
// its saved range: what a save holds, the orders must never pass.
struct Kasvu {
    double koko;
    double ylä;
};

Kasvu Tilauksen(const Muuttujat& m, Rakennuslaji laji, double määrä)
{
    // RakennusMääräys keeps two slots per kind, days left at 2k and quantity on order at 2k+1, so
    // the quantity already queued counts too. A silo of 500 with 500 on order, ordered 500 more,
    // reaches 1500.
    const double tilattu = m.RakennusMääräys[2 * static_cast<int>(laji) + 1] + määrä;
    switch (laji) {
    case Rakennuslaji::Navetta: return {m.NavetanKoko + tilattu, välit::NavetanKoko.ylä};
    case Rakennuslaji::Siilo: return {m.SiilonKoko + tilattu, välit::SiilonKoko.ylä};
    case Rakennuslaji::Varasto: return {m.VarastonKoko + tilattu, välit::VarastonKoko.ylä};
    default: return {m.RakennusKoko[LaitosKohta(laji)] + tilattu, välit::RakennusKoko.ylä};
    }
}

void IlmoitaSuurin(Peli& peli, Rakennuslaji laji, double ylä)
{
    // Plants are limited by level and capacities by size. The capacity sentence appends the
    // possessive suffix to the kind's name.
    const std::string syy = OnLaitos(laji) ? "Rakennuksen taso voi olla enintään " + Teksti(ylä) + "."
                                           : std::string(RakennusNimi[laji]) + "si voi olla enintään " +
                                                 Teksti(ylä) + " kokoinen.";
    peli.ui.Ääni("virhe");
    peli.ui.Viesti("Et voi laajentaa enempää!\n\n" + syy, 0);
}

std::string Lukitusviesti(Byte tähdet)
{
    const std::string syy = tähdet == 0
                                ? std::string("Et ole saavuttanut vielä yhtään tähteä tilallesi ja tämän takia kohde "
                                              "on lukittu.")
                                : "Tilasi on vasta " + Teksti(tähdet) + " tähden tila ja tämän takia kohde on lukittu.";
    return "Et voi rakentaa lukittua rakennusta!\n" + syy +
           "Laajentamalla tilaasi saavutat tarvittavat tähdet, jotta saat poistettua lukituksen.";
}

} // namespace

void TilaaRakennus(Peli& peli)
{
    tila::Rakennukset& r = peli.ik.Rakennukset;
    Muuttujat& m = peli.m;

    // The price comes from the label the player sees, not from the table, so it already holds any
    // step multiplier or level price applied there.
    const Single hinta = SingleArvo(LueLuku(r.hintanäky));
    if (hinta > m.Raha) {
        peli.ui.Ääni("virhe");
        peli.ui.Viesti(std::string("Rahasi eivät riitä!") + "\n" + "\n" + "Rahatilanteesi on " + Teksti(m.Raha) +
                           "\n" + "Rakennus maksaa " + r.hintanäky + "\n" + "Sinulta puuttuu " +
                           Teksti(static_cast<double>(hinta) - static_cast<double>(m.Raha)),
                       0);
        return;
    }
    peli.ui.Ääni("siirto");
    // The quantity is taken through Int and written back, so the label shows exactly the number
    // that is checked and queued below.
    const double määrä = Int(LueLuku(r.Määrä));
    r.Määrä = Teksti(määrä);

    const auto laji = RakennusNimellä(r.kohde);
    if (!laji) {
        peli.ui.Ilmoitus("Valittua rakennusta ei jostain syystä löyty!!", "Torpi");
        return;
    }
    const int k = static_cast<int>(*laji);
    Integer& päivät = m.RakennusMääräys[2 * k];
    Integer& tilattu = m.RakennusMääräys[2 * k + 1];
    if (!OnLaitos(*laji)) {
        // Capacities may stack orders while one runs, but the queued and new quantities together
        // may not pass 10000. For example, 9600 queued plus 500 is refused.
        if (määrä + tilattu > 10000) {
            IlmoitaLiianSuuriTilaus(peli);
            return;
        }
    } else {
        if (*laji == Rakennuslaji::Hevostalli && m.LaidunmaaHa == 0) {
            peli.ui.Ääni("virhe");
            peli.ui.Viesti("Et voi rakentaa hevostallia!\n\nSinulla ei ole laidunaluetta hevosille.\n"
                           "Hevostallisi rakennetaan laitumelle ja tarvitset siihen laidunaluetta.",
                           0);
            return;
        }
        // The lock is what the plant's days label says.
        if (r.päivät[k].teksti == "Lukittu") {
            peli.ui.Viesti(Lukitusviesti(m.Tähdet), 0);
            return;
        }
        // A plant takes one order at a time. A capacity skips this test and lengthens its running
        // countdown instead.
        if (päivät > 0) {
            IlmoitaLaajennusKesken(peli);
            return;
        }
    }
    if (const Kasvu kasvu = Tilauksen(m, *laji, määrä); kasvu.koko > kasvu.ylä) {
        IlmoitaSuurin(peli, *laji, kasvu.ylä);
        return;
    }
    // Days add to what is left. For a plant that is zero. For a stacked capacity order, the new
    // days, already halved by PäivitäHintaJaKesto, join the remaining ones.
    päivät = IntegerArvo(päivät + LueLuku(r.Kesto));
    tilattu = IntegerArvo(tilattu + määrä);
    // The packing plant's capacity and quality are set when the order is placed, before
    // construction finishes.
    if (*laji == Rakennuslaji::Pakkaamo) {
        m.PakkaamoKapasiteetti = 1000;
        m.PakkaamoLaatu = 0.1f;
    }

    const double maksu = LueLuku(r.hintanäky);
    MuutaRahaa(m, -maksu);
    // A tenth of the payment, through Jako, is added to tax deductions and held within their saved
    // range; a payment of 12000 adds 1200.
    MuutaRajoissa(m.Verovähennykset, static_cast<double>(Jako(LongArvo(maksu), 10)), välit::Verovähennykset);
    r.info = TilausAnnettu;
    PäivitäRakennustila(peli);
    PäivitäRahakyltti(peli);
    PäivitäHintaJaKesto(peli, 0);
}

void PäivitäRakennustila(Peli& peli)
{
    tila::Rakennukset& r = peli.ik.Rakennukset;
    const Muuttujat& m = peli.m;
    for (int k = 0; k <= 15; ++k) {
        tila::Päivämerkki& merkki = r.päivät[k];
        const Integer päivät = m.RakennusMääräys[2 * k];
        if (päivät != 0) {
            merkki.näkyvä = true;
            merkki.teksti = Teksti(päivät) + "päivää";
        } else {
            merkki.näkyvä = false;
            // Only plant labels are cleared and uncoloured, which also removes a lock written by
            // an earlier refresh once enough stars exist. Capacity labels are only hidden.
            if (OnLaitos(static_cast<Rakennuslaji>(k))) {
                merkki.teksti.clear();
                merkki.punainen = false;
            }
        }
    }
    if (!m.TähtiJärjestelmä)
        return;
    // Locks are written after the days, so a locked plant shows Lukittu even over a countdown.
    // Capacities need 0 stars and are never locked.
    for (int k = 0; k <= 15; ++k)
        if (m.Tähdet < Rakennuskuvaukset[k].tähti)
            r.päivät[k] = {true, "Lukittu", true};
}

} // namespace torpi
