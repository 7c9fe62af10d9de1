// The month end's sums one by one: the loan, the deposit, the subsidy, the tax and the forest.
#include <gtest/gtest.h>

#include <string>

#include "daycycle/Kuukausilaskelma.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennevalit.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// One game with a scripted player and a scripted random source. m aliases the game's variables,
// which each test sets by hand.
struct Laskelma : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;
};

// A loan row gives the loan, interest and free months before the month end, then the loan, months,
// payment and money after it.
struct Lainarivi {
    const char* nimi;
    float laina, korko;
    int maksuaika;
    float lainaSitten;
    int maksuaikaSitten;
    Long lyhennys;
    float rahaSitten; // from 1000.7
};

TEST_F(Laskelma, LainanKorkoJaLyhennys)
{
    // At interest 10, a loan of 10000 grows to 10100. While free months remain, one is used up.
    // Once none remain, a quarter is paid: 10100 / 4 = 2525. A loan under 600 is paid whole, and
    // less than one left over is forgiven, so 599.5 pays 599. Where a payment is made, the money
    // is expected whole: 1000.7 - 505 = 495.7 as 495, and 1000.7 - 2525 as -1525.
    const Lainarivi rivit[] = {
        {"ei lainaa", 0, 10, 0, 0, 0, 0, 1000.7f},
        {"lyhennysvapaa", 10000, 10, 3, 10100, 2, 0, 1000.7f},
        {"viimeinen vapaa kuukausi: heti lyhennys", 10000, 10, 1, 7575, 0, 2525, -1525},
        {"lyhennys neljännes", 10000, 10, 0, 7575, 0, 2525, -1525},
        {"alle 600 maksetaan kokonaan", 500, 10, 0, 0, 0, 505, 495},
        {"alle yhden jäänyt osa annetaan anteeksi", 599.5f, 0, 0, 0, 0, 599, 401},
        {"tasan 600 lyhennetään neljänneksellä", 600, 0, 0, 450, 0, 150, 850},
        {"kahteen desimaaliin", 1234.567f, 0, 2, 1234.57f, 1, 0, 1000.7f},
        // No interest past the loan's top, and its quarter is still a Long.
        {"huipulla ei korkoa", 8e9f, 10, 1, 6e9f, 0, 2000000000, static_cast<float>(1000.7 - 2e9)},
    };
    for (const Lainarivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        // m is not reset between rows, so each row sets every field the loan routine touches,
        // money included.
        m.Raha = 1000.7f;
        m.Laina = r.laina;
        m.LainaKorko = r.korko;
        m.Maksuaika = static_cast<Byte>(r.maksuaika);
        EXPECT_EQ(Lainanhoito(m), r.lyhennys);
        EXPECT_EQ(m.Laina, r.lainaSitten);
        EXPECT_EQ(m.Maksuaika, r.maksuaikaSitten);
        EXPECT_EQ(m.Raha, r.rahaSitten);
    }
}

TEST_F(Laskelma, TalletuksenKorkoVaikeustasonMukaan)
{
    // Difficulty 0, 1 and 2 add 0.2, 0.15 and 0.1 percent, so 10000 becomes 10020, 10015 and
    // 10010.
    struct {
        int taso;
        float tili, sitten;
    } const rivit[] = {
        {0, 10000, 10020}, {1, 10000, 10015}, {2, 10000, 10010},
        {0, 333.33f, 334}, // 333.99666 to two decimals
        {1, 0, 0},
        {0, 1e12f, 1e12f}, // no interest past the deposit's top
    };
    for (const auto& r : rivit) {
        SCOPED_TRACE(std::to_string(r.taso) + " " + std::to_string(r.tili));
        m.Vaikeustaso = static_cast<Byte>(r.taso);
        m.Tili = r.tili;
        Talletuskorko(m);
        EXPECT_EQ(m.Tili, r.sitten);
    }
}

