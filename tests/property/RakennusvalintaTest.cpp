// Choosing a building kind: quantities, prices, durations, the plants' panels and estimates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "property/RakennusTesti.h"
#include "property/Rakennusarvio.h"
#include "property/Rakennustilaus.h"

namespace torpi::testi {
namespace {

using enum Rakennuslaji;
using Rivit = std::vector<std::string>;

// Adds a helper that records quantity, price and duration as selection shows them and again after
// each stepper press, joined by " | ", so one string can be compared with a whole press sequence.
struct Portaat : RakennusTesti {
    // Presses the steppers ('+' or '-') and tells quantity, price and duration after each.
    std::string Paina(Rakennuslaji laji, const std::string& painallukset)
    {
        // The first group of the string is what the selection alone shows, before any press.
        ValitseRakennus(peli, laji);
        std::string s = r.Määrä + " " + r.hintanäky + " " + r.Kesto;
        for (char c : painallukset) {
            // Any character other than '+' counts as a minus step.
            PäivitäHintaJaKesto(peli, c == '+' ? 1 : -1);
            s += " | " + r.Määrä + " " + r.hintanäky + " " + r.Kesto;
        }
        return s;
    }
};

TEST_F(Portaat, MäärätHinnatJaKestot)
{
    struct Rivi {
        Rakennuslaji laji;
        int käynnissä; // days of an order running already
        const char* painallukset;
        const char* odotus;
    };
    // Prices grow in step with quantity (Navetta 2000 a unit, so 10 → 20000; Siilo and Varasto 50
    // → 1000), but durations follow their own table (7, 50, 300). Steps stop at the ends: '+' at
    // Navetta's 100 or Siilo's 1000 and '-' at 1 or 50 repeat the value. With days of an order
    // already running, the durations are halved and rounded down: 7 → 3, 50 → 25, 30 → 15.
    const Rivi rivit[] = {
        {Navetta, 0, "+++-", "1 2000 7 | 10 20000 50 | 100 200000 300 | 100 200000 300 | 10 20000 50"},
        {Navetta, 0, "--", "1 2000 7 | 1 2000 7 | 1 2000 7"},
        {Siilo, 0, "++-", "50 1000 30 | 500 10000 150 | 1000 20000 200 | 500 10000 150"},
        {Varasto, 0, "-+", "50 1000 30 | 50 1000 30 | 500 10000 150"},
        {Siilo, 4, "++", "50 1000 15 | 500 10000 75 | 1000 20000 100"},
        {Navetta, 4, "++", "1 2000 3 | 10 20000 25 | 100 200000 150"},
        {Varasto, 9, "", "50 1000 15"},
        {Saha, 0, "", "1 12000 120"},
        {Pakkaamo, 0, "", "1 20000 170"},
        {Marjatarha, 0, "", "1 6000 30"},
    };
    for (const Rivi& rivi : rivit) {
        SCOPED_TRACE(std::string(RakennusNimi[rivi.laji]) + " " + rivi.painallukset);
        // Clears every order between rows, so each row sees only the running days it sets next.
        m.RakennusMääräys = {};
        Päiviä(rivi.laji) = static_cast<Integer>(rivi.käynnissä);
        EXPECT_EQ(Paina(rivi.laji, rivi.painallukset), rivi.odotus);
    }
    // No row raises a notice, so every quantity the steppers reach has a known duration.
    EXPECT_TRUE(ui.Kutsut("Ilmoitus").empty());
}

TEST_F(Portaat, LaitoksenKestoEiRiipuTasosta)
{
    // At level 3 the sawmill's duration is still the 120 of level 0, while the price (36000) comes
    // from the level table; plants never get steppers.
    Taso(Saha) = 3;
    ValitseRakennus(peli, Saha);
    EXPECT_EQ(r.Kesto, "120");
    EXPECT_EQ(r.hintanäky, "36000");
    EXPECT_FALSE(r.Askeleet);
}

TEST_F(Portaat, TuntematonMääräKertoimelle)
{
    // Recalculating with a step of 0 only re-reads the typed quantity; 70 is no stepper value, so
    // the duration falls to 0 and a notice is raised.
    ValitseRakennus(peli, Varasto);
    r.Määrä = "70";
    PäivitäHintaJaKesto(peli, 0);
    EXPECT_EQ(r.Kesto, "0");
    // Across the three recalculations, exactly the two notices listed below are raised, and only
    // the first one carries the quantity.
    r.kohde = "Siilo";
    PäivitäHintaJaKesto(peli, 0);
    r.kohde = "Navetta";
    PäivitäHintaJaKesto(peli, 0);
    EXPECT_EQ(r.Kesto, "0");
    EXPECT_EQ(ui.Kutsut("Ilmoitus"), (Rivit{"Ilmoitus Torpi: Tuntematon määrä kertoimelle! 70",
                                            "Ilmoitus Torpi: Tuntematon määrä kertoimelle!"}));
}

TEST(Sääkertoimet, LämpötilanMukaan)
{
    struct Rivi {
        Integer lämpötila;
        float sähkö;
        float vesi;
    };
    // The rows fit electricity = 2.4 − 0.06 × T and water = 1.6 + 0.05 × T, each with a floor of
    // 1: at 23 degrees electricity is 2.4 − 1.38 = 1.02, at 24 it would be 0.96 and is held at 1;
    // at −20 water would be 0.6 and is held at 1.
    for (const Rivi& r : {Rivi{20, 1.2f, 2.6f}, Rivi{-20, 3.6f, 1}, Rivi{35, 1, 3.35f}, Rivi{-32, 4.32f, 1},
                          Rivi{23, 1.02f, 2.75f}, Rivi{-11, 3.06f, 1.05f}, Rivi{24, 1, 2.8f}}) {
        SCOPED_TRACE(r.lämpötila);
        // EXPECT_EQ on floats needs the factors to come out bit-exact, not just close.
        EXPECT_EQ(Sähkökerroin(r.lämpötila), r.sähkö);
        EXPECT_EQ(Vesikerroin(r.lämpötila), r.vesi);
    }
}

TEST_F(RakennusTesti, HintaTasonMukaanJaTäysiLaitos)
{
    // Sawmill price for each level 0 to 5; from level 2 on, each level adds 9000.
    const int hinnat[] = {12000, 18000, 27000, 36000, 45000, 54000};
    for (int taso = 0; taso <= 5; ++taso) {
        SCOPED_TRACE(taso);
        Taso(Saha) = static_cast<Byte>(taso);
        ValitseRakennus(peli, Saha);
        EXPECT_EQ(r.hintanäky, std::to_string(hinnat[taso]));
        // Level 0 offers building, any higher level offers expanding, and level 5 disables the
        // button and shows "5 / 5".
        EXPECT_EQ(r.Command2, taso ? "Laajenna" : "Rakenna");
        EXPECT_EQ(r.Command2Käytössä, taso < 5);
        EXPECT_EQ(r.Laajennus, taso > 0);
        if (taso)
            EXPECT_EQ(r.LaajennusTaso, std::to_string(taso) + " / 5");
    }
    // A packing plant below the top level can be expanded after a full plant was shown.
    Taso(Pakkaamo) = 2;
    ValitseRakennus(peli, Pakkaamo);
    EXPECT_TRUE(r.Command2Käytössä);
    // At the same level the packing plant has its own price table: 45000 where the sawmill's level
    // 2 costs 27000.
    EXPECT_EQ(r.hintanäky, "45000");
}

TEST_F(RakennusTesti, SahanArvioEsimerkki)
{
    m.Päivä = 10;
    Taso(Saha) = 2;
    Raja(Saha) = 100;
    m.TuoteTulot[Tuote::Lauta] = 5000;
    m.Työläiset[Ammatti::Kirvesmies] = 1;
    m.Palkka[Ammatti::Kirvesmies] = 3000;
    ValitseRakennus(peli, Saha);
    // Estimates are written with a decimal comma, and the brutto line has no space after its
    // colon.
    EXPECT_EQ(Info(), (Rivit{"Sahan tämän kk:n tuotto: ", "", "Bruttotuotto :5000/kk",
                              "Arvioitu sähkölasku : 302,4", "Arvioitu vesilasku: 23,4", "Nettotuotto : 1967,42 /kk"}));
    EXPECT_EQ(r.hintanäky, "27000");
    EXPECT_EQ(r.LaajennusTaso, "2 / 5");
    EXPECT_EQ(r.Command2, "Laajenna");
    EXPECT_TRUE(r.Command2Käytössä);
    EXPECT_TRUE(r.Tuotanto);
    EXPECT_EQ(r.Tuote1, "/Kuvat/Tuotteet/puu.gif");
    EXPECT_EQ(r.Tuote2, "/Kuvat/Tuotteet/lauta.gif");

    // Half the limit halves the shown estimates; the net stays.
    AsetaTuotantopalkki(peli, 5);
    EXPECT_EQ(Raja(Saha), 50);
    EXPECT_EQ(r.Prosentti, "50");
    EXPECT_EQ(Info()[3], "Arvioitu sähkölasku : 151,2");
    EXPECT_EQ(Info()[4], "Arvioitu vesilasku: 11,7");
    EXPECT_EQ(Info()[5], "Nettotuotto : 1967,42 /kk");
}

TEST_F(RakennusTesti, PalkinSiirtoValitseeUudelleenKerran)
{
    // The bar still at its first 5 while a level-1 sewing room works at 100 %.
    Taso(Ompelimo) = 1;
    Raja(Ompelimo) = 100;
    ValitseRakennus(peli, Ompelimo);
    EXPECT_EQ(r.hintanäky, "22500");
    EXPECT_FLOAT_EQ(r.Yksikköhinta, 22500);
    // A limit of 100 moves the bar from its starting 5 to 10; that move gives a second slide
    // sound, while a bar that stays put gives one.
    EXPECT_EQ(r.Rakennus_Tuotanto, 10);
    EXPECT_EQ(r.Prosentti, "100");
    EXPECT_EQ(Raja(Ompelimo), 100);
    EXPECT_EQ(ui.Kutsut("Ääni: siirto").size(), 2u);
    // A copy of the whole panel state, so a second selection can be shown to change nothing.
    const tila::Rakennukset kerran = r;
    ValitseRakennus(peli, Ompelimo);
    EXPECT_TRUE(r == kerran);

    // A plant at the bar's own position moves nothing, yet its percent is shown.
    peli.ik.Rakennukset = {};
    Taso(Meijeri) = 1;
    Raja(Meijeri) = 50;
    ui.kutsut.clear();
    ValitseRakennus(peli, Meijeri);
    EXPECT_EQ(r.Rakennus_Tuotanto, 5);
    EXPECT_EQ(r.Prosentti, "50");
    EXPECT_EQ(ui.Kutsut("Ääni: siirto").size(), 1u);
}

TEST_F(RakennusTesti, RakentamatonLaitos)
{
    // Selecting an unbuilt plant puts its limit back to 100 and shows its description instead of
    // an estimate.
    Raja(Mylly) = 30;
    ValitseRakennus(peli, Mylly);
    EXPECT_EQ(Raja(Mylly), 100);
    EXPECT_FALSE(r.Tuotanto);
    EXPECT_EQ(r.Tuote1, "");
    EXPECT_EQ(r.Command2, "Rakenna");
    EXPECT_EQ(r.hintanäky, "9000");
    EXPECT_EQ(r.info, "Myllyn rakennus mahdollistaa jauhon tuoton viljasta. Tarvitset myös paljon peltoa sekä "
                      "myllärin.");
    EXPECT_TRUE(r.akkuna);

    // A storage kind after a built plant keeps "Laajenna" and has its steppers.
    Taso(Meijeri) = 1;
    ValitseRakennus(peli, Meijeri);
    ValitseRakennus(peli, Navetta);
    EXPECT_EQ(r.Command2, "Laajenna");
    EXPECT_EQ(r.Määrä, "1");
    EXPECT_EQ(r.hintanäky, "2000");
    EXPECT_TRUE(r.Askeleet);
    EXPECT_FALSE(r.Tuotanto);
}

TEST_F(RakennusTesti, KäynnissäOlevaTilaus)
{
    Taso(Meijeri) = 2;
    // Running days on a built dairy replace its estimate with the order notice.
    Päiviä(Meijeri) = 40;
    ValitseRakennus(peli, Meijeri);
    EXPECT_EQ(r.info, TilausAnnettu);
    // The beehives show their figures while they grow, and the notice only before.
    Taso(Mehiläistarha) = 1;
    Päiviä(Mehiläistarha) = 10;
    ValitseRakennus(peli, Mehiläistarha);
    EXPECT_EQ(Info()[0], "Mehiläisten tämän kk:n tuotto : ");
    // With the same running days but level 0, the beehives show the notice instead of figures.
    Taso(Mehiläistarha) = 0;
    ValitseRakennus(peli, Mehiläistarha);
    EXPECT_EQ(r.info, TilausAnnettu);
    // A capacity shows its description also while it grows.
    Päiviä(Siilo) = 10;
    ValitseRakennus(peli, Siilo);
    // Only the first 19 characters of the silo's description are compared.
    EXPECT_EQ(r.info.substr(0, 19), "Siilo on rakennus, ");
}

TEST_F(RakennusTesti, TalvellaEiNettoaKasvavilla)
{
    for (Rakennuslaji laji : {Kasvihuone, Marjatarha, Mehiläistarha, Hevostalli, Mylly})
        Taso(laji) = 1;
    m.Työläiset[Ammatti::Puutarhuri] = 2;
    m.Palkka[Ammatti::Puutarhuri] = 1000;
    m.TuoteTulot[Tuote::Vihannes] = 500.5f;
    // Two gardeners at 1000 each against 500.5 gross give 500.5 − 2000 − 1.17 = −1500.67, the net
    // checked below; the greenhouse shows no electricity line.
    ValitseRakennus(peli, Kasvihuone);
    // D = 3, V = 2.6, P = 1: the water term 0.15 × 3 × 2.6 = 1.17.
    EXPECT_EQ(Info(), (Rivit{"Kasvihuoneen tämän kk:n tuotto: ", "", "Bruttotuotto :500,5/kk",
                              "Arvioitu vesilasku: 1,17", "Nettotuotto : -1500,67 /kk"}));
    m.Vuodenaika = "Talvi";
    for (Rakennuslaji laji : {Kasvihuone, Marjatarha, Mehiläistarha}) {
        ValitseRakennus(peli, laji);
        // rfind with position 0 tests for a prefix, so npos means the last line is not a net line.
        EXPECT_EQ(Info().back().rfind("Nettotuotto", 0), std::string::npos) << RakennusNimi[laji];
    }
    for (Rakennuslaji laji : {Hevostalli, Mylly}) {
        ValitseRakennus(peli, laji);
        // The stable and the mill keep their net line in winter.
        EXPECT_EQ(Info().back().rfind("Nettotuotto", 0), 0u) << RakennusNimi[laji];
    }
}

TEST_F(RakennusTesti, MyllynNettoOttaaRajan)
{
    Taso(Mylly) = 1;
    Raja(Mylly) = 50;
    m.Päivä = 10;
    ValitseRakennus(peli, Mylly);
    // Shown without the limit: 0.025 × 3 × 1.2 × 10 = 0.9; the net takes it times the limit's 5.
    EXPECT_EQ(Info()[3], "Arvioitu sähkölasku : 0,9");
    EXPECT_EQ(Info()[4], "Nettotuotto : -4,5 /kk");
}

TEST_F(RakennusTesti, PakkaamonJaRehuntuotannonPaneelit)
{
    m.Vaikeustaso = 0;
    m.Päivä = 15;
    m.Lämpötila = 30; // factor 1
    RakennuksetAktivoitu(peli);
    Taso(Pakkaamo) = 1;
    m.TarvikeOstettu[Tarvikelaji::PakkaamonLiukuhihna] = true;
    m.PakkaamoTuotto = 100;
    m.PakkaamoKapasiteetti = 1000;
    m.PakkaamoLaatu = 0.1f;
    m.Työläiset[Ammatti::Varastotyöntekijä] = 1;
    m.Palkka[Ammatti::Varastotyöntekijä] = 50;
    ValitseRakennus(peli, Pakkaamo);
    // The net below matches 100 gross − 50 wage − this 8, although the shown electricity line
    // reads 0.
    EXPECT_EQ(r.Pakkaamosähkö, 8); // 7.8 to the whole unit
    EXPECT_EQ(Info(), (Rivit{"Pakkaamon tämän kk:n tuotot : ", "", "Bruttotuotto :100/kk", "Max tuotanto/kk : 1000",
                              "Tuotelaatu : 10 %", "Arvioitu sähkölasku : 0", "Nettotuotto : 42 /kk"}));
    EXPECT_FALSE(r.Tuotanto);

    Taso(Rehuntuotanto) = 1;
    Raja(Rehuntuotanto) = 100;
    m.Päivä = 1;
    // D = 2, S = 1, V = 3.1, T = 10; only the water line takes the limit.
    ValitseRakennus(peli, Rehuntuotanto);
    EXPECT_EQ(Info(), (Rivit{"Rehuntuotantolaitos: ", "", "Max tuotantomäärä :10/päivä", "Ei tuotantoa tässä kuussa",
                              "Arvioitu sähkölasku : 0,6", "Arvioitu vesilasku: 7,44",
                              "Yhteiskulutus : -1,34 /kk"}));
    m.KuunRehuTuotto = 40;
    m.KuunViljaRehuksi = 55;
    Taso(Rehuntuotanto) = 3;
    ValitseRakennus(peli, Rehuntuotanto);
    // Level 3 raises the daily maximum from 10 to 36, and month figures replace "Ei tuotantoa
    // tässä kuussa" with the grain used and the feed made.
    EXPECT_EQ(Info()[2], "Max tuotantomäärä :36/päivä");
    EXPECT_EQ(Info()[3], "Käyttänyt viljaa: 55");
    EXPECT_EQ(Info()[4], "Tuottanut rehua: 40");
}

TEST_F(RakennusTesti, HiirenOtsikko)
{
    EXPECT_EQ(RakennusAihe(Navetta), "Rakennus : Navetta");
    // The hover title uses a kind's display name, not its identifier.
    EXPECT_EQ(RakennusAihe(Viinitehdas), "Rakennus : Viinin valmistamo");
}

} // namespace
} // namespace torpi::testi
