// Land trade: prices, refusals with their notices, the pasture under a stable, the tax each
// kind adds to the month end, and when the sowing and harvest pictures are offered.
#include <gtest/gtest.h>

#include "gamestate/Peli.h"
#include "gamestate/Maararajat.h"
#include "land/Maakauppa.h"
#include "land/Metsurit.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// Each test gets a fresh game whose fake player records every sound, message and sign update as a
// string in kutsut, so a test can compare the exact order of what the player sees and hears.
struct Maakauppa : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;
};

TEST_F(Maakauppa, APurchaseTheCashCannotPayIsRefusedWithTheShortfall)
{
    // The price per hectare is the base price plus the rate: 12500 + (-500) gives 12000, which the
    // assertion confirms before the purchase is tried.
    m.MaanPerushinta[Maalaji::Pelto] = 12500;
    m.MaanKurssi[Maalaji::Pelto] = -500;
    ASSERT_EQ(MaanHinta(m, Maalaji::Pelto), 12000);
    m.Raha = 5000;
    m.PeltoHa = 4;

    // The total price is 10 × 12000 = 120000 against 5000 in cash, so the notice shows the price,
    // the cash and the shortfall 120000 - 5000 = 115000, after the error sound.
    EXPECT_FALSE(OstaMaata(peli, Maalaji::Pelto, 10, 120000));
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Ääni: virhe",
                             "Viesti 0: Ei sinulla ole varaa\n\n10 hehtaaria maksaa 120000\n Sinulla on rahaa 5000\n "
                             "Sinulta puuttuu 115000\n",
                         }));
    // A refused purchase leaves both the cash and the held area untouched.
    EXPECT_EQ(m.Raha, 5000);
    EXPECT_EQ(m.PeltoHa, 4);
}

// A saved game may bring a land rate far below the base price: a hectare still costs the
// kind's lowest price, so no purchase pays the buyer and no sale charges the seller.
TEST_F(Maakauppa, AHectaresPriceNeverFallsBelowTheKindsLowest)
{
    struct Tapaus {
        Maalaji laji;
        Long perus;
        Long kurssi;
        Long hinta;
    };
    // The floor depends on the kind: field and forest stop at 8000, waste land at 4000 and pasture
    // at 7000, whatever the base. A price just above the floor (10000 - 1999 = 8001) passes
    // through, and a high rate has no ceiling (8000 + 100000 = 108000).
    const Tapaus tapaukset[] = {
        {Maalaji::Pelto, 12000, -100000, 8000},   {Maalaji::Pelto, 10000, -1999, 8001},
        {Maalaji::Metsä, 10000, -2000, 8000},     {Maalaji::Metsä, 10000, -2001, 8000},
        {Maalaji::Joutomaa, 5000, -100000, 4000}, {Maalaji::Laidunmaa, 8000, -100000, 7000},
        {Maalaji::Laidunmaa, 8000, 100000, 108000},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(t.laji) << " " << t.kurssi);
        m.MaanPerushinta[t.laji] = t.perus;
        m.MaanKurssi[t.laji] = t.kurssi;
        EXPECT_EQ(MaanHinta(m, t.laji), t.hinta);
    }
    m.MaanPerushinta[Maalaji::Pelto] = 12000;
    m.MaanKurssi[Maalaji::Pelto] = -100000;
    m.Raha = 100000;
    // At the floor price, two hectares cost 2 × 8000 = 16000, leaving 100000 - 16000 = 84000.
    EXPECT_TRUE(OstaMaata(peli, Maalaji::Pelto, 2, 2.0 * MaanHinta(m, Maalaji::Pelto)));
    EXPECT_EQ(m.Raha, 84000);
}

TEST_F(Maakauppa, CashEqualToThePriceBuysAndTheSignFollows)
{
    m.Raha = 1200;
    m.MetsäHa = 2;
    // Only the whole part of 1200.75 is charged, so 1200 in cash exactly covers it and leaves 0.
    // On a purchase the move sound comes before the money sign is redrawn.
    EXPECT_TRUE(OstaMaata(peli, Maalaji::Metsä, 1, 1200.75)); // the whole part is paid
    EXPECT_EQ(m.MetsäHa, 3);
    EXPECT_EQ(m.Raha, 0);
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: siirto", "Rahakyltti näytä: 0"}));
}

