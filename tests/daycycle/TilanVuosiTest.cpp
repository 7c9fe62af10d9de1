// Golden test: a year of a working holding, its animals, workers, plants, land and equipment
// put straight into the record of a new game, played day by day headless and dumped as text.
// Regenerate on purpose, like the other golden runs:
//   TORPI_PAIVITA_KULTA=1 torpi_core_tests --gtest_filter='Kulta.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/Luvut.h"
#include "daycycle/KultaTuloste.h"
#include "daycycle/PaivaTesti.h"
#include "daycycle/SeuraavaPaiva.h"
#include "gamestate/Asetukset.h"
#include "game/LatausNayttoTesti.h"
#include "gamestate/Peli.h"
#include "game/UusiPeli.h"

namespace torpi {
namespace {

// The expected text is found by a path built from the TORPI_FIXTURES macro.
const std::string Odotettu = std::string(TORPI_FIXTURES) + "/../daycycle/TilanVuosi.txt";

// Says no to every question, so a year runs through whatever the day asks.
class VuodenPelaaja : public testi::PäiväPelaaja {
public:
    // Records each message with its kind. It answers "Ei" to kind 1 and "vastattu" to any other
    // kind, so the run never stops for input.
    std::string Viesti(const std::string& teksti, int laji) override
    {
        kutsut.push_back("Viesti " + std::to_string(laji) + ": " + teksti);
        return laji == 1 ? "Ei" : "vastattu";
    }
};

// Runs after UusiPeli, so these values replace the new game's starting holding in both the record
// and the window state.
void PerustaTila(Muuttujat& m, Ikkunatila& ik)
{
    using L = Eläinlaji;
    // Females, juveniles, newborns, males.
    const std::pair<L, Taulu<Long, 0, 3>> eläimet[] = {
        {L::Nauta, {{8, 3, 1, 1}}},  {L::Sika, {{4, 2, 0, 1}}},     {L::Lammas, {{10, 0, 0, 2}}},
        {L::Siipikarja, {{30, 5, 5, 2}}}, {L::Kettu, {{3, 1, 1, 1}}}, {L::Hevonen, {{4, 0, 0, 1}}},
    };
    for (const auto& [laji, määrät] : eläimet)
        m.EläinMäärät[laji] = määrät;

    m.NavetanKoko = 200;
    m.SiilonKoko = 40000;
    m.VarastonKoko = 40000;
    m.TuoteVarasto[Tuote::Rehu] = 30000;
    m.TuoteVarasto[Tuote::Vilja] = 500;
    m.Raha = 500000;
    m.OnnistuneetSopimukset = 2;

    m.PeltoHa = 10;
    m.LaidunmaaHa = 20;
    m.MetsäHa = 20;
    m.PuitaJäljellä = 100;
    m.Lannoitus = true;

    const std::pair<Rakennuslaji, Ammatti> laitokset[] = {
        {Rakennuslaji::Saha, Ammatti::Kirvesmies},           {Rakennuslaji::Meijeri, Ammatti::Meijerityöntekijä},
        {Rakennuslaji::Mylly, Ammatti::Mylläri},             {Rakennuslaji::Ompelimo, Ammatti::Ompelija},
        {Rakennuslaji::Leipomo, Ammatti::Leipuri},           {Rakennuslaji::Teurastamo, Ammatti::Teurastaja},
        {Rakennuslaji::Viinitehdas, Ammatti::Viinimestari},  {Rakennuslaji::Kasvihuone, Ammatti::Puutarhuri},
        {Rakennuslaji::Marjatarha, Ammatti::Puutarhuri},     {Rakennuslaji::Mehiläistarha, Ammatti::Mehiläishoitaja},
        {Rakennuslaji::Hevostalli, Ammatti::Tallimestari},   {Rakennuslaji::Pakkaamo, Ammatti::Varastotyöntekijä},
    };
    // Puts each plant at level 1 with one worker of its trade. The greenhouse and the berry garden
    // share Puutarhuri, whose count is simply set to 1 twice.
    for (const auto& [laitos, ammatti] : laitokset) {
        m.RakennusKoko[LaitosKohta(laitos)] = 1;
        m.Työläiset[ammatti] = 1;
    }
    // The feed plant is raised to level 3. After every rate is set to 100, its own rate is lowered
    // to 80.
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Rehuntuotanto)] = 3;
    m.Työläiset[Ammatti::Siivooja] = 1;
    for (Byte& prosentti : m.TuotantoProsentti)
        prosentti = 100;
    m.TuotantoProsentti[TuotantoKohta(Rakennuslaji::Rehuntuotanto)] = 80;
    // Overrides the loop's single warehouse worker and sets two lumberjacks.
    m.Työläiset[Ammatti::Metsuri] = 2;
    m.Työläiset[Ammatti::Varastotyöntekijä] = 2;
    m.YlityöPäällä[Ammatti::Metsuri] = true;
    m.YlityöPäällä[Ammatti::Meijerityöntekijä] = true;
    m.YlityöPäällä[Ammatti::Tallimestari] = true;
    m.YlityöPäällä[Ammatti::Siivooja] = true;

