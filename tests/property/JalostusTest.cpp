// The processing plants, the seasonal growers and the fields.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "gamestate/Peli.h"
#include "gamestate/Tallennevalit.h"
#include "property/Jalostus.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

struct Jalostus_ : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;

    Jalostus_() { m.Vuodenaika = "Talvi"; }

    void Rakenna(Rakennuslaji laitos, Ammatti ammatti, int työläisiä = 1, int taso = 1)
    {
        m.RakennusKoko[LaitosKohta(laitos)] = static_cast<Byte>(taso);
        m.Työläiset[ammatti] = työläisiä;
        m.Palkka[ammatti] = 5000;
        if (laitos != Rakennuslaji::Kasvihuone && laitos != Rakennuslaji::Marjatarha &&
            laitos != Rakennuslaji::Mehiläistarha)
            m.TuotantoProsentti[TuotantoKohta(laitos)] = 100;
    }
    void Aja(std::initializer_list<double> nostot)
    {
        rnd.arvot = nostot;
        Jalostus(peli);
        EXPECT_TRUE(rnd.arvot.empty()) << "draws left";
    }
};

struct Jalostamorivi {
    Rakennuslaji laitos;
    Ammatti ammatti;
    std::initializer_list<Tarvikelaji> laitteet;
    Tuote raaka, tuote;
    double nosto;
    float uusiRaaka, uusiTuote;
};

TEST_F(Jalostus_, JalostamotMuuttavatVarastonToiseksi)
{
    using T = Tarvikelaji;
    // One worker each, 100 of the input; a = Int(Rnd × r) + base + one per device.
    const Jalostamorivi rivit[] = {
        {Rakennuslaji::Saha, Ammatti::Kirvesmies, {}, Tuote::Puu, Tuote::Lauta, 0.99, 94, 8},
        {Rakennuslaji::Meijeri, Ammatti::Meijerityöntekijä, {}, Tuote::Maito, Tuote::Juusto, 0.5, 93, 5},
        {Rakennuslaji::Mylly, Ammatti::Mylläri, {T::SuuriLämminvesivaraaja}, Tuote::Vilja, Tuote::Jauho, 0, 95, 10},
        {Rakennuslaji::Ompelimo, Ammatti::Ompelija, {T::Kutomakone, T::Teollisuusrukki}, Tuote::Villa, Tuote::Vaate,
         0.5, 93, 5},
        {Rakennuslaji::Leipomo, Ammatti::Leipuri, {T::Teollisuusuuni, T::SuuriLämminvesivaraaja}, Tuote::Jauho,
         Tuote::Leipä, 0, 93, 8},
        {Rakennuslaji::Teurastamo, Ammatti::Teurastaja, {}, Tuote::Liha, Tuote::Makkara, 0.99, 92, 8},
        {Rakennuslaji::Viinitehdas, Ammatti::Viinimestari, {T::Käymissäiliö}, Tuote::Marja, Tuote::Viini, 0.5, 92,
         6},
    };
    for (const Jalostamorivi& r : rivit) {
        SCOPED_TRACE(RakennusNimi[r.laitos]);
        m = Muuttujat{};
        m.Vuodenaika = "Talvi";
        Rakenna(r.laitos, r.ammatti);
        for (Tarvikelaji laite : r.laitteet)
            m.TarvikeOstettu[laite] = true;
        m.TuoteVarasto[r.raaka] = 100;
        Aja({r.nosto});
        EXPECT_EQ(m.TuoteVarasto[r.raaka], r.uusiRaaka);
        EXPECT_EQ(m.TuoteVarasto[r.tuote], r.uusiTuote);
        EXPECT_EQ(m.Ylityökorvaukset, 0);
    }
}

