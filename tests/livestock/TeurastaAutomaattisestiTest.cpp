// The slaughterer's and the tanner's standing orders, day after day.
#include <gtest/gtest.h>

#include "gamestate/Peli.h"
#include "livestock/TeurastaAutomaattisesti.h"
#include "livestock/Teuraspainot.h"
#include "livestock/Teurasrajat.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

using L = Eläinlaji;
using C = Eläinluokka;

// Weights are set first because slaughter credits meat by them. A store of 1000 leaves room, and
// the error count starts at 3 so each test sees whether a run resets it to 0 or leaves it.
struct Määräykset : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd; // the run draws nothing
    Peli peli{ui, rnd, Kansio{}};
    tila::Eläimet& ik = peli.ik.Eläimet;

    Määräykset()
    {
        AsetaTeuraspainot(peli);
        peli.m.VarastonKoko = 1000;
        peli.m.VirheMäärä = 3;
    }
    // Returns a reference into the game's count table, so tests both set and read a herd through
    // it.
    Long& Luku(L laji, C luokka) { return peli.m.EläinMäärät[laji][luokka]; }
    Single Varasto(Tuote t) const { return peli.m.TuoteVarasto[t]; }
};

TEST_F(Määräykset, OneSlaughtererTakesTwoADayDownToTheLimit)
{
    peli.m.Työläiset[Ammatti::Teurastaja] = 1;
    Luku(L::Nauta, C::Naaras) = 5;
    Luku(L::Nauta, C::Uros) = 2; // at its limit: nothing taken, nothing said
    ik.TeurasLehmä = 1;
    ik.TeurasLehmäRaja = "2";
    ik.TeurasSonniRaja = "2";
    // One slaughterer takes two cows a day until the limit of 2: 5, then 3, then 2 twice; the
    // bulls start at their limit.
    const Long odotettu[] = {3, 2, 2};
    for (int päivä = 0; päivä < 3; ++päivä) {
        TeurastaAutomaattisesti(peli);
        EXPECT_EQ(Luku(L::Nauta, C::Naaras), odotettu[päivä]) << "day " << päivä + 1;
    }
    EXPECT_EQ(Luku(L::Nauta, C::Uros), 2);
    // Three cows at 90 each: the store gets the plain weight.
    EXPECT_EQ(Varasto(Tuote::Liha), 3 * 90) << "no slaughterer's extra for a standing order";
    // A run with no error sets the error count back to 0.
    EXPECT_EQ(peli.m.VirheMäärä, 0);
    EXPECT_TRUE(ui.kutsut.empty());
    EXPECT_EQ(rnd.nostot, 0);
}

TEST_F(Määräykset, EveryTickedSpeciesAndBothSexesInOneDay)
{
    peli.m.Työläiset[Ammatti::Teurastaja] = 2;
    // Both sexes of five species start at 20, so each change below is what one day took.
    for (L laji : {L::Nauta, L::Sika, L::Lammas, L::Siipikarja, L::Kettu})
        Luku(laji, C::Naaras) = Luku(laji, C::Uros) = 20;
    ik.TeurasLammas = 1;
    ik.TeurasSika = 1;
    ik.TeurasKana = 1;
    ik.TeurasKana = 1;
    ik.TeurasKettu = 1; // no tanner: ignored
    ik.TeurasLehmä = 0;
    ik.TeurasKanaRaja = "19";
    TeurastaAutomaattisesti(peli);
    EXPECT_EQ(Luku(L::Nauta, C::Naaras), 20);
    // Two slaughterers take three of each ticked sex. The hen limit of 19 stops the hens after one
    // while the cocks lose three, and the unticked cattle stay at 20.
    EXPECT_EQ(Luku(L::Lammas, C::Naaras), 17);
    EXPECT_EQ(Luku(L::Lammas, C::Uros), 17);
    EXPECT_EQ(Luku(L::Sika, C::Naaras), 17);
    EXPECT_EQ(Luku(L::Sika, C::Uros), 17);
    EXPECT_EQ(Luku(L::Siipikarja, C::Naaras), 19);
    EXPECT_EQ(Luku(L::Siipikarja, C::Uros), 17);
    EXPECT_EQ(Luku(L::Kettu, C::Naaras), 20);
    // Three of each sheep and pig sex at their weights, plus 10 for the one hen and 3 × 12 for the
    // cocks.
    EXPECT_EQ(Varasto(Tuote::Liha), 3 * (40 + 45 + 70 + 80) + 10 + 3 * 12);
}

TEST_F(Määräykset, TannersSkinForAFeeEvenIntoDebt)
{
    peli.m.Työläiset[Ammatti::Nahkuri] = 3;
    peli.m.Raha = 1000;
    Luku(L::Kettu, C::Naaras) = 10;
    Luku(L::Nauta, C::Naaras) = 10;
    ik.TeurasKettu = 1;
    ik.TeurasKettuRaja = "0";
    ik.TeurasLehmä = 1; // no slaughterer: the cows stay
    TeurastaAutomaattisesti(peli);
    // Three tanners take four foxes down from 10 with the limit at 0, giving two furs each.
    EXPECT_EQ(Luku(L::Kettu, C::Naaras), 6);
    EXPECT_EQ(Varasto(Tuote::Turkki), 8);
    // The fee is 500 a fox, 2000 in all, taken from 1000 with no check on the balance.
    EXPECT_EQ(peli.m.Raha, -1000);
    EXPECT_EQ(Luku(L::Nauta, C::Naaras), 10);
}

