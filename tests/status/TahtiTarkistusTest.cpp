// Stars: each threshold and bonus, one star a day, and the star images' help.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gamestate/Peli.h"
#include "status/TahtiTarkistus.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// The least holding that earns star n: the figures as the game's table gives them, with the
// land one hectare above the bar it must pass.
struct Vaatimus {
    // In order: adult animals, silo size and store size (each), workers, supplies bought, land in
    // hectares, building levels, successful contracts, and the bonus paid.
    int eläimiä, tilaa, työläisiä, tarvikkeita, maata, tasoja, sopimuksia, bonus;
};
// One row per star, first to fifth; a zero means that star sets no bar for that figure.
const Vaatimus Vaatimukset[] = {
    {10, 200, 0, 0, 0, 0, 0, 1000},
    {20, 400, 1, 1, 0, 0, 0, 2000},
    {30, 600, 3, 4, 6, 1, 1, 3000},
    {50, 1000, 5, 6, 51, 3, 3, 5000},
    {100, 5000, 10, 10, 101, 6, 10, 10000},
};

struct Tähdet_ : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;

    // Builds a fresh state that meets exactly the row for star tähti. It holds tähti − 1 stars
    // already, so the check judges that star alone.
    void Tila(int tähti)
    {
        const Vaatimus& v = Vaatimukset[tähti - 1];
        m = Muuttujat{};
        ui.kutsut.clear();
        m.TähtiJärjestelmä = true;
        m.Tähdet = static_cast<Byte>(tähti - 1);
        // Adults of any species count; young animals do not.
        m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = v.eläimiä / 2;
        m.EläinMäärät[Eläinlaji::Kettu][Eläinluokka::Uros] = v.eläimiä - v.eläimiä / 2;
        m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Nuori] = 1000;
        m.SiilonKoko = static_cast<Single>(v.tilaa);
        m.VarastonKoko = static_cast<Single>(v.tilaa);
        // Workers and building levels are read from the main view's totals, not counted from m.
        peli.pää.TyöläisiäYhteensä = v.työläisiä;
        // Supplies are marked from index 1 upward, so the last one bought sits at index
        // v.tarvikkeita.
        for (int i = 1; i <= v.tarvikkeita; ++i)
            m.TarvikeOstettu[i] = true;
        // Land here is forest plus pasture, split into two halves.
        m.MetsäHa = static_cast<Single>(v.maata / 2);
        m.LaidunmaaHa = static_cast<Single>(v.maata - v.maata / 2);
        peli.pää.RakennustasotYhteensä = v.tasoja;
        m.OnnistuneetSopimukset = static_cast<Integer>(v.sopimuksia);
    }
};

TEST_F(Tähdet_, JokainenTähtiRajoillaanJaBonuksellaan)
{
    for (int tähti = 1; tähti <= 5; ++tähti) {
        SCOPED_TRACE(tähti);
        const Vaatimus& v = Vaatimukset[tähti - 1];
        Tila(tähti);
        TähtiTarkistus(peli);
        // A passing check raises the count by one and adds that star's bonus to the cash, which
        // the reset left at zero.
        EXPECT_EQ(m.Tähdet, tähti);
        EXPECT_EQ(m.Raha, static_cast<Single>(v.bonus));
        ASSERT_EQ(ui.kutsut.size(), 1u);
        // An rfind at position 0 checks that the single message begins with the congratulation
        // picture and its text.
        EXPECT_EQ(ui.kutsut[0].rfind("Tapahtuma \\Kuvat\\sattumat\\Onnittelu.jpg: Tilasi on valittu", 0), 0u);
        // The announcement names the bonus that is paid.
        EXPECT_NE(ui.kutsut[0].find(" " + std::to_string(v.bonus) + " arvoisen bonuksen"), std::string::npos);

        // One short on any requirement, and no star.
        const std::vector<std::function<void()>> vajaat = {
            [&] { m.EläinMäärät[Eläinlaji::Kettu][Eläinluokka::Uros] -= 1; },
            [&] { m.SiilonKoko -= 1; },
            [&] { m.VarastonKoko -= 1; },
            [&] { peli.pää.TyöläisiäYhteensä -= 1; },
            [&] { m.TarvikeOstettu[v.tarvikkeita] = false; },
            [&] { m.LaidunmaaHa -= 1; }, // exactly the bar is not more than it
            [&] { peli.pää.RakennustasotYhteensä -= 1; },
            [&] { m.OnnistuneetSopimukset -= 1; },
        };
        // Each requirement in turn is cut by one from a passing state. A requirement that is zero
        // in the row is skipped, since there is no bar to fall short of; animals, silo and store
        // are tried for every star.
        for (std::size_t i = 0; i < vajaat.size(); ++i) {
            Tila(tähti);
            const bool vaaditaan = i == 0 || i == 1 || i == 2 || (i == 3 && v.työläisiä > 0) ||
                                   (i == 4 && v.tarvikkeita > 0) || (i == 5 && v.maata > 0) ||
                                   (i == 6 && v.tasoja > 0) || (i == 7 && v.sopimuksia > 0);
            if (!vaaditaan)
                continue;
            SCOPED_TRACE(i);
            vajaat[i]();
            TähtiTarkistus(peli);
            // Falling short on any one bar gives no star, no bonus and no message.
            EXPECT_EQ(m.Tähdet, tähti - 1);
            EXPECT_EQ(m.Raha, 0);
            EXPECT_TRUE(ui.kutsut.empty());
        }
    }
}

