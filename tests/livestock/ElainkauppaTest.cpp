// The animal window's panel as the rules see it: choosing a kind and a quantity, and the
// purchase, sale and slaughter with their refusals.
#include <gtest/gtest.h>

#include "gamestate/Maararajat.h"
#include "gamestate/Peli.h"
#include "livestock/Elainkauppa.h"
#include "livestock/Elainlajit.h"
#include "livestock/Teuraspainot.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// Fixture pairing a game with a fake player that records its calls and a scripted random source. v
// holds the animal panel's selection and texts. The constructor raises cash, cowshed and storage
// high enough that only a test's own settings can refuse a trade.
struct Kauppa : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Eläinvalinta v;

    Kauppa()
    {
        // The slaughter weights are installed on the game before any selection or slaughter reads
        // them.
        AsetaTeuraspainot(peli);
        peli.m.Raha = 100000;
        peli.m.NavetanKoko = 1000;
        peli.m.VarastonKoko = 100000;
    }

    // Selects a kind by its name at a quantity, and forgets the calls the selection made.
    void Valitse(const char* nimi, const char* määrä = "1")
    {
        v.Määrä = määrä;
        // An unknown name gives a negative index. ASSERT_GE then ends only this helper, and the
        // calling test carries on.
        const int k = KauppaeläinNimellä(nimi);
        ASSERT_GE(k, 0) << nimi;
        ValitseEläin(peli, v, k);
        // Clearing the recorded calls means each test sees only what its own purchase, sale or
        // slaughter produced.
        ui.kutsut.clear();
    }
    // Returns a reference, so tests both set and read a herd count through it.
    Long& Luku(Eläinlaji laji, Eläinluokka luokka) { return peli.m.EläinMäärät[laji][luokka]; }
    std::vector<std::string> Äänet() const { return ui.Kutsut("Ääni"); }
};

TEST_F(Kauppa, EachKindShowsItsPricesAndMeat)
{
    const struct {
        const char* nimi;
        const char* osto;
        const char* myynti;
        const char* liha;
    } lajit[] = {
        {"Lehmä", "5000", "4000", "90"},  {"Sonni", "5000", "4000", "140"},    {"Emakko", "3000", "1000", "70"},
        {"Karju", "3000", "1000", "80"},  {"Lammas", "3000", "2000", "40"},    {"Pässi", "3000", "2000", "45"},
        {"Kana", "500", "300", "10"},     {"Kukko", "500", "300", "12"},       {"Kettu", "3000", "1000", "0"},
        {"Uros Kettu", "3000", "1000", "0"}, {"Tamma", "7000", "6000", "0"},   {"Ori", "7000", "6000", "0"},
    };
    // The table must cover every trade animal, so a kind added to Kauppaeläimet without a row
    // fails here.
    ASSERT_EQ(std::size(lajit), Kauppaeläimet.size());
    for (const auto& l : lajit) {
        SCOPED_TRACE(l.nimi);
        v.Määrä = "10";
        // The quantity is set to 10 before selecting, so the totals must be ten times the unit
        // prices.
        ValitseEläin(peli, v, KauppaeläinNimellä(l.nimi));
        EXPECT_EQ(v.otsikko, l.nimi);
        EXPECT_EQ(v.ostohinta, l.osto);
        EXPECT_EQ(v.myyntihinta, l.myynti);
        EXPECT_EQ(v.lihaa, l.liha);
        EXPECT_EQ(v.Määrä, "10") << "a selection keeps the quantity";
        EXPECT_EQ(v.yhtosto, std::to_string(std::stoi(l.osto) * 10));
        EXPECT_EQ(v.yhtmyynti, std::to_string(std::stoi(l.myynti) * 10));
        // Each selection plays the move sound and refreshes the cash sign with the current 100000.
        EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: siirto", "Rahakyltti näytä: 100000"}));
        ui.kutsut.clear();
    }
}

