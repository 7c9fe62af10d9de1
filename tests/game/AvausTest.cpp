// "Avaa" over a running game gives the holding the continuation gives the same file at the
// program's start: whatever the file does not hold, the game that ran before does not lend it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "daycycle/Kuukaudenvaihde.h"
#include "daycycle/PaivaTesti.h"
#include "game/Avaus.h"
#include "game/Jatka.h"
#include "game/LatausNayttoTesti.h"
#include "gamestate/Asetukset.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusTestitila.h"
#include "support/UusiKansio.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;

// A program of its own on a folder holding the saved-game fixtures.
struct Ohjelma {
    testi::PäiväPelaaja ui;
    testi::TasainenSatunnainen rnd;
    Peli peli;

    explicit Ohjelma(const fs::path& juuri) : peli(ui, rnd, Kansio{juuri})
    {
        // As the start screen leaves it.
        peli.m.OhjelmaVersio = testi::TestiVersio;
        peli.m.KysyntäLaki = true;
    }
};

// A running game with values of its own where an old file holds nothing.
struct Käynnissä {
    const char* nimi;
    std::function<void(Peli&)> aseta;
};

void Metsitetty(Peli& peli)
{
    testi::TäytäRikasTila(peli.m, peli.ik);
    peli.m.PeltoHa = 0;
    peli.m.IstutettavaMetsäHa = 60000;
    peli.m.KasvavaMetsäHa = 40000;
}

void Laskuja(Peli& peli)
{
    Muuttujat& m = peli.m;
    testi::AlkuKalenteri(m);
    m.Ylityökorvaukset = 5000000;
    m.Sähkönkulutus = 1000000;
    m.Vedenkulutus = 250000;
    m.LainaKorko = 100;
    m.Laina = 900000;
    m.Verovähennykset = 70000;
    m.KuunSopimusTulot = 123456;
    m.PakkaamoKapasiteetti = 90000;
    m.PakkaamoLaatu = 3;
    m.PakkaamoMäärä = 40000;
    m.KasvavaMetsäHa = 50000;
    for (int t = 0; t < Tuotteita; ++t) {
        m.TuoteTulot[t] = 1000;
        m.ViimeTuoteTulot[t] = 2000;
    }
    for (int a = 0; a < 17; ++a) {
        m.Työmotivaatio[a] = -40;
        m.PalkkaSovittu[a] = true;
    }
    m.YlityöPäällä[16] = true;
    m.TuotantoProsentti[8] = 10;
    // The file's boxes, priced at this game's own premium.
    peli.ik.Pankki = {1, 1, 1, 1, 1};
    m.Vakuutusmaksut = 777777;
    m.Pilvisyys = 6;
    m.Viikonloppu = true;
    m.TavoitePäivät = 300;
    m.Pisteet = 5000;
}

void KylvöJaIkkunat(Peli& peli)
{
    Muuttujat& m = peli.m;
    testi::AlkuKalenteri(m);
    for (int k = 1; k <= 8; ++k) {
        m.KasviAla[k] = 500;
        m.KasviSato[k] = 9000;
    }
    m.KylvettyAla = 4000;
    m.KylvönVaihe = 2;
    m.KylvämisenKulut = 80000;
    peli.ik.Kylvö.suunnitelma = {{"30", "20", "10"}};
    peli.ik.Kylvö.Lannoitetaan = 1;
    peli.ik.Sopimukset.Sopimuksia = {"Maito", "Villa"};
    peli.ik.Sopimukset.Yhteydessä = true;
    peli.ik.Hevostalli.Ratsastus = {"Ratsastustunti", "Ratsastustunti"};
    peli.ik.Hevostalli.rulla = 3; // as the file has it: the price is still the file's rung's
    peli.ik.Tuotteet.rivit[2].Määrä = "007";
    peli.pää.liikevaihtoNäkyvissä = true;
    peli.pää.liikevaihtoz = "98765";
    // The program's own settings stay.
    m.OhjeTila = true;
    m.Ääniefektit = true;
}

const Käynnissä Käynnissäolevat[] = {
    {"young forest and land planted to the top", Metsitetty},
    {"overtime, electricity, a loan rate and premiums of its own", Laskuja},
    {"a sowing, offers, riding lessons and a help mode", KylvöJaIkkunat},
};

class Avaus : public ::testing::Test {
protected:
    fs::path juuri = testi::UusiKansio("torpi-avaus");

    void SetUp() override
    {
        fs::create_directories(juuri / "Data");
        for (const auto& e : fs::directory_iterator(fs::path(TORPI_FIXTURES) / "saves"))
            if (e.path().extension() != ".md")
                fs::copy_file(e.path(), juuri / "Data" / e.path().filename());
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(juuri, ec);
    }

