// The statistics graphs: the scale each button chooses and writes, the line's corners over a
// long career, and what a damaged entry does to a drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamestate/Peli.h"
#include "status/Kayragraafi.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// The paper of the window: 553 × 293 pixels.
constexpr double W = 553;
constexpr double H = 293;

struct KäyräTesti : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};

    Käyrä Piirrä(const char* nappi, std::vector<String> sarja)
    {
        const Käyränappi& n = EtsiKäyränappi(nappi);
        peli.ik.Käyrät.*n.sarja = std::move(sarja);
        return PiirräKäyrä(peli, n, W, H);
    }
};

TEST_F(KäyräTesti, AsteikonHuippuJaTekstit)
{
    const struct {
        const char* nappi;
        std::vector<String> sarja;
        double huippu;
        const char *maximi, *puoli, *minimi;
    } tapaukset[] = {
        // A value on a step takes it; past it, the next step.
        {"Command1", {"100"}, 100, "100;-", "50;-", "0;-"},
        {"Command1", {"101"}, 500, "500;-", "250;-", "0;-"},
        {"Command1", {"100,6"}, 100, "100;-", "50;-", "0;-"},
        {"Command1", {}, 100, "100;-", "50;-", "0;-"},
        {"Command1", {"20000000"}, 1e7, "1E+07;-", "5000000;-", "0;-"},
        {"Command3", {"3", "12", "7"}, 20, "20 eläintä", "10 eläintä", "0 eläintä"},
        {"Command7", {"1840", "2600"}, 5000, "5000 m/4", "2500 m/4", "0 m/4"},
        // Losses, nothing and fractions never raise a scale.
        {"Command5", {"-4500", "0", "0,5"}, 100, "100;-", "50;-", "0;-"},
        // Money in whole millions.
        {"Command4", {"150000000"}, 1e8, "100 milj", "50 milj", "0;-"},
        {"Command4", {"1500000"}, 2e6, "2 milj", "1000000;-", "0;-"},
        {"Command4", {"150000"}, 2e5, "200000;-", "100000;-", "0;-"},
        {"Command5", {"1000000"}, 1e6, "1 milj", "500000;-", "0;-"},
        {"Command5", {"20000000"}, 1e7, "10 milj", "5 milj", "0;-"},
        {"Command6", {"15000", "7000000"}, 7.5e6, "7 milj", "3 milj", "0;-"},
        {"Command6", {"2000000"}, 2.5e6, "2 milj", "1 milj", "0;-"},
        {"Command6", {"400"}, 1000, "1000;-", "500;-", "0;-"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(std::string(t.nappi) + " " + (t.sarja.empty() ? "" : t.sarja.back()));
        const Käyrä k = Piirrä(t.nappi, t.sarja);
        ASSERT_TRUE(k.asteikkoKirjoitettu);
        EXPECT_EQ(k.huippu, t.huippu);
        EXPECT_EQ(k.asteikko.maximi, t.maximi);
        EXPECT_EQ(k.asteikko.puoli, t.puoli);
        EXPECT_EQ(k.asteikko.minimi, t.minimi);
    }
    EXPECT_EQ(ui.kutsut.size(), std::size(tapaukset));
    EXPECT_EQ(ui.kutsut.front(), "Ääni: siirto");
}

TEST_F(KäyräTesti, OtsikotJaSarjat)
{
    const struct {
        const char* nappi;
        std::vector<String> tila::Käyrät::* sarja;
        const char* otsikko;
    } napit[] = {
        {"Command4", &tila::Käyrät::LV, "Brutto liikevaihto"},
        {"Command5", &tila::Käyrät::Netto, "Netto liikevaihto"},
        {"Command6", &tila::Käyrät::Rahatila, "Rahatilanteesi"},
        {"Command1", &tila::Käyrät::YHTPalkat, "Kokonais palkat"},
        {"Command3", &tila::Käyrät::Eläimiä, "Kaikki eläimet"},
        {"Command7", &tila::Käyrät::Rakennuksia, "Rakennusten yhteisneliöt"},
    };
    ASSERT_EQ(std::size(napit), Käyränapit.size());
    for (std::size_t i = 0; i < Käyränapit.size(); ++i) {
        SCOPED_TRACE(napit[i].nappi);
        EXPECT_EQ(Käyränapit[i].nimi, napit[i].nappi); // the row on the window
        peli.ik.Käyrät = {};
        peli.ik.Käyrät.*napit[i].sarja = {"5", "7"};
        const Käyrä k = PiirräKäyrä(peli, EtsiKäyränappi(napit[i].nappi), W, H);
        EXPECT_EQ(k.otsikko, napit[i].otsikko);
        EXPECT_EQ(k.pisteet.size(), 3u);
    }
}

// Fifty years of months on 553 pixels: the line starts level at the left edge, ends on the
// right edge, and a value stands where the scale's labels say.
TEST_F(KäyräTesti, PitkänUranViivaPysyyPaperilla)
{
    for (std::size_t kuukausia : {1u, 7u, 600u, 2000u}) {
        SCOPED_TRACE(kuukausia);
        std::vector<String> sarja;
        for (std::size_t i = 0; i < kuukausia; ++i)
            sarja.push_back(i % 3 == 0 ? "10000" : i % 3 == 1 ? "5000" : "0");
        const Käyrä k = Piirrä("Command1", sarja);
        ASSERT_EQ(k.huippu, 10000);
        ASSERT_EQ(k.pisteet.size(), kuukausia + 1);
        EXPECT_EQ(k.pisteet.front(), (Käyränpiste{0, 0}));
        EXPECT_DOUBLE_EQ(k.pisteet.back().x, W);
        for (std::size_t i = 1; i <= kuukausia; ++i) {
            EXPECT_GT(k.pisteet[i].x, k.pisteet[i - 1].x);
            EXPECT_LE(k.pisteet[i].x, W);
            EXPECT_NEAR(k.pisteet[i].x, W * static_cast<double>(i) / static_cast<double>(kuukausia), 1e-9);
            // The top label's value at the top edge, the middle label's at the middle.
            const double odotettu = (i - 1) % 3 == 0 ? 0 : (i - 1) % 3 == 1 ? (H - 2) / 2 : H - 2;
            EXPECT_NEAR(k.pisteet[i].y, odotettu, 1e-9);
        }
    }
}

TEST_F(KäyräTesti, TyhjäSarjaEiPiirräViivaa)
{
    const Käyrä k = Piirrä("Command3", {});
    EXPECT_TRUE(k.tyhjennetty);
    EXPECT_TRUE(k.pisteet.empty());
    EXPECT_EQ(k.asteikko.maximi, "10 eläintä");
    EXPECT_EQ(peli.m.VirheMäärä, 0);
}

// A damaged entry goes to the error dialog: going on repeats the month before in the line,
// stopping leaves the scale as it was.
TEST_F(KäyräTesti, VioittunutMerkintä)
{
    ui.vikaVastaukset = {true, true};
    Käyrä k = Piirrä("Command7", {"1000", "x", "3000"});
    ASSERT_EQ(ui.kutsut.size(), 5u); // the sound, then a sound and a question for each failure
    EXPECT_NE(ui.kutsut[2].find("Vian paikka : Käyrät formi. Command7 click"), std::string::npos);
    EXPECT_NE(ui.kutsut[2].find("vikanro.13"), std::string::npos);
    EXPECT_EQ(k.huippu, 5000);
    ASSERT_EQ(k.pisteet.size(), 4u);
    EXPECT_DOUBLE_EQ(k.pisteet[2].y, k.pisteet[1].y);
    EXPECT_DOUBLE_EQ(k.pisteet[3].y, (H - 2) - 3000 * (H - 2) / 5000);
    EXPECT_EQ(peli.m.VirheMäärä, 0);

    ui.kutsut.clear();
    ui.vikaVastaukset = {false};
    k = Piirrä("Command7", {"1000", "x", "3000"});
    EXPECT_TRUE(k.tyhjennetty);
    EXPECT_FALSE(k.asteikkoKirjoitettu);
    EXPECT_TRUE(k.pisteet.empty());
    EXPECT_EQ(k.otsikko, "Rakennusten yhteisneliöt");
}

} // namespace
} // namespace torpi