// A product's stock at the top a save holds takes no more, and its plant uses up no raw
// material for what it could not keep; a stock just under it takes what fits.
TEST_F(Jalostus_, TäysiVarastoEiKulutaRaakaAinetta)
{
    const float Täysi = static_cast<float>(välit::TuoteVarasto.ylä);
    using Varastot = std::initializer_list<std::pair<Tuote, float>>;
    struct Rivi {
        const char* nimi;
        Rakennuslaji laitos;
        Ammatti ammatti;
        Varastot ennen, jälkeen;
    };
    // With the boiler a miller grinds 5 grain into 10 flour, at 10^8 a Single steps by 8; a
    // baker takes 6 flour for 7 bread and 6 flour and eggs for 5 pastries.
    const Rivi rivit[] = {
        {"jauhoja huipulla", Rakennuslaji::Mylly, Ammatti::Mylläri, {{Tuote::Vilja, 100}, {Tuote::Jauho, Täysi}},
         {{Tuote::Vilja, 100}, {Tuote::Jauho, Täysi}}},
        {"kahdeksan jauhoa tilaa", Rakennuslaji::Mylly, Ammatti::Mylläri,
         {{Tuote::Vilja, 100}, {Tuote::Jauho, Täysi - 8}}, {{Tuote::Vilja, 96}, {Tuote::Jauho, Täysi}}},
        {"tilaa yllin kyllin", Rakennuslaji::Mylly, Ammatti::Mylläri, {{Tuote::Vilja, 100}},
         {{Tuote::Vilja, 95}, {Tuote::Jauho, 10}}},
        {"leivoksia huipulla", Rakennuslaji::Leipomo, Ammatti::Leipuri,
         {{Tuote::Jauho, 100}, {Tuote::Kananmuna, 100}, {Tuote::Leivos, Täysi}},
         {{Tuote::Jauho, 94}, {Tuote::Kananmuna, 100}, {Tuote::Leipä, 7}, {Tuote::Leivos, Täysi}}},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        m = Muuttujat{};
        m.Vuodenaika = "Talvi";
        Rakenna(r.laitos, r.ammatti);
        m.TarvikeOstettu[Tarvikelaji::SuuriLämminvesivaraaja] = true;
        for (const auto& [tuote, määrä] : r.ennen)
            m.TuoteVarasto[tuote] = määrä;
        Aja({0});
        for (const auto& [tuote, määrä] : r.jälkeen)
            EXPECT_EQ(m.TuoteVarasto[tuote], määrä) << TuoteNimi[tuote];
    }
}

// A plant's day at a stock far above 2^24, where a Single steps by 2, 4 or 8, takes and gives
// what it does lower down: only the day's sum is rounded to the stock, not each worker's turn.
struct SuuriVarasto : Jalostus_ {
    // Every worker's draw in turn 0, 0.5, 0.99: the spread of a day of random workers.
    void Aja(int työläisiä)
    {
        rnd.arvot.clear();
        for (int i = 0; i < työläisiä; ++i)
            rnd.arvot.push_back(i % 3 == 0 ? 0 : i % 3 == 1 ? 0.5 : 0.99);
        Jalostus(peli);
        EXPECT_TRUE(rnd.arvot.empty()) << "draws left";
    }
    // The step of a Single at x: the most the day's sum may move when it is rounded to a stock.
    static double Askel(float x) { return std::nextafter(x, 2 * x) - x; }
};