    for (Tarvikelaji laite : {Tarvikelaji::Lypsykone, Tarvikelaji::Kerimäkone, Tarvikelaji::UVValot,
                              Tarvikelaji::Lantasäiliö, Tarvikelaji::Metsäkone, Tarvikelaji::Kastelujärjestelmä,
                              Tarvikelaji::PakkaamonLiukuhihna, Tarvikelaji::Teollisuusuuni})
        m.TarvikeOstettu[laite] = true;

    // The accountant sells on the weekly days, each row by its own style, and tops up the silo.
    m.Työläiset[Ammatti::Kirjanpitäjä] = 1;
    // Each row gives a product, its selling style and the amount text stored in the row's Määrä.
    // Honey's row carries "ei" as that text.
    const std::tuple<Tuote, std::string_view, const char*> myytävät[] = {
        {Tuote::Maito, TyyliKaikki, "0"},         {Tuote::Kananmuna, TyyliPuolet, "0"},
        {Tuote::Villa, TyyliEnemmänKuin, "40"},   {Tuote::Juusto, TyyliKaikki, "0"},
        {Tuote::Leipä, TyyliPuolet, "0"},         {Tuote::Lauta, TyyliEnemmänKuin, "10"},
        {Tuote::Marja, TyyliKaikki, "0"},         {Tuote::Hunaja, TyyliEnemmänKuin, "ei"},
    };
    for (const auto& [tuote, tyyli, määrä] : myytävät) {
        tila::Automaattimyynti& rivi = ik.Tuotteet.Rivi(tuote);
        rivi.Value = 1;
        rivi.Tyyli = std::string(tyyli);
        rivi.Määrä = määrä;
    }
    ik.Tuotteet.OstaRehu().Value = 1;

    // Ten years from the start: the first step of 1990 reaches the goal.
    m.Tavoite = "10 vuotta";
    m.Vuosi = 1989;
    ik.Hevostalli.rulla = 1;
}

// Builds one line per day: date, money, each stock in TuoteVarasto order, overtime pay, riding
// income, forest hectares and trees left, stars and hygiene. A change in any of these shows up in
// the golden diff on the day it happens.
std::string Päiväkirja(const Peli& peli)
{
    const Muuttujat& m = peli.m;
    std::string rivi = std::to_string(m.Päivä) + "." + std::to_string(m.Kuukausi) + "." + std::to_string(m.Vuosi) +
                       " raha " + Teksti(m.Raha) + " varasto";
    for (Single määrä : m.TuoteVarasto)
        rivi += " " + Teksti(määrä);
    return rivi + " | ylityö " + Teksti(m.Ylityökorvaukset) + " ratsastus " + std::to_string(m.RatsastusTulot) +
           " metsä " + Teksti(m.MetsäHa) + "/" + std::to_string(m.PuitaJäljellä) + " tähdet " +
           std::to_string(m.Tähdet) + " hygienia " + std::to_string(m.Hygienia) + "\n";
}

// Starts a new game through UusiPeli, replaces its holding with PerustaTila, then plays 365 steps
// with PeliSatunnainen draws. Each step must return true, and the last must leave the year at
// 1990.
TEST(Kulta, TilanVuosi)
{
    VuodenPelaaja ui;
    PeliSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    testi::KirjaavaNäyttö näyttö;
    UusiPeliValinnat valinnat;
    valinnat.nimi = "Liisa";
    valinnat.tehtävä = "10 vuoden omaisuuden keruu";
    valinnat.vaikeustaso = "Normaali";
    ASSERT_TRUE(UusiPeli(peli, Alkuasetukset{}, valinnat, näyttö));
    PerustaTila(peli.m, peli.ik);
    peli.pää.näkyvissä = true;

    std::string teksti;
    for (int päivä = 1; päivä <= 365; ++päivä) {
        ASSERT_TRUE(SeuraavaPäivä(peli)) << "day " << päivä;
        teksti += Päiväkirja(peli);
    }
    EXPECT_EQ(peli.m.Vuosi, 1990);
    // After the daily lines come the KultaTuloste dump and every entry of the stable's riding log.
    teksti += "\n" + testi::KultaTuloste(peli) + "Hevostalli.Ratsastus:";
    for (const String& rivi : peli.ik.Hevostalli.Ratsastus)
        teksti += " [" + rivi + "]";
    teksti += "\n\nPelaaja:\n";
    // Keeps only recorded lists, notices, picture events, event waits, messages and reports. It
    // drops the routine hide-list and select-last-row calls, so this section holds what the player
    // was told.
    for (const std::string& k : ui.kutsut)
        if (k.rfind("Lista", 0) == 0 || k.rfind("Ilmoitus", 0) == 0 || k.rfind("Tapahtuma \\", 0) == 0 ||
            k.rfind("Tapahtuma odota", 0) == 0 || k.rfind("Viesti", 0) == 0 || k.rfind("Raportti", 0) == 0)
            if (k != "Lista piilota" && k != "Lista valitse viimeinen")
                teksti += k + "\n";

    testi::VertaaKultaan(teksti, Odotettu);
}

} // namespace
} // namespace torpi
