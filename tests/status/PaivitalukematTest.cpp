// The main window's readouts, gauges and season buttons as the rules leave them.
#include <gtest/gtest.h>

#include <string>

#include "status/Paivitalukemat.h"
#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// Each test starts from a visible main view with these sizes. A test sets only the stocks, herds
// and gauges it checks; every other figure keeps the value Peli starts with.
struct Lukemat : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;
    Päänäkymä& pää = peli.pää;

    void SetUp() override
    {
        pää.näkyvissä = true;
        m.Raha = 1234567;
        m.Päivä = 7;
        m.Kuukausi = 11;
        m.Vuosi = 1984;
        m.Vuodenaika = "Talvi";
        m.VarastonKoko = 100;
        m.SiilonKoko = 150;
        m.NavetanKoko = 6;
        m.Hygienia = 80;
    }
    // Reads one gauge's stored percentage straight from the view, as Päivitälukemat left it.
    Long Mittari(Mittari mittari) const { return pää.mittarit[mittari]; }
};

// The store reads 42: milk 30, plus half the eggs (10.5), plus half the grain (1.5), in a store of
// 100. The silo reads 50: feed 75 of 150. The cowshed reads 50: three adults in 6 places, with the
// 10 young left out.
TEST_F(Lukemat, RahaPäiväysJaMittarit)
{
    m.TuoteVarasto[Tuote::Maito] = 30;
    m.TuoteVarasto[Tuote::Kananmuna] = 21; // half: 10.5
    m.TuoteVarasto[Tuote::Vilja] = 3;      // half: 1.5
    m.TuoteVarasto[Tuote::Rehu] = 75;      // the silo's, not the store's
    m.TuoteVarasto[Tuote::Jauho] = 100;    // counts nowhere
    m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = 2;
    m.EläinMäärät[Eläinlaji::Kettu][Eläinluokka::Uros] = 1;
    m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Nuori] = 10;
    // One call fills every readout and gauge, and it sends the money text to the UI exactly once.
    Päivitälukemat(peli);
    EXPECT_EQ(pää.Rahaz, "1,23 Miljoonaa");
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Rahakyltti: 1,23 Miljoonaa"});
    EXPECT_EQ(pää.Päiväz, "7");
    EXPECT_EQ(pää.Kuukausiz, "11");
    EXPECT_EQ(pää.Vuosiz, "1984");
    EXPECT_EQ(pää.Vuodenaikaz, "Talvi");
    EXPECT_EQ(Mittari(Mittari::Varasto), 42);
    EXPECT_EQ(Mittari(Mittari::Siilo), 50);
    EXPECT_EQ(Mittari(Mittari::Navetta), 50);
    EXPECT_EQ(Mittari(Mittari::Hygienia), 80);
}

// Half the eggs is rounded to a whole before the share is taken, with halves going to even. 3 eggs
// give 1.5, which rounds to 2, so 2 of 100 is 2%. 5 eggs give 2.5, which also rounds to 2. 3 eggs
// in a store of 8 give 2 of 8, which is 25%.
TEST_F(Lukemat, VarastonTäyttöPyöristetäänEnnenOsuutta)
{
    struct Rivi {
        float munia;
        float varastonKoko;
        Long prosentti;
    };
    for (const Rivi& r : {Rivi{1, 100, 0}, Rivi{3, 100, 2}, Rivi{5, 100, 2}, Rivi{300, 100, 150}, Rivi{1, 8, 0},
                          Rivi{3, 8, 25}}) {
        SCOPED_TRACE(r.munia);
        m.TuoteVarasto[Tuote::Kananmuna] = r.munia;
        m.VarastonKoko = r.varastonKoko;
        Päivitälukemat(peli);
        EXPECT_EQ(Mittari(Mittari::Varasto), r.prosentti); // nothing caps it at 100
    }
}

// A hidden view stays default-constructed. Neither the zero store size nor the negative feed is
// repaired, so the repairs happen only while the view shows.
TEST_F(Lukemat, PiilossaEiMitään)
{
    pää.näkyvissä = false;
    m.VarastonKoko = 0;
    m.TuoteVarasto[Tuote::Rehu] = -5;
    Päivitälukemat(peli);
    EXPECT_EQ(pää, Päänäkymä{});
    EXPECT_TRUE(ui.kutsut.empty());
    EXPECT_FLOAT_EQ(m.VarastonKoko, 0);
    EXPECT_FLOAT_EQ(m.TuoteVarasto[Tuote::Rehu], -5);
}