TEST_F(Maakauppa, SellingMoreThanIsOwnedIsRefused)
{
    m.JoutomaaHa = 9;
    m.Raha = 100;
    // Asking for one hectare more than the 9 held gives the error sound and the notice, and the
    // area stays at 9.
    EXPECT_FALSE(MyyMaata(peli, Maalaji::Joutomaa, 10, 30000));
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: virhe", "Viesti 0: Ei sinulla ole tarpeeksi myytävää."}));
    EXPECT_EQ(m.JoutomaaHa, 9);

    ui.kutsut.clear();
    // Selling exactly the held area is allowed: 100 + 2700 gives 2800. On a sale the sign is
    // redrawn before the sound, the reverse of a purchase.
    EXPECT_TRUE(MyyMaata(peli, Maalaji::Joutomaa, 9, 2700)); // the whole area may go
    EXPECT_EQ(m.JoutomaaHa, 0);
    EXPECT_EQ(m.Raha, 2800);
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Rahakyltti näytä: 2800", "Ääni: siirto"}));
}

TEST_F(Maakauppa, AStableBuiltOrBeingBuiltKeepsAHectareOfPasture)
{
    // taso is the stable's built size and päiviä the days left on its building order. Either one
    // above zero counts as a stable, and a sale must then leave at least one hectare of pasture:
    // 10 of 10 is refused, while 9 of 10 or 1 of 10 goes through.
    const struct {
        int taso, päiviä;
        Long myydään;
        bool myyty;
    } tapaukset[] = {
        {0, 0, 10, true},  {1, 0, 10, false}, {0, 3, 10, false},
        {1, 0, 9, true},   {0, 3, 1, true},   {2, 5, 100, false},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << t.taso << " " << t.päiviä << " " << t.myydään);
        m.LaidunmaaHa = 10;
        // The building order for a kind is stored at index 2 × the kind's number in
        // RakennusMääräys.
        m.RakennusKoko[LaitosKohta(Rakennuslaji::Hevostalli)] = static_cast<Byte>(t.taso);
        m.RakennusMääräys[2 * static_cast<int>(Rakennuslaji::Hevostalli)] = static_cast<Integer>(t.päiviä);
        ui.kutsut.clear();
        EXPECT_EQ(MyyMaata(peli, Maalaji::Laidunmaa, t.myydään, 0), t.myyty);
        // Selling 100 of 10 is already refused as more than is held. The stable notice is
        // therefore checked only for sales within the 10 hectares held.
        if (t.myydään <= 10 && !t.myyty)
            EXPECT_EQ(ui.Kutsut("Viesti")[0], "Viesti 0: " + std::string(LaidunTalliTeksti));
    }
    // Other kinds sell to the last hectare under a stable.
    m.PeltoHa = 3;
    // The stable left by the last case is still in place, yet all 3 field hectares sell, because
    // the reserve applies to pasture only.
    EXPECT_TRUE(MyyMaata(peli, Maalaji::Pelto, 3, 0));
}

TEST_F(Maakauppa, EachKindShowsTheTaxTheMonthEndChargesForIt)
{
    // Field tax is shown in whole units with a half going to the even number, while forest and
    // waste land show two decimals. An empty field shows 0.
    const struct {
        Maalaji laji;
        Single ala;
        double vero;
    } tapaukset[] = {
        {Maalaji::Pelto, 3, 1},       // 0.9 to whole units
        {Maalaji::Pelto, 5, 2},       // 2.5: a half to the even
        {Maalaji::Pelto, 0, 0},
        {Maalaji::Laidunmaa, 10, 1},
        {Maalaji::Metsä, 7, 0.49},
        {Maalaji::Joutomaa, 10, 0.5},
        {Maalaji::Joutomaa, 3, 0.04}, // 0.045 to two decimals
    };
    // A packing house of size 2 is set, so the month end charges tax in these cases.
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)] = 2; // the month end charges
    for (const auto& t : tapaukset) {
        MaanAla(m, t.laji) = t.ala;
        // MaanAla returns a reference to the kind's area, so the same assignment sets the area of
        // whichever kind the case names.
        EXPECT_DOUBLE_EQ(Maavero(m, t.laji), t.vero) << Maa(t.laji).nimi << " " << t.ala;
    }
}

