// The day menu's runs of a week or a month and where they stop.
#include <gtest/gtest.h>

#include <string>

#include "daycycle/PaivaTesti.h"
#include "daycycle/Paivavalikko.h"
#include "daycycle/SeuraavaPaiva.h"

namespace torpi {
namespace {

using testi::PerusTila;

struct Valikko : ::testing::Test {
    testi::PäiväPelaaja ui;
    testi::TasainenSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;
    int väliajat = 0;
    std::function<void()> väliaika = [this] { ++väliajat; };

    const std::string ruokaIlmoitus = "Viesti 0: " + std::string(EiRuokaa);
};

TEST_F(Valikko, ViikkoOnKahdeksanJaKuukausiKolmekymmentäYksiPäivää)
{
    PerusTila(peli, 1, 1);
    EXPECT_EQ(KulutaPäiviä(peli, KulutaViikko, väliaika), 8);
    EXPECT_EQ(väliajat, 8);
    EXPECT_EQ(m.Päivä, 9);

    PerusTila(peli, 1, 1);
    EXPECT_EQ(KulutaPäiviä(peli, KulutaKuukausi, väliaika), 31);
    EXPECT_EQ(m.Päivä, 1);
    EXPECT_EQ(m.Kuukausi, 2);

    EXPECT_EQ(KulutaPäiviä(peli, Peruuta, väliaika), 0);
    EXPECT_EQ(KulutaPäiviä(peli, "jotain muuta", väliaika), 0);
    EXPECT_EQ(m.Päivä, 1);
    EXPECT_FALSE(PäiväKäynnissä(peli));
}

TEST_F(Valikko, PysähtyyEnnenPäivääKunIkkunaNäkyy)
{
    // The Christmas gift's event window shows on the 24th: that day has run, the next does not.
    PerusTila(peli, 20, 12);
    m.Raha = 100;
    EXPECT_EQ(KulutaPäiviä(peli, KulutaViikko, väliaika), 4);
    EXPECT_EQ(m.Päivä, 24);

    // Started while the event window is still open: no day, nothing shown.
    ui.kutsut.clear();
    EXPECT_EQ(KulutaPäiviä(peli, KulutaKuukausi, väliaika), 0);
    EXPECT_TRUE(ui.kutsut.empty());

    ui.tapahtumaNäkyvissä = false;
    ui.raporttiNäkyvissä = true;
    EXPECT_EQ(KulutaPäiviä(peli, KulutaViikko, väliaika), 0);
    ui.raporttiNäkyvissä = false;
    ui.ikkunaNäkyvissä = true; // the message box
    EXPECT_EQ(KulutaPäiviä(peli, KulutaViikko, väliaika), 0);
    EXPECT_EQ(m.Päivä, 24);
}

TEST_F(Valikko, IlmanRehuaIlmoitusJaEiPäivää)
{
    for (float rehu : {0.0f, 0.99f, -3.0f}) {
        SCOPED_TRACE(rehu);
        ui.kutsut.clear();
        PerusTila(peli, 3, 6); // no animals: the rule holds all the same
        m.TuoteVarasto[Tuote::Rehu] = rehu;
        EXPECT_EQ(KulutaPäiviä(peli, KulutaViikko, väliaika), 0);
        EXPECT_EQ(ui.Kutsut("Viesti"), std::vector<std::string>{ruokaIlmoitus});
        EXPECT_EQ(m.Päivä, 3);
    }
    // The single-day button has no such test.
    EXPECT_TRUE(SeuraavaPäivä(peli));
    EXPECT_EQ(m.Päivä, 4);
}

TEST_F(Valikko, RehunLoppuminenKesken)
{
    // The fodder runs out on the third day: that day runs, the run ends quietly before the next.
    PerusTila(peli, 3, 6);
    väliaika = [this] {
        if (++väliajat == 3)
            m.TuoteVarasto[Tuote::Rehu] = 0;
    };
    EXPECT_EQ(KulutaPäiviä(peli, KulutaKuukausi, väliaika), 3);
    EXPECT_EQ(m.Päivä, 6);
    EXPECT_TRUE(ui.Kutsut("Viesti").empty());
}

TEST_F(Valikko, HylättyVirhePysäyttääAjon)
{
    PerusTila(peli, 3, 6);
    m.Kuukausi = 0; // every day fails its month-length test
    ui.vikaVastaukset = {true, false};
    EXPECT_EQ(KulutaPäiviä(peli, KulutaViikko, väliaika), 2);
    EXPECT_EQ(m.Päivä, 5);
    EXPECT_FALSE(PäiväKäynnissä(peli));
}

TEST_F(Valikko, NappiEiAjaPäivääAjonAikana)
{
    PerusTila(peli, 3, 6);
    int hylätyt = 0;
    väliaika = [this, &hylätyt] {
        ++väliajat;
        if (!SeuraavaPäivä(peli))
            ++hylätyt;
        if (KulutaPäiviä(peli, KulutaViikko) == 0)
            ++hylätyt;
    };
    EXPECT_EQ(KulutaPäiviä(peli, KulutaViikko, väliaika), 8);
    EXPECT_EQ(hylätyt, 16);
    EXPECT_EQ(m.Päivä, 11);
}

// A run of days stops at the day the goal is told.
TEST_F(Valikko, MonenPäivänAjoPysähtyyTavoitteeseen)
{
    PerusTila(peli, 10, 1, 1990);
    m.Tavoite = "10 vuotta";
    EXPECT_EQ(KulutaPäiviä(peli, KulutaViikko), 1);
    EXPECT_EQ(ui.Kutsut("Ilmoitus"),
              std::vector<std::string>{"Ilmoitus Torpi: 10 vuotta on kulunut, kun aloitit tilasi pitämisen. "
                                       "Olet päässyt nyt tavoitteeseen."});

    // The player goes on playing: no message and no stop any more.
    EXPECT_EQ(KulutaPäiviä(peli, KulutaViikko), 8);
    EXPECT_EQ(ui.Kutsut("Ilmoitus").size(), 1u);
}

} // namespace
} // namespace torpi
