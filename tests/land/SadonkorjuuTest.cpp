// The harvest: the crop table, the statement of costs, and what "Korjaa sato" pays and clears.
#include <gtest/gtest.h>

#include <algorithm>

#include "gamestate/Peli.h"
#include "land/Sadonkorjuu.h"
#include "market/Perushinnat.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// The constructor sets the base prices before any statement is built, and the crop rows read their
// prices from these.
struct Sadonkorjuu : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;

    Sadonkorjuu()
    {
        MääritäPerushinnat(peli);
    }
    // The sown area is always the sum of the three crops, matching how the statement counts
    // hectares.
    void Kylvetty(Long mansikka, Long peruna, Long rypsi, Long kulut)
    {
        m.KasviAla[Kasvilaji::Mansikka] = mansikka;
        m.KasviAla[Kasvilaji::Peruna] = peruna;
        m.KasviAla[Kasvilaji::Rypsi] = rypsi;
        m.KylvettyAla = mansikka + peruna + rypsi;
        m.KylvämisenKulut = kulut;
    }
};

// Flattens a statement into strings, indenting column rows by four spaces so the expected lists
// show the layout.
std::vector<std::string> Tekstit(const Tuloste& t)
{
    std::vector<std::string> out;
    for (const Tulosterivi& r : t)
        out.push_back((r.sarake ? "    " : "") + r.teksti);
    return out;
}

TEST_F(Sadonkorjuu, TheStatementOfTwoHectaresOfRapeseed)
{
    // For 2 hectares of rapeseed with hired machines: combine 250 × 2 = 500, tractor 100 × 2 =
    // 200, and drivers 3000 + 4000, giving 7700. Adding the sowing cost 2549 gives 10249, and with
    // no crop the gross is -10249.
    Kylvetty(0, 0, 2, 2549);
    const Nostolaskelma n = LaskeNosto(m);
    EXPECT_EQ(Tekstit(n.tuloste),
              (std::vector<std::string>{"Koneisiin", "    puimurin vuokraus : 250 / ha = 500",
                                        "    traktorin vuokraus : 100 / ha = 200", "Palkat",
                                        "    traktorin kuljettajat : 3000", "    puimurin kuljettajat : 4000", "",
                                        "Sadon nosto kustannus : 7700", "", "Kylvämisen kulut : 2549",
                                        "Koko sadon kulut : 10249", "", "Sadon tuotanto : 0",
                                        "Sadon brutto tuotto : -10249"}));
    EXPECT_EQ(n.kustannus, 7700);
    // Rows follow the order strawberry, potato, rapeseed, so row 2 is the rapeseed with its 2 sown
    // hectares.
    EXPECT_FLOAT_EQ(n.rivit[0].hinta, 1.0f);
    EXPECT_FLOAT_EQ(n.rivit[1].hinta, 0.4f);
    EXPECT_FLOAT_EQ(n.rivit[2].hinta, 0.7f);
    EXPECT_EQ(n.rivit[2].kylvetty, 2);
}

TEST_F(Sadonkorjuu, TheLinesFollowTheCropsAndTheMachines)
{
    Kylvetty(3, 0, 0, 0); // strawberries: pickers, no combine
    auto rivit = Tekstit(LaskeNosto(m).tuloste);
    EXPECT_EQ(rivit[1], "    traktorin vuokraus : 100 / ha = 300");
    EXPECT_EQ(rivit[4], "    marjan poimijat : 3000");
    EXPECT_EQ(std::count_if(rivit.begin(), rivit.end(), [](auto& r) { return r.find("puimuri") != r.npos; }), 0);

    Kylvetty(0, 4, 0, 0); // potatoes: the tractor and its drivers only
    rivit = Tekstit(LaskeNosto(m).tuloste);
    EXPECT_EQ(rivit[3], "    traktorin kuljettajat : 6000");
    EXPECT_EQ(rivit[4], "");

    // With their own combine and tractor, the hire lines become fuel at 2 per hectare over all 3
    // sown hectares, giving 6 each.
    Kylvetty(1, 1, 1, 0); // every rate applies to all sown hectares
    m.TarvikeOstettu[Tarvikelaji::Puimuri] = true;
    m.TarvikeOstettu[Tarvikelaji::Traktori] = true;
    rivit = Tekstit(LaskeNosto(m).tuloste);
    EXPECT_EQ(rivit[1], "    puimurin polttoaineisiin : 2 / ha = 6");
    EXPECT_EQ(rivit[2], "    traktorin polttoaineisiin : 2 / ha = 6");
    EXPECT_EQ(rivit[5], "    puimurin kuljettajat : 6000");
    EXPECT_EQ(rivit[6], "    marjan poimijat : 3000");

    // With nothing sown the per-hectare lines still print, at 0, and the gross is just the sowing
    // cost, -350.
    Kylvetty(0, 0, 0, 350); // nothing sown still prints the lines, with 0
    rivit = Tekstit(LaskeNosto(m).tuloste);
    EXPECT_EQ(rivit[1], "    traktorin polttoaineisiin : 2 / ha = 0");
    EXPECT_EQ(rivit.back(), "Sadon brutto tuotto : -350");
}

TEST_F(Sadonkorjuu, TheHarvestPaysTheProductionLessItsCostsAndClearsTheSowing)
{
    Kylvetty(0, 0, 2, 2549);
    // 20000 × 0.7f comes out a hair under 14000 and is cut to 13999. The result is 13999 - 7700 =
    // 6299, because the sowing cost is not charged again.
    m.KasviSato[Kasvilaji::Rypsi] = 20000; // at 0.7 in single precision, a hair below
    m.Raha = 10000;
    const Nostolaskelma n = LaskeNosto(m);
    EXPECT_EQ(n.rivit[2].arvo, 13999);
    EXPECT_EQ(n.yhteensä, 13999);
    EXPECT_EQ(n.tulos, 13999 - 7700);
    KorjaaSato(peli);
    EXPECT_EQ(m.Raha, 10000 + 6299);
    // The harvest empties every crop's area and yield and the sown area, but keeps the sowing
    // cost.
    EXPECT_EQ(m.KasviAla, (Taulu<Long, 1, 8>{}));
    EXPECT_EQ(m.KasviSato, (Taulu<Long, 1, 8>{}));
    EXPECT_EQ(m.KylvettyAla, 0);
    EXPECT_EQ(m.KylvämisenKulut, 2549); // kept, as the sowing's record
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Rahakyltti näytä: 16299"}));

    // Without a crop the harvest costs what the statement says.
    Kylvetty(0, 1, 0, 0);
    KorjaaSato(peli);
    EXPECT_EQ(m.Raha, 16299 - 1600);
}

} // namespace
} // namespace torpi
