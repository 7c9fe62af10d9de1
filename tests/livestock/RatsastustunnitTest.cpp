// Riding lessons: hours by season, weather, price and pasture, the log line and the pay.
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "gamestate/Peli.h"
#include "livestock/Ratsastustunnit.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// Every case runs on day 11 of month 6, shown as 11.6 in each log line, with price 60, one horse
// stable and a stable master's wage of 6000. m aliases the game state.
struct Ratsastus_ : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;

    Ratsastus_()
    {
        m.Päivä = 11;
        m.Kuukausi = 6;
        m.RatsastusTuntihinta = 60;
        m.RakennusKoko[LaitosKohta(Rakennuslaji::Hevostalli)] = 1;
        m.Palkka[Ammatti::Tallimestari] = 6000;
    }
};

// One case: weather, pasture, herd and staff inputs, the draws it must consume, and the expected
// log, income and overtime pay.
struct Tuntirivi {
    const char* nimi;
    const char* vuodenaika;
    int pilvisyys, rulla;
    float laidun;
    int tammoja, oriita, mestareita, motivaatio;
    bool ylityö, viikonloppu;
    std::initializer_list<double> nostot;
    std::vector<std::string> loki;
    int tulot;
    float korvaukset;
};

TEST_F(Ratsastus_, TunnitJaLoki)
{
    const Tuntirivi rivit[] = {
        // t = 2 − 1 × 1/40 × 100 × 0.02; a = (μ + 4) × Rnd + t rounded, at most 4 without overtime.
        {"yksi tamma: vain ensimmäinen tunti", "Kesä", 3, 0, 10, 1, 0, 1, 0, false, false, {0.5, 0.99},
         {"11.6 - 4 tuntia. Summa:240"}, 240, 0},
        {"kolme tammaa, kaksi mestaria: neljä tuntia", "Kesä", 3, 0, 10, 3, 0, 2, 0, false, false, {0, 0, 0, 0},
         {"11.6 - 8 tuntia. Summa:480"}, 480, 0},
        {"talvi, sade ja kallein hinta", "Talvi", 6, 4, 10, 1, 0, 1, 0, false, false, {0.99, 0.99},
         {"11.6 - 0 tuntia. Summa:0"}, 0, 0},
        {"ilman laidunta kaksi tuntia vähemmän", "Kesä", 1, 2, 0, 1, 0, 1, 0, false, false, {0.5, 0.5},
         {"11.6 - 2 tuntia. Summa:120"}, 120, 0},
        {"oriit vievät laidunta", "Kevät", 2, 0, 1, 1, 3, 1, 0, false, false, {0.5, 0.5},
         {"11.6 - 2 tuntia. Summa:120"}, 120, 0},
        // Overtime allows 6 hours a lesson; only a weekend day is paid, once for the staff.
        {"ylityö arkena", "Kesä", 1, 0, 100, 2, 0, 1, 1, true, false, {0.99, 0.5},
         {"11.6 - 12 tuntia. Summa:720"}, 720, 0},
        {"viikonloppu ylityöllä", "Kesä", 1, 0, 100, 2, 0, 2, 1, true, true, {0.99, 0.5, 0, 0},
         {"11.6 - 16 tuntia (ylityö).Summa:960"}, 960, 400},
        {"viikonloppu ilman ylityötä", "Kesä", 1, 0, 100, 2, 0, 1, 0, false, true, {},
         {"11.6 - Viikonloppu. Ei tuottoa"}, 0, 0},
        {"pelkät oriit", "Kesä", 1, 0, 100, 0, 2, 1, 0, false, false, {}, {}, 0, 0},
        {"ei mestareita", "Kesä", 1, 0, 100, 2, 0, 0, 0, false, false, {}, {}, 0, 0},
    };
    for (const Tuntirivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        m.Vuodenaika = r.vuodenaika;
        m.Pilvisyys = static_cast<Integer>(r.pilvisyys);
        peli.ik.Hevostalli.rulla = static_cast<Integer>(r.rulla);
        // Cleared so each row's log is compared alone.
        peli.ik.Hevostalli.Ratsastus.clear();
        m.LaidunmaaHa = r.laidun;
        m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Naaras] = r.tammoja;
        m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Uros] = r.oriita;
        m.Työläiset[Ammatti::Tallimestari] = r.mestareita;
        m.Työmotivaatio[Ammatti::Tallimestari] = static_cast<Integer>(r.motivaatio);
        m.YlityöPäällä[Ammatti::Tallimestari] = r.ylityö;
        m.Viikonloppu = r.viikonloppu;
        // Nonzero starts show that income and turnover are added to, not replaced.
        m.RatsastusTulot = 1000;
        m.Liikevaihto = 50;
        m.Ylityökorvaukset = 0;
        // Rows with draws script two per stable master. The rows with an empty list expect no
        // lesson to be drawn at all.
        rnd.arvot = r.nostot;

        Ratsastustunnit(peli);
        EXPECT_TRUE(rnd.arvot.empty()) << "draws left";
        EXPECT_EQ(peli.ik.Hevostalli.Ratsastus, r.loki);
        EXPECT_EQ(m.RatsastusTulot, 1000 + r.tulot);
        // Turnover rises by exactly the same income.
        EXPECT_EQ(m.Liikevaihto, 50.0f + r.tulot);
        EXPECT_EQ(m.Ylityökorvaukset, r.korvaukset);
    }
}

TEST_F(Ratsastus_, IsoTalliEiMenetäPäiväänsä)
{
    // 30 masters giving two six-hour lessons each at 100 earn more than a 16-bit sum holds.
    m.Vuodenaika = "Kesä";
    m.Pilvisyys = 1;
    m.LaidunmaaHa = 100;
    m.RatsastusTuntihinta = 100;
    m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Naaras] = 61;
    m.Työläiset[Ammatti::Tallimestari] = 30;
    m.YlityöPäällä[Ammatti::Tallimestari] = true;
    // Thirty masters take two draws each. At the top draw this gives 30 × 2 × 6 = 360 hours, and
    // 360 × 100 = 36000, above 32767.
    rnd.arvot = std::deque<double>(60, 0.99);
    Ratsastustunnit(peli);
    EXPECT_EQ(peli.ik.Hevostalli.Ratsastus, std::vector<std::string>{"11.6 - 360 tuntia. Summa:36000"});
    // Income was not preset here, so it must equal the full 36000.
    EXPECT_EQ(m.RatsastusTulot, 36000);
}

} // namespace
} // namespace torpi