TEST_F(SuuriVarasto, MyllyTekeeJyvistäKaksinVerroinJauhoja)
{
    struct Rivi {
        float jauho;
        double viljaa;
    };
    // 10 000 millers grinding 4, 5 and 6 grain in turn take 49 999, unless the stock's top
    // leaves room for less.
    const Rivi rivit[] = {
        {1e6f, 49999}, {33e6f, 49999}, {67e6f, 49999}, {90e6f, 49999}, {99'999'000.f, 500},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.jauho);
        m = Muuttujat{};
        m.Vuodenaika = "Talvi";
        Rakenna(Rakennuslaji::Mylly, Ammatti::Mylläri, 10'000);
        m.TuoteVarasto[Tuote::Vilja] = 1e6f;
        m.TuoteVarasto[Tuote::Jauho] = r.jauho;
        Aja(10'000);
        const double viljaa = 1e6 - m.TuoteVarasto[Tuote::Vilja];
        EXPECT_EQ(viljaa, r.viljaa);
        EXPECT_NEAR(m.TuoteVarasto[Tuote::Jauho] - static_cast<double>(r.jauho), 2 * viljaa,
                    Askel(m.TuoteVarasto[Tuote::Jauho]));
    }
}

TEST_F(SuuriVarasto, LeipomoOttaaJauhojaKuinPienestäVarastosta)
{
    // 1 000 bakers taking 5, 7 and 9 flour in turn for bread, and as much for pastries with as
    // many eggs: 6, 8 and 11 bread, 4, 6 and 7 pastries, each rounded on its own.
    const float jauhot[] = {1e6f, 33e6f, 67e6f, 1e8f};
    for (const float jauho : jauhot) {
        SCOPED_TRACE(jauho);
        m = Muuttujat{};
        m.Vuodenaika = "Talvi";
        Rakenna(Rakennuslaji::Leipomo, Ammatti::Leipuri, 1'000);
        m.TuoteVarasto[Tuote::Jauho] = jauho;
        m.TuoteVarasto[Tuote::Kananmuna] = 1e6f;
        Aja(1'000);
        EXPECT_NEAR(static_cast<double>(jauho) - m.TuoteVarasto[Tuote::Jauho], 2 * 6998, Askel(jauho));
        EXPECT_EQ(m.TuoteVarasto[Tuote::Kananmuna], 1e6f - 6998);
        EXPECT_EQ(m.TuoteVarasto[Tuote::Leipä], 8331);
        EXPECT_EQ(m.TuoteVarasto[Tuote::Leivos], 5665);
    }
}

TEST_F(Jalostus_, LeipomoLeipooLeivoksiaMunistaJaJauhoista)
{
    Rakenna(Rakennuslaji::Leipomo, Ammatti::Leipuri);
    m.TuoteVarasto[Tuote::Jauho] = 20;
    m.TuoteVarasto[Tuote::Kananmuna] = 20;
    Aja({0.5}); // a = 2 + 5
    EXPECT_EQ(m.TuoteVarasto[Tuote::Leipä], 8);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Jauho], 20 - 7 - 7);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Kananmuna], 13);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Leivos], 6); // 5.6 rounded

    // The flour left after the bread must exceed a as well.
    m.TuoteVarasto[Tuote::Jauho] = 14;
    Aja({0.5});
    EXPECT_EQ(m.TuoteVarasto[Tuote::Jauho], 7);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Kananmuna], 13);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Leivos], 6);
}

TEST_F(Jalostus_, TuotantorajaJaRaakaAine)
{
    Rakenna(Rakennuslaji::Saha, Ammatti::Kirvesmies);
    m.TuoteVarasto[Tuote::Puu] = 6;
    Aja({0.99}); // a = 6: an input equal to a makes nothing
    EXPECT_EQ(m.TuoteVarasto[Tuote::Puu], 6);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Lauta], 0);

    m.TuoteVarasto[Tuote::Puu] = 100;
    m.TuotantoProsentti[TuotantoKohta(Rakennuslaji::Saha)] = 50;
    Aja({0.99}); // 6 × 50 \ 100 = 3
    EXPECT_EQ(m.TuoteVarasto[Tuote::Puu], 97);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Lauta], 4); // 3.9 rounded

    // At 0 % the workers still work their overtime, but nothing is converted.
    m.TuotantoProsentti[TuotantoKohta(Rakennuslaji::Saha)] = 0;
    m.YlityöPäällä[Ammatti::Kirvesmies] = true;
    Aja({0.99, 0.99});
    EXPECT_EQ(m.TuoteVarasto[Tuote::Puu], 97);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Lauta], 4);
    EXPECT_EQ(m.Ylityökorvaukset, 100); // 5000 / 50 for the extra hour
}

TEST_F(Jalostus_, ViikonloppunaVainYlityöllä)
{
    Rakenna(Rakennuslaji::Meijeri, Ammatti::Meijerityöntekijä, 2);
    m.TuoteVarasto[Tuote::Maito] = 100;
    m.Viikonloppu = true;
    Aja({});
    EXPECT_EQ(m.TuoteVarasto[Tuote::Maito], 100);
    EXPECT_EQ(m.Ylityökorvaukset, 0);

    // The dairy pays 5000 / 55 for an extra hour and 5000 / 20 for each weekend turn.
    m.YlityöPäällä[Ammatti::Meijerityöntekijä] = true;
    Aja({0.99, 0, 0, 0});
    EXPECT_EQ(m.TuoteVarasto[Tuote::Maito], 100 - 7 - 6);
    EXPECT_EQ(m.Ylityökorvaukset, 90 + 250 + 250);
}

struct Kasvurivi {
    const char* vuodenaika;
    bool kastelu;
    int lämpötila;
    float sade, aurinko;
    float kasvu;
};

