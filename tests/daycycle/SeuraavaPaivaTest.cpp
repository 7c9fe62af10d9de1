// The day step's road: the calendar, the inline rules, error handling and the one-day guard.
#include <gtest/gtest.h>

#include <string>

#include "daycycle/PaivaTesti.h"
#include "daycycle/Paivavalikko.h"
#include "daycycle/SeuraavaPaiva.h"

namespace torpi {
namespace {

using testi::PerusTila;

// Fixture for the day-step tests. ui records every UI call in kutsut and list rows in lista, and
// answers error questions from vikaVastaukset. The Christmas test sets rnd.arvo as the draw.
struct Päivä : ::testing::Test {
    testi::PäiväPelaaja ui;
    testi::TasainenSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;
};

// One calendar case: the date before the step, whether the step sees a weekend, and the date and
// season after it.
struct Kalenteririvi {
    int päivä, kuukausi, vuosi;
    bool viikonloppu; // seen under the step's own day number
    int uusiPäivä, uusiKuukausi, uusiVuosi;
    const char* vuodenaika;
};

// The step first raises the day number, so 31.1 runs as day 32 before rolling to 1.2, and
// 28.2.1981 runs as day 29 before rolling to 1.3. The weekend flag follows that raised number: 5
// and 6 March and 28 February count as weekends, 7 March does not.
TEST_F(Päivä, KalenteriJaViikonloppu)
{
    const Kalenteririvi rivit[] = {
        {1, 6, 1980, false, 2, 6, 1980, "Kesä"},   // a new game's first step is day 2
        {5, 3, 1981, true, 6, 3, 1981, "Kevät"},
        {6, 3, 1981, true, 7, 3, 1981, "Kevät"},
        {7, 3, 1981, false, 8, 3, 1981, "Kevät"},
        {27, 3, 1981, true, 28, 3, 1981, "Kevät"},
        {31, 1, 1981, false, 1, 2, 1981, "Talvi"}, // runs as day 32
        {1, 2, 1981, false, 2, 2, 1981, "Talvi"},
        {28, 2, 1981, true, 1, 3, 1981, "Kevät"},  // runs as day 29, a weekend day
        {30, 6, 1980, false, 1, 7, 1980, "Kesä"},  // runs as day 31
        {31, 8, 1980, false, 1, 9, 1980, "Syksy"},
        {31, 12, 1980, false, 1, 1, 1981, "Talvi"},
    };
    for (const Kalenteririvi& r : rivit) {
        SCOPED_TRACE(std::to_string(r.päivä) + "." + std::to_string(r.kuukausi));
        PerusTila(peli, r.päivä, r.kuukausi, r.vuosi);
        ASSERT_TRUE(SeuraavaPäivä(peli));
        EXPECT_EQ(m.Viikonloppu, r.viikonloppu);
        EXPECT_EQ(m.Päivä, r.uusiPäivä);
        EXPECT_EQ(m.Kuukausi, r.uusiKuukausi);
        EXPECT_EQ(m.Vuosi, r.uusiVuosi);
        EXPECT_EQ(m.Vuodenaika, r.vuodenaika);
        // The main form's day text shows the date after rollover, so 31.1 ends with "1", not "32".
        EXPECT_EQ(peli.pää.Päiväz, std::to_string(r.uusiPäivä));
    }
}

// The change into September switches the background, the button picture and the season text to
// autumn together. The 31.12 case puts a marker in the background to show the year change leaves
// it untouched.
TEST_F(Päivä, KuukaudenVaihtoVaihtaaKuvat)
{
    PerusTila(peli, 31, 8);
    ASSERT_TRUE(SeuraavaPäivä(peli));
    EXPECT_EQ(peli.pää.Taustakuva, "\\Kuvat\\Syksy.jpg");
    EXPECT_EQ(peli.pää.Nappi_Valittu1, "\\kuvat\\Buttons\\Nappi_Syksy.gif");
    EXPECT_EQ(peli.pää.Vuodenaikaz, "Syksy");

    // December's end keeps winter and its picture.
    PerusTila(peli, 31, 12);
    peli.pää.Taustakuva = "ennallaan";
    ASSERT_TRUE(SeuraavaPäivä(peli));
    EXPECT_EQ(peli.pää.Taustakuva, "ennallaan");
}

// The step's first two UI calls hide the list and the event panel, and its last call selects the
// list's last row. On a quiet 10.6 neither panel is shown again.
TEST_F(Päivä, ListaPiilotetaanAlussaJaViimeinenValitaanLopussa)
{
    PerusTila(peli, 10, 6);
    ui.listaNäkyvissä = true;
    ui.tapahtumaNäkyvissä = true;
    ASSERT_TRUE(SeuraavaPäivä(peli));
    EXPECT_FALSE(ui.listaNäkyvissä); // nothing was reported
    EXPECT_FALSE(ui.tapahtumaNäkyvissä);
    ASSERT_GE(ui.kutsut.size(), 3u);
    EXPECT_EQ(ui.kutsut[0], "Lista piilota");
    EXPECT_EQ(ui.kutsut[1], "Tapahtuma piilota");
    EXPECT_EQ(ui.kutsut.back(), "Lista valitse viimeinen");
}

// The Hepotalli flag needs both mares and a stable. The flag is judged before the day's
// construction completes, so a stable finished in a step shows the flag only on the following
// step.
TEST_F(Päivä, HevostalliNappiTammoillaJaTallilla)
{
    PerusTila(peli, 10, 6);
    m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Naaras] = 2;
    peli.pää.Hepotalli = true;
    SeuraavaPäivä(peli);
    EXPECT_FALSE(peli.pää.Hepotalli); // mares but no stable

