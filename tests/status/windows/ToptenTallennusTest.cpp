// Closing the record list after a retirement when its file cannot be written back: the player
// is told, the old list stays, and the game still ends.
#include <filesystem>

#include "status/Listat.h"
#include "status/windows/TilanneKuori.h"

namespace torpi::testi {
namespace {

using ToptenTallennus = TilanneKuori;

TEST_F(ToptenTallennus, KirjoittamatonListaKerrotaanJaVanhaJää)
{
    Avaa();
    peli->m.Raha = 10000 + 100 * 500; // 500 points
    vui.vastaukset = {"Kyllä"};
    Paina("Command4");
    vui.syötteet = {"Mestari"};
    Paina("Command7");
    ASSERT_TRUE(topten().isVisible());
    ASSERT_EQ(topten().Näkyvä().nimet[0], "Mestari");

    // The spare name the list is written under is taken by a folder that is not empty.
    const std::string ennen = Lue("Topten.dat");
    std::filesystem::create_directories(ohjelma / "Data" / "Topten.dat.uusi" / "täysi");
    vui.ilmoitukset.clear();
    Napsauta("Topten", "Command1");

    EXPECT_EQ(vui.ilmoitukset, std::vector<std::string>{"Torpi: " + std::string(ListaEiTallentunut)});
    EXPECT_EQ(vui.lopetukset, 1);
    EXPECT_EQ(Lue("Topten.dat"), ennen);
}

} // namespace
} // namespace torpi::testi
