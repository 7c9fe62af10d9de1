// Keys and clicks pressed on while a window shrinks and the next one grows: they reach neither
// window nor anything behind them, so the opening and the return run to their end once, and
// nothing else of the game moves meanwhile.
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/windows/TorpiKuori.h"
#include "status/windows/Tilanne.h"

namespace torpi::testi {
namespace {

struct SiirtymänSyöte : TorpiKuori {
    SiirtymänSyöte()
    {
        UusiPeli();
        peli->m.Animaatiot = true;
        peli->m.AnimaatioNopeus = 90;
        peli->m.KevytOdotus = true;
        QObject::connect(&vasara_, &QTimer::timeout, &vasara_, [this] { Vasaroi(); });
    }

    // Every main-window button clicked where it stands on the screen, and the keys that do
    // something on a window, on every pass of the transition's loop.
    void Vasaroi()
    {
        ++iskut;
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_K})
            QTest::keyClick(pohja.windowHandle(), k);
        for (const char* nappi : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
                                  "Command7", "Command8", "Command9", "Command10", "Command11"})
            Osu(Osa("Torpi", nappi));
        Osu(Osa("Tilanne", "Command3"));
    }
    // A click where the control stands on the screen, on whatever lies on top there.
    void Osu(const QWidget* w)
    {
        if (!w)
            return;
        const QPoint kohta = w->mapTo(&pohja, w->rect().center());
        if (pohja.rect().contains(kohta))
            QTest::mouseClick(pohja.windowHandle(), Qt::LeftButton, {}, kohta);
    }

    // `teko` runs a transition with the input hammering on all the while.
    void Vasaran(const std::function<void()>& teko)
    {
        iskut = 0;
        vasara_.start(0);
        teko();
        vasara_.stop();
    }

    int Klikit() const { return static_cast<int>(std::count(tui.äänet.begin(), tui.äänet.end(), "klik")); }
    std::vector<std::string> Näkyvät() const
    {
        std::vector<std::string> nimet;
        for (const PeliIkkuna* w : pohja.Ikkunat())
            if (w->isVisible() && w->Aktivoituva())
                nimet.push_back(w->objectName().toStdString());
        return nimet;
    }

    int iskut = 0;

private:
    QTimer vasara_;
};

TEST_F(SiirtymänSyöte, AvaukseenJaPaluuseenEiPääseMitään)
{
    const Muuttujat alussa = peli->m;
    tui.äänet.clear();

    Vasaran([&] { Napsauta("Torpi", "Command7"); });
    ASSERT_GT(iskut, 10) << "the opening ran no loop to press into";
    EXPECT_EQ(Näkyvät(), std::vector<std::string>{"Tilanne"});
    EXPECT_EQ(pohja.Aktiivinen(), pohja.Etsi("Tilanne"));
    EXPECT_TRUE(pohja.Etsi("Tilanne")->isEnabled());
    EXPECT_EQ(Klikit(), 1);

    tui.äänet.clear();
    Vasaran([&] { Napsauta("Tilanne", "Command3"); });
    ASSERT_GT(iskut, 10) << "the return ran no loop to press into";
    EXPECT_EQ(Näkyvät(), std::vector<std::string>{"Torpi"});
    EXPECT_EQ(pohja.Aktiivinen(), &torpi());
    EXPECT_TRUE(torpi().isEnabled());
    EXPECT_EQ(Klikit(), 1);

    // No day ran, no question was asked, no quit.
    EXPECT_EQ(peli->m.Päivä, alussa.Päivä);
    EXPECT_EQ(peli->m.Kuukausi, alussa.Kuukausi);
    EXPECT_EQ(tui.lopetukset, 0);
    EXPECT_FALSE(Näkyy("Message"));
}

} // namespace
} // namespace torpi::testi