// Sizes of zero or below are reset to a store of 100, a silo of 100 and a cowshed of 10. On that
// same call the three gauges keep their earlier 7.
TEST_F(Lukemat, KokoNollaKorjataanJaMittariJääEnnalleen)
{
    for (int i = 1; i <= 4; ++i)
        pää.mittarit[i] = 7;
    m.VarastonKoko = 0;
    m.SiilonKoko = -1;
    m.NavetanKoko = 0;
    m.EläinMäärät[Eläinlaji::Sika][Eläinluokka::Naaras] = 5;
    Päivitälukemat(peli);
    EXPECT_FLOAT_EQ(m.VarastonKoko, 100);
    EXPECT_FLOAT_EQ(m.SiilonKoko, 100);
    EXPECT_FLOAT_EQ(m.NavetanKoko, 10);
    EXPECT_EQ(Mittari(Mittari::Varasto), 7);
    EXPECT_EQ(Mittari(Mittari::Siilo), 7);
    EXPECT_EQ(Mittari(Mittari::Navetta), 7);
    Päivitälukemat(peli); // the next call draws against the repaired sizes
    // Five sows in the repaired cowshed of 10 give 50.
    EXPECT_EQ(Mittari(Mittari::Navetta), 50);
}

// Negative feed is clamped to 0 in the state itself. Newborns, like the young, do not count, so
// the cowshed gauge drops from 40 to 0.
TEST_F(Lukemat, NegatiivinenRehuJaPoikasetEivätNäy)
{
    m.TuoteVarasto[Tuote::Rehu] = -12;
    m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Vastasyntynyt] = 30;
    pää.mittarit[static_cast<int>(Mittari::Navetta)] = 40;
    Päivitälukemat(peli);
    EXPECT_FLOAT_EQ(m.TuoteVarasto[Tuote::Rehu], 0);
    EXPECT_EQ(Mittari(Mittari::Siilo), 0);
    EXPECT_EQ(Mittari(Mittari::Navetta), 0);
}

// The bar's height is the rounded percentage of the frame height, and its top edge is the frame
// height minus that height. Nothing caps the bar, so 150% of 100 puts the top at -50; a negative
// percentage gives an empty bar.
TEST(Mittaripalkki, KorkeusJaYläreuna)
{
    EXPECT_EQ(MittarinPalkki(50, 100), (Palkki{50, 50}));
    EXPECT_EQ(MittarinPalkki(50, 41), (Palkki{20, 21})); // 20.5 rounds to even
    EXPECT_EQ(MittarinPalkki(150, 100), (Palkki{150, -50}));
    EXPECT_EQ(MittarinPalkki(-5, 100), (Palkki{0, 100}));
    EXPECT_EQ(MittarinPalkki(0, 100), (Palkki{0, 100}));
    // Far past the frame: held, never an error while the window paints.
    const Palkki täysi = MittarinPalkki(2147483647, 400);
    EXPECT_GT(täysi.korkeus, 400);
    EXPECT_EQ(täysi.yläreuna, 400 - täysi.korkeus);
}

// The largest herds a saved game can hold, in a cowshed of one: the readouts still come.
TEST_F(Lukemat, SuurinLaumaEiKaadaLukemia)
{
    // Every species gets the largest Long in both adult classes. The cowshed and store gauges then
    // saturate at that same maximum instead of wrapping.
    for (auto& laji : m.EläinMäärät)
        for (Eläinluokka luokka : {Eläinluokka::Naaras, Eläinluokka::Uros})
            laji[luokka] = 2147483647;
    m.NavetanKoko = 1;
    m.TuoteVarasto[Tuote::Maito] = 3.0e38f;
    ASSERT_NO_THROW(Päivitälukemat(peli));
    EXPECT_EQ(Mittari(Mittari::Navetta), 2147483647);
    EXPECT_EQ(Mittari(Mittari::Varasto), 2147483647);
    EXPECT_EQ(pää.Päiväz, "7");
}

// The image names drop the umlauts, and the second image adds a 2. An unknown season, here an
// empty one, falls back to the spring images and raises one Ilmoitus.
TEST_F(Lukemat, VuodenaikaNapit)
{
    const std::pair<const char*, const char*> rivit[] = {
        {"Kesä", "Kesa"}, {"Syksy", "Syksy"}, {"Talvi", "Talvi"}, {"Kevät", "Kevat"}};
    for (const auto& [vuodenaika, tiedosto] : rivit) {
        m.Vuodenaika = vuodenaika;
        VuodenaikaNapit(peli);
        EXPECT_EQ(pää.Nappi_Valittu1, std::string("\\kuvat\\Buttons\\Nappi_") + tiedosto + ".gif");
        EXPECT_EQ(pää.Nappi_Valittu2, std::string("\\kuvat\\Buttons\\Nappi_") + tiedosto + "2.gif");
    }
    m.Vuodenaika = "";
    VuodenaikaNapit(peli);
    EXPECT_EQ(pää.Nappi_Valittu1, "\\kuvat\\Buttons\\Nappi_Kevat.gif");
    EXPECT_EQ(ui.Kutsut("Ilmoitus"),
              std::vector<std::string>{
                  "Ilmoitus Torpi: Vuodenaikanappuloiden kanssa tuli tuntematon vuodenaika. Ilmoita tästä ylläpidolle"});
}

} // namespace
} // namespace torpi