// The month end charges nothing while its whole tax stays under 50, and the figure says so
// for every kind; any part of the holding can lift the total past it.
TEST_F(Maakauppa, NoKindShowsATaxWhileTheMonthEndChargesNothing)
{
    // Each case gives the month's whole tax in its name. 48 from 22 hectares shows nothing for any
    // kind, while 53 from 23 hectares shows the field's 53. With pasture the total is 48 + 1 = 49,
    // still under 50. A cowshed of 1000 adds 10 and lifts it to 59, so the field's 48 and the
    // pasture's 1 both show. Forest shows 0 in every case because none is held.
    const struct {
        const char* nimi;
        Single pelto, laidun;
        Integer navetta;
        double peltovero, laidunvero;
    } tapaukset[] = {
        {"22 ha: 48", 22, 0, 0, 0, 0},
        {"23 ha: 53", 23, 0, 0, 53, 0},
        {"48 and pasture's 1", 22, 10, 0, 0, 0},
        {"48, pasture's 1 and the cowshed's 10", 22, 10, 1000, 48, 1},
        {"pasture alone: 49", 0, 70, 0, 0, 0},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        m.PeltoHa = t.pelto;
        m.LaidunmaaHa = t.laidun;
        m.NavetanKoko = t.navetta;
        EXPECT_DOUBLE_EQ(Maavero(m, Maalaji::Pelto), t.peltovero);
        EXPECT_DOUBLE_EQ(Maavero(m, Maalaji::Laidunmaa), t.laidunvero);
        EXPECT_DOUBLE_EQ(Maavero(m, Maalaji::Metsä), 0);
    }
}

TEST_F(Maakauppa, KindsAmountsAndTheMonthsOutput)
{
    // A name that is not one of the land kinds gives nullopt rather than a default kind.
    EXPECT_EQ(MaalajiNimestä("Laidunmaa"), Maalaji::Laidunmaa);
    EXPECT_EQ(MaalajiNimestä(" Otsikko2"), std::nullopt);

    // The amount steps through 1, 10 and 100. Stepping up stops at 100 and stepping down stops at
    // 1.
    EXPECT_EQ(SeuraavaMäärä(1, true), 10);
    EXPECT_EQ(SeuraavaMäärä(10, true), 100);
    EXPECT_EQ(SeuraavaMäärä(100, true), 100);
    EXPECT_EQ(SeuraavaMäärä(100, false), 10);
    EXPECT_EQ(SeuraavaMäärä(1, false), 1);

    m.KuunViljaNosto = 340;
    m.Vuodenaika = "Kesä";
    // Outside winter the field's output is the month's grain draw as a number. In winter it is the
    // season's name in parentheses, and pasture always shows "-".
    EXPECT_EQ(KuukaudenTuotto(m, Maalaji::Pelto).teksti, "340");
    m.Vuodenaika = "Talvi";
    EXPECT_EQ(KuukaudenTuotto(m, Maalaji::Pelto).teksti, "(Talvi!)");
    EXPECT_EQ(KuukaudenTuotto(m, Maalaji::Laidunmaa).teksti, "-");
}

TEST_F(Maakauppa, TheSowingOrTheHarvestIsOfferedWithFieldsOutsideWinter)
{
    // The sowing picture needs fields, a season other than autumn or winter, and nothing sown. The
    // harvest picture needs fields, autumn and a sown area. Winter and a farm without fields offer
    // neither, even with a sown area.
    const struct {
        Single pelto;
        const char* kausi;
        Long kylvetty;
        bool kylvö, nosto;
    } tapaukset[] = {
        {10, "Kesä", 0, true, false}, {10, "Syksy", 4, false, true}, {10, "Kevät", 0, true, false},
        {10, "Talvi", 4, false, false}, {0, "Kesä", 0, false, false}, {0, "Kesä", 4, false, false},
    };
    for (const auto& t : tapaukset) {
        m.PeltoHa = t.pelto;
        m.Vuodenaika = t.kausi;
        m.KylvettyAla = t.kylvetty;
        const Kylvökuvat k = KylvönKuvat(m);
        EXPECT_EQ(k.kylvö, t.kylvö) << t.pelto << t.kausi << t.kylvetty;
        EXPECT_EQ(k.nosto, t.nosto) << t.pelto << t.kausi << t.kylvetty;
    }
}

