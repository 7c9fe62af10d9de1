#pragma once
// The keyboard walk over a window: a new game on the main window, Tab and Shift+Tab as X sends
// them, each stop checked for the mark on a visible, enabled control of the window in front.
#include <string>
#include <vector>

#include "game/windows/TorpiKuori.h"
#include "shell/windows/Kultamerkki.h"

namespace torpi::testi {

struct Näppäinkierros : TorpiKuori {
    Näppäinkierros() { rnd.aina = 0.5; } // no event comes between the keys

    void SetUp() override
    {
        UusiPeli("Normaali", false);
        peli->m.Animaatiot = false;
        peli->m.KevytOdotus = false;
        peli->pää.Hepotalli = true;
        torpi().NäytäLukemat();
        ASSERT_EQ(pohja.focusWidget(), Nappi("Command4"));
    }

    // Shift+Tab as X sends it: the back-tab key with Shift.
    void Tab(bool eteen = true)
    {
        if (eteen)
            QTest::keyClick(pohja.windowHandle(), Qt::Key_Tab);
        else
            QTest::keyClick(pohja.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    }

    static std::string Nimi(const QWidget* w) { return w ? w->objectName().toStdString() : "(ei mitään)"; }

    // Whether the player sees the mark on `w`: a frame's worth of its gold on the screen.
    bool Merkitty(const QWidget* w)
    {
        return w && Kultaa(pohja.grab().toImage(), *w, pohja) >= Kehyksen(*w);
    }

    // One press of Tab or Shift+Tab: the keys stay in `ikkuna`, in front, on a visible and
    // enabled control that now wears the mark.
    QWidget* Askel(PeliIkkuna& ikkuna, bool eteen, QImage& kuva)
    {
        QWidget* ennen = pohja.focusWidget();
        Tab(eteen);
        QWidget* nyt = pohja.focusWidget();
        const QImage jälkeen = pohja.grab().toImage();
        SCOPED_TRACE(Nimi(ennen) + (eteen ? " -> " : " <- ") + Nimi(nyt));
        EXPECT_EQ(pohja.Aktiivinen(), &ikkuna) << "the window left the front";
        EXPECT_TRUE(ikkuna.isVisible());
        if (!nyt || !ikkuna.isAncestorOf(nyt)) {
            ADD_FAILURE() << "the keys left " << Nimi(&ikkuna) << " for " << Nimi(nyt);
            return nullptr;
        }
        EXPECT_TRUE(nyt->isVisible());
        EXPECT_TRUE(nyt->isEnabled());
        if (ennen && nyt != ennen && !nyt->isAncestorOf(ennen) && !ennen->isAncestorOf(nyt))
            EXPECT_GE(Kultaa(jälkeen, *nyt, pohja) - Kultaa(kuva, *nyt, pohja), Kehyksen(*nyt)) << "no mark";
        kuva = jälkeen;
        return nyt;
    }

    // Tab round the window from the control with the keys back to it, then Shift+Tab round
    // the other way through the same stops.
    std::vector<QWidget*> Kierrä(PeliIkkuna& ikkuna)
    {
        QWidget* alku = pohja.focusWidget();
        if (!alku || !ikkuna.isAncestorOf(alku)) {
            ADD_FAILURE() << Nimi(&ikkuna) << " opened with the keys on " << Nimi(alku);
            return {};
        }
        QImage kuva = pohja.grab().toImage();
        EXPECT_GE(Kultaa(kuva, *alku, pohja), Kehyksen(*alku)) << Nimi(alku) << " opened with no mark";
        std::vector<QWidget*> pysäkit{alku};
        for (int i = 0; i < 100; ++i) {
            QWidget* nyt = Askel(ikkuna, true, kuva);
            if (!nyt || nyt == alku)
                break;
            pysäkit.push_back(nyt);
        }
        if (pohja.focusWidget() != alku) {
            ADD_FAILURE() << "Tab never came round to " << Nimi(alku);
            return pysäkit;
        }
        const std::size_t n = pysäkit.size();
        for (std::size_t i = 1; i <= n; ++i) {
            QWidget* nyt = Askel(ikkuna, false, kuva);
            if (nyt != pysäkit[n - i]) {
                ADD_FAILURE() << "Shift+Tab went to " << Nimi(nyt) << ", not back to " << Nimi(pysäkit[n - i]);
                break;
            }
        }
        return pysäkit;
    }

    // Tab from "Seuraava päivä" to `nappi` and Return on it.
    void AvaaNäppäimin(const char* nappi)
    {
        QWidget* kohde = Nappi(nappi);
        ASSERT_NE(kohde, nullptr) << nappi;
        TabKohteeseen(kohde);
        Paina(Qt::Key_Return);
    }

    // Tab in the window in front until `kohde` has the keys.
    void TabKohteeseen(const QWidget* kohde)
    {
        for (int i = 0; i < 60 && pohja.focusWidget() != kohde; ++i)
            Tab();
        ASSERT_EQ(pohja.focusWidget(), kohde) << "Tab never reached " << Nimi(kohde);
    }
};

} // namespace torpi::testi
