// Starvation when the silo is empty, and the animal-welfare fine, on a scripted random source.
#include <gtest/gtest.h>

#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "livestock/Nalkakuolemat.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

using L = Eläinlaji;
using C = Eläinluokka;

// Fresh per test: ui records each player call as a string, and rnd hands out its scripted values
// in order, counting them in nostot.
struct Nälkä : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};

    // Two of every adult class, and young that never starve.
    void Kaikkia(Long n)
    {
        // Positions 0 and 3 of each species take n and the two middle positions take five. The
        // first test expects only the outer two to lose an animal.
        for (auto& laji : peli.m.EläinMäärät)
            laji = {{n, 5, 5, n}};
    }
    // Twelve class draws that each give Int(Rnd × k) = 0.
    static std::vector<double> Nollat() { return std::vector<double>(12, 0.0); }
    // Replaces any draws left from an earlier call.
    void Skripti(std::vector<double> arvot) { rnd.arvot.assign(arvot.begin(), arvot.end()); }
};

// The expected headings in draw order, two per species. Both fox classes share one text.
const char* const Otsikot[] = {
    "Kanojasi kuoli nälkään!",  "Kukkojasi kuoli nälkään!", "Lampaitasi kuoli nälkään!", "Pässejäsi kuoli nälkään!",
    "Emakoitasi kuoli nälkään!", "Karjujasi kuoli nälkään!", "Kettujasi kuoli nälkään!",  "Kettujasi kuoli nälkään!",
    "Lehmiäsi kuoli nälkään!",  "Sonnejasi kuoli nälkään!", "Hevosiasi kuoli nälkään!",  "Orejasi kuoli nälkään!",
};

// With all-zero draws, every adult class loses exactly one (2 to 1) and the young stay at 5. With
// cash at 500, no fine draw follows the twelve.
TEST_F(Nälkä, EachAdultClassLosesAtMostOneInItsOrder)
{
    Kaikkia(2);
    peli.m.Raha = 500; // no fine below 1000
    Skripti(Nollat());
    Nälkäkuolemat(peli);
    std::vector<std::string> odotettu;
    for (const char* o : Otsikot)
        odotettu.push_back(std::string("Lista: ") + o);
    EXPECT_EQ(ui.kutsut, odotettu);
    for (const auto& laji : peli.m.EläinMäärät)
        EXPECT_EQ(laji, (Taulu<Long, 0, 3>{{1, 5, 5, 1}}));
    EXPECT_EQ(rnd.nostot, 12);
}

TEST_F(Nälkä, DrawAgainstDifficultyAndHygiene)
{
    // Only three hens exist, so each row's one deciding draw is the first of the twelve. The row
    // names trace the rounding, where halves go to the even side (0.5 to 0, 2.5 to 2).
    const struct {
        const char* nimi;
        Byte vaikeus;
        Integer hygienia;
        double rnd; // the hen's draw, k = 4
        bool kuolee;
    } tapaukset[] = {
        {"clean holding on easy never starves", 0, 100, 0.0, false},
        {"dirty holding on hard: the worst draw still kills", 2, 0, 0.99, true},
        {"hygiene 75 on easy: 0 + 1.5 rounds to 2", 0, 75, 0.0, false},
        {"hygiene 25 on easy: 0 + 0.5 rounds to 0", 0, 25, 0.0, true},
        {"hygiene 25 on easy: 1 + 0.5 rounds to 2", 0, 25, 0.25, false},
        {"hygiene 25 on easy: 2 + 0.5 rounds to 2", 0, 25, 0.5, false},
        {"normal, hygiene 50: 1 - 1 + 1 is 1", 1, 50, 0.25, true},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        peli.m.EläinMäärät = {};
        peli.m.EläinMäärät[L::Siipikarja][C::Naaras] = 3;
        peli.m.Vaikeustaso = t.vaikeus;
        peli.m.Hygienia = t.hygienia;
        std::vector<double> arvot(12, 0.99);
        arvot[0] = t.rnd;
        Skripti(arvot);
        // Reset so the count covers this row alone.
        rnd.nostot = 0;
        Nälkäkuolemat(peli);
        // A death removes exactly one hen.
        EXPECT_EQ(peli.m.EläinMäärät[L::Siipikarja][C::Naaras], t.kuolee ? 2 : 3);
        EXPECT_EQ(rnd.nostot, 12) << "a class without animals draws too";
    }
}

