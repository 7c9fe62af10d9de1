// The save writer checks the game against the reader's own rules before it writes: a value
// that no path of play should leave, but one did, is brought back where the reader takes it,
// told in the log, and the save opens again with "Avaa".
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "game/Avaus.h"
#include "gamestate/Maararajat.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/Tallennus.h"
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

// One value outside the reader's rules, the rest of the holding as play leaves it: each check
// of the writer has to find its own value, since no other brings the game back for it.
struct YksiOhi {
    const char* nimi; // of the test
    std::function<void(Muuttujat&, Ikkunatila&)> istuta;
    std::string rivi; // what the log tells of it
};

void PrintTo(const YksiOhi& t, std::ostream* ulos)
{
    *ulos << t.nimi;
}

class KirjoittajanRaja : public RikasPaneeli, public ::testing::WithParamInterface<YksiOhi> {};

TEST_P(KirjoittajanRaja, TheValueAloneIsBroughtBackAndLoggedAndTheSaveOpens)
{
    const YksiOhi& t = GetParam();
    t.istuta(peli.m, peli.ik);
    ASSERT_NE(RajanYlittäväKohde(peli.m, peli.ik), nullptr);

    ui.lokiOdotettu = true;
    ASSERT_TRUE(Tallenna("Korjattu"));
    EXPECT_EQ(ui.Kutsut("Loki: "), std::vector<std::string>{"Loki: Tallennus toi rajoihin: " + t.rivi});
    EXPECT_EQ(RajanYlittäväKohde(peli.m, peli.ik), nullptr);
    const std::string tuotu = KirjoitaTallenne(peli.m, peli.ik);

    // "Avaa"'s reader takes the file over the bad value planted again, and reads what was saved.
    t.istuta(peli.m, peli.ik);
    ui.kutsut.clear();
    peli.ik.Tilanne.Kohde = "Korjattu";
    ASSERT_TRUE(AvaaTilanne(peli)) << ::testing::PrintToString(ui.kutsut);
    EXPECT_EQ(KirjoitaTallenne(peli.m, peli.ik), tuotu);
}

INSTANTIATE_TEST_SUITE_P(
    Yksitellen, KirjoittajanRaja,
    ::testing::Values(
        YksiOhi{"RahaAlle", [](Muuttujat& m, Ikkunatila&) { m.Raha = -2e12f; }, "Raha -1999999991808 -> -999999995904"},
        YksiOhi{"LainaYli", [](Muuttujat& m, Ikkunatila&) { m.Laina = 9e9f; }, "Laina 8999999488 -> 8000000000"},
        YksiOhi{"TunnettuusNaN",
                [](Muuttujat& m, Ikkunatila&) { m.Tunnettuus = std::numeric_limits<Single>::quiet_NaN(); },
                "Tunnettuus NaN -> 0"},
        YksiOhi{"VarastoAlle", [](Muuttujat& m, Ikkunatila&) { m.TuoteVarasto[Tuote::Vihannes] = -1; },
                "TuoteVarasto(9) -1 -> 0"},
        YksiOhi{"TyolaisiaYli",
                [](Muuttujat& m, Ikkunatila&) { m.Työläiset[Ammatti::Metsuri] = TyöläisiäEnintään + 1; },
                "Työläiset(5) 10001 -> 10000"},
        YksiOhi{"LisaosanPitkaAlle", [](Muuttujat& m, Ikkunatila&) { m.KuunPuunKaato = -5; },
                "KuunPuunKaato -5 -> 0"},
        YksiOhi{"PalkkaYli", [](Muuttujat& m, Ikkunatila&) { m.Palkka[Ammatti::Metsuri] = 30001; },
                "Palkka(5) 30001 -> 30000"},
        YksiOhi{"VaikeustasoYli", [](Muuttujat& m, Ikkunatila&) { m.Vaikeustaso = 3; }, "Vaikeustaso 3 -> 2"},
        YksiOhi{"LaumaYliYhteensa",
                [](Muuttujat& m, Ikkunatila&) {
                    for (auto& luokat : m.EläinMäärät)
                        for (Long& n : luokat)
                            n = 0;
                    // Each class within its range, the two together past the holding's total.
                    m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = 60000;
                    m.EläinMäärät[Eläinlaji::Hevonen][Eläinluokka::Uros] = 50000;
                },
                "EläinMäärät(24) 50000 -> 40000"},
        YksiOhi{"MaataYliYhteensa",
                [](Muuttujat& m, Ikkunatila&) {
                    // Each kind within its range, field and pasture together past the holding's land.
                    m.MetsäHa = m.JoutomaaHa = m.IstutettavaMetsäHa = m.KasvavaMetsäHa = 0;
                    m.PeltoHa = 60000;
                    m.LaidunmaaHa = 50000;
                },
                "LaidunmaaHa 50000 -> 40000"},
        YksiOhi{"TilausYliTason",
                [](Muuttujat& m, Ikkunatila&) {
                    // The dairy at level 4 takes one level more, not three.
                    m.RakennusKoko[LaitosKohta(Rakennuslaji::Meijeri)] = 4;
                    m.RakennusMääräys[2 * static_cast<int>(Rakennuslaji::Meijeri) + 1] = 3;
                },
                "RakennusMääräys(12) 3 -> 1"},
        YksiOhi{"RullaYli",
                [](Muuttujat& m, Ikkunatila& ik) {
                    // At the price of the bar's end, which the bar sets again as the game opens.
                    ik.Hevostalli.rulla = 9;
                    m.RatsastusTuntihinta = 100;
                },
                "Hevostalli.rulla 9 -> 4"},
        YksiOhi{"ValintaYli", [](Muuttujat&, Ikkunatila& ik) { ik.Pankki.VakuutusEläin = 2; },
                "Pankki.Vakuutus(1) 2 -> 1"}),
    [](const ::testing::TestParamInfo<YksiOhi>& i) { return std::string(i.param.nimi); });

} // namespace
} // namespace torpi