TEST_F(Kauppa, DescriptionsCarryTheMeatFigure)
{
    Valitse("Lehmä", "100");
    EXPECT_EQ(v.Info, "Tuottaa maitoa noin 10 litraa/päivä, sivutuotteena lantaa. Teurastaessa lihaa 90 kg. "
                      "Rehunkulutus noin 5 kg/päivä. Jatkojalostaessa meijerissä tuottaa juustoa. Lisääntyy harvoin.");
    // A quantity of 100 gives 100 × 5000 and 100 × 4000.
    EXPECT_EQ(v.yhtosto, "500000");
    EXPECT_EQ(v.yhtmyynti, "400000");
    Valitse("Pässi");
    EXPECT_NE(v.Info.find("lihaa 45. Rehunkulutus"), std::string::npos) << v.Info;
    Valitse("Ori");
    EXPECT_TRUE(v.Info.ends_with("Oria ei ole mahdollista teurastaa!")) << v.Info;
}

TEST_F(Kauppa, SteppersMoveBetweenOneTenAndHundred)
{
    Valitse("Kana");
    const struct {
        const char* ennen;
        bool plus;
        const char* jälkeen;
    } askeleet[] = {{"1", true, "10"}, {"10", true, "100"}, {"100", true, "100"},
                    {"100", false, "10"}, {"10", false, "1"}, {"1", false, "1"}};
    for (const auto& a : askeleet) {
        v.Määrä = a.ennen;
        v.yhtosto = v.yhtmyynti = "x"; // rewritten even when the quantity stays
        a.plus ? MääräPlus(v) : MääräMiinus(v);
        EXPECT_EQ(v.Määrä, a.jälkeen) << a.ennen << (a.plus ? " +" : " -");
        // Totals are rewritten from the new quantity: 500 and 300 per hen.
        EXPECT_EQ(v.yhtosto, std::to_string(500 * std::stoi(a.jälkeen)));
        EXPECT_EQ(v.yhtmyynti, std::to_string(300 * std::stoi(a.jälkeen)));
    }
}

TEST_F(Kauppa, BuyingChecksCashThenRoom)
{
    struct Osto {
        const char* nimi;
        const char* määrä;
        Single raha;
        Single navetta;
        long long aikuisia; // bulls, which count like any adult
        std::string viesti; // "" when the purchase goes through
    };
    // The room cases set a cowshed of 20. 13 adults leave 7 places, which refuses 10 cows; 10
    // adults leave exactly 10 places, which is enough. The fractional case shows cash with a
    // decimal comma.
    const Osto ostot[] = {
        {"cash exactly the total", "1", 5000, 1000, 0, ""},
        {"one short", "1", 4999, 1000, 0,
         "Rahasi eivät riitä!\n\nRahatilanteesi on 4999\nEläin maksaa 5000\nSinulta puuttuu 1"},
        {"ten short of a fraction", "10", 12345.5f, 1000, 0,
         "Rahasi eivät riitä!\n\nRahatilanteesi on 12345,5\nEläimet maksaa 50000\nSinulta puuttuu 37654,5"},
        {"seven places left for ten", "10", 100000, 20, 13, "Sinulla ei ole tilaa navetassasi."},
        {"exactly ten places left", "10", 100000, 20, 10, ""},
    };
    for (const Osto& o : ostot) {
        SCOPED_TRACE(o.nimi);
        peli.m.EläinMäärät = {};
        // Bulls are stored as male cattle and fill cowshed places like cows.
        Luku(Eläinlaji::Nauta, Eläinluokka::Uros) = static_cast<Long>(o.aikuisia);
        peli.m.Raha = o.raha;
        peli.m.NavetanKoko = o.navetta;
        Valitse("Lehmä", o.määrä);
        const Ostojälki jälki = OstaEläimiä(peli, v);
        const Long määrä = std::stoi(o.määrä);
        if (o.viesti.empty()) {
            EXPECT_EQ(Luku(Eläinlaji::Nauta, Eläinluokka::Naaras), määrä);
            // The cash drops by 5000 for each cow bought.
            EXPECT_EQ(peli.m.Raha, o.raha - 5000.0f * määrä);
            EXPECT_EQ(ui.Kutsut("Ääni"), std::vector<std::string>{"Ääni: klik"});
            EXPECT_EQ(ui.Kutsut("Rahakyltti").size(), 1u);
        } else {
            // A refusal plays the error sound and then shows the message. No cow is added and no
            // cash is taken.
            EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: virhe", "Viesti 0: " + o.viesti}));
            EXPECT_EQ(Luku(Eläinlaji::Nauta, Eläinluokka::Naaras), 0);
            EXPECT_EQ(peli.m.Raha, o.raha);
        }
        // Buying cows never flags the slaughter or tanning panels.
        EXPECT_FALSE(jälki.teuras || jälki.nylky);
    }
}

