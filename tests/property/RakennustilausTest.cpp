// Construction orders: every refusal in its order and words, payment, and the days labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Luvut.h"
#include "gamestate/Tallennekohteet.h"
#include "property/RakennusTesti.h"
#include "property/Rakennustilaus.h"
#include "property/Rakennustyot.h"

namespace torpi::testi {
namespace {

using enum Rakennuslaji;
using Rivit = std::vector<std::string>;

struct Tilaus : RakennusTesti {
    // Chooses the kind, steps its quantity up `ylös` times and presses the order button.
    void Tilaa(Rakennuslaji laji, int ylös = 0)
    {
        PäivitäRakennustila(peli);
        ValitseRakennus(peli, laji);
        for (int i = 0; i < ylös; ++i)
            PäivitäHintaJaKesto(peli, 1);
        // Clearing here keeps the selection's and the stepping's sounds and messages out of what
        // each test compares, so only the order button's own calls remain.
        ui.kutsut.clear();
        TilaaRakennus(peli);
    }
    // Only the recorded message-box calls, for tests that check refusals without caring about
    // sounds.
    std::vector<std::string> Viestit() const { return ui.Kutsut("Viesti"); }
};

// The refusals are compared whole. The two expansion refusals differ only in their opening
// sentence and share the last three lines.
const std::string Kesken = "Olet jo antanut työmääräyksen laajentaa rakennustasi!\n\n"
                           "Et voi laajentaa enempää, kunnes edellinen laajennus on valmis.\n"
                           "Kun päivät ovat kuluneet nollaan, on rakennus valmis ja voit taas aloittaa laajentamisen.\n"
                           "Huomioi, että lautojen toimittaminen rakennukselle nopeuttaa prosessia.\n";
const std::string LiianSuuri = "Olet jo tilannut suuren määrän laajennettavaa, etkä voi yhdellä kertaa laajentaa "
                               "enempää!\n\n"
                               "Et voi laajentaa enempää, kunnes edellinen laajennus on valmis.\n"
                               "Kun päivät ovat kuluneet nollaan, on rakennus valmis ja voit taas aloittaa laajentamisen.\n"
                               "Huomioi, että lautojen toimittaminen rakennukselle nopeuttaa prosessia.\n";
const std::string Laidun = "Et voi rakentaa hevostallia!\n\nSinulla ei ole laidunaluetta hevosille.\n"
                           "Hevostallisi rakennetaan laitumelle ja tarvitset siihen laidunaluetta.";
const std::string Lukitus0 = "Et voi rakentaa lukittua rakennusta!\nEt ole saavuttanut vielä yhtään tähteä tilallesi "
                             "ja tämän takia kohde on lukittu.Laajentamalla tilaasi saavutat tarvittavat tähdet, jotta "
                             "saat poistettua lukituksen.";

// At these settings a sawmill costs 12000. At 10000 the order is refused with the error sound and
// the 2000 shortfall is named, and nothing is paid or counted down.
TEST_F(Tilaus, RahaEiRiitä)
{
    m.Raha = 10000;
    Tilaa(Saha);
    EXPECT_EQ(ui.kutsut, (Rivit{"Ääni: virhe", "Viesti 0: Rahasi eivät riitä!\n\nRahatilanteesi on 10000\n"
                                               "Rakennus maksaa 12000\nSinulta puuttuu 2000"}));
    EXPECT_EQ(Päiviä(Saha), 0);
    EXPECT_EQ(m.Raha, 10000);

    // Exactly enough is enough.
    m.Raha = 12000;
    // With money equal to the price the order goes through, the whole sum is taken, and the
    // sawmill's 120-day countdown shows on label 3.
    Tilaa(Saha);
    EXPECT_EQ(m.Raha, 0);
    EXPECT_EQ(Päiviä(Saha), 120);
    EXPECT_EQ(Tilattu(Saha), 1);
    EXPECT_EQ(r.päivät[3].teksti, "120päivää");
    EXPECT_TRUE(r.päivät[3].näkyvä);
    EXPECT_EQ(r.info, TilausAnnettu);
    EXPECT_EQ(ui.kutsut, (Rivit{"Ääni: siirto", "Rahakyltti näytä: 0"}));
}

TEST_F(Tilaus, KieltäytymistenJärjestys)
{
    struct Rivi {
        const char* nimi;
        Rakennuslaji laji;
        float raha;
        float laidun;
        bool tähdet; // the star system on at 0 stars
        int käynnissä;
        Rivit kutsut;
    };
    // At 100 money, the horse stable's 15000 price leaves 14900 missing.
    const std::string raha = "Viesti 0: Rahasi eivät riitä!\n\nRahatilanteesi on 100\nRakennus maksaa 15000\n"
                             "Sinulta puuttuu 14900";
    // Each row passes the earlier checks and fails the next one, so together the rows fix the
    // order of checks: money, then pasture, then the star lock, then an expansion already counting
    // down. A row that gets past money plays the transfer sound before its refusal.
    const Rivi rivit[] = {
        {"raha ennen lukkoa", Hevostalli, 100, 0, true, 5, {"Ääni: virhe", raha}},
        {"laidun ennen lukkoa ja keskeneräistä", Hevostalli, 1e6f, 0, true, 5,
         {"Ääni: siirto", "Ääni: virhe", "Viesti 0: " + Laidun}},
        {"lukko ennen keskeneräistä", Hevostalli, 1e6f, 3, true, 5, {"Ääni: siirto", "Viesti 0: " + Lukitus0}},
        {"lukko ilman laidunehtoa", Kasvihuone, 1e6f, 0, true, 0, {"Ääni: siirto", "Viesti 0: " + Lukitus0}},
        {"keskeneräinen", Hevostalli, 1e6f, 3, false, 5, {"Ääni: siirto", "Ääni: virhe", "Viesti 0: " + Kesken}},
    };
    for (const Rivi& rivi : rivit) {
        SCOPED_TRACE(rivi.nimi);
        m.Raha = rivi.raha;
        m.LaidunmaaHa = rivi.laidun;
        m.TähtiJärjestelmä = rivi.tähdet;
        m.Tähdet = 0;
        // Orders are cleared and only this kind's days are set, so a nonzero day count is what
        // marks an expansion as running.
        m.RakennusMääräys = {};
        Päiviä(rivi.laji) = static_cast<Integer>(rivi.käynnissä);
        // A snapshot of every saved variable, to show that no refusal changes any of them.
        const Muuttujat ennen = m;
        Tilaa(rivi.laji);
        EXPECT_EQ(ui.kutsut, rivi.kutsut);
        EXPECT_TRUE(m == ennen);
    }
    // After the loop the info holds whatever the last row, the running expansion, left there.
    EXPECT_EQ(r.info, "Rakennus on parhaimmillaan rakenteilla. Voit nopeuttaa rakennuksen valmistumista hankkimalla "
                      "lautatavaraa rakennukselle.");
}

// An order that brings a building exactly to the top of its saved range is taken; with one
// unit more on order it is refused, its top named.
TEST_F(Tilaus, TilausYlärajaanAstiHyväksytään)
{
    struct Rivi {
        Rakennuslaji laji;
        const Väli& väli;
        int ylös;
    };
    // Each kind is stepped up to some quantity, and its size is then set so that size plus that
    // quantity is exactly the top of its saved range.
    const Rivi rivit[] = {{Navetta, välit::NavetanKoko, 1}, {Siilo, välit::SiilonKoko, 2},
                          {Varasto, välit::VarastonKoko, 0}, {Meijeri, välit::RakennusKoko, 0}};
    for (const Rivi& rivi : rivit)
        for (Integer tilattuna : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << RakennusNimi[static_cast<int>(rivi.laji)] << " tilattuna " << tilattuna);
            m.RakennusMääräys = {};
            m.Raha = 1e9f;
            PäivitäRakennustila(peli);
            ValitseRakennus(peli, rivi.laji);
            for (int i = 0; i < rivi.ylös; ++i)
                PäivitäHintaJaKesto(peli, 1);
            // The quantity the panel shows after the steps; the size below is the range's top
            // minus it.
            const double määrä = LueLuku(r.Määrä);
            const double koko = rivi.väli.ylä - määrä;
            switch (rivi.laji) {
            case Navetta: m.NavetanKoko = SingleArvo(koko); break;
            case Siilo: m.SiilonKoko = SingleArvo(koko); break;
            case Varasto: m.VarastonKoko = SingleArvo(koko); break;
            // Plants keep a byte level in RakennusKoko, while the barn, silo and store keep Single
            // sizes.
            default: Taso(rivi.laji) = ByteArvo(koko);
            }
            // With one unit already on order, the same quantity would carry the building one past
            // its top.
            Tilattu(rivi.laji) = tilattuna;
            ui.kutsut.clear();
            TilaaRakennus(peli);
            if (tilattuna == 0) {
                EXPECT_TRUE(Viestit().empty());
                EXPECT_EQ(Tilattu(rivi.laji), määrä);
                EXPECT_GT(Päiviä(rivi.laji), 0);
            } else {
                ASSERT_EQ(Viestit().size(), 1u);
                // Only the fixed opening of the refusal is compared; the rest names the top.
                EXPECT_EQ(Viestit()[0].rfind("Viesti 0: Et voi laajentaa enempää!\n\n", 0), 0u) << Viestit()[0];
                EXPECT_EQ(Tilattu(rivi.laji), 1);
                // A refused order leaves the earlier unit in place and starts no countdown.
                EXPECT_EQ(Päiviä(rivi.laji), 0);
            }
        }
}

// With the star system on at 1 star, the sawmill stays locked but the greenhouse is ordered for 50
// days.
TEST_F(Tilaus, TähdetAvaavatLaitoksia)
{
    m.TähtiJärjestelmä = true;
    m.Tähdet = 1;
    Tilaa(Saha);
    EXPECT_EQ(Viestit(), (Rivit{"Viesti 0: Et voi rakentaa lukittua rakennusta!\nTilasi on vasta 1 tähden tila ja "
                                "tämän takia kohde on lukittu.Laajentamalla tilaasi saavutat tarvittavat tähdet, jotta "
                                "saat poistettua lukituksen."}));
    Tilaa(Kasvihuone);
    EXPECT_TRUE(Viestit().empty());
    EXPECT_EQ(Päiviä(Kasvihuone), 50);

    // Without the star system every plant can be ordered at 0 stars.
    m.TähtiJärjestelmä = false;
    m.Tähdet = 0;
    m.RakennusMääräys = {};
    // Kinds 3 to 15 are the plants. Each kind has its own slot pair, so one clearing before the
    // loop is enough for every order to be checked on its own.
    for (int k = 3; k <= 15; ++k) {
        Tilaa(static_cast<Rakennuslaji>(k));
        EXPECT_GT(m.RakennusMääräys[2 * k], 0) << RakennusNimi[k];
        EXPECT_TRUE(Viestit().empty()) << RakennusNimi[k];
    }
}

TEST_F(Tilaus, LukotTähtienMukaan)
{
    m.TähtiJärjestelmä = true;
    // One character per kind from 3 to 15, L where the label reads Lukittu and is red and visible.
    // At 0 stars all thirteen are locked, at 2 stars only the last, at 3 none.
    const char* odotus[] = {"LLLLLLLLLLLLL", "L.L.LL.LL.L.L", "............L", "............."};
    for (Byte tähdet = 0; tähdet <= 3; ++tähdet) {
        m.Tähdet = tähdet;
        PäivitäRakennustila(peli);
        std::string lukot;
        for (int k = 3; k <= 15; ++k)
            lukot += r.päivät[k].teksti == "Lukittu" && r.päivät[k].punainen && r.päivät[k].näkyvä ? 'L' : '.';
        EXPECT_EQ(lukot, odotus[tähdet]) << int(tähdet);
        // Labels 0 to 2 stay hidden at every star count while nothing is on order.
        for (int k = 0; k <= 2; ++k)
            EXPECT_FALSE(r.päivät[k].näkyvä);
    }
    // An idle plant's label is emptied and blackened once the lock is gone.
    EXPECT_EQ(r.päivät[3].teksti, "");
    EXPECT_FALSE(r.päivät[3].punainen);
}

TEST_F(Tilaus, VarastojenLisätilaukset)
{
    // One step up orders 10 barn units for 50 days. Repeating the order adds half that, 25 days,
    // for 75 days and 20 units, at a shown price of 20000.
    Tilaa(Navetta, 1);
    EXPECT_EQ(Päiviä(Navetta), 50);
    EXPECT_EQ(r.Kesto, "25"); // the next order of the same kind takes half
    TilaaRakennus(peli);
    EXPECT_EQ(Päiviä(Navetta), 75);
    EXPECT_EQ(Tilattu(Navetta), 20);
    EXPECT_EQ(r.Määrä, "10");
    EXPECT_EQ(r.hintanäky, "20000");
    EXPECT_EQ(r.päivät[0].teksti, "75päivää");

    // Up to 10000 units may wait; one more is refused.
    Tilattu(Siilo) = 9000;
    Päiviä(Siilo) = 5;
    Tilaa(Siilo, 2);
    EXPECT_EQ(Tilattu(Siilo), 10000);
    EXPECT_EQ(Päiviä(Siilo), 105);
    // Any further order is refused and leaves the 10000 total unchanged.
    Tilaa(Siilo);
    EXPECT_EQ(Viestit(), (Rivit{"Viesti 0: " + LiianSuuri}));
    EXPECT_EQ(Tilattu(Siilo), 10000);
    EXPECT_EQ(r.info, "Et voi laajentaa yhdellä kerralla enempää!!");
}

TEST_F(Tilaus, VerovähennyksetJaPakkaamo)
{
    struct Rivi {
        const char* hinta;
        Long lisä;
    };
    // Each order adds a tenth of the shown price to the deductions, read from hintanäky: 12000
    // gives 1200 and 20250 gives 2025.
    for (const Rivi& rivi : {Rivi{"12000", 1200}, Rivi{"10500", 1050}, Rivi{"20250", 2025}}) {
        ValitseRakennus(peli, Saha);
        m.RakennusMääräys = {};
        m.Verovähennykset = 7;
        r.hintanäky = rivi.hinta;
        TilaaRakennus(peli);
        EXPECT_EQ(m.Verovähennykset, 7 + rivi.lisä) << rivi.hinta;
    }
    // Ordering the packing plant, whether from nothing or from level 2, sets capacity to 1000 and
    // quality to 0.1 at the time of the order.
    for (int taso : {0, 2}) {
        Taso(Pakkaamo) = static_cast<Byte>(taso);
        m.RakennusMääräys = {};
        m.PakkaamoKapasiteetti = 5;
        m.PakkaamoLaatu = 0.5f;
        Tilaa(Pakkaamo);
        EXPECT_EQ(m.PakkaamoKapasiteetti, 1000);
        EXPECT_EQ(m.PakkaamoLaatu, 0.1f);
    }
}

TEST_F(Tilaus, TuntematonKohde)
{
    ValitseRakennus(peli, Siilo);
    // An unknown target name brings the notice after the transfer sound, and the quantity field is
    // cut to its whole part, 50,7 to 50.
    r.kohde = "Rakennus";
    r.Määrä = "50,7";
    ui.kutsut.clear();
    TilaaRakennus(peli);
    EXPECT_EQ(ui.kutsut, (Rivit{"Ääni: siirto", "Ilmoitus Torpi: Valittua rakennusta ei jostain syystä löyty!!"}));
    EXPECT_EQ(r.Määrä, "50");
}

TEST_F(Tilaus, PäiväaskelValmistaaTilauksen)
{
    // A berry garden takes 30 days. Each day's step uses one draw, and after the thirtieth the
    // level is 1, the days are 0 and one completion line is listed.
    Tilaa(Marjatarha);
    ASSERT_EQ(Päiviä(Marjatarha), 30);
    for (int päivä = 0; päivä < 30; ++päivä) {
        rnd.arvot = {0.5};
        Rakennustyöt(peli);
    }
    EXPECT_EQ(Taso(Marjatarha), 1);
    EXPECT_EQ(Päiviä(Marjatarha), 0);
    EXPECT_EQ(ui.lista, (Rivit{"Rakennuksesi marjatarha on nyt valmis!"}));
    // Once built, its label is hidden, the button reads Laajenna and the shown price is 9000, the
    // expansion price.
    PäivitäRakennustila(peli);
    EXPECT_FALSE(r.päivät[12].näkyvä);
    ValitseRakennus(peli, Marjatarha);
    EXPECT_EQ(r.Command2, "Laajenna");
    EXPECT_EQ(r.hintanäky, "9000");
}

} // namespace
} // namespace torpi::testi