TEST_F(Määräykset, AFullStoreStopsTheWholeRunWithOneHeadline)
{
    peli.m.Työläiset[Ammatti::Teurastaja] = 1;
    peli.m.Työläiset[Ammatti::Nahkuri] = 1;
    Luku(L::Nauta, C::Naaras) = 12;
    Luku(L::Kettu, C::Naaras) = 12;
    ik.TeurasLehmä = 1;
    ik.TeurasKettu = 1;
    peli.m.TuoteVarasto[Tuote::Villa] = 1000.4f; // rounds to 1000: still room
    TeurastaAutomaattisesti(peli);
    EXPECT_EQ(Luku(L::Nauta, C::Naaras), 10) << "the morning's load decides, not the meat taken";
    EXPECT_EQ(Luku(L::Kettu, C::Naaras), 10);
    EXPECT_TRUE(ui.kutsut.empty());

    Luku(L::Nauta, C::Naaras) = 12;
    Luku(L::Kettu, C::Naaras) = 12;
    peli.m.TuoteVarasto[Tuote::Liha] = 0;
    peli.m.TuoteVarasto[Tuote::Villa] = 1001;
    peli.m.VirheMäärä = 3;
    // A store over 1000 stops every order before any animal is taken, and the error count is not
    // touched.
    TeurastaAutomaattisesti(peli);
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Lista: Varaston tilanpuute esti teurastuksen."});
    EXPECT_EQ(Luku(L::Nauta, C::Naaras), 12);
    EXPECT_EQ(Luku(L::Kettu, C::Naaras), 12) << "the foxes wait too";
    EXPECT_EQ(peli.m.VirheMäärä, 3);
}

TEST_F(Määräykset, AnUnreadableLimitTakesTheErrorPath)
{
    peli.m.Työläiset[Ammatti::Teurastaja] = 1;
    Luku(L::Nauta, C::Naaras) = 1;
    Luku(L::Lammas, C::Naaras) = 5;
    ik.TeurasLehmä = 1;
    ik.TeurasLammas = 1;
    ik.TeurasLehmäRaja = "kymmenen";
    ik.TeurasLammasRaja = "3";
    const std::string ilmoitus =
        "Ilmoitus Torpi: Torpi peli suoritti virhetilan, todennäköinen syy on että sinulla on todella paljon "
        "tavaraa ja pelin muuttujat eivät ymmärrä noin suuria lukuja.";

    // The player's last answer was to stop: the run ends at the first error.
    peli.m.VirheJatka = false;
    TeurastaAutomaattisesti(peli);
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{ilmoitus});
    EXPECT_EQ(peli.m.VianPaikka, "Moduulissa. Automaatti teurastaessa.");
    // The cow's limit fails before the sheep are reached, so the sheep stay at 5 and the error
    // count stays 3.
    EXPECT_EQ(Luku(L::Lammas, C::Naaras), 5);
    EXPECT_EQ(peli.m.VirheMäärä, 3);

    // To go on: the failed test counts as passed, but no count goes below none.
    ui.kutsut.clear();
    peli.m.VirheJatka = true;
    TeurastaAutomaattisesti(peli);
    // The failed limit lets the one cow go but stops at 0, and the sheep go down to their limit of
    // 3.
    EXPECT_EQ(Luku(L::Nauta, C::Naaras), 0);
    EXPECT_EQ(Luku(L::Lammas, C::Naaras), 3);
    // Going on, the notice comes three times in one run, yet the error count still resets to 0.
    EXPECT_EQ(ui.kutsut, std::vector<std::string>(3, ilmoitus));
    EXPECT_EQ(peli.m.VirheMäärä, 0);
}

TEST(Teurasrajat, ALimitBoxKeepsAWholeNumberOfZeroOrMore)
{
    const struct {
        const char* syöte;
        const char* raja;
    } tapaukset[] = {
        {"10", "10"}, {"05", "5"},    {"2,9", "2"}, {"2.9", "2"}, {"-0,5", "0"}, {"-", "0"},
        {"", "0"},    {"abc", "0"},   {"-7", "0"},  {"0", "0"},   {" 12 ", "12"}, {"1e999", "0"},
    };
    // A decimal is cut, not rounded, whether it uses a comma or a dot. Minus signs, empty text,
    // letters and an overflowing number all give 0, while spaces and leading zeros are dropped.
    for (const auto& t : tapaukset) {
        EXPECT_EQ(TeurasRajaSyöte(t.syöte), t.raja) << '"' << t.syöte << '"';
        EXPECT_EQ(TeurasRajaSyöte(TeurasRajaSyöte(t.syöte)), t.raja) << "the rule is stable on its own result";
    }
}

} // namespace
} // namespace torpi
