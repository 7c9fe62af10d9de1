// The money sign after "Uusi tilanne": it counted the game left behind, so it is gone for the
// whole of the start screen's opening, and it comes back when the new game's money moves.
#include <QPointer>

#include <algorithm>
#include <vector>

#include "shell/Rahakyltti.h"
#include "status/windows/TilanneKuori.h"

namespace torpi::testi {
namespace {

using UusiTilanneRahakyltti = TilanneKuori;

// The sign at each step of the opening: every shade of the fades repaints the backdrop, and
// each picture and the start screen land on it.
struct Avauksessa : QObject {
    QPointer<QWidget> kyltti;
    std::vector<bool> näkyvissä;

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint || e->type() == QEvent::ChildAdded)
            näkyvissä.push_back(kyltti && kyltti->isVisible());
        return false;
    }
};

TEST_F(UusiTilanneRahakyltti, KylttiPoissaAlkuruudunAvauksenAjanJaPalaaUudenPelinRahoista)
{
    Tilanne& t = Avaa();
    ASSERT_TRUE(t.alkuavaus.esittely); // the whole opening, fades and pictures
    // Money spent in the old game has put the sign up.
    PäivitäRahakyltti(*peli);
    const QPointer<PeliIkkuna> kyltti = pohja.Etsi("RahaKyltti");
    ASSERT_TRUE(kyltti && kyltti->isVisible());

    Avauksessa avaus;
    avaus.kyltti = kyltti.data();
    pohja.installEventFilter(&avaus);
    vui.vastaukset = {"Kyllä"};
    Paina("Command10");
    pohja.removeEventFilter(&avaus);
    ASSERT_NE(Näyttö(), nullptr);
    EXPECT_TRUE(Näyttö()->isVisible());
    ASSERT_GT(avaus.näkyvissä.size(), 10u);
    EXPECT_EQ(std::count(avaus.näkyvissä.begin(), avaus.näkyvissä.end(), true), 0);
    ASSERT_TRUE(kyltti);
    EXPECT_FALSE(kyltti->isVisible());

    // The new game: no sign on its main window until its money moves.
    QTest::keyClicks(Ohjain("Nimesi"), "Uusi Pelaaja");
    Napsauta("Alku", "Command1");
    ASSERT_TRUE(Odota([&] { return Näkyy("Torpi"); }));
    EXPECT_FALSE(kyltti->isVisible());
    PäivitäRahakyltti(*peli);
    EXPECT_TRUE(kyltti->isVisible());
}

} // namespace
} // namespace torpi::testi