// The month's bills take a debt no deeper than a saved game's money holds, and its income no
// higher.
TEST_F(Laskelma, TilitysPitääRahanRajoissa)
{
    // Money stays within minus and plus 1e12. A debt already at the floor takes no more wages, 6e8
    // above the floor pays 5e8 in full, and income past the top is cut to 1e12.
    struct {
        float raha, pakkaamo;
        double palkat;
        float sitten;
    } const rivit[] = {
        {-1e12f, 0, 5e8, static_cast<float>(-1e12)},
        {-1e12f + 6e8f, 0, 5e8, static_cast<float>(-1e12f + 6e8f - 5e8)},
        {1e12f, 1e11f, 0, static_cast<float>(1e12)},
    };
    for (const auto& r : rivit) {
        SCOPED_TRACE(std::to_string(r.raha));
        m.Raha = r.raha;
        m.PakkaamoTuotto = r.pakkaamo;
        Kuukausiluvut luvut;
        luvut.palkat = r.palkat;
        Tilitys(m, luvut);
        EXPECT_EQ(m.Raha, r.sitten);
    }
}

struct Tukirivi {
    const char* nimi;
    float liikevaihto;
    int kirjanpitäjiä;
    Long palkat;
    int taso;
    const char* vuodenaika;
    Long tuki; // with one baker and, where said, two gardeners
    int puutarhureita = 0;
};

TEST_F(Laskelma, TyöllistämistukiPortaittainJaPalkkojenRajaan)
{
    // Support per eligible worker falls as sales rise: 3500 under 2500, 3000 up to 4999, 2500 up
    // to 7499, 2000 at 7500, 1000 from 10000, 500 from 20000, and nothing at 30000. Sales are
    // rounded half to even first, so 2499.5 counts as 2500. Vaikea halves the sum, and the total
    // never passes the wages. Two summer gardeners add 3500 each, giving 10500.
    const Tukirivi rivit[] = {
        {"alle 2500", 2499, 0, 100000, 1, "Kesä", 3500},
        {"2500", 2500, 0, 100000, 1, "Kesä", 3000},
        {"4999", 4999, 0, 100000, 1, "Kesä", 3000},
        {"7499", 7499, 0, 100000, 1, "Kesä", 2500},
        {"7500", 7500, 0, 100000, 1, "Kesä", 2000},
        {"10000", 10000, 0, 100000, 1, "Kesä", 1000},
        {"19999", 19999, 0, 100000, 1, "Kesä", 1000},
        {"20000", 20000, 0, 100000, 1, "Kesä", 500},
        {"30000 ja palkkoja: ei tukea", 30000, 0, 100000, 1, "Kesä", 0},
        {"kirjanpitäjä vähentää myynnistä", 30500, 1, 100000, 1, "Kesä", 500},
        {"puolikas pyöristyy parilliseen", 2499.5f, 0, 100000, 1, "Kesä", 3000},
        {"Vaikea: 2500 puolittuu", 7000, 0, 100000, 2, "Kesä", 1250},
        {"Vaikea: 500 puolittuu", 25000, 0, 100000, 2, "Kesä", 250},
        {"ei koskaan yli palkkojen", 0, 0, 5000, 1, "Kesä", 5000, 2},
        {"ilman palkkoja ei tukea", 0, 0, 0, 1, "Kesä", 0},
        {"puutarhurit kesällä", 0, 0, 100000, 1, "Kesä", 10500, 2},
        {"puutarhurit eivät talvella", 0, 0, 100000, 1, "Talvi", 3500, 2},
        {"myynti yli Longin", 3e9f, 0, 100000, 1, "Kesä", 0},
        {"tappio yli Longin", -3e9f, 0, 100000, 1, "Kesä", 3500},
    };
    for (const Tukirivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        // Each row starts from empty variables, so only the row's own workers count.
        m = {};
        m.Liikevaihto = r.liikevaihto;
        m.Työläiset[Ammatti::Kirjanpitäjä] = r.kirjanpitäjiä;
        // Each row keeps exactly one eligible worker: the accountant takes the baker's place when
        // present.
        m.Työläiset[Ammatti::Leipuri] = 1 - r.kirjanpitäjiä; // the accountant is eligible too
        m.Työläiset[Ammatti::Puutarhuri] = r.puutarhureita;
        m.Vaikeustaso = static_cast<Byte>(r.taso);
        m.Vuodenaika = r.vuodenaika;
        EXPECT_EQ(Työllistämistuki(m, r.palkat), r.tuki);
    }

    // The tanner, the watchdog and the wine master never count.
    m = {};
    m.Työläiset[Ammatti::Nahkuri] = 1;
    m.Työläiset[Ammatti::Vahtikoira] = 1;
    m.Työläiset[Ammatti::Viinimestari] = 1;
    EXPECT_EQ(Työllistämistuki(m, 100000), 0);
}