    // A stable finished today shows the button only on the next day.
    m.RakennusMääräys[2 * static_cast<int>(Rakennuslaji::Hevostalli)] = 1;
    m.RakennusMääräys[2 * static_cast<int>(Rakennuslaji::Hevostalli) + 1] = 1;
    SeuraavaPäivä(peli);
    EXPECT_EQ(m.RakennusKoko[LaitosKohta(Rakennuslaji::Hevostalli)], 1);
    EXPECT_FALSE(peli.pää.Hepotalli);
    SeuraavaPäivä(peli);
    EXPECT_TRUE(peli.pää.Hepotalli);

    // Without mares the flag drops even with the stable standing.
    m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Naaras] = 0;
    SeuraavaPäivä(peli);
    EXPECT_FALSE(peli.pää.Hepotalli);
}

// The step from 23.12 runs as Christmas Eve. There is no gift at 20000 money, but 19999.5 gets
// one, and so does negative money. The gifts for draws 0, 0.5 and 0.99999 (300, 1800, 3299) all
// fit 300 + Int(draw × 3000).
TEST_F(Päivä, Joululahja)
{
    struct Rivi {
        float raha;
        double rnd;
        int lahja; // 0: none
    };
    const Rivi rivit[] = {
        {20000.0f, 0.0, 0},
        {19999.5f, 0.0, 300},
        {0.0f, 0.99999, 3299},
        {-500.0f, 0.5, 1800},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.raha);
        ui.kutsut.clear();
        ui.lista.clear();
        PerusTila(peli, 23, 12, 1983);
        m.Raha = r.raha;
        rnd.arvo = r.rnd;
        ASSERT_TRUE(SeuraavaPäivä(peli));
        // Only calls that show a picture event start with this prefix.
        const auto tapahtumat = ui.Kutsut("Tapahtuma \\");
        if (r.lahja == 0) {
            EXPECT_TRUE(tapahtumat.empty());
            EXPECT_EQ(m.Raha, r.raha);
            continue;
        }
        const std::string lahja = std::to_string(r.lahja);
        // The gift is added straight to Raha.
        EXPECT_EQ(m.Raha, r.raha + static_cast<float>(r.lahja));
        ASSERT_EQ(tapahtumat.size(), 1u);
        EXPECT_EQ(tapahtumat[0], "Tapahtuma \\Kuvat\\sattumat\\joulu.jpg: Joulu 24.12.1983. Sait tänä jouluna lahjaksi " +
                                     lahja + " edestä lahjoja.");
        // The gift's headline alone leaves the list hidden.
        EXPECT_EQ(ui.Kutsut("Lista hiljaa: "), std::vector<std::string>{"Lista hiljaa: Joululahjaksi " + lahja});
        // The gift's headline goes to the list only through the quiet call, so the list stays
        // hidden while the event panel shows the picture.
        EXPECT_FALSE(ui.listaNäkyvissä);
        EXPECT_TRUE(ui.tapahtumaNäkyvissä);
    }
}

