// The supply list on a bare X display: real Tab, Down and Return through the X server move the
// choice down the list with the keys staying on it, and Return hands them to "Osta", which
// wears the mark.
#include <QListWidget>

#include "land/windows/MaaKuori.h"
#include "shell/windows/Kultamerkki.h"
#include "xvfb/Xvfb.h"

namespace torpi::testi {
namespace {

struct XTarvikkeet : MaaKuori {
    void SetUp() override
    {
        if (!XvfbPuuttuu.empty())
            GTEST_SKIP() << XvfbPuuttuu;
        UusiPeli("Normaali", false); // without the stars, the shop is open from the start
        peli->m.Animaatiot = false;
        ASSERT_TRUE(PaljaallaNäytöllä(pohja));
    }
};

TEST_F(XTarvikkeet, NuoletValitsevatListallaJaReturnAntaaNäppäimetOstolle)
{
    Napsauta("Torpi", "Command9");
    ASSERT_TRUE(Näkyy("Tarvikkeet"));
    Napsauta("Tarvikkeet", "Command4");
    auto* lista = Osa<QListWidget>("Tarvikkeet", "Lista");
    ASSERT_TRUE(lista && lista->isVisible());
    ASSERT_GE(lista->count(), 3);
    TabKohteeseen(pohja, lista);
    ASSERT_FALSE(HasFatalFailure());
    const tila::Tarvikkeet& t = peli->ik.Tarvikkeet;
    EXPECT_EQ(t.valittu, -1) << "Tab chose an entry";
    for (int rivi = 0; rivi < 3; ++rivi) {
        EXPECT_TRUE(NäppäileJaOdota("Down", [&] { return t.valittu == rivi; })) << "Down to row " << rivi;
        ASSERT_EQ(pohja.focusWidget(), lista) << "Down took the keys to " << Nimi(pohja.focusWidget());
    }
    QWidget* osta = Osa("Tarvikkeet", "Command5");
    EXPECT_TRUE(NäppäileJaOdota("Return", [&] { return pohja.focusWidget() == osta; }))
        << "Return left the keys on " << Nimi(pohja.focusWidget());
    EXPECT_EQ(t.valittu, 2);
    EXPECT_GE(Kultaa(pohja.grab().toImage(), *osta, pohja), Kehyksen(*osta)) << "no mark on Osta";
}

} // namespace
} // namespace torpi::testi