// The feed a month's counter holds is costed whole, though the sum passes a Long.
TEST_F(Laskelma, RehukulutYli32BittiäLasketaanJaLaskuriNollautuu)
{
    // Each feed unit is expected to cost 3 + 2000 = 2003. So 1e9 units give 2.003e12, past any
    // 32-bit sum, and 7 units give 14021. The counters must end at zero.
    m.Perushinta[Tuote::Rehu] = 3;
    m.TuoteKurssi[Tuote::Rehu] = 2000;
    m.Syönnit[Eläinlaji::Nauta] = 1000000000;
    m.Syönnit[Eläinlaji::Sika] = 7;
    TyhjennäSyönnit(m);
    EXPECT_EQ(m.RehuKulut[Eläinlaji::Nauta], 2.003e12f);
    EXPECT_EQ(m.RehuKulut[Eläinlaji::Sika], 2003 * 7);
    EXPECT_EQ(m.Syönnit, (Taulu<Long, 0, 5>{}));
}

// A tax row gives a name, a function that fills a fresh Muuttujat with one kind of property, and
// the expected tax.
struct Verorivi {
    const char* nimi;
    void (*aseta)(Muuttujat&);
    Long vero;
};

TEST_F(Laskelma, OmaisuusveroOsistaan)
{
    // Halves round to even (62.5 to 62), young animals add nothing, and a herd of 46341 cows still
    // gives its exact tax of 118111855.
    const Verorivi rivit[] = {
        {"tyhjä tila", [](Muuttujat&) {}, 0},
        {"pelto: 62,5 pyöristyy parilliseen", [](Muuttujat& x) { x.PeltoHa = 25; }, 62},
        {"pelto ja metsä", [](Muuttujat& x) { x.PeltoHa = 15; x.MetsäHa = 10; }, 23},
        {"joutomaa ja laidun", [](Muuttujat& x) { x.JoutomaaHa = 20; x.LaidunmaaHa = 15; }, 4}, // 2 + 2,25
        {"navetta", [](Muuttujat& x) { x.NavetanKoko = 1000; }, 10},
        {"kasvihuone", [](Muuttujat& x) { x.RakennusKoko[LaitosKohta(Rakennuslaji::Kasvihuone)] = 5; }, 450},
        {"pakkaamo", [](Muuttujat& x) { x.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)] = 2; }, 392},
        {"kanat", [](Muuttujat& x) { x.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Naaras] = 100; }, 380},
        {"nuoret eivät", [](Muuttujat& x) { x.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Nuori] = 100; }, 0},
        {"iso karja ei ylivuoda", [](Muuttujat& x) { x.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = 46341; },
         118111855},
        {"kaikki tarvikkeet", [](Muuttujat& x) { for (auto& o : x.TarvikeOstettu) o = true; }, 1156},
    };
    for (const Verorivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        // Each row uses a fresh Muuttujat, not the fixture's m, so no row's property carries into
        // the next.
        Muuttujat x;
        r.aseta(x);
        EXPECT_EQ(Omaisuusvero(x), r.vero);
    }
}

TEST_F(Laskelma, RakennusalaLaskeeKasvihuoneenKahdesti)
{
    // The expected area is the sum as written: the barn's 6 counts as 60, the silo and store count
    // as they are, and 700 covers the greenhouse, counted twice, and the saw.
    m.NavetanKoko = 6;
    m.SiilonKoko = 100;
    m.VarastonKoko = 150.5f;
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Kasvihuone)] = 3;
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Saha)] = 1;
    EXPECT_EQ(Rakennusala(m), 60 + 100 + 150.5f + 700);
}

// A forest row gives the month, lumberjacks, money and the three land stages before; the cost and
// the stages after; whether the no-money notice is expected; and the full forest, 0 unless given.
struct Metsärivi {
    const char* nimi;
    int kuukausi, metsureita;
    float raha, kasvava, istutettava, joutomaa;
    Long kulut;
    float kasvavaSitten, istutettavaSitten, joutomaaSitten, metsäSitten;
    bool eiVaraa;
    float metsä = 0;
};

