// A "Miljoona" career is ranked by the day its goal was announced, even when the same day's
// month end takes the money back under the million.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "daycycle/PaivaTesti.h"
#include "daycycle/SeuraavaPaiva.h"
#include "status/Listat.h"
#include "support/UusiKansio.h"
#include "workforce/Palkat.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;

struct MiljoonanSijoitus : ::testing::Test {
    fs::path juuri = testi::UusiKansio("torpi-miljoonan-sijoitus");
    testi::PäiväPelaaja ui;
    testi::TasainenSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{juuri}};
    Muuttujat& m = peli.m;

    MiljoonanSijoitus()
    {
        fs::create_directories(juuri / "Data");
        for (const Listamoodi& moodi : Listamoodit)
            KirjoitaLista(peli.kansio, moodi, OletusLista(moodi));
    }
    ~MiljoonanSijoitus() override
    {
        std::error_code ec;
        fs::remove_all(juuri, ec);
    }
};

TEST_F(MiljoonanSijoitus, KuunVaihteenPalkatEivätVieSijaa)
{
    testi::PerusTila(peli, 31, 7, 1981);
    m.Tavoite = "Miljoona";
    m.PelaajanNimi = "Matti";
    AsetaPerusPalkat(peli);
    m.Palkka[Ammatti::Metsuri] = 7000;
    m.Työläiset[Ammatti::Metsuri] = 1;
    m.Raha = 1000100;

    ASSERT_TRUE(SeuraavaPäivä(peli));
    ASSERT_TRUE(m.TavoiteIlmoitettu);
    ASSERT_LT(static_cast<double>(m.Raha) + m.Tili - m.Laina, 1000000); // the wages were paid
    for (int päivä = 0; päivä < 3; ++päivä)
        SeuraavaPäivä(peli); // later days do not count against the career

    ui.syötteet = {"Nopea"};
    const ListanLataus l = LaskeListat(peli);
    ASSERT_EQ(l.sija, 2);
    EXPECT_EQ(l.lista.pisteet[1], "426"); // 1 June 1980 to 1 August 1981
}

} // namespace
} // namespace torpi