// With 200 eggs the step reports a full store once and shows the list. On the next step 1000 flour
// and 1000 fodder with no eggs raise no report.
TEST_F(Päivä, TäysiVarastoEstääEläintuotteet)
{
    PerusTila(peli, 10, 6);
    m.TuoteVarasto[Tuote::Kananmuna] = 200; // counts half
    ASSERT_TRUE(SeuraavaPäivä(peli));
    EXPECT_EQ(ui.lista, std::vector<std::string>{"Varastosi on täynnä! Myy tuotteitasi."});
    EXPECT_TRUE(ui.listaNäkyvissä);

    ui.lista.clear();
    m.TuoteVarasto[Tuote::Kananmuna] = 0;
    m.TuoteVarasto[Tuote::Jauho] = 1000; // flour and fodder never fill the store
    m.TuoteVarasto[Tuote::Rehu] = 1000;
    ASSERT_TRUE(SeuraavaPäivä(peli));
    EXPECT_TRUE(ui.lista.empty());
}

// Turnover is shown only while a bookkeeper is employed, and then without decimals: 1234.5 shows
// as "1234".
TEST_F(Päivä, LiikevaihtoNäkyyKirjanpitäjälle)
{
    PerusTila(peli, 10, 6);
    m.Liikevaihto = 1234.5f;
    SeuraavaPäivä(peli);
    EXPECT_FALSE(peli.pää.liikevaihtoNäkyvissä);
    m.Työläiset[Ammatti::Kirjanpitäjä] = 1;
    SeuraavaPäivä(peli);
    EXPECT_TRUE(peli.pää.liikevaihtoNäkyvissä);
    EXPECT_EQ(peli.pää.liikevaihtoz, "1234");
}

// The totals sum all slots: workers 2 + 3 = 5 and building levels 5 + 2 = 7.
TEST_F(Päivä, YhteissummatTähtitarkistukselle)
{
    PerusTila(peli, 10, 6);
    m.Työläiset[Ammatti::Leipuri] = 2;
    m.Työläiset[Ammatti::Varastotyöntekijä] = 3;
    m.RakennusKoko[0] = 5;
    m.RakennusKoko[12] = 2;
    SeuraavaPäivä(peli);
    EXPECT_EQ(peli.pää.TyöläisiäYhteensä, 5);
    EXPECT_EQ(peli.pää.RakennustasotYhteensä, 7);
}

// Answering yes to the error question lets the step finish: the day still advances to 11,
// VirheMäärä stays 0 and the list still gets its last-row selection. Answering no returns false,
// counts the error and skips that final selection.
TEST_F(Päivä, VirheJatkuuSeuraavastaAskeleestaKyllälläJaLoppuuEillä)
{
    // Kuukausi 0 fails the weather's band and the month-length test (error 9).
    PerusTila(peli, 10, 6);
    m.Kuukausi = 0;
    ui.vikaVastaukset = {true};
    EXPECT_TRUE(SeuraavaPäivä(peli));
    EXPECT_EQ(m.Päivä, 11);
    EXPECT_EQ(m.VirheMäärä, 0);
    EXPECT_EQ(ui.Kutsut("VikaKysymys").size(), 1u);
    EXPECT_NE(ui.Kutsut("VikaKysymys")[0].find("Torpi pää formi. Seuraava päivä kohdassa."), std::string::npos);
    EXPECT_EQ(ui.Kutsut("Ilmoitus Torpi: Ongelma säätilan tarkastuksessa. Tuntematon kuukausi").size(), 1u);
    EXPECT_EQ(ui.kutsut.back(), "Lista valitse viimeinen");

    ui.kutsut.clear();
    ui.vikaVastaukset = {false};
    EXPECT_FALSE(SeuraavaPäivä(peli));
    EXPECT_EQ(m.VirheMäärä, 1);
    EXPECT_TRUE(ui.Kutsut("Lista valitse viimeinen").empty());
}

