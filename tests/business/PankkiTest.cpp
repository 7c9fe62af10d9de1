// The bank's loan and deposit sheet, the repayment and the withdrawal, and what the month end
// then makes of a loan and a deposit.
#include <gtest/gtest.h>

#include "business/Pankkiasiat.h"
#include "core/Luvut.h"
#include "daycycle/Kuukausilaskelma.h"
#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// The fixture keeps one sheet, so its Summa, info and valmis carry from one step of a test to the
// next.
struct Pankki : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Pankkilappu lappu;

    // The holding of the worked example: its limit is 6690.
    void Esimerkkitila()
    {
        Muuttujat& m = peli.m;
        m.NavetanKoko = 10;
        m.SiilonKoko = 100;
        m.VarastonKoko = 100;
        m.PeltoHa = 5;
        m.TarvikeOstettu[Tarvikelaji::Kaivo] = true;
        m.TarvikeOstettu[Tarvikelaji::Traktori] = true;
        m.OnnistuneetSopimukset = 1;
    }
    // The sheet must open, which fails while a loan is unpaid. The call log is cleared after
    // opening so checks see only what submitting the amount did.
    void Lainaksi(const char* summa)
    {
        ASSERT_TRUE(AvaaLainalappu(peli, lappu));
        lappu.Summa = summa;
        ui.kutsut.clear();
        LappuValmis(peli, lappu);
    }
};

TEST_F(Pankki, TheLimitCountsBuildingsLandTwiceEquipmentAndContracts)
{
    Esimerkkitila();
    EXPECT_EQ(Lainaraja(peli.m), 6690);
    // Seven of the plants and the animals, stocks and cash add nothing.
    peli.m.RakennusKoko[LaitosKohta(Rakennuslaji::Leipomo)] = 5;
    peli.m.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)] = 5;
    peli.m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = 40;
    peli.m.Raha = 1e6f;
    EXPECT_EQ(Lainaraja(peli.m), 6690);
    peli.m.RakennusKoko[LaitosKohta(Rakennuslaji::Teurastamo)] = 2;
    peli.m.MetsäHa = 0.5f; // inside the floor it is lost, outside it counts
    // A slaughterhouse of 2 and half a hectare of forest raise the summed score from 223 to 225.5,
    // and 30 × 225.5 gives 6765.
    EXPECT_EQ(Lainaraja(peli.m), 30 * (217 + 5.5 + 3));
}

TEST_F(Pankki, TheTermSetsTheRateByDifficulty)
{
    struct {
        Byte vaikeus;
        // Rows: on level 0 the default is six months at 3%, and one press gives a year at 4%. On
        // level 2 five presses stop at two years, 7%, and two presses then one back give a year at
        // 6%. On level 1, four back presses after two stop at six months, 4%.
        int askeleet; // > presses; a negative number presses < after two >
        const char* aika;
        const char* prossa;
        Byte kuukaudet;
    } const tapaukset[] = {
        {0, 0, "6 kk", "3", 6},     {0, 1, "1 vuosi", "4", 12}, {1, 2, "2 vuotta", "6", 24},
        {2, 5, "2 vuotta", "7", 24}, {2, -1, "1 vuosi", "6", 12}, {1, -4, "6 kk", "4", 6},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.aika);
        // All variables are reset each row so an earlier row's loan cannot block the sheet. A barn
        // of 100 gives a limit well above the 100 borrowed.
        peli.m = {};
        peli.m.Vaikeustaso = t.vaikeus;
        peli.m.NavetanKoko = 100;
        lappu = {};
        ASSERT_TRUE(AvaaLainalappu(peli, lappu));
        if (t.askeleet >= 0) {
            for (int i = 0; i < t.askeleet; ++i)
                PidennäMaksuaikaa(peli, lappu);
        } else {
            PidennäMaksuaikaa(peli, lappu);
            PidennäMaksuaikaa(peli, lappu);
            for (int i = 0; i < -t.askeleet; ++i)
                LyhennäMaksuaikaa(peli, lappu);
        }
        EXPECT_EQ(lappu.aika, t.aika);
        EXPECT_EQ(lappu.prossa, t.prossa);
        lappu.Summa = "100";
        LappuValmis(peli, lappu);
        EXPECT_EQ(peli.m.Maksuaika, t.kuukaudet);
        // The rate stored on the loan is the percentage the sheet showed for the chosen term.
        EXPECT_EQ(peli.m.LainaKorko, std::stof(t.prossa));
    }
}