// With the fifth star's holding, all five bars are met, yet each call grants only the next star.
// Six calls give five stars, five messages and 1000 + 2000 + 3000 + 5000 + 10000 in bonuses; the
// sixth call gives nothing.
TEST_F(Tähdet_, TähtiPäivässäJaViidennenJälkeenEiMitään)
{
    Tila(5);
    m.Tähdet = 0;
    for (int päivä = 1; päivä <= 6; ++päivä)
        TähtiTarkistus(peli);
    EXPECT_EQ(m.Tähdet, 5);
    EXPECT_EQ(ui.kutsut.size(), 5u);
    EXPECT_EQ(m.Raha, 1000 + 2000 + 3000 + 5000 + 10000);
}

// With the star system off, the check grants nothing even though the bars are met.
TEST_F(Tähdet_, IlmanTähtijärjestelmääEiTähtiä)
{
    Tila(1);
    m.TähtiJärjestelmä = false;
    TähtiTarkistus(peli);
    EXPECT_EQ(m.Tähdet, 0);
    EXPECT_TRUE(ui.kutsut.empty());
}

TEST_F(Tähdet_, TähtikuvienOhjeet)
{
    // TähdenVaatimukset counts stars from 0, and its layout differs by star. The first lists only
    // animals, silo and store; later stars add contracts, plants, workers, supplies and land, each
    // on its own line for the fifth.
    EXPECT_EQ(TähdenVaatimukset(0), "Tähden saavuttamiseen :\nEläimiä : 10, Siilo : 200, Varasto : 200\n");
    EXPECT_EQ(TähdenVaatimukset(2),
              "Tähden saavuttamiseen :\nEläimiä : 30, Siilo : 600, Varasto : 600\n, 1 onnistunut sopimus, 1 "
              "jalostamo, 3 työntekijää, 4 tarviketta\n, maa-alueita 6 hehtaaria\n");
    EXPECT_EQ(TähdenVaatimukset(4), "Tähden saavuttamiseen :\nEläimiä : 100\nSiilo : 5000\nVarasto : 5000\n10 "
                                    "sopimusta\n6 jalostamoa\n10 työntekijää\n10 tarviketta\nmaa-alueita 100 "
                                    "hehtaaria\n");

    // The help shows without the star system as well; the fifth, once earned, congratulates.
    TähtiKuvaKlikattu(peli, 4);
    // Once all five stars are held, a click on the fourth image still shows its requirements; only
    // the fifth image's click congratulates.
    m.Tähdet = 5;
    TähtiKuvaKlikattu(peli, 3);
    TähtiKuvaKlikattu(peli, 4);
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Viesti 0: " + TähdenVaatimukset(4),
                             "Viesti 0: " + TähdenVaatimukset(3),
                             "Tapahtuma \\Kuvat\\sattumat\\Onnittelu.jpg: Sinulla on jo saavutettuna kaikki "
                             "tähdet. Tilasi on valittu yhdeksi maamme parhaaksi maatilaksi.",
                         }));
}

} // namespace
} // namespace torpi