// The first click picks a task and the second swaps it with the clicked one. Clicking the picked
// task again leaves the list as it was. The four clicks before the pending pick give four move
// sounds in all.
TEST_F(Maakauppa, TwoClicksSwapTwoTasksAndAPendingPickOutlivesAVisit)
{
    std::vector<String> lista{"Puunhakkuu", "Puiden istutus", "Istutusten hoito", "Hakkuun raivaus"};
    Metsurivalinta valinta;
    ValitseTehtävä(peli, lista, valinta, 0);
    ValitseTehtävä(peli, lista, valinta, 3);
    EXPECT_EQ(lista, (std::vector<String>{"Hakkuun raivaus", "Puiden istutus", "Istutusten hoito", "Puunhakkuu"}));
    ValitseTehtävä(peli, lista, valinta, 1);
    ValitseTehtävä(peli, lista, valinta, 1); // the same task twice
    EXPECT_EQ(lista[1], "Puiden istutus");
    EXPECT_EQ(ui.Kutsut("Ääni: siirto").size(), 4u);

    // The pick is kept in valinta, not in the window, so after a visit elsewhere the next click
    // still swaps. Here 2 and 0 swap, moving "Istutusten hoito" to the front.
    ValitseTehtävä(peli, lista, valinta, 2);
    ASSERT_TRUE(valinta.odottaa); // the window keeps it while the player is away
    ValitseTehtävä(peli, lista, valinta, 0);
    EXPECT_EQ(lista[0], "Istutusten hoito");
    EXPECT_EQ(lista[2], "Hakkuun raivaus");

    // The help text for a task has paragraphs split by CRLF pairs, and a name that is not a task
    // gives an empty string.
    EXPECT_TRUE(TehtävänTeksti("Puunhakkuu").starts_with("Metsurin käyttämä aika puiden hakkaamiseen"));
    EXPECT_NE(TehtävänTeksti("Puunhakkuu").find("\r\n\r\nJos metsurin"), std::string::npos);
    EXPECT_EQ(TehtävänTeksti("Info ruutu"), "");

    // The lumberjack picture needs both lumberjacks and a sawmill.
    m.Työläiset[Ammatti::Metsuri] = 2;
    EXPECT_FALSE(MetsuriKuvaNäkyy(m)); // no sawmill
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Saha)] = 1;
    EXPECT_TRUE(MetsuriKuvaNäkyy(m));
}

TEST_F(Maakauppa, ASaleWithCentsPaysWholeMarks)
{
    m.PeltoHa = 3;
    m.Raha = 100;
    // The sale pays the whole part of 12000.99, so 100 + 12000 gives 12100.
    EXPECT_TRUE(MyyMaata(peli, Maalaji::Pelto, 1, 12000.99)); // the cents are dropped, not rounded up
    EXPECT_EQ(m.Raha, 12100);
    EXPECT_EQ(m.PeltoHa, 2);
}

// Every hectare of field draws its grain each day: past the largest field no purchase goes
// through, nor past the most land of all kinds together.
TEST_F(Maakauppa, NoFieldPurchasePastTheLargestField)
{
    // The field limit and the limit on all land have separate notices, each naming its own bound.
    const std::string ilmoitus = "Viesti 0: Tilallasi voi olla enintään " + std::to_string(PeltoaEnintään) +
                                 " hehtaaria peltoa.";
    const std::string maata = "Viesti 0: Tilallasi voi olla enintään " + std::to_string(MaataEnintään) +
                              " hehtaaria maata.";
    const struct {
        const char* nimi;
        Maalaji laji;
        Single omistettu;
        Long määrä;
        bool menee;
    } ostot[] = {
        {"ten fit exactly", Maalaji::Pelto, PeltoaEnintään - 10, 10, true},
        {"ten where nine fit", Maalaji::Pelto, PeltoaEnintään - 9, 10, false},
        {"one at the bound", Maalaji::Pelto, PeltoaEnintään, 1, false},
        {"forest within the land in all", Maalaji::Metsä, MaataEnintään - 10, 10, true},
        {"forest past the land in all", Maalaji::Metsä, MaataEnintään, 10, false},
    };
    for (const auto& o : ostot) {
        SCOPED_TRACE(o.nimi);
        ui.kutsut.clear();
        m.Raha = 1000;
        // Every kind is zeroed first, so only the tested kind counts toward the limit on all land.
        for (Maalaji l : {Maalaji::Metsä, Maalaji::Pelto, Maalaji::Joutomaa, Maalaji::Laidunmaa})
            MaanAla(m, l) = 0;
        MaanAla(m, o.laji) = o.omistettu;
        // Each purchase costs 100 in total, so a purchase that goes through leaves 1000 - 100 =
        // 900. A refused one leaves the area and the cash as they were and shows the notice for
        // the limit that was hit.
        EXPECT_EQ(OstaMaata(peli, o.laji, o.määrä, 100), o.menee);
        EXPECT_EQ(MaanAla(m, o.laji), o.menee ? o.omistettu + o.määrä : o.omistettu);
        EXPECT_EQ(m.Raha, o.menee ? 900 : 1000);
        if (!o.menee)
            EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: virhe", o.laji == Maalaji::Pelto ? ilmoitus : maata}));
    }
}

} // namespace
} // namespace torpi
