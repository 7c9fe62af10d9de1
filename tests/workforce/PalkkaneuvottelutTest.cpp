// The wage talks with scripted answers and draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"
#include "workforce/Palkat.h"
#include "workforce/Palkkaneuvottelut.h"

namespace torpi {
namespace {

// Drives the wage negotiation through a fake player and a scripted random source, so every draw
// and every answer is queued in advance. The fixture gives each of the 17 kinds one worker at its
// base wage. Vaatii and EiVaadi queue three draws for one kind. The tests check texts and wages,
// and that the draw queue ends empty, which shows how many draws each kind used. Vaatimukset reads
// the demanded wage back out of each question shown to the player.
const std::string Lakimies = "Tapahtuma \\Kuvat\\sattumat\\lakimies.jpg: ";

struct Neuvottelut : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;

    void SetUp() override
    {
        AsetaPerusPalkat(peli);
        for (int a = 0; a < 17; ++a) {
            m.Palkka[a] = PerusPalkkaAmmatille(static_cast<Ammatti>(a));
            m.Työläiset[a] = 1;
        }
        m.Vaikeustaso = 1;
        m.Raha = 1000;
    }
    // The three draws of a kind: r = 1, a gap draw of 99 % of twice the base (at the base wage
    // that always demands), and the raise.
    void Vaatii(double korotus = 0.999) { rnd.arvot.insert(rnd.arvot.end(), {0.0, 0.99, korotus}); }
    // Three middle draws make a kind pass without demanding; the tests queue one such triple for
    // each kind that follows the one under test.
    void EiVaadi(int kertaa = 1)
    {
        for (int i = 0; i < kertaa; ++i)
            rnd.arvot.insert(rnd.arvot.end(), {0.5, 0.5, 0.5});
    }
    std::vector<std::string> Vaatimukset() const
    {
        std::vector<std::string> v;
        for (const std::string& k : ui.Kutsut("Viesti 1: ")) {
            // 20 is the length of "palkkavaatimukseksi ", so alku points at the first digit; the
            // number ends at the next space, before "/ kk".
            const auto alku = k.find("palkkavaatimukseksi ") + 20;
            v.push_back(k.substr(alku, k.find(' ', alku) - alku));
        }
        return v;
    }
};

TEST_F(Neuvottelut, KysymysTekstiKokonaan)
{
    EXPECT_EQ(Palkkavaatimus("Metsuri", 7599),
              "\nPalkkaneuvottelu :\n\nMetsuri on tyytymätön maksamaasi palkkaan ja haluaa uusia sopimuksensa.\n"
              "Metsuri ilmoitti palkkavaatimukseksi 7599 / kk.\n\nSuostutko uuteen sopimukseen?");
}

TEST_F(Neuvottelut, KaikkiSopivatJärjestyksessäOmillaTeksteillään)
{
    // Thirteen kinds negotiate, each taking one triple of draws and one "Kyllä".
    for (int i = 0; i < 13; ++i) {
        Vaatii(0.0); // a raise of 100
        ui.vastaukset.push_back("Kyllä");
    }
    Palkkaneuvottelut(peli);
    EXPECT_EQ(ui.lista, (std::vector<std::string>{
                            "Tallimestari sai palkankorotuksen", "Metsuri sai palkankorotuksen",
                            "Puutarhuri sai palkankorotuksen", "Teurastaja sai palkankorotuksen",
                            "Meijerityöntekijä sai palkankorotuksen", "Ompelija sai palkankorotuksen",
                            "Leipuri sai palkankorotuksen", "Kirvesmies sai palkankorotuksen",
                            "Mylläri sai palkankorotuksen", "Siementäjä sai palkankorotuksen",
                            "Viinimestari sai palkankorotuksen", "Mehiläishoitaja sai palkankorotuksen",
                            "Siivooja sai palkankorotuksen",
                        }));
    const auto tapahtumat = ui.Kutsut("Tapahtuma");
    // Two events per negotiating kind: the complaint and the agreement.
    ASSERT_EQ(tapahtumat.size(), 26u);
    EXPECT_EQ(tapahtumat[0], Lakimies + "Tallimestarisi on tyytymätön palkkaan ja haluaa palkankorotuksen. "
                                        "Palkkaneuvottelut ovat käynnissä.");
    EXPECT_EQ(tapahtumat[1], Lakimies + "Sopimuksessa päästiin yhteisymmärrykseen. Uusi palkka on 6100 / kk");
    EXPECT_EQ(tapahtumat[3], Lakimies + "Sopimuksessa päästiin heti yhteisymmärrykseen. Uusi palkka on 7100 / kk");
    EXPECT_EQ(tapahtumat[14], Lakimies + "Kirvesmies on tyytymätön palkkaan ja haluaa palkankorotuksen. "
                                         "Palkkaneuvottelut ovat käynnissä.");
    EXPECT_EQ(tapahtumat[24], Lakimies + "siivoojasi on tyytymätön palkkaan ja haluaa palkankorotuksen. "
                                         "Palkkaneuvottelut ovat käynnissä.");
    for (Ammatti a : {Ammatti::Siivooja, Ammatti::Tallimestari, Ammatti::Mehiläishoitaja}) {
        EXPECT_EQ(m.Palkka[a], PerusPalkkaAmmatille(a) + 100);
        EXPECT_TRUE(m.PalkkaSovittu[a]);
    }
    // The four who never negotiate.
    for (Ammatti a : {Ammatti::Nahkuri, Ammatti::Vahtikoira, Ammatti::Kirjanpitäjä, Ammatti::Varastotyöntekijä})
        EXPECT_FALSE(m.PalkkaSovittu[a]);
    // 13 × 3 draws were queued and all were used, so the four kinds that never negotiate draw
    // nothing.
    EXPECT_TRUE(rnd.arvot.empty());
}

TEST_F(Neuvottelut, KieltäytyminenPuolittaaKorotuksenKunnesSovitaan)
{
    Vaatii(); // the stable master asks for 599
    ui.vastaukset = {"Ei", "Ei", "Kyllä"};
    // Each refusal draws one coin before the next question; 0.9 makes the worker come back instead
    // of quitting.
    rnd.arvot.insert(rnd.arvot.end(), {0.9, 0.9}); // coin 2 twice: back with half the raise
    EiVaadi(12);
    Palkkaneuvottelut(peli);
    // The raise halves with integer division: 599, 299, 149, so the third demand is 6000 + 149.
    EXPECT_EQ(Vaatimukset(), (std::vector<std::string>{"6599", "6299", "6149"}));
    EXPECT_EQ(m.Palkka[Ammatti::Tallimestari], 6149);
    EXPECT_EQ(ui.Kutsut("Viesti 0: "), std::vector<std::string>(2, "Viesti 0: Tallimestari miettii uutta palkkavaatimusta."));
    EXPECT_EQ(ui.Kutsut("Tapahtuma")[1], Lakimies + "Neuvottelussa ei päästy vielä yhteisymmärrykseen");
    EXPECT_EQ(ui.Kutsut("Tapahtuma").back(),
              Lakimies + "Sopimuksessa päästiin yhteisymmärrykseen. Uusi palkka on 6149 / kk");
    EXPECT_TRUE(rnd.arvot.empty());
}

TEST_F(Neuvottelut, KorotuksenHuvetessaNollaanNeuvotteluPäättyy)
{
    Vaatii(); // 599
    // Halving 599 ten times gives 299, 149, 74, 37, 18, 9, 4, 2, 1, 0; the tenth refusal leaves no
    // raise, so the talk ends without an eleventh question.
    for (int i = 0; i < 10; ++i) {
        ui.vastaukset.push_back("Ei");
        rnd.arvot.push_back(0.9);
    }
    EiVaadi(12);
    Palkkaneuvottelut(peli);
    EXPECT_EQ(Vaatimukset(),
              (std::vector<std::string>{"6599", "6299", "6149", "6074", "6037", "6018", "6009", "6004", "6002", "6001"}));
    // Nothing was agreed and nobody quit; the other kinds were still examined.
    EXPECT_EQ(m.Palkka[Ammatti::Tallimestari], 6000);
    EXPECT_FALSE(m.PalkkaSovittu[Ammatti::Tallimestari]);
    EXPECT_EQ(m.Työläiset[Ammatti::Tallimestari], 1);
    EXPECT_TRUE(ui.lista.empty());
    EXPECT_TRUE(rnd.arvot.empty());
}

TEST_F(Neuvottelut, LopputiliLaskuineenPäättääKutsun)
{
    // The first three kinds pass, so the butcher is the fourth to draw.
    EiVaadi(3);
    Vaatii(); // the butcher
    m.Työläiset[Ammatti::Teurastaja] = 3;
    ui.vastaukset = {"Ei"};
    // The coin of 0.2 makes the worker quit; the second draw sets the bill, 6000 here, which takes
    // cash below zero.
    rnd.arvot.insert(rnd.arvot.end(), {0.2, 0.5}); // coin 1: quits; the bill 5000 + 1000
    Palkkaneuvottelut(peli);
    EXPECT_EQ(m.Työläiset[Ammatti::Teurastaja], 2);
    EXPECT_EQ(m.Raha, 1000 - 6000);
    EXPECT_EQ(m.Palkka[Ammatti::Teurastaja], 5000);
    EXPECT_EQ(ui.Kutsut("Viesti 0: "),
              std::vector<std::string>{"Viesti 0: Sopimuksesi ei miellyttänyt. Teurastaja otti lopputilin ja hänen "
                                       "lakimiehensä jätti 6000 laskun sinulle!"});
    EXPECT_EQ(ui.Kutsut("Tapahtuma").back(), Lakimies + "Teurastaja otti lopputilin ja 6000 korvausvaatimuksen");
    EXPECT_EQ(ui.lista, std::vector<std::string>{"Teurastaja otti lopputilin"});
    // The kinds after the butcher get no draws that day.
    EXPECT_TRUE(rnd.arvot.empty());
    // Three draws for each of the four kinds examined, plus the coin and the bill; nothing is
    // drawn after the resignation.
    EXPECT_EQ(rnd.nostot, 3 * 4 + 2);
}

TEST_F(Neuvottelut, VaatimuksenEhdot)
{
    // Every row but the first sits just on one side of one condition. With base 6000 the gap draw
    // is scaled by 12000, and 6097/12000 against 6098/12000 brackets its threshold. The wage must
    // stay below base plus the raise of 100, so 6099 demands and 6100 does not. At difficulty 1 a
    // draw of 1/34 already gives r of 2.
    const struct {
        const char* miksi;
        int vaikeus;
        double r, s, korotus;
        int palkka;  // of the stable master, base 6000
        long työläisiä;
        bool vaatii;
    } tapaukset[] = {
        {"all four hold", 1, 0.0, 0.99, 0.999, 6000, 1, true},
        {"no workers", 1, 0.0, 0.99, 0.999, 6000, 0, false},
        {"wage at base + raise", 1, 0.0, 0.99, 0.0, 6100, 1, false},
        {"wage just below it", 1, 0.0, 0.99, 0.0, 6099, 1, true},
        {"gap draw too small", 1, 0.0, 6097.0 / 12000, 0.999, 6000, 1, false},
        {"gap draw just enough", 1, 0.0, 6098.0 / 12000, 0.999, 6000, 1, true},
        {"r of 2", 1, 1.0 / 34, 0.99, 0.999, 6000, 1, false},
        {"Vaikea: 1 in 32", 2, 1.0 / 33, 0.99, 0.999, 6000, 1, true},
        {"Helppo: 1 in 36", 0, 1.0 / 35, 0.99, 0.999, 6000, 1, false},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.miksi);
        m.Vaikeustaso = static_cast<Byte>(t.vaikeus);
        m.Palkka[Ammatti::Tallimestari] = static_cast<Integer>(t.palkka);
        m.Työläiset[Ammatti::Tallimestari] = t.työläisiä;
        ui.kutsut.clear();
        // Tallimestari is the first kind, so these three draws are its own even when it has no
        // workers; the queue must still end empty.
        rnd.arvot = {t.r, t.s, t.korotus};
        if (t.vaatii)
            ui.vastaukset = {"Kyllä"};
        // The other twelve negotiating kinds pass on middle draws.
        EiVaadi(12);
        Palkkaneuvottelut(peli);
        EXPECT_EQ(ui.Kutsut("Viesti 1").size(), t.vaatii ? 1u : 0u);
        EXPECT_TRUE(rnd.arvot.empty());
    }
}

} // namespace
} // namespace torpi