TEST_F(Pankki, ALoanUpToTheLimitIsLentAndOneMoreIsMetWithTheLimit)
{
    Esimerkkitila();
    // The cash starts with a fraction so the test can show that taking the loan drops it.
    peli.m.Raha = 100.5f;
    // 6691 is one above the limit, so there is an error sound and a message offering 6690. The
    // sheet's amount is rewritten to 6690 and nothing is lent.
    Lainaksi("6691");
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Ääni: virhe",
                             "Viesti 0: Pankki ei suostu lainaamaan sinulle noin paljoa, miten olisi 6690 ?"}));
    EXPECT_EQ(lappu.Summa, "6690");
    EXPECT_EQ(peli.m.Laina, 0);

    ui.kutsut.clear();
    LappuValmis(peli, lappu); // the offered amount, accepted as it stands
    EXPECT_EQ(peli.m.Laina, 6690);
    EXPECT_EQ(peli.m.Raha, 6790) << "the cash loses its fraction";
    EXPECT_EQ(peli.m.LainaKorko, 3);
    EXPECT_EQ(peli.m.Maksuaika, 6);
    EXPECT_EQ(lappu.info, "Pankki lainasi sinulle juuri 6690 rahaa.");
    // After a loan valmis stays false, so the sheet stays open showing the info line.
    EXPECT_FALSE(lappu.valmis);
    EXPECT_EQ(ui.kutsut.front(), "Ääni: klik");
    EXPECT_EQ(ui.Kutsut("Rahakyltti").size(), 1u);

    ui.kutsut.clear();
    // Opening the loan sheet again is refused while Laina is nonzero.
    EXPECT_FALSE(AvaaLainalappu(peli, lappu)) << "one loan at a time";
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Ääni: virhe",
                             "Viesti 0: Sinulla on rästissä edellisiä velkoja, huolehdi ne ensin pois."}));
    SuljeLappu(peli, lappu);
    EXPECT_TRUE(lappu.valmis);
}

TEST_F(Pankki, AFractionIsDroppedFromTheLoan)
{
    Esimerkkitila();
    // The comma is the decimal separator, and the fraction of 1000,9 is dropped to 1000.
    Lainaksi("1000,9");
    EXPECT_EQ(peli.m.Laina, 1000);
    EXPECT_EQ(lappu.info, "Pankki lainasi sinulle juuri 1000 rahaa.");
}

// Letters, nothing, and a loan below one unit: the system's box, then the bank's refusal.
TEST_F(Pankki, NoNumberAndNoLoanAreRefusedAlike)
{
    Esimerkkitila();
    peli.m.Raha = 300;
    // Each input first raises the system's notice and records "Pankki formi" as the fault place.
    // The bank's limit offer then follows, while loan and cash stay untouched.
    for (const char* summa : {"abc", "", "0", "0,9", "-5000"}) {
        SCOPED_TRACE(summa);
        Lainaksi(summa);
        EXPECT_EQ(ui.kutsut,
                  (std::vector<std::string>{
                      "Ääni: virhe", "Ilmoitus Torpi: Kirjoita haluamasi summa, älä kirjaimia tai muita merkkejä",
                      "Ääni: virhe", "Viesti 0: Pankki ei suostu lainaamaan sinulle noin paljoa, miten olisi 6690 ?"}));
        EXPECT_EQ(peli.m.VianPaikka, "Pankki formi");
        EXPECT_EQ(lappu.Summa, "6690");
        EXPECT_EQ(peli.m.Laina, 0);
        EXPECT_EQ(peli.m.Raha, 300);
    }
}