TEST_F(Kauppa, PurchaseShowsEachAnimalAndFlagsTickedOrdersItPasses)
{
    tila::Eläimet& ik = peli.ik.Eläimet;
    // Sheep slaughter is ticked with a limit of "3" and rams have a limit of "9". The fox order is
    // ticked with a male limit of "0".
    ik.TeurasLammas = 1;
    ik.TeurasLammasRaja = "3";
    ik.TeurasPässiRaja = "9";
    ik.TeurasKettu = 1;
    ik.TeurasKettuUrosRaja = "0";
    std::vector<Long> näytetyt;
    Valitse("Lammas", "10");
    // The callback runs once per animal bought, with the running count from 1 to 10.
    Ostojälki jälki = OstaEläimiä(peli, v, [&](int k, Long n) {
        EXPECT_EQ(k, 4);
        näytetyt.push_back(n);
    });
    EXPECT_EQ(näytetyt, (std::vector<Long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(jälki.teuras);
    EXPECT_FALSE(jälki.nylky);
    // The warning names the ticked order that was passed, as a pointer to its member.
    EXPECT_EQ(jälki.varoitukset, std::vector<Integer tila::Eläimet::*>{&tila::Eläimet::TeurasLammas});

    // A ram has its own limit (ten is above nine), and an order that is not ticked flags nothing.
    Valitse("Pässi", "10");
    EXPECT_TRUE(OstaEläimiä(peli, v).teuras);
    ik.TeurasLammas = 0;
    EXPECT_FALSE(OstaEläimiä(peli, v).teuras);

    // Foxes flag the tanner's panel.
    Valitse("Uros Kettu");
    // One male fox passes the male limit of 0, which flags the tanner's panel rather than
    // slaughter.
    jälki = OstaEläimiä(peli, v);
    EXPECT_TRUE(jälki.nylky);
    EXPECT_FALSE(jälki.teuras);
    EXPECT_EQ(jälki.varoitukset, std::vector<Integer tila::Eläimet::*>{&tila::Eläimet::TeurasKettu});
    // Horses have no order.
    Valitse("Tamma");
    jälki = OstaEläimiä(peli, v);
    EXPECT_FALSE(jälki.teuras || jälki.nylky);
}

TEST_F(Kauppa, SellingMoreThanOwnedIsRefusedAfterTheClick)
{
    Luku(Eläinlaji::Sika, Eläinluokka::Naaras) = 3;
    Valitse("Emakko", "10");
    MyyEläimiä(peli, v);
    // The click sound comes before the check. Selling 10 of 3 sows then refuses with the count in
    // the message and changes nothing.
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: klik", "Ääni: virhe",
                                                   "Viesti 0: Tarkasta eläinten määrä!\n\nOlet myymässä 10 eläintä\n\n"}));
    EXPECT_EQ(Luku(Eläinlaji::Sika, Eläinluokka::Naaras), 3);
    EXPECT_EQ(peli.m.Raha, 100000);

    ui.kutsut.clear();
    Luku(Eläinlaji::Hevonen, Eläinluokka::Uros) = 12;
    Valitse("Ori", "10");
    MyyEläimiä(peli, v);
    // Ten stallions at 6000 raise the cash to 160000, and the cash sign shows it. Two of the
    // twelve remain.
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: klik", "Rahakyltti näytä: 160000"}));
    EXPECT_EQ(Luku(Eläinlaji::Hevonen, Eläinluokka::Uros), 2);
    EXPECT_EQ(peli.m.Liikevaihto, 0) << "animal sales are no turnover";
}

