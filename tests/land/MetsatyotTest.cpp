// The lumberjacks: felling, overtime, the next hectare and the forest-felled messages.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "gamestate/Peli.h"
#include "gamestate/Tallennevalit.h"
#include "land/Metsatyot.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

constexpr const char* Lähes = "Metsurisi on kaatanut lähes kaiken metsäsi. ";
constexpr const char* Kaikki = "Metsurisi on kaatanut kaiken metsäsi.";

struct Metsärivi {
    const char* nimi;
    int metsureita;
    float metsä;
    int puita;
    bool kone, ylityö, viikonloppu;
    int motivaatio;
    std::initializer_list<double> nostot;
    float puu;
    int uusiPuita;
    float uusiMetsä, joutomaa;
    int kaato;
    float korvaukset;
    std::vector<std::string> lista;
    float joutomaaEnnen = 0;
};

constexpr float Täysi = static_cast<float>(välit::JoutomaaHa.ylä); // the top a save holds

TEST(Metsätyöt, KaatoJaHehtaarit)
{
    // A lumberjack's wage of 7000 pays 140 for an extra hour and 466 for a weekend day.
    const Metsärivi rivit[] = {
        {"yksi metsuri arkena", 1, 5, 100, false, false, false, 0, {0.5}, 4, 99, 5, 0, 1, 0, {}},
        {"motivaatio lisää puuta", 1, 5, 100, false, false, false, 1, {0}, 4, 99, 5, 0, 1, 0, {}},
        {"kolme metsuria, 9 % päivässä", 3, 5, 100, false, false, false, 0, {0, 0, 0}, 9, 91, 5, 0, 9, 0, {}},
        {"metsäkone kaksinkertaistaa osuuden", 1, 5, 100, true, false, false, 0, {0.99, 0.99}, 7, 98, 5, 0, 2, 0,
         {}},
        {"ylityötunti arkena", 1, 5, 100, false, true, false, 0, {0.99, 0}, 4, 99, 5, 0, 1, 140, {}},
        {"viikonloppu ylityöllä", 1, 5, 100, false, true, true, 0, {0, 0}, 3, 99, 5, 0, 1, 466, {}},
        // Nothing is felled, but the cleared hectare is still replaced.
        {"viikonloppu ilman ylityötä", 1, 5, 0, false, false, true, 0, {}, 0, 100, 4, 1, 0, 0, {}},
        {"liian vähän puuta: nolla ja uusi hehtaari", 1, 2, 2, false, false, false, 0, {0}, 0, 100, 1, 1, 0, 0,
         {}},
        {"lähes kaikki kaadettu", 1, 0, 30, false, false, false, 0, {0}, 3, 29, 0, 0, 1, 0,
         {std::string(Lähes) + "29 % jäljellä."}},
        {"kaikki kaadettu", 1, 0, 2, false, false, false, 0, {0}, 0, 0, 0, 0, 0, 0, {Kaikki}},
        {"metsä loppu, ylityö maksetaan silti", 1, 0, 0, false, true, true, 0, {0.99, 0}, 0, 0, 0, 0, 0, 606,
         {Kaikki}},
        {"ei metsureita", 0, 0, 0, false, false, false, 0, {}, 0, 0, 0, 0, 0, 0, {}},
        // The last lumberjack's share takes the last hectare below nothing: it counts as cleared.
        {"neljäs metsuri vie alle nollan", 4, 0, 15, false, false, false, 0, {0, 0, 0, 0}, 12, -1, 0, 0, 16, 0,
         {Kaikki}},
        // Never timber out of the store, nor land below nothing.
        {"haluton metsuri ei kaada mitään", 1, 5, 100, false, false, false, -10, {0}, 0, 100, 5, 0, 0, 0, {}},
        {"puolikas hehtaari jää puolikkaaksi joutomaaksi", 1, 0.5f, 0, false, false, true, 0, {}, 0, 100, 0, 0.5f, 0,
         0, {}},
        // Waste land at its top takes no cleared hectare: the felled one stands as forest, no
        // land is lost, and what has room is cleared.
        {"täysi joutomaa", 1, 5, 0, false, false, true, 0, {}, 0, 0, 5, Täysi, 0, 0, {}, Täysi},
        {"puoli hehtaaria tilaa joutomaassa", 1, 5, 0, false, false, true, 0, {}, 0, 100, 4.5f, Täysi, 0, 0, {},
         Täysi - 0.5f},
    };
    for (const Metsärivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        testi::FakePelaaja ui;
        testi::SkriptiSatunnainen rnd(r.nostot);
        Peli peli{ui, rnd, Kansio{}};
        Muuttujat& m = peli.m;
        m.Työläiset[Ammatti::Metsuri] = r.metsureita;
        m.Palkka[Ammatti::Metsuri] = 7000;
        m.Työmotivaatio[Ammatti::Metsuri] = static_cast<Integer>(r.motivaatio);
        m.YlityöPäällä[Ammatti::Metsuri] = r.ylityö;
        m.Viikonloppu = r.viikonloppu;
        m.TarvikeOstettu[Tarvikelaji::Metsäkone] = r.kone;
        m.MetsäHa = r.metsä;
        m.PuitaJäljellä = r.puita;
        m.JoutomaaHa = r.joutomaaEnnen;

        Metsätyöt(peli);
        EXPECT_TRUE(rnd.arvot.empty()) << "draws left";
        EXPECT_EQ(m.TuoteVarasto[Tuote::Puu], r.puu);
        EXPECT_EQ(m.PuitaJäljellä, r.uusiPuita);
        EXPECT_EQ(m.MetsäHa, r.uusiMetsä);
        EXPECT_EQ(m.JoutomaaHa, r.joutomaa);
        EXPECT_EQ(m.KuunPuunKaato, r.kaato);
        EXPECT_EQ(m.Ylityökorvaukset, r.korvaukset);
        EXPECT_EQ(ui.lista, r.lista);
    }
}

} // namespace
} // namespace torpi
