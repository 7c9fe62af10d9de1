// The day menu left without running a day: whatever closes it gives the keys back to "Seuraava
// päivä", and until something does, they stay on the menu, the one thing over the button.
#include <QMouseEvent>

#include <functional>

#include "game/windows/TorpiKuori.h"

namespace torpi::testi {
namespace {

struct PäivävalikonSulku : TorpiKuori {
    // No random event may stop a day or show a window of its own.
    PäivävalikonSulku() { rnd.aina = 0.5; }

    void AvaaValikko()
    {
        QTest::mouseClick(Nappi("Command4"), Qt::RightButton);
        ASSERT_TRUE(Valikko()->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), Valikko());
    }

    static std::string Nimi(const QWidget* w) { return w ? w->objectName().toStdString() : "nothing"; }

    // The keys are back on the day button: the menu is gone and a press steps one day.
    void NäppäimetPäivänapilla(const std::string& päivämäärä, const std::string& seuraava)
    {
        EXPECT_TRUE(Valikko()->isHidden());
        ASSERT_EQ(QApplication::focusWidget(), Nappi("Command4"))
            << "the keys went to " << Nimi(QApplication::focusWidget());
        EXPECT_EQ(Päivämäärä(), päivämäärä);
        Paina(Qt::Key_Space);
        EXPECT_EQ(Päivämäärä(), seuraava);
    }
};

// A click elsewhere that opens something: when the main window is in front again, the menu is
// gone and the keys are on the day button.
TEST_F(PäivävalikonSulku, AClickElsewhereThatClosesTheMenuGivesTheKeysToTheDayButton)
{
    struct Tapaus {
        const char* nimi;
        std::function<void(PäivävalikonSulku&)> klikkaus;
    };
    const Tapaus tapaukset[] = {
        {"the quit question, answered Ei",
         [](PäivävalikonSulku& t) {
             auto askel = t.Kun([&] { return t.Näkyy("Message"); }, [&] { t.Napsauta("Message", "ei"); });
             QTest::mouseClick(t.Nappi("Lopetus"), Qt::LeftButton);
         }},
        {"a star's demands, closed",
         [](PäivävalikonSulku& t) {
             auto askel = t.Kun([&] { return t.Näkyy("Message"); }, [&] { t.Napsauta("Message", "sulje"); });
             QTest::mouseClick(t.Osa("Torpi", "TP_Kuva(0)"), Qt::LeftButton);
         }},
        {"Eläimet, left by Esc",
         [](PäivävalikonSulku& t) {
             QTest::mouseClick(t.Nappi("Command1"), Qt::LeftButton);
             ASSERT_TRUE(t.Näkyy("Eläimet"));
             ASSERT_FALSE(t.Näkyy("Torpi"));
             t.Paina(Qt::Key_Escape);
             ASSERT_TRUE(t.Näkyy("Torpi"));
         }},
    };
    UusiPeli();
    int päivä = 1;
    for (const Tapaus& tapaus : tapaukset) {
        SCOPED_TRACE(tapaus.nimi);
        ASSERT_NO_FATAL_FAILURE(AvaaValikko());
        ASSERT_NO_FATAL_FAILURE(tapaus.klikkaus(*this));
        const std::string tänään = std::to_string(päivä) + ".6.1980";
        ++päivä;
        NäppäimetPäivänapilla(tänään, std::to_string(päivä) + ".6.1980");
    }
}

// Esc, a click on the bare window, and a panel or line opened and closed over the menu leave
// the menu up and the keys on it; only an entry closes it, and then they go to the day button.
TEST_F(PäivävalikonSulku, UntilAnEntryIsChosenTheKeysStayOnTheMenu)
{
    struct Tapaus {
        const char* nimi;
        std::function<void(PäivävalikonSulku&)> teko;
    };
    const Tapaus tapaukset[] = {
        {"Esc", [](PäivävalikonSulku& t) { t.Paina(Qt::Key_Escape); }},
        {"a click on the bare window",
         [](PäivävalikonSulku& t) { QTest::mouseClick(t.Osa("Torpi", "Pinta"), Qt::LeftButton, {}, QPoint(300, 250)); }},
        {"the music player, closed by Esc",
         [](PäivävalikonSulku& t) {
             QTest::mouseClick(t.Osa("Torpi", "PlayerLogo"), Qt::LeftButton);
             ASSERT_TRUE(t.Osa("Torpi", "Player")->isVisible());
             t.Paina(Qt::Key_Escape);
             ASSERT_TRUE(t.Osa("Torpi", "Player")->isHidden());
         }},
        {"the code line, closed by Esc",
         [](PäivävalikonSulku& t) {
             QTest::mouseClick(t.Osa("Torpi", "Versio"), Qt::LeftButton);
             ASSERT_EQ(QApplication::focusWidget(), t.Osa("Torpi", "Koodirivi"));
             t.Paina(Qt::Key_Escape);
         }},
    };
    UusiPeli();
    peli->m.Animaatiot = false; // the player panel shows at once
    ASSERT_NO_FATAL_FAILURE(AvaaValikko());
    for (const Tapaus& tapaus : tapaukset) {
        SCOPED_TRACE(tapaus.nimi);
        ASSERT_NO_FATAL_FAILURE(tapaus.teko(*this));
        EXPECT_FALSE(Näkyy("Message"));
        EXPECT_TRUE(Valikko()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Valikko()) << "the keys went to " << Nimi(QApplication::focusWidget());
        Paina(Qt::Key_Space); // nothing on the menu
        EXPECT_EQ(Päivämäärä(), "1.6.1980");
    }

    // The keys that stayed choose "Peruuta".
    Paina(Qt::Key_End);
    Paina(Qt::Key_Return);
    NäppäimetPäivänapilla("1.6.1980", "2.6.1980");
}

} // namespace
} // namespace torpi::testi