TEST_F(Kauppa, SlaughterYieldsWithAndWithoutStaff)
{
    const struct {
        const char* nimi;
        Long teurastajia;
        Long nahkureita;
        Single liha;
        Single turkki;
        Single kulu;
    } tapaukset[] = {
        {"Lehmä", 0, 0, 900, 0, 0},   {"Lehmä", 1, 0, 1260, 0, 0}, {"Lehmä", 3, 0, 1260, 0, 0},
        {"Kukko", 1, 0, 168, 0, 0},   {"Kettu", 0, 0, 0, 10, 0},   {"Kettu", 0, 1, 0, 20, 5000},
        {"Uros Kettu", 1, 2, 0, 20, 5000},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(std::string(t.nimi) + " " + std::to_string(t.teurastajia) + "/" + std::to_string(t.nahkureita));
        peli.m.TuoteVarasto = {};
        peli.m.Raha = 100000;
        peli.m.Työläiset[Ammatti::Teurastaja] = t.teurastajia;
        peli.m.Työläiset[Ammatti::Nahkuri] = t.nahkureita;
        const Kauppaeläin& e = Kauppaeläimet[static_cast<std::size_t>(KauppaeläinNimellä(t.nimi))];
        Luku(e.laji, e.luokka) = 12;
        Valitse(t.nimi, "10");
        const std::string info = v.Info;
        TeurastaEläimiä(peli, v);
        EXPECT_EQ(Luku(e.laji, e.luokka), 2);
        EXPECT_EQ(peli.m.TuoteVarasto[Tuote::Liha], t.liha);
        EXPECT_EQ(peli.m.TuoteVarasto[Tuote::Turkki], t.turkki);
        EXPECT_EQ(peli.m.Raha, 100000 - t.kulu);
        // The panel's description is replaced only when the tanner charges. Otherwise it stays as
        // the selection left it.
        EXPECT_EQ(v.Info, t.kulu > 0 ? "Nahkuri veloitti sinua nylkemisestä 500 / kettu" : info);
        EXPECT_EQ(ui.Kutsut("Ääni"), std::vector<std::string>{"Ääni: klik"});
        // The cash sign is refreshed only when money was taken.
        EXPECT_EQ(ui.Kutsut("Rahakyltti").size(), t.kulu > 0 ? 1u : 0u);
    }
}

TEST_F(Kauppa, SlaughterRefusals)
{
    const std::string liikaa =
        "Viesti 0: Tarkasta eläinten määrä!\n\nEt voi teurastaa enempää eläimiä, kuin sinulla on\n\n";
    const struct {
        const char* nimi;
        Long omistettu;
        std::vector<std::string> kutsut;
    } tapaukset[] = {
        {"Lehmä", 9, {"Ääni: virhe", liikaa}},
        // Foxes too: ten from two is refused, not waved through in silence.
        {"Uros Kettu", 2, {"Ääni: virhe", liikaa}},
        {"Ori", 1, {"Viesti 0: Hevosia ei oteta vastaan teurastamolla."}},
        {"Tamma", 0, {"Ääni: klik"}},
    };
    // A butcher is present, so staff is never the reason for a refusal.
    peli.m.Työläiset[Ammatti::Teurastaja] = 1;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const Kauppaeläin& e = Kauppaeläimet[static_cast<std::size_t>(KauppaeläinNimellä(t.nimi))];
        Luku(e.laji, e.luokka) = t.omistettu;
        Valitse(t.nimi, "10");
        // Owning fewer than 10 refuses cows and foxes with the count message. A stallion gets only
        // the slaughterhouse's message, without the error sound. A mare owned zero times gets only
        // the click. In every case the herd, meat and furs stay as they were.
        TeurastaEläimiä(peli, v);
        EXPECT_EQ(ui.kutsut, t.kutsut);
        EXPECT_EQ(Luku(e.laji, e.luokka), t.omistettu);
        EXPECT_EQ(peli.m.TuoteVarasto[Tuote::Liha], 0);
        EXPECT_EQ(peli.m.TuoteVarasto[Tuote::Turkki], 0);
    }
}

