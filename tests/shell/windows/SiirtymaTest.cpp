// The shrink and grow of the game windows, step by step, with a counter in place of the pauses.
#include <cmath>
#include <ostream>
#include <vector>

#include "livestock/windows/Elaimet.h"
#include "shell/Odotus.h"
#include "shell/windows/Kuori.h"
#include "shell/windows/SiirtymaIkkuna.h"

namespace torpi {
// A wrong pause reads as its numbers, not as bytes.
static void PrintTo(const Tauko& t, std::ostream* os)
{
    *os << "{" << t.uniMs << " ms, " << t.kierrokset << " passes}";
}
} // namespace torpi

namespace torpi::testi {
namespace {

class Koeikkuna : public SiirtymaIkkuna {
public:
    Koeikkuna(Pohja& pohja, const char* nimi) : SiirtymaIkkuna(pohja, nimi, 11880, 8520, Reuna::Ei) {}
};

// Writes down the window as each pause finds it, and never sleeps.
struct Askelkirja {
    struct Askel {
        Single korkeus, ylä;
        bool käytössä;
        Tauko tauko;
    };
    const PeliIkkuna& w;
    std::vector<Askel> askeleet;
    SiirtymänTauottaja vanha;

    explicit Askelkirja(const PeliIkkuna& ikkuna) : w(ikkuna)
    {
        vanha = AsetaSiirtymänTauottaja(
            [this](const Tauko& t) { askeleet.push_back({w.Korkeus(), w.Ylä(), w.isEnabled(), t}); });
    }
    ~Askelkirja() { AsetaSiirtymänTauottaja(vanha); }
};

struct SiirtymäTesti : Kuori {
    Koeikkuna& Ikkuna(const char* nimi, Single korkeus, Single ylä)
    {
        auto* w = new Koeikkuna(pohja, nimi);
        w->AsetaKorkeus(korkeus);
        w->AsetaYlä(ylä);
        return *w;
    }
    void Asetukset(bool animaatiot, int nopeus, bool kevyt)
    {
        peli->m.Animaatiot = animaatiot;
        peli->m.AnimaatioNopeus = static_cast<Integer>(nopeus);
        peli->m.KevytOdotus = kevyt;
    }
};

// The pause between steps: with light waiting 11 − s \ 10 ms and one pass, else s + 1 passes.
struct Nopeus {
    int s;
    bool kevyt;
    Tauko tauko;
};
constexpr Nopeus Nopeudet[] = {{0, false, {0, 1}}, {5, false, {0, 6}},  {100, false, {0, 101}},
                               {0, true, {11, 1}},  {5, true, {11, 1}}, {100, true, {1, 1}}};

// Each step moves the height by s + 50 and the top by s \ 2 + 25 from where the window stands;
// the shrink stops below s + 50, and the window is back at full size and enabled after.
TEST_F(SiirtymäTesti, KutistusAskelittain)
{
    for (const Nopeus& n : Nopeudet) {
        SCOPED_TRACE(std::to_string(n.s) + (n.kevyt ? " kevyt" : ""));
        Asetukset(true, n.s, n.kevyt);
        Koeikkuna& w = Ikkuna("Testi", 8520, 240);
        w.show();
        Askelkirja kirja(w);
        w.KuvanPienennys();

        const Single a = static_cast<Single>(n.s + 50), b = static_cast<Single>(n.s / 2 + 25);
        ASSERT_FALSE(kirja.askeleet.empty());
        for (size_t k = 0; k < kirja.askeleet.size(); ++k) {
            const auto& askel = kirja.askeleet[k];
            EXPECT_EQ(askel.korkeus, 8520 - (k + 1) * a);
            EXPECT_EQ(askel.ylä, 240 + (k + 1) * b);
            EXPECT_FALSE(askel.käytössä);
            EXPECT_EQ(askel.tauko, n.tauko);
        }
        EXPECT_LT(kirja.askeleet.back().korkeus, a);
        if (kirja.askeleet.size() > 1)
            EXPECT_GE(kirja.askeleet[kirja.askeleet.size() - 2].korkeus, a);
        EXPECT_EQ(w.Korkeus(), 8520);
        EXPECT_EQ(w.Ylä(), 240);
        EXPECT_TRUE(w.isEnabled());
        EXPECT_TRUE(w.isVisible());
        delete &w;
    }
}

// The grow starts from height 0 at half the full height, whatever the saved top, and ends
// at the first step past the full height with the saved height and top.
TEST_F(SiirtymäTesti, KasvuAskelittain)
{
    for (const Nopeus& n : Nopeudet) {
        SCOPED_TRACE(std::to_string(n.s) + (n.kevyt ? " kevyt" : ""));
        Asetukset(true, n.s, n.kevyt);
        Koeikkuna& w = Ikkuna("Testi", 8520, 240);
        Askelkirja kirja(w);
        w.KuvanSuurennus();

        const Single a = static_cast<Single>(n.s + 50), b = static_cast<Single>(n.s / 2 + 25);
        ASSERT_FALSE(kirja.askeleet.empty());
        for (size_t k = 0; k < kirja.askeleet.size(); ++k) {
            const auto& askel = kirja.askeleet[k];
            EXPECT_EQ(askel.korkeus, (k + 1) * a);
            EXPECT_EQ(askel.ylä, 4260 - (k + 1) * b);
            EXPECT_FALSE(askel.käytössä);
            EXPECT_EQ(askel.tauko, n.tauko);
        }
        EXPECT_GT(kirja.askeleet.back().korkeus, 8520);
        if (kirja.askeleet.size() > 1)
            EXPECT_LE(kirja.askeleet[kirja.askeleet.size() - 2].korkeus, 8520);
        EXPECT_EQ(w.Korkeus(), 8520);
        EXPECT_EQ(w.Ylä(), 240);
        EXPECT_TRUE(w.isEnabled());
        EXPECT_TRUE(w.isVisible());
        delete &w;
    }
}

// Exactly at the end height takes one more step, and a window already below it still takes one.
TEST_F(SiirtymäTesti, RajakorkeudetJaYksiAskelAina)
{
    Asetukset(true, 0, false);
    const struct {
        bool kasvu;
        Single korkeus;
        size_t askelia;
    } tapaukset[] = {{false, 150, 3}, {false, 10, 1}, {true, 150, 4}, {true, 20, 1}};
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(std::to_string(t.kasvu) + " " + std::to_string(t.korkeus));
        Koeikkuna& w = Ikkuna("Testi", t.korkeus, 300);
        w.show();
        Askelkirja kirja(w);
        t.kasvu ? w.KuvanSuurennus() : w.KuvanPienennys();
        EXPECT_EQ(kirja.askeleet.size(), t.askelia);
        EXPECT_EQ(w.Korkeus(), t.korkeus);
        EXPECT_EQ(w.Ylä(), 300);
        EXPECT_TRUE(w.isEnabled());
        delete &w;
    }
}

// The animals window's grow moves its top in real arithmetic: half a twip more a step at s = 5.
TEST_F(SiirtymäTesti, EläintenKasvuPuolikkain)
{
    Asetukset(true, 5, false);
    Elaimet& w = pohja.Ikkuna<Elaimet>();
    w.AsetaKorkeus(8520);
    w.AsetaYlä(240);
    Askelkirja kirja(w);
    w.KuvanSuurennus();
    ASSERT_GE(kirja.askeleet.size(), 2u);
    EXPECT_EQ(kirja.askeleet[0].ylä, 4260 - 27.5f);
    EXPECT_EQ(kirja.askeleet[1].ylä, 4260 - 55.0f);
    EXPECT_EQ(w.Ylä(), 240);
}

// The main window's own shrink pauses 101 − s passes and leaves it a disabled strip.
TEST_F(SiirtymäTesti, PääikkunanKutistusJääKaistaleeksi)
{
    for (int s : {0, 5, 100}) {
        SCOPED_TRACE(s);
        Asetukset(true, s, false);
        Koeikkuna& w = Ikkuna("Testi", 9000, 0);
        w.show();
        Askelkirja kirja(w);
        Kutista(w, true);
        ASSERT_FALSE(kirja.askeleet.empty());
        EXPECT_EQ(kirja.askeleet.front().tauko.kierrokset, 101 - s);
        EXPECT_LT(w.Korkeus(), s + 50);
        EXPECT_FALSE(w.isEnabled());
        delete &w;
    }
}

// With the animations off nothing moves, nothing pauses, and the grow does not show the window.
TEST_F(SiirtymäTesti, IlmanAnimaatioitaEiMitään)
{
    Asetukset(false, 5, false);
    Koeikkuna& w = Ikkuna("Testi", 8520, 240);
    Askelkirja kirja(w);
    w.KuvanSuurennus();
    EXPECT_TRUE(w.isHidden());
    w.show();
    w.KuvanPienennys();
    EXPECT_TRUE(kirja.askeleet.empty());
    EXPECT_EQ(w.Korkeus(), 8520);
    EXPECT_TRUE(w.isEnabled());
}

// A speed outside 0 to 100 still ends, moving the right way, with no negative sleep.
TEST_F(SiirtymäTesti, NopeusRajojenUlkopuolella)
{
    for (int s : {-300, 32000}) {
        SCOPED_TRACE(s);
        Asetukset(true, s, true);
        Koeikkuna& w = Ikkuna("Testi", 8520, 240);
        w.show();
        Askelkirja kirja(w);
        w.KuvanPienennys();
        w.KuvanSuurennus();
        ASSERT_FALSE(kirja.askeleet.empty());
        for (const auto& a : kirja.askeleet)
            EXPECT_GE(a.tauko.uniMs, 0);
        EXPECT_EQ(w.Korkeus(), 8520);
        delete &w;
    }
}

} // namespace
} // namespace torpi::testi
