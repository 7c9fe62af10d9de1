// The save writer checks the game against the reader's own rules before it writes: a value
// that no path of play should leave, but one did, is brought back where the reader takes it,
// told in the log, and the save opens again with "Avaa".
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/Avaus.h"
#include "gamestate/Maararajat.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/TallennusTestitila.h"

namespace torpi {
namespace {

using testi::RikasPaneeli;

TEST_F(RikasPaneeli, ValuesOutsideTheReadersRulesAreBroughtBackLoggedAndTheSaveOpens)
{
    Muuttujat& m = peli.m;
    m.Raha = -2e12f;                                        // below its range
    m.Tunnettuus = std::numeric_limits<Single>::quiet_NaN(); // no number at all
    m.TuoteVarasto[Tuote::Vihannes] = -1;                   // a stock below nothing
    m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = EläimiäEnintään; // a herd past its total
    const int meijeri = 2 * static_cast<int>(Rakennuslaji::Meijeri);
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Meijeri)] = 4;
    m.RakennusMääräys[meijeri + 1] = 3;                     // an order past the plant's top level
    peli.ik.Hevostalli.rulla = 9;                           // a slider past its end
    ASSERT_NE(RajanYlittäväKohde(m, peli.ik), nullptr);

    ui.lokiOdotettu = true;
    ASSERT_TRUE(Tallenna("Korjattu"));
    const std::vector<std::string> loki = ui.Kutsut("Loki: ");
    const std::vector<std::string> odotetut = {"Loki: Tallennus toi rajoihin: Tunnettuus NaN -> 0",
                                               "Loki: Tallennus toi rajoihin: EläinMäärät(",
                                               "Loki: Tallennus toi rajoihin: TuoteVarasto(" + std::to_string(static_cast<int>(Tuote::Vihannes) + 1) + ") -1 -> 0",
                                               "Loki: Tallennus toi rajoihin: RakennusMääräys(" +
                                                   std::to_string(meijeri + 2) + ") 3 -> 1",
                                               "Loki: Tallennus toi rajoihin: Hevostalli.rulla 9 -> 4",
                                               "Loki: Tallennus toi rajoihin: Raha "};
    for (const std::string& alku : odotetut) {
        int n = 0;
        for (const std::string& rivi : loki)
            n += rivi.rfind(alku, 0) == 0 ? 1 : 0;
        EXPECT_GE(n, 1) << alku << " in\n" << ::testing::PrintToString(loki);
    }
    EXPECT_EQ(RajanYlittäväKohde(m, peli.ik), nullptr) << "the running game is brought back too";
    EXPECT_EQ(m.Raha, static_cast<Single>(RahaaVähintään));
    EXPECT_EQ(m.TuoteVarasto[Tuote::Vihannes], 0);
    long long eläimiä = 0;
    for (const auto& luokat : m.EläinMäärät)
        for (Long n : luokat)
            eläimiä += n;
    EXPECT_EQ(eläimiä, EläimiäEnintään) << "the herd cut to its total, no further";

    // Read back by "Avaa"'s reader into the same game, which the file now equals.
    const Muuttujat kirjoitettu = m;
    m.Raha = 5;
    ui.kutsut.clear();
    peli.ik.Tilanne.Kohde = "Korjattu";
    ASSERT_TRUE(AvaaTilanne(peli)) << ::testing::PrintToString(ui.kutsut);
    EXPECT_EQ(m.Raha, kirjoitettu.Raha);
    EXPECT_EQ(m.EläinMäärät, kirjoitettu.EläinMäärät);
    EXPECT_EQ(m.RakennusMääräys, kirjoitettu.RakennusMääräys);
}

} // namespace
} // namespace torpi
