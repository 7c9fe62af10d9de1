// The money sign after each return to the main window: the main window's grow must leave it
// underneath, so the music icon and "Lopeta peli" are whole and take their clicks. And its
// texts on its picture, as the button-picture run gives it.
#include <QLabel>
#include <QTest>

#include "shell/windows/Odottaminen.h"
#include "shell/windows/Paallimmainen.h"
#include "shell/Rahakyltti.h"
#include "shell/windows/Message.h"
#include "shell/windows/SiirtymaIkkuna.h"
#include "game/windows/Nappikuvat.h"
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

// Under each text the sign's picture is its plain pale ground: no ornament behind a letter,
// and every text whole on the sign, the caption and the amounts from a debt to billions.
TEST_F(RahakylttiPinoTesti, TheSignsTextsLieOnItsPlainGround)
{
    UusiPeli("Normaali", false);
    LataaNappikuvat(pohja);
    PäivitäRahakyltti(*peli);
    PeliIkkuna& kyltti = *pohja.Etsi("RahaKyltti");
    auto* label1 = Osa<QLabel>("RahaKyltti", "Label1");
    auto* rahatilaz = Osa<QLabel>("RahaKyltti", "Rahatilaz");

    std::vector<std::pair<QLabel*, QString>> tekstit{{label1, label1->text()}};
    for (Single raha : {999999.5f, -2000000.0f, -12345678.0f, 1234567.0f, 3456000000.0f}) {
        peli->m.Raha = raha;
        PäivitäRahakyltti(*peli);
        tekstit.emplace_back(rahatilaz, rahatilaz->text());
    }
    // The ground alone, as the texts lie on it.
    label1->clear();
    rahatilaz->clear();
    const QImage pohjakuva = kyltti.grab().toImage();
    for (const auto& [label, teksti] : tekstit) {
        SCOPED_TRACE(teksti.toStdString());
        const QRect laatikko = QFontMetrics(label->font())
                                   .boundingRect(label->contentsRect(), static_cast<int>(label->alignment()), teksti)
                                   .translated(label->mapTo(&kyltti, QPoint(0, 0)));
        EXPECT_TRUE(kyltti.rect().contains(laatikko));
        int kirjavia = 0;
        for (int y = laatikko.top(); y <= laatikko.bottom(); ++y)
            for (int x = laatikko.left(); x <= laatikko.right(); ++x) {
                const QColor c = pohjakuva.pixelColor(x, y);
                if (c.hsvSaturationF() > 0.35 || c.valueF() < 0.6)
                    ++kirjavia;
            }
        EXPECT_EQ(kirjavia, 0);
    }
}

} // namespace
} // namespace torpi::testi