    // The file continued from the start screen of a program just started.
    std::unique_ptr<Ohjelma> Jatkettu(const std::string& tiedosto)
    {
        auto o = std::make_unique<Ohjelma>(juuri);
        testi::KirjaavaNäyttö näyttö;
        EXPECT_TRUE(JatkaTilannetta(o->peli, Alkuasetukset{}, tiedosto, näyttö));
        return o;
    }

    // The file opened by "Avaa" over the running game.
    std::unique_ptr<Ohjelma> Avattu(const std::string& tiedosto, const Käynnissä& käynnissä)
    {
        auto o = std::make_unique<Ohjelma>(juuri);
        käynnissä.aseta(o->peli);
        o->peli.m.OhjelmaVersio = testi::TestiVersio;
        o->peli.ik.Tilanne.Kohde = tiedosto;
        EXPECT_TRUE(PaneeliAvaa(o->peli));
        return o;
    }
};

// The running program's settings stay with it; everything else is the holding's.
void OtaAsetukset(const Muuttujat& lähde, Muuttujat& m)
{
    m.OhjeTila = lähde.OhjeTila;
    m.Ääniefektit = lähde.Ääniefektit;
}

void OdotaSama(const Peli& avattu, Peli& jatkettu)
{
    OtaAsetukset(avattu.m, jatkettu.m);
    // The saves first: a difference there names its line.
    EXPECT_EQ(KirjoitaTallenne(avattu.m, avattu.ik), KirjoitaTallenne(jatkettu.m, jatkettu.ik));
    EXPECT_TRUE(avattu.m == jatkettu.m);
    EXPECT_TRUE(avattu.ik == jatkettu.ik);
    EXPECT_EQ(avattu.vakuutushinnat, jatkettu.vakuutushinnat);
    EXPECT_EQ(avattu.pää.Hepotalli, jatkettu.pää.Hepotalli);
    EXPECT_EQ(avattu.pää.liikevaihtoNäkyvissä, jatkettu.pää.liikevaihtoNäkyvissä);
}

TEST_F(Avaus, AFileOpensToTheSameHoldingOverAnyRunningGameAsAtTheStart)
{
    // Without the appended block, with its first version (no sowing), and whole.
    for (const char* tiedosto : {"Vanha", "Versio1", "Rikas"})
        for (const Käynnissä& k : Käynnissäolevat) {
            SCOPED_TRACE(std::string(tiedosto) + " over " + k.nimi);
            const auto jatkettu = Jatkettu(tiedosto);
            const auto avattu = Avattu(tiedosto, k);
            Ohjelma ennen(juuri);
            k.aseta(ennen.peli);
            EXPECT_EQ(avattu->peli.m.OhjeTila, ennen.peli.m.OhjeTila);
            EXPECT_EQ(avattu->peli.m.Ääniefektit, ennen.peli.m.Ääniefektit);
            OdotaSama(avattu->peli, jatkettu->peli);
            // Within every range and total the reader keeps, the land of all kinds included.
            EXPECT_EQ(RajanYlittäväKohde(avattu->peli.m, avattu->peli.ik), nullptr);
        }
}

// An old file's first month end pays what its own holding owes, as it does when continued at
// the start: no overtime, electricity or premium of the game before, no loan rate of its.
TEST_F(Avaus, TheFirstMonthEndOfAnOldFilePaysNoneOfTheGameBefore)
{
    for (const char* tiedosto : {"Vanha", "Versio1"})
        for (const Käynnissä& k : Käynnissäolevat) {
            SCOPED_TRACE(std::string(tiedosto) + " over " + k.nimi);
            const auto jatkettu = Jatkettu(tiedosto);
            const auto avattu = Avattu(tiedosto, k);
            const Single laina = avattu->peli.m.Laina;
            Kuukaudenvaihde(jatkettu->peli);
            Kuukaudenvaihde(avattu->peli);
            const std::vector<RaporttiRivi>& raportti = avattu->ui.raportti;
            ASSERT_FALSE(raportti.empty());
            for (const RaporttiRivi& rivi : raportti) {
                EXPECT_EQ(rivi.teksti.find("-5000000"), std::string::npos) << rivi.teksti;
                EXPECT_EQ(rivi.teksti.find("-1000001"), std::string::npos) << rivi.teksti;
                EXPECT_EQ(rivi.teksti.find("-777777"), std::string::npos) << rivi.teksti;
            }
            // The rate of the game before would add a tenth.
            EXPECT_LT(avattu->peli.m.Laina, laina * 1.01) << "the loan grew at the rate of the game before";
            ASSERT_EQ(raportti.size(), jatkettu->ui.raportti.size());
            for (std::size_t i = 0; i < raportti.size(); ++i)
                EXPECT_EQ(raportti[i].teksti, jatkettu->ui.raportti[i].teksti);
            OdotaSama(avattu->peli, jatkettu->peli);
        }
}

} // namespace
} // namespace torpi