TEST_F(Jalostus_, Kasvukerroin)
{
    const Kasvurivi rivit[] = {
        {"Kevät", false, -32, 0, 0, 3},
        {"Kesä", true, 10, 0, 0, 5 + 1 + 0.84f},
        {"Syksy", false, -40, 2, 0.5f, 6 + 0.2f},
    };
    for (const Kasvurivi& r : rivit) {
        SCOPED_TRACE(r.vuodenaika);
        m.Vuodenaika = r.vuodenaika;
        m.TarvikeOstettu[Tarvikelaji::Kastelujärjestelmä] = r.kastelu;
        m.Lämpötila = static_cast<Integer>(r.lämpötila);
        m.Sademäärä = r.sade;
        m.Auringonpaiste = r.aurinko;
        EXPECT_FLOAT_EQ(Kasvukerroin(m), r.kasvu);
    }
}

struct Kasvattajat : Jalostus_ {
    Kasvattajat()
    {
        m.Vuodenaika = "Kesä";
        m.Lämpötila = -32; // G = 5 exactly
        Rakenna(Rakennuslaji::Mehiläistarha, Ammatti::Mehiläishoitaja, 1, 2);
        Rakenna(Rakennuslaji::Marjatarha, Ammatti::Puutarhuri, 1, 3);
        Rakenna(Rakennuslaji::Kasvihuone, Ammatti::Puutarhuri, 1, 1);
        m.PeltoHa = 1;
    }
};

TEST_F(Kasvattajat, MehiläisetJaMarjatAuttavatToisiaan)
{
    // Bees see 5 + berry level 3, the greenhouse the same, the berries 8 + bee level 2,
    // and the fields the last 10.
    Aja({0.5, 0.5, 0.5, 0.5, 0.5});
    EXPECT_EQ(m.TuoteVarasto[Tuote::Hunaja], 7 + 1);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Vihannes], 5 + 1);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Marja], 23);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Vilja], 1); // two passes of 10 × 0.5 × 0.1
    EXPECT_EQ(m.KuunViljaNosto, 1);
}

TEST_F(Kasvattajat, IlmanMehiläishoitajaaMarjatSaavatSilti)
{
    m.Työläiset[Ammatti::Mehiläishoitaja] = 0;
    Aja({0.5, 0.5, 0.5, 0.5});
    EXPECT_EQ(m.TuoteVarasto[Tuote::Hunaja], 0);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Vihannes], 3 + 1);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Marja], 17);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Vilja], 0);
    EXPECT_EQ(m.KuunViljaNosto, 1); // 0.7 rounded
}

TEST_F(Kasvattajat, PuutarhurienViikonloppuKahdestaLaitoksesta)
{
    m.Työläiset[Ammatti::Mehiläishoitaja] = 0;
    m.Palkka[Ammatti::Puutarhuri] = 4000;
    m.YlityöPäällä[Ammatti::Puutarhuri] = true;
    m.Viikonloppu = true;
    Aja({0, 0.5, 0, 0.5, 0.5, 0.5});
    EXPECT_EQ(m.Ylityökorvaukset, 200 + 266); // greenhouse / 20, berry garden / 15
}

TEST_F(Kasvattajat, TalvellaVainJalostamotTyöskentelevät)
{
    m.Vuodenaika = "Talvi";
    Rakenna(Rakennuslaji::Saha, Ammatti::Kirvesmies);
    m.TuoteVarasto[Tuote::Puu] = 100;
    Aja({0});
    EXPECT_EQ(m.TuoteVarasto[Tuote::Lauta], 5);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Hunaja] + m.TuoteVarasto[Tuote::Vihannes] + m.TuoteVarasto[Tuote::Marja] +
                  m.TuoteVarasto[Tuote::Vilja],
              0);
}

TEST_F(Jalostus_, PellotLannoitteella)
{
    m.Vuodenaika = "Kesä";
    m.Lämpötila = -32;
    m.PeltoHa = 3;
    m.Lannoitus = true;
    m.TuoteVarasto[Tuote::Lannoite] = 10;
    Aja({0.99, 0.99, 0.99, 0.99}); // 4 passes of Int(3 × 0.1 + 5) × 0.99 × 0.1
    EXPECT_EQ(m.TuoteVarasto[Tuote::Lannoite], 7);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Vilja], 1);
    EXPECT_EQ(m.KuunViljaNosto, 2); // 1.98 rounded

    // Manure goes by thirds: 7 \ 3 = 2 units.
    Aja({0.99, 0.99, 0.99, 0.99});
    EXPECT_EQ(m.TuoteVarasto[Tuote::Lannoite], 5);
}

} // namespace
} // namespace torpi