constexpr float Täysi = static_cast<float>(välit::Maa.ylä); // a stage at the top a save holds

TEST_F(Laskelma, MetsänhoitoJaIstutus)
{
    // Planting moves wasteland into the planting stage, and one lumberjack plants one hectare for
    // 1000. Half a hectare still costs 1000. With only 2500 money, three lumberjacks plant two
    // hectares for 2100, and the notice is listed.
    const Metsärivi rivit[] = {
        {"huhtikuu: molemmat kierrokset maksavat", 4, 4, 10000, 3, 3, 0, 400, 3, 3, 0, 0, false},
        {"helmikuu: kypsyy ja taimet maksavat", 2, 4, 10000, 1, 0, 5, 4200, 0, 4, 1, 1, false},
        {"maaliskuu: taimet siirtyvät", 3, 2, 10000, 0, 3, 5, 1100, 1, 3, 4, 0, false},
        {"yksi metsuri istuttaa yhden", 5, 1, 10000, 2, 2, 3, 1000, 2, 3, 2, 0, false},
        {"rahat loppuvat", 5, 3, 2500, 0, 0, 5, 2100, 0, 2, 3, 0, true},
        {"ei metsureita", 4, 0, 10000, 3, 3, 3, 0, 3, 3, 3, 0, false},
        {"puolikas hehtaari istutetaan puolikkaana", 5, 1, 10000, 0, 0, 0.5f, 1000, 0, 0.5f, 0, 0, false},
        // A full stage takes nothing, and nothing is lost or paid for what it cannot take.
        {"kesäkuu: täysi metsä ja täysi taimikko", 6, 10, 20000, 10, Täysi, 10, 500, 10, Täysi, 10, Täysi, false,
         Täysi},
        {"heinäkuu: täysi kasvava metsä, vapaat metsurit istuttavat", 7, 4, 10000, Täysi, 10, 3, 3200, Täysi, 13, 0,
         0, false},
        {"puoli hehtaaria tilaa taimikossa", 4, 1, 10000, 0, Täysi - 0.5f, 3, 500, 0, Täysi, 2.5f, 0, false},
    };
    for (const Metsärivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        // Each row resets the variables and the player's list, and turns automatic planting on
        // through Pellot.Metsitä.
        m = {};
        ui.lista.clear();
        peli.ik.Pellot.Metsitä = 1;
        m.Kuukausi = static_cast<Byte>(r.kuukausi);
        m.Työläiset[Ammatti::Metsuri] = r.metsureita;
        m.Raha = r.raha;
        m.KasvavaMetsäHa = r.kasvava;
        m.IstutettavaMetsäHa = r.istutettava;
        m.JoutomaaHa = r.joutomaa;
        m.MetsäHa = r.metsä;
        EXPECT_EQ(Metsänhoito(peli), r.kulut);
        // Money falls by exactly the cost the routine returns.
        EXPECT_EQ(m.Raha, r.raha - static_cast<float>(r.kulut));
        EXPECT_EQ(m.KasvavaMetsäHa, r.kasvavaSitten);
        EXPECT_EQ(m.IstutettavaMetsäHa, r.istutettavaSitten);
        EXPECT_EQ(m.JoutomaaHa, r.joutomaaSitten);
        EXPECT_EQ(m.MetsäHa, r.metsäSitten);
        // The notice is expected only in the row where money runs out during planting.
        EXPECT_EQ(ui.lista, r.eiVaraa ? std::vector<std::string>{std::string(EiVaraaIstuttaa)}
                                      : std::vector<std::string>{});
    }

    // Without automatic planting the lumberjacks do no forest care.
    m = {};
    m.Kuukausi = 4;
    m.Työläiset[Ammatti::Metsuri] = 4;
    m.JoutomaaHa = 3;
    // With automatic planting off, nothing is paid and the wasteland stays as it was.
    peli.ik.Pellot.Metsitä = 0;
    EXPECT_EQ(Metsänhoito(peli), 0);
    EXPECT_EQ(m.JoutomaaHa, 3);
}

} // namespace
} // namespace torpi