TEST_F(Nälkä, TheFineComesOnAFifthOfDaysWithDeathsAndCashAboveAThousand)
{
    // The first draw after the twelve decides the fine (0.2 misses, 0.1 and 0.0 hit), and a second
    // sets its size. In both sized rows the multiplier in the name is a fifth of the cash: 2000
    // for 10000 and 202 for 1010. At exactly 1000, no further draw is taken.
    const struct {
        const char* nimi;
        Single raha;
        std::vector<double> lisät; // the draws after the twelve
        Single jälkeen;
    } tapaukset[] = {
        {"exactly 1000 is never fined", 1000, {}, 1000},
        {"the fine's draw misses", 1001, {0.2}, 1001},
        {"fined: 1 + Round(0.5 × 2000)", 10000, {0.1, 0.5}, 10000 - 1001},
        {"fined the least", 10000, {0.0, 0.0}, 9999},
        {"halves go to even: 1 + Round(0.25 × 202)", 1010, {0.0, 0.25}, 1010 - 51},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Each row compares the full call list, so calls from earlier rows are dropped.
        ui.kutsut.clear();
        peli.m.EläinMäärät = {};
        peli.m.EläinMäärät[L::Nauta][C::Uros] = 1;
        peli.m.Raha = t.raha;
        std::vector<double> arvot = Nollat();
        arvot.insert(arvot.end(), t.lisät.begin(), t.lisät.end());
        Skripti(arvot);
        Nälkäkuolemat(peli);
        // An empty queue proves the fine step took exactly the draws scripted for it.
        EXPECT_TRUE(rnd.arvot.empty()) << "every scripted draw is taken, and no more";
        EXPECT_EQ(peli.m.Raha, t.jälkeen);
        std::vector<std::string> odotettu{"Lista: Sonnejasi kuoli nälkään!"};
        if (t.jälkeen != t.raha) {
            // The fine shown is the drop in cash, as a whole number.
            const std::string sakko = std::to_string(static_cast<long>(t.raha - t.jälkeen));
            odotettu.push_back("Lista: Eläinsuojeluvirasto sakotti " + sakko);
            odotettu.push_back("Tapahtuma \\Kuvat\\sattumat\\tuomari.jpg: Eläinsuojeluviranomaiset tulivat "
                               "tilallesi ja antoivat eläinten nälkäkuolemista sakkoa sinulle :" + sakko);
            odotettu.push_back("Ääni: Koputus");
        }
        EXPECT_EQ(ui.kutsut, odotettu);
    }
}

// An event window whose picture fails the way a game routine's picture can.
class KuvatonPelaaja : public testi::FakePelaaja {
public:
    // Records the event like the base double does, then throws as a failed picture load would.
    void Tapahtuma(const std::string& kuva, const std::string& teksti, bool odota) override
    {
        FakePelaaja::Tapahtuma(kuva, teksti, odota);
        Heitä(virhe::EiTiedostoa);
    }
};

// Cash 5000 with draws 0.0 and 1/1024 gives a fine of 2. The thrown picture error raises one
// VikaKysymys, and the knock still comes last, so the fine completes after the failure.
TEST(NälkäKuvatta, AMissingPictureDoesNotCutTheFineShort)
{
    KuvatonPelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    peli.m.EläinMäärät[L::Siipikarja][C::Naaras] = 1;
    peli.m.Raha = 5000;
    rnd.arvot.assign(12, 0.0);
    rnd.arvot.insert(rnd.arvot.end(), {0.0, 1.0 / 1024});
    ui.vikaVastaukset.push_back(false); // "stop" decides nothing here
    Nälkäkuolemat(peli);
    EXPECT_EQ(peli.m.Raha, 5000 - 2);
    ASSERT_EQ(ui.Kutsut("VikaKysymys").size(), 1u);
    EXPECT_EQ(ui.kutsut.back(), "Ääni: Koputus");
}

} // namespace
} // namespace torpi
