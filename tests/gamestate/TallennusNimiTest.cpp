// Saved games are told apart by their exact names: a hand save "autosave" is no "Autosave",
// "Peli" is no "peli", and nothing of one touches the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "daycycle/Autotallennus.h"
#include "game/Avaus.h"
#include "gamestate/Tallennenimi.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusTestitila.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;
using testi::LueKokonaan;

class TarkkaNimi : public testi::RikasPaneeli {};

TEST_F(TarkkaNimi, AHandSaveCalledAutosaveSurvivesTheMonthlyAutosaveAndIsContinued)
{
    for (const char* nimi : {"autosave", "AUTOSAVE"}) {
        peli.m.PelaajanNimi = nimi;
        ASSERT_TRUE(Tallenna(nimi));
    }
    const std::string käsin = LueKokonaan(Data("autosave.sav"));

    peli.m.PelaajanNimi = "Kuukausi";
    peli.ik.Tilanne.Kohde = "autosave";
    ASSERT_TRUE(Autotallenna(peli));
    EXPECT_EQ(peli.ik.Tilanne.Kohde, "autosave");
    EXPECT_EQ(LueKokonaan(Data("autosave.sav")), käsin);
    EXPECT_EQ(Tiedostot(), (std::vector<std::string>{"AUTOSAVE.fxf", "AUTOSAVE.sav", "Autosave.fxf", "Autosave.sav",
                                                     "Savetus.dat", "autosave.fxf", "autosave.sav"}));

    // "Jatka tilannetta" offers the last hand save and opens that game, not the autosave.
    ASSERT_EQ(ViimeisinTallenne(peli.kansio), String("AUTOSAVE"));
    for (const char* nimi : {"autosave", "AUTOSAVE", "Autosave"}) {
        peli.ik.Tilanne.Kohde = nimi;
        ASSERT_TRUE(AvaaTilanne(peli)) << nimi;
        EXPECT_EQ(peli.m.PelaajanNimi, std::string(nimi) == "Autosave" ? "Kuukausi" : nimi);
    }
}

TEST_F(TarkkaNimi, NamesApartInCaseAreTwoGamesForEveryPanelButton)
{
    ASSERT_TRUE(Tallenna("peli"));
    const std::string pieni = LueKokonaan(Data("peli.sav"));
    ui.kutsut.clear();

    // No question: "Peli" replaces nothing.
    peli.m.Päivä = 3;
    ASSERT_TRUE(Tallenna("Peli"));
    EXPECT_TRUE(ui.Kutsut("Viesti 1").empty());
    EXPECT_EQ(LueKokonaan(Data("peli.sav")), pieni);

    // A name no file has exactly is not opened in place of another.
    peli.ik.Tilanne.Kohde = "PELI";
    EXPECT_FALSE(PaneeliAvaa(peli));
    EXPECT_FALSE(AvaaTilanne(peli));

    // Deleting "Peli" leaves both files of "peli".
    peli.ik.Tilanne.Kohde = "Peli";
    ui.vastaukset = {"Kyllä"};
    ASSERT_TRUE(PaneeliPoista(peli));
    EXPECT_EQ(Tiedostot(), (std::vector<std::string>{"Savetus.dat", "peli.fxf", "peli.sav"}));
}

} // namespace
} // namespace torpi