TEST_F(Kauppa, SlaughterNeedsRoomForTheMeatBesideTheLoad)
{
    Luku(Eläinlaji::Nauta, Eläinluokka::Naaras) = 20;
    peli.m.TuoteVarasto[Tuote::Villa] = 100;
    peli.m.TuoteVarasto[Tuote::Kananmuna] = 200; // half
    peli.m.TuoteVarasto[Tuote::Rehu] = 5000;     // in the silo
    // The load counts 100 wool and half of the 200 eggs, which makes 200. The feed is not counted.
    // 900 kg of meat plus 200 fills 1100 exactly.
    peli.m.VarastonKoko = 1100;                  // 900 kg of meat and 200 stored fit exactly
    Valitse("Lehmä", "10");
    TeurastaEläimiä(peli, v);
    EXPECT_EQ(peli.m.TuoteVarasto[Tuote::Liha], 900);

    ui.kutsut.clear();
    // The meat from the first slaughter is removed, so the load is again 200 and only the smaller
    // store of 1099 differs. That overflows by 1.
    peli.m.TuoteVarasto[Tuote::Liha] = 0;
    peli.m.VarastonKoko = 1099;
    TeurastaEläimiä(peli, v);
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Ääni: virhe", "Viesti 0: Sinulla ei ole tilaa varastossa.\nVaraston koko : 1099"
                                            "Varastossa tavaraa : 200Tilankäyttö ylittyy : 1"}));
    // The refused slaughter leaves the 10 cows that the first one did not take.
    EXPECT_EQ(peli.m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras], 10);

    // The room comes first, even for a horse that would be refused anyway.
    ui.kutsut.clear();
    Luku(Eläinlaji::Hevonen, Eläinluokka::Naaras) = 1;
    // A store of 199 is already below the 200 load, so the room message comes before the horse's
    // own refusal.
    peli.m.VarastonKoko = 199;
    Valitse("Tamma");
    TeurastaEläimiä(peli, v);
    ASSERT_EQ(ui.kutsut.size(), 2u);
    EXPECT_EQ(ui.kutsut[1].rfind("Viesti 0: Sinulla ei ole tilaa varastossa.", 0), 0u);
}

} // namespace
} // namespace torpi

namespace torpi {
namespace {

// The herd stops at the bound a day can draw through in a moment, however big the cowshed.
TEST_F(Kauppa, NoPurchasePastTheLargestHerd)
{
    const std::string ilmoitus = "Viesti 0: Tilallasi voi olla enintään " + std::to_string(EläimiäEnintään) + " eläintä.";
    const struct {
        const char* nimi;
        // Young hens fill places toward the herd bound even though the purchase adds adult hens.
        Long lauma; // young hens beside the purchase, counted like any animal
        const char* määrä;
        bool menee;
    } ostot[] = {
        {"ten fit exactly", EläimiäEnintään - 10, "10", true},
        {"ten where nine fit", EläimiäEnintään - 9, "10", false},
        {"one at the bound", EläimiäEnintään, "1", false},
    };
    for (const auto& o : ostot) {
        SCOPED_TRACE(o.nimi);
        peli.m.EläinMäärät = {};
        Luku(Eläinlaji::Siipikarja, Eläinluokka::Nuori) = o.lauma;
        // A huge cowshed and ample cash leave the herd bound as the only thing that can refuse.
        peli.m.NavetanKoko = 1e9f;
        peli.m.Raha = 1e6f;
        Valitse("Kana", o.määrä);
        OstaEläimiä(peli, v);
        EXPECT_EQ(Luku(Eläinlaji::Siipikarja, Eläinluokka::Naaras), o.menee ? std::stol(o.määrä) : 0);
        // A passing purchase of 10 hens costs 10 × 500 = 5000.
        EXPECT_EQ(peli.m.Raha, o.menee ? 1e6f - 5000 : 1e6f);
        EXPECT_EQ(ui.Kutsut("Viesti"), o.menee ? std::vector<std::string>{} : std::vector<std::string>{ilmoitus});
    }
}

} // namespace
} // namespace torpi
