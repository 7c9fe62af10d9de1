/*
 * Checks Tuotetiedot, which turns the game state into the Tuotevalinta a product panel shows,
 * along with the helpers around it: the season text, the extra setting, the stock labels and
 * ValitseTuote. Tuotetiedot reads only Muuttujat, so most tests set fields and then read the
 * result. The fixture first sets base prices for difficulty 0, and the price figures rest on
 * those.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gamestate/Peli.h"
#include "market/Perushinnat.h"
#include "market/Tuotepaneeli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

using enum Tuote;

struct Tuotepaneeli : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};

    Tuotepaneeli()
    {
        peli.m.Vaikeustaso = 0;
        MääritäPerushinnat(peli);
    }
};

// Every product first scores 0 against its maximum, read from a table in product order. The cases
// pin the thresholds and sources: hygiene above 70 counts one term and above 90 counts two. A
// sawmill serves wood at level 1 but boards only at level 2. Furs count only the scraper, even
// with hygiene and a packing plant. Eggs reach 6 from hygiene, the plant and three supplies.
TEST_F(Tuotepaneeli, TheQualityScoreCountsItsTerms)
{
    Muuttujat& m = peli.m;
    const auto taso = [&](Rakennuslaji r, Byte t) { m.RakennusKoko[LaitosKohta(r)] = t; };
    // Nothing owned: every score is 0 out of its maximum.
    const TuoteTaulu<int> enintään =
        Tuotteittain<int>({7, 5, 7, 6, 1, 2, 1, 1, 4, 5, 2, 2, 2, 5, 4, 5, 5, 1, 5, 4});
    for (int t = 0; t < Tuotteita; ++t)
        EXPECT_EQ(Tuotetiedot(m, static_cast<Tuote>(t)).laatu, "0/" + std::to_string(enintään[t])) << TuoteNimi[t];

    struct Tapaus {
        const char* nimi;
        Tuote tuote;
        std::function<void()> aseta;
        std::string laatu;
    };
    const Tapaus tapaukset[] = {
        {"hygiene 70 counts no term", Maito, [&] { m.Hygienia = 70; }, "0/7"},
        {"hygiene 71 counts one", Maito, [&] { m.Hygienia = 71; }, "1/7"},
        {"hygiene 90 counts one", Maito, [&] { m.Hygienia = 90; }, "1/7"},
        {"hygiene 91 counts both", Maito, [&] { m.Hygienia = 91; }, "2/7"},
        {"a sawmill at 1 serves wood", Puu, [&] { taso(Rakennuslaji::Saha, 1); }, "1/1"},
        {"but not boards", Lauta, [&] { taso(Rakennuslaji::Saha, 1); }, "0/1"},
        {"a sawmill at 2 serves boards", Lauta, [&] { taso(Rakennuslaji::Saha, 2); }, "1/1"},
        {"a sewing shop at 1 serves wool", Villa, [&] { taso(Rakennuslaji::Ompelimo, 1); }, "1/7"},
        {"but not clothes", Vaate, [&] { taso(Rakennuslaji::Ompelimo, 1); }, "0/4"},
        {"furs count the scraper only", Turkki,
         [&] {
             m.Hygienia = 100;
             taso(Rakennuslaji::Pakkaamo, 5);
             m.TarvikeOstettu[Tarvikelaji::Kaavintakone] = true;
         },
         "1/1"},
        {"eggs with everything", Kananmuna,
         [&] {
             m.Hygienia = 100;
             taso(Rakennuslaji::Pakkaamo, 1);
             for (Tarvikelaji t : {Tarvikelaji::UVValot, Tarvikelaji::Hautomo, Tarvikelaji::Lattiakanala})
                 m.TarvikeOstettu[t] = true;
         },
         "6/6"},
        {"grain counts the fur dryer", Vilja,
         [&] { m.TarvikeOstettu[Tarvikelaji::Turkiskuivaamo] = true; }, "1/2"},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        // The state is wiped before each case, so the score reflects only what that case sets; the
        // lambdas write into peli.m through the reference.
        m = {};
        c.aseta();
        EXPECT_EQ(Tuotetiedot(m, c.tuote).laatu, c.laatu);
    }
}

// With rates at 0 the unit price is the base plus the season term. Wool at 5 shows 7 in winter and
// 3 in summer, and furs at 1500 show 1495 in summer. Kausiteksti prints a sign on nonzero terms
// and a bare 0 otherwise.
TEST_F(Tuotepaneeli, PricesAndTheSeasonsTerm)
{
    struct Tapaus {
        Tuote tuote;
        const char* kausi;
        std::string vAika;
        Long yhinta;
    };
    // Base prices on "Helppo", rates 0.
    const Tapaus tapaukset[] = {
        {Villa, "Talvi", "+2", 7},      {Villa, "Kesä", "-2", 3},       {Villa, "Syksy", "0", 5},
        {Lannoite, "Syksy", "0", 3},    {Lannoite, "Kevät", "+2", 5},   {Lannoite, "Talvi", "-1", 2},
        {Viini, "Kevät", "+2", 32},     {Viini, "Syksy", "+1", 31},     {Turkki, "Kesä", "-5", 1495},
        {Makkara, "Kesä", "+5", 30},    {Maito, "Talvi", "0", 5},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(std::string(TuoteNimi[c.tuote]) + " " + c.kausi);
        peli.m.Vuodenaika = c.kausi;
        const Tuotevalinta v = Tuotetiedot(peli.m, c.tuote);
        EXPECT_EQ(Kausiteksti(v.vAika), c.vAika);
        EXPECT_EQ(v.yhinta, c.yhinta);
    }
}

// Summer wool at rate -5 gives 5 - 5 - 2 = -2 a unit, shown as it is, but the total for 10 units
// is clamped to 0. With 2.5 units at 3 the total is 7.5, and the shown demand is copied from the
// state.
TEST_F(Tuotepaneeli, TheTotalIsNeverShownBelowZero)
{
    peli.m.Vuodenaika = "Kesä";
    peli.m.TuoteKurssi[Villa] = -5;
    peli.m.TuoteVarasto[Villa] = 10;
    Tuotevalinta v = Tuotetiedot(peli.m, Villa);
    EXPECT_EQ(v.yhinta, -2);
    EXPECT_EQ(v.yhthinta, 0);
    peli.m.TuoteKurssi[Villa] = 0;
    peli.m.TuoteVarasto[Villa] = 0;
    v = Tuotetiedot(peli.m, Villa);
    EXPECT_EQ(v.yhinta, 3);
    EXPECT_EQ(v.yhthinta, 0);
    peli.m.TuoteVarasto[Villa] = 2.5f;
    peli.m.TuoteKysyntä[Villa] = 7.5f;
    v = Tuotetiedot(peli.m, Villa);
    EXPECT_EQ(v.kpl, 2.5f);
    EXPECT_EQ(v.yhthinta, 7.5f);
    EXPECT_EQ(v.kysyntä, 7.5f);
}

TEST_F(Tuotepaneeli, FodderShowsWhatFillingTheSiloCosts)
{
    struct Tapaus {
        Single siilo, varasto;
        Single kpl, yhthinta;
    };
    // Fodder at 3 + 2.
    const Tapaus tapaukset[] = {
        {1000, 400, 600, 3000}, {1000, 999.5f, 0, 2}, {1000, 998.5f, 2, 8}, {1000, 1000, 0, 0}, {1000, 1200, -200, 0},
    };
    peli.m.TuoteKurssi[Rehu] = 2;
    peli.m.Vuodenaika = "Kesä";
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.varasto);
        peli.m.SiilonKoko = c.siilo;
        peli.m.TuoteVarasto[Rehu] = c.varasto;
        const Tuotevalinta v = Tuotetiedot(peli.m, Rehu);
        EXPECT_EQ(v.vAika, 0);
        EXPECT_EQ(v.yhinta, 5);
        EXPECT_EQ(v.kpl, c.kpl);
        EXPECT_EQ(v.yhthinta, c.yhthinta);
        EXPECT_FALSE(v.Lahjoitus());
    }
}

// Boards get the extra setting only with a carpenter, and it shows the state of KäytäLautoja.
// Manure shows Lannoitus, and milk has no extra setting. AsetaLisäasetus changes only the option
// it is named for, and an unknown name changes nothing.
TEST_F(Tuotepaneeli, TheExtraSettingBelongsToManureAndToBoardsWithACarpenter)
{
    Muuttujat& m = peli.m;
    m.Lannoitus = false;
    m.KäytäLautoja = true;
    EXPECT_EQ(Tuotetiedot(m, Lauta).lisäasetus, ""); // no carpenter
    m.Työläiset[Ammatti::Kirvesmies] = 1;
    Tuotevalinta lauta = Tuotetiedot(m, Lauta);
    EXPECT_EQ(lauta.lisäasetus, LautaAsetus);
    EXPECT_TRUE(lauta.lisäasetusPäällä);
    Tuotevalinta lanta = Tuotetiedot(m, Lannoite);
    EXPECT_EQ(lanta.lisäasetus, LannoitusAsetus);
    EXPECT_FALSE(lanta.lisäasetusPäällä);
    EXPECT_EQ(Tuotetiedot(m, Maito).lisäasetus, "");

    AsetaLisäasetus(m, LannoitusAsetus, true);
    EXPECT_TRUE(m.Lannoitus);
    EXPECT_TRUE(m.KäytäLautoja);
    AsetaLisäasetus(m, LautaAsetus, false);
    EXPECT_FALSE(m.KäytäLautoja);
    EXPECT_TRUE(m.Lannoitus);
    AsetaLisäasetus(m, "Tuotteiden lisäasetusvalikko", false);
    EXPECT_TRUE(m.Lannoitus);
}

// NollaaVajeet raises negative stock to 0. Labels use a decimal comma, and fodder is shown in
// whole units rounded half to even: 12.5 gives 12 and 13.5 gives 14.
TEST_F(Tuotepaneeli, StockLabelsShowNoShortageAndFodderInWholeUnits)
{
    Muuttujat& m = peli.m;
    m.TuoteVarasto[Liha] = -3;
    m.TuoteVarasto[Maito] = 12.5f;
    m.TuoteVarasto[Rehu] = 12.5f;
    NollaaVajeet(m);
    EXPECT_EQ(m.TuoteVarasto[Liha], 0);
    EXPECT_EQ(Varastoteksti(m, Liha), "0");
    EXPECT_EQ(Varastoteksti(m, Maito), "12,5");
    EXPECT_EQ(Varastoteksti(m, Rehu), "12");
    m.TuoteVarasto[Rehu] = 13.5f;
    EXPECT_EQ(Varastoteksti(m, Rehu), "14");
}

// Picking eggs plays the move sound and then shows the cash on the money sign; eggs offer a
// donation.
TEST_F(Tuotepaneeli, PickingAProductPlaysAndRefreshesTheMoneySign)
{
    peli.m.Raha = 1234;
    const Tuotevalinta v = ValitseTuote(peli, Kananmuna);
    EXPECT_EQ(v.tuote, Kananmuna);
    EXPECT_TRUE(v.Lahjoitus());
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: siirto", "Rahakyltti näytä: 1234"}));
}

} // namespace
} // namespace torpi
