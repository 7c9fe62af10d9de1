// Golden test: a fixed new game played thirty days headless, its record dumped as text and
// compared with the committed expected text. When a change to the day's rules is meant to
// change the game, regenerate the file on purpose:
//   TORPI_PAIVITA_KULTA=1 torpi_core_tests --gtest_filter='Kulta.*'
// and read the diff before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Luvut.h"
#include "daycycle/KultaTuloste.h"
#include "daycycle/PaivaTesti.h"
#include "daycycle/Paivavalikko.h"
#include "status/Paivitalukemat.h"
#include "daycycle/SeuraavaPaiva.h"
#include "gamestate/Asetukset.h"
#include "game/LatausNayttoTesti.h"
#include "gamestate/Peli.h"
#include "game/UusiPeli.h"

namespace torpi {
namespace {

const std::string Odotettu = std::string(TORPI_FIXTURES) + "/../daycycle/KolmekymmentaPaivaa.txt";

TEST(Kulta, KolmekymmentäPäivääUudestaPelistä)
{
    testi::PäiväPelaaja ui;
    PeliSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    testi::KirjaavaNäyttö näyttö;
    Alkuasetukset alku;
    UusiPeliValinnat valinnat;
    valinnat.nimi = "Matti";
    valinnat.tehtävä = "Vapaa ura, ei rajoituksia";
    valinnat.vaikeustaso = "Normaali";
    ASSERT_TRUE(UusiPeli(peli, alku, valinnat, näyttö));
    // The windows show the main window and refresh its readouts.
    peli.pää.näkyvissä = true;
    Päivitälukemat(peli);

    std::ostringstream kulku;
    for (int päivä = 1; päivä <= 30; ++päivä) {
        ASSERT_TRUE(SeuraavaPäivä(peli)) << "day " << päivä;
        const Muuttujat& m = peli.m;
        kulku << päivä << ": " << int(m.Päivä) << "." << int(m.Kuukausi) << "." << m.Vuosi << " "
              << peli.pää.AsteLuku << " kuva " << peli.pää.SääKuva << " sähkö " << Teksti(m.Sähkönkulutus)
              << " vesi " << Teksti(m.Vedenkulutus) << " raha " << peli.pää.Rahaz << "\n";
    }
    std::string teksti = kulku.str() + "\n" + testi::KultaTuloste(peli) + "\nPelaaja:\n";
    for (const std::string& k : ui.kutsut)
        if (k != "Lista piilota" && k != "Tapahtuma piilota" && k != "Lista valitse viimeinen")
            teksti += k + "\n";

    testi::VertaaKultaan(teksti, Odotettu);
}

// Weeks to July, then months to the new year, the player closing whatever window a run
// stopped at. Each run stops only where it must.
TEST(Kulta, ViikoinJaKuukausinUudenVuodenYli)
{
    testi::PäiväPelaaja ui;
    PeliSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    testi::KirjaavaNäyttö näyttö;
    UusiPeliValinnat valinnat;
    valinnat.nimi = "Maija";
    valinnat.tehtävä = "Kerää miljoonasta käteistä";
    valinnat.vaikeustaso = "Helppo";
    ASSERT_TRUE(UusiPeli(peli, Alkuasetukset{}, valinnat, näyttö));
    peli.pää.näkyvissä = true;
    Muuttujat& m = peli.m;

    const auto Aja = [&](std::string_view valinta, int enintään) {
        ui.tapahtumaNäkyvissä = ui.raporttiNäkyvissä = false;
        // Animals a relative gave eat too: the player keeps fodder in the silo.
        m.TuoteVarasto[Tuote::Rehu] = std::max(m.TuoteVarasto[Tuote::Rehu], 1000.0f);
        const int päiviä = KulutaPäiviä(peli, valinta);
        EXPECT_GE(päiviä, 1);
        EXPECT_LE(päiviä, enintään);
        if (päiviä < enintään)
            EXPECT_TRUE(ui.IkkunaNäkyvissä());
    };
    while (m.Kuukausi < 7)
        Aja(KulutaViikko, 8);
    while (m.Vuosi == 1980)
        Aja(KulutaKuukausi, 31);
    EXPECT_EQ(m.Kuukausi, 1);
    EXPECT_EQ(m.Vuodenaika, "Talvi");
    EXPECT_LE(m.Päivä, 31);
    EXPECT_FALSE(PäiväKäynnissä(peli));
}

} // namespace
} // namespace torpi