TEST_F(Pankki, DepositsFromFiveHundredUpToTheCash)
{
    // 499 in cash is refused before the sheet opens. At 500 it opens suggesting 250, half the
    // cash, as a deposit sheet without the loan parts.
    peli.m.Raha = 499;
    EXPECT_FALSE(AvaaTalletuslappu(peli, lappu));
    EXPECT_EQ(ui.kutsut.back(), "Viesti 0: Pankki ei ota vastaan pikku summia");

    peli.m.Raha = 500;
    ASSERT_TRUE(AvaaTalletuslappu(peli, lappu));
    EXPECT_EQ(lappu.otsikko, TalletusTila);
    EXPECT_EQ(lappu.Summa, "250");
    EXPECT_FALSE(lappu.lainaosat);

    struct {
        const char* summa;
        const char* notice; // "" when deposited
        float raha, tili;
    } const tapaukset[] = {
        {"499,9", "Pankki ei ota vastaan pikku summia", 1200.5f, 0},
        {"kolme", "Pankki ei ota vastaan pikku summia", 1200.5f, 0},
        {"1200,6", "Ei sinulla ole noin paljoa rahaa!", 1200.5f, 0},
        {"600,7", "", 600, 600},
        {"500", "", 100, 1100},
    };
    // The rows run in order against one balance of 1200.5. Below 500 or not a number is refused as
    // a small sum, and above the cash is refused outright. 600,7 deposits 600, and the cash,
    // losing its fraction too, falls to 600; then 500 leaves 100 cash and 1100 on the account.
    peli.m.Raha = 1200.5f;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.summa);
        lappu.Summa = t.summa;
        ui.kutsut.clear();
        LappuValmis(peli, lappu);
        if (*t.notice) {
            EXPECT_EQ(ui.kutsut.back(), std::string("Viesti 0: ") + t.notice);
        } else {
            EXPECT_EQ(lappu.info, std::string("Talletit tilillesi juuri ") + t.summa + " rahaa.");
            EXPECT_TRUE(lappu.valmis) << "more deposits may follow";
        }
        EXPECT_EQ(peli.m.Raha, t.raha);
        EXPECT_EQ(peli.m.Tili, t.tili);
    }
    EXPECT_EQ(lappu.Summa, "500");
    // The cash is offered back when the deposit is above it.
    lappu.Summa = "5000";
    LappuValmis(peli, lappu);
    // A deposit above the cash rewrites the sheet's amount to the cash, 100.
    EXPECT_EQ(lappu.Summa, "100");
}

TEST_F(Pankki, RepaymentIsWholeOrNothingAndWithdrawalTakesAll)
{
    peli.m.Raha = 1000;
    peli.m.Laina = 1000.75f;
    peli.m.Maksuaika = 3;
    // 1000 cash cannot repay 1000,75, and the message shows the loan with its comma decimal.
    MaksaLainat(peli);
    EXPECT_EQ(ui.kutsut.back(), "Viesti 0: Ei sinulla ole tarpeeksi rahaa maksaa 1000,75 lainaa.");
    peli.m.Raha = 1000.75f;
    MaksaLainat(peli);
    EXPECT_EQ(peli.m.Laina, 0);
    EXPECT_EQ(peli.m.Maksuaika, 0);
    EXPECT_EQ(peli.m.Raha, 0.75f) << "the loan's fraction is forgiven";

    // Negative cash with no loan still gets the refusal, naming 0 as the loan.
    peli.m.Raha = -20;
    ui.kutsut.clear();
    MaksaLainat(peli);
    EXPECT_EQ(ui.kutsut.back(), "Viesti 0: Ei sinulla ole tarpeeksi rahaa maksaa 0 lainaa.");

    peli.m.Raha = 10.5f;
    NostaTalletukset(peli);
    EXPECT_EQ(peli.m.Raha, 10) << "an empty deposit only drops the fraction";
    // 2500.4 on the account plus 10 in cash gives 2510, with the account's fraction dropped and
    // the account emptied.
    peli.m.Tili = 2500.4f;
    NostaTalletukset(peli);
    EXPECT_EQ(peli.m.Raha, 2510);
    EXPECT_EQ(peli.m.Tili, 0);
}

