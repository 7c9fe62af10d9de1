// A picture that fails to load costs the event nothing but its picture: every effect has landed
// before the event window is asked to show it.
#include <gtest/gtest.h>

#include "core/Virhe.h"
#include "events/Keli.h"
#include "events/SattumaTesti.h"

namespace torpi {
namespace {

using testi::D;

class KuvatonPelaaja : public testi::FakePelaaja {
public:
    void Tapahtuma(const std::string& kuva, const std::string& teksti, bool odota) override
    {
        testi::FakePelaaja::Tapahtuma(kuva, teksti, odota);
        Heitä(virhe::EiTiedostoa);
    }
};

class KuvaPuuttuu : public ::testing::Test {
protected:
    KuvatonPelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;

    void Aja(int numero, std::initializer_list<double> arvot)
    {
        rnd.arvot = arvot;
        Sattuma s{peli, numero, 100};
        EXPECT_THROW(SuoritaSattuma(s), Virhe);
        EXPECT_TRUE(rnd.arvot.empty());
    }
};

TEST_F(KuvaPuuttuu, TheStormStillSpoilsTheStocks)
{
    peli.pää.SääKuva = UkkosKuva;
    m.SiilonKoko = 400;
    m.VarastonKoko = 100;
    m.NavetanKoko = 20;
    m.TuoteVarasto[Tuote::Rehu] = 300;
    m.TuoteVarasto[Tuote::Vilja] = 8;
    Aja(53, {D(0, 3), 0.45, D(10, 1500), D(0, 5), 0.0, D(0, 3000), D(2, 5)});
    EXPECT_EQ(m.TuoteVarasto[Tuote::Rehu], 125);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Vilja], 4);
}

TEST_F(KuvaPuuttuu, TheSiloFireStillHalvesTheFodder)
{
    m.SiilonKoko = 160;
    m.TuoteVarasto[Tuote::Rehu] = 160;
    Aja(20, {D(1, 3), D(0, 2), 0.9, 0.0});
    EXPECT_EQ(m.SiilonKoko, 60);
    EXPECT_EQ(m.TuoteVarasto[Tuote::Rehu], 30);
}

TEST_F(KuvaPuuttuu, EscapeHunterAndAcceptedOfferStillApply)
{
    m.Vuodenaika = "Kesä";
    m.LaidunmaaHa = 1;
    m.Raha = 10000;
    Aja(55, {D(0, 2), 0.5, D(0, 4), D(0, 3)});
    EXPECT_EQ(m.Raha, 9500);

    m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = 9;
    Aja(52, {D(0, 5), D(0, 2), 0.0});
    EXPECT_EQ(m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras], 8);

    // The offer's window comes before the question; a failing picture asks nothing.
    Aja(56, {D(0, 12), D(0, 4)});
    EXPECT_EQ(m.Raha, 9500);
    EXPECT_TRUE(ui.Kutsut("Viesti").empty());
}

} // namespace
} // namespace torpi