// 70000 × 32767 = 2293690000, which is above the Long limit of 2147483647. Declining the error
// stops the step after the day was raised to 32 but before the month rollover. The next step,
// without that staff, finishes the move to 1.2.
TEST_F(Päivä, HylättyVirheSiirtääKuunvaihteenSeuraavaanPäivään)
{
    // A wage bill of the packing plant's staff that overflows its Long on 31 January.
    PerusTila(peli, 31, 1);
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)] = 1;
    m.Työläiset[Ammatti::Varastotyöntekijä] = 70000;
    m.Palkka[Ammatti::Varastotyöntekijä] = 32767;
    ui.vikaVastaukset = {false};
    EXPECT_FALSE(SeuraavaPäivä(peli));
    EXPECT_EQ(m.Päivä, 32);
    EXPECT_EQ(m.Kuukausi, 1);

    // Without that staff the month end comes on the next day.
    m.Työläiset[Ammatti::Varastotyöntekijä] = 0;
    EXPECT_TRUE(SeuraavaPäivä(peli));
    EXPECT_EQ(m.Päivä, 1);
    EXPECT_EQ(m.Kuukausi, 2);
}

// While the Christmas event shows, the callback finds a day running and tries a nested step and a
// week's KulutaPäiviä. Both are refused: false and 0 days. Only one day passes (23 to 24), and the
// running flag is cleared afterwards.
TEST_F(Päivä, PäiväEiAlaToisenPäivänSisällä)
{
    // The player presses the button and opens the day menu while the Christmas gift shows.
    PerusTila(peli, 23, 12);
    bool sisäPäivä = true;
    int sisäPäiviä = -1;
    ui.tapahtumanAikana = [&] {
        EXPECT_TRUE(PäiväKäynnissä(peli));
        sisäPäivä = SeuraavaPäivä(peli);
        ui.tapahtumaNäkyvissä = false;
        sisäPäiviä = KulutaPäiviä(peli, KulutaViikko);
    };
    ASSERT_TRUE(SeuraavaPäivä(peli));
    EXPECT_FALSE(sisäPäivä);
    EXPECT_EQ(sisäPäiviä, 0);
    EXPECT_EQ(m.Päivä, 24);
    EXPECT_FALSE(PäiväKäynnissä(peli));
}

// The day step works the forest and the plants only while the store is not above its size;
// the riding lessons go on.
TEST(PäivänTyöt, TäysiVarastoPysäyttääMetsänJaJalostamot)
{
    testi::PäiväPelaaja ui;
    testi::TasainenSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;
    testi::PerusTila(peli, 10, 6);
    // Sawmill at full rate with a carpenter, a lumberjack with forest and 100 trees, and a stable
    // with a mare, a stable master and a lesson price. Each working day then shows up in planks,
    // trees and the riding log.
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Saha)] = 1;
    m.TuotantoProsentti[TuotantoKohta(Rakennuslaji::Saha)] = 100;
    m.Työläiset[Ammatti::Kirvesmies] = 1;
    m.Työläiset[Ammatti::Metsuri] = 1;
    m.MetsäHa = 5;
    m.PuitaJäljellä = 100;
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Hevostalli)] = 1;
    m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Naaras] = 1;
    m.Työläiset[Ammatti::Tallimestari] = 1;
    m.RatsastusTuntihinta = 60;

    // One wood above the store's size: no planks are made, the trees stay at 100, and one riding
    // lesson is still logged.
    m.TuoteVarasto[Tuote::Puu] = 101;
    ASSERT_TRUE(SeuraavaPäivä(peli));
    EXPECT_EQ(m.TuoteVarasto[Tuote::Lauta], 0);
    EXPECT_EQ(m.PuitaJäljellä, 100);
    EXPECT_EQ(peli.ik.Hevostalli.Ratsastus.size(), 1u);

    // Filled exactly to its size the store still lets them work.
    m.TuoteVarasto[Tuote::Puu] = 100;
    // At exactly the size the sawmill makes planks, one tree is felled (100 to 99), and a second
    // lesson joins the log.
    ASSERT_TRUE(SeuraavaPäivä(peli));
    EXPECT_GT(m.TuoteVarasto[Tuote::Lauta], 0);
    EXPECT_EQ(m.PuitaJäljellä, 99);
    EXPECT_EQ(peli.ik.Hevostalli.Ratsastus.size(), 2u);
}

} // namespace
} // namespace torpi
