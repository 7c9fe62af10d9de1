// The money sign after each return to the main window: the main window's grow must leave it
// underneath, so the music icon and "Lopeta peli" are whole and take their clicks.
#include <QTest>

#include "shell/windows/Odottaminen.h"
#include "shell/windows/Paallimmainen.h"
#include "shell/Rahakyltti.h"
#include "shell/windows/Message.h"
#include "shell/windows/SiirtymaIkkuna.h"
#include "game/windows/TorpiKuori.h"

namespace torpi::testi {
namespace {

struct RahakylttiPinoTesti : TorpiKuori {
    SiirtymänTauottaja vanha;

    RahakylttiPinoTesti()
    {
        vanha = AsetaSiirtymänTauottaja([](const Tauko&) {});
    }
    ~RahakylttiPinoTesti() override { AsetaSiirtymänTauottaja(vanha); }

    // Every pixel where the sign and the main window overlap, that the sign shows on top.
    int KylttiPäällä() const
    {
        const QRect yhteinen = pohja.Etsi("RahaKyltti")->geometry() & pohja.Etsi("Torpi")->geometry();
        int päällä = 0;
        for (int y = yhteinen.top(); y <= yhteinen.bottom(); ++y)
            for (int x = yhteinen.left(); x <= yhteinen.right(); ++x)
                if (Päällimmäinen(pohja, {x, y}) == pohja.Etsi("RahaKyltti"))
                    ++päällä;
        return päällä;
    }
};

TEST_F(RahakylttiPinoTesti, EveryReturnLeavesTheSignWhollyUnderTheMainWindow)
{
    UusiPeli("Normaali", false);
    peli->pää.Hepotalli = true;
    torpi().NäytäLukemat();
    const char* napit[] = {"Command1", "Command2", "Command3",  "Command5",  "Command6",  "Command7",
                           "Command8", "Command9", "Command10", "Command11", "Hepotalli", "Stat"};
    for (bool animaatiot : {false, true}) {
        peli->m.Animaatiot = animaatiot;
        peli->m.AnimaatioNopeus = 60;
        peli->m.KevytOdotus = true;
        for (const char* nappi : napit) {
            SCOPED_TRACE(std::string(nappi) + (animaatiot ? " animaatiot" : ""));
            Napsauta("Torpi", nappi);
            auto* w = dynamic_cast<SiirtymaIkkuna*>(pohja.Aktiivinen());
            ASSERT_NE(w, nullptr);
            ASSERT_NE(static_cast<PeliIkkuna*>(w), &torpi());
            PäivitäRahakyltti(*peli);
            ASSERT_TRUE(Näkyy("RahaKyltti"));
            ASSERT_TRUE(pohja.Etsi("RahaKyltti")->geometry().intersects(pohja.Etsi("Torpi")->geometry()));

            PalaaPääikkunaan(*w);
            ASSERT_TRUE(Näkyy("Torpi"));
            EXPECT_TRUE(Näkyy("RahaKyltti"));
            EXPECT_EQ(KylttiPäällä(), 0);
        }
    }

    // A click on the top edge of "Lopeta peli", through the backdrop as the pointer gives it.
    KuvaNappi* lopetus = Nappi("Lopetus");
    const QPoint yläreuna = lopetus->mapTo(&pohja, QPoint(lopetus->width() / 2, 2));
    ASSERT_TRUE(pohja.Etsi("RahaKyltti")->geometry().contains(yläreuna));
    bool kysyttiin = false;
    auto askel = Kun([&] { return Näkyy("Message"); },
                     [&] {
                         kysyttiin = peli->m.ViestiTeksti == Torpi::Lopetuskysymys;
                         Napsauta("Message", "ei");
                     });
    QTest::mouseClick(pohja.windowHandle(), Qt::LeftButton, {}, yläreuna);
    Tapahtumakierros();
    EXPECT_TRUE(kysyttiin);
    EXPECT_EQ(tui.lopetukset, 0);
    EXPECT_TRUE(tui.viat.empty());
}

} // namespace
} // namespace torpi::testi
