// Tab on a bare X display: real Tab and Shift+Tab presses through the X server move the keys
// round the animals and buildings windows, their panels open, and keep them inside; Esc still
// leaves them.

#include <utility>

#include "land/windows/MaaKuori.h"
#include "xvfb/Xvfb.h"

namespace torpi::testi {
namespace {

struct XTab : MaaKuori {
    void SetUp() override
    {
        if (!XvfbPuuttuu.empty())
            GTEST_SKIP() << XvfbPuuttuu;
        UusiPeli();
        peli->m.Animaatiot = false;
        ASSERT_TRUE(PaljaallaNäytöllä(pohja));
    }
};

TEST_F(XTab, TabJaShiftTabPysyvätIkkunassaJaEscPoistuu)
{
    // The window's button, and the picture whose panel gives Tab more than "Takaisin" to go to.
    for (const auto& [nappi, kuva] : {std::pair{"Command1", "Image1"}, std::pair{"Command2", "Picture1"}}) {
        SCOPED_TRACE(nappi);
        Napsauta("Torpi", nappi);
        PeliIkkuna* ikkuna = pohja.Aktiivinen();
        ASSERT_NE(ikkuna, pohja.Etsi("Torpi"));
        const std::string nimi = ikkuna->objectName().toStdString();
        QWidget* kuvake = ikkuna->findChild<QWidget*>(kuva);
        ASSERT_NE(kuvake, nullptr) << kuva;
        QTest::mouseClick(kuvake, Qt::LeftButton, {}, QPoint(5, 5));
        for (const char* näppäin : {"Tab", "Tab", "Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab"}) {
            SCOPED_TRACE(näppäin);
            const QWidget* ennen = pohja.focusWidget();
            // Before, the key went to "Takaisin" as any key does and the window went at once.
            NäppäileJaOdota(näppäin, [&] { return ikkuna->isHidden() || pohja.focusWidget() != ennen; }, 500);
            EXPECT_FALSE(ikkuna->isHidden()) << näppäin << " left " << nimi;
            ASSERT_TRUE(ikkuna->isAncestorOf(pohja.focusWidget())) << näppäin << " took the keys out of " << nimi;
            EXPECT_NE(pohja.focusWidget(), ennen) << näppäin << " left the keys where they were";
        }
        // The first Esc may close the open panel.
        const auto esc = [&] { return NäppäileJaOdota("Escape", [&] { return ikkuna->isHidden(); }, 500); };
        const bool poissa = esc() || esc();
        EXPECT_TRUE(poissa) << "Esc left " << nimi << " up";
        ASSERT_TRUE(Näkyy("Torpi"));
    }
}

} // namespace
} // namespace torpi::testi