// At the tops of what a saved game holds the deposit and the withdrawal move what fits; the rest
// stays where it was.
TEST_F(Pankki, DepositAndWithdrawalStopAtTheTops)
{
    // 1e12 is the top of both balances. The room left on the account is worked out in double,
    // since float rounding at this size would hide the difference.
    Muuttujat& m = peli.m;
    m.Raha = 4e11f;
    m.Tili = 7e11f;
    const double tilaa = 1e12 - static_cast<double>(m.Tili);
    ASSERT_TRUE(AvaaTalletuslappu(peli, lappu));
    // 3.5e11 is asked for but only about 3e11 fits. That much leaves the cash, and the message
    // reports the amount moved rather than the amount asked.
    lappu.Summa = "350000000000";
    LappuValmis(peli, lappu);
    EXPECT_EQ(m.Tili, 1e12f);
    EXPECT_EQ(m.Raha, static_cast<float>(static_cast<double>(4e11f) - tilaa));
    EXPECT_EQ(lappu.info, "Talletit tilillesi juuri " + Teksti(tilaa) + " rahaa.");

    m.Raha = 9e11f;
    m.Tili = 5e11f;
    // The withdrawal fills the cash up to 1e12 and the part that does not fit stays on the
    // account.
    const double mahtuu = 1e12 - static_cast<double>(m.Raha);
    NostaTalletukset(peli);
    EXPECT_EQ(m.Raha, 1e12f);
    EXPECT_EQ(m.Tili, static_cast<float>(static_cast<double>(5e11f) - mahtuu));
}

// A loan of 1000 at the easy six-month rate through the month ends that follow.
TEST_F(Pankki, TheLoanGrowsThenIsPaidInQuarters)
{
    // A barn of 100 gives enough limit for 1000 at level 0, six months at 3%.
    peli.m.NavetanKoko = 100;
    Lainaksi("1000");
    peli.m.Raha = 5000;
    // Each month-end adds 0.3%: 1000 → 1003 → 1006.01, until the term reaches 0. After that a part
    // is paid from the cash each month. 1015.1 grows to about 1018.15, of which 254 is paid,
    // leaving 764.15. The next month pays 191. The third payment, 577, clears the rest, and the
    // last month has nothing to pay.
    const struct {
        Byte maksuaika;
        Long lyhennys;
        float laina;
    } kuukaudet[] = {
        {5, 0, 1003}, {4, 0, 1006.01f}, {3, 0, 1009.03f}, {2, 0, 1012.06f}, {1, 0, 1015.1f},
        {0, 254, 764.15f}, {0, 191, 575.44f}, {0, 577, 0}, {0, 0, 0},
    };
    int kuukausi = 0;
    for (const auto& k : kuukaudet) {
        SCOPED_TRACE(++kuukausi);
        EXPECT_EQ(Lainanhoito(peli.m), k.lyhennys);
        EXPECT_EQ(peli.m.Maksuaika, k.maksuaika);
        EXPECT_EQ(peli.m.Laina, k.laina);
    }
    EXPECT_EQ(peli.m.Raha, 5000 - 254 - 191 - 577);
}

TEST_F(Pankki, TheDepositEarnsLessOnHarderLevels)
{
    // One call adds 0.2% on level 0, 0.15% on level 1 and 0.1% on level 2, so 10000 becomes 10020,
    // 10015 and 10010.
    const float odotus[] = {10020, 10015, 10010};
    for (Byte v = 0; v < 3; ++v) {
        peli.m.Vaikeustaso = v;
        peli.m.Tili = 10000;
        Talletuskorko(peli.m);
        EXPECT_EQ(peli.m.Tili, odotus[v]) << int(v);
    }
}

} // namespace
} // namespace torpi
