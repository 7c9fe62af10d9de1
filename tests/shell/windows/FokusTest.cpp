// The keyboard belongs to the window in front: the event window, the message box and the
// report take it when they show and give it back when they go, and a key that was down before
// they showed never closes them.
#include <QApplication>
#include <QKeyEvent>

#include "property/windows/Rakennukset.h"
#include "shell/windows/Message.h"
#include "shell/windows/SiirtymaIkkuna.h"
#include "game/windows/TorpiKuori.h"
#include "shell/windows/ikkuna.h"

namespace torpi::testi {
namespace {

// What the keyboard delivers while a key stays down (`toisto`) or when it comes up after a
// press that went elsewhere: straight to the control with the focus.
void Lähetä(QEvent::Type laji, Qt::Key näppäin, bool toisto)
{
    QWidget* kohde = QApplication::focusWidget();
    ASSERT_NE(kohde, nullptr);
    const QString merkki = näppäin == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent e(laji, näppäin, Qt::NoModifier, merkki, toisto);
    QApplication::sendEvent(kohde, &e);
}

// A key held since before the window appeared: its repeats, and its coming up at last.
void PidettyNäppäin(Qt::Key näppäin)
{
    for (int i = 0; i < 3; ++i) {
        Lähetä(QEvent::KeyPress, näppäin, true);
        Lähetä(QEvent::KeyRelease, näppäin, true);
    }
    Lähetä(QEvent::KeyRelease, näppäin, false);
}

struct FokusTesti : Kuori {
    KuvaNappi* PääikkunanNappi()
    {
        Sijainen& torpi = Ikkuna("Torpi");
        auto* nappi = new KuvaNappi("Seuraava päivä", torpi.Pinta());
        nappi->setObjectName("Command4");
        nappi->show();
        nappi->setFocus();
        return nappi;
    }
};

TEST_F(FokusTesti, TapahtumaSuljetaanNäppäimelläJaFokusPalaa)
{
    KuvaNappi* seuraava = PääikkunanNappi();
    for (Qt::Key näppäin : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(näppäin);
        ui.Tapahtuma("\\Kuvat\\sattumat\\Onnittelu.jpg", "Onnittelut!", false);
        ASSERT_TRUE(Näkyy("ikkuna"));
        EXPECT_EQ(QApplication::focusWidget(), Osa("ikkuna", "Command1"));
        for (Qt::Key pidetty : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            PidettyNäppäin(pidetty);
        ASSERT_TRUE(Näkyy("ikkuna"));
        Paina(näppäin);
        EXPECT_FALSE(Näkyy("ikkuna"));
        EXPECT_EQ(QApplication::focusWidget(), seuraava);
    }
}

// The notice closes with Enter or Space on "Sulje"; a question with K, E or a fresh Return on
// "Kyllä", never with Space. Keys held since before the box answer nothing.
TEST_F(FokusTesti, ViestiNäppäimillä)
{
    KuvaNappi* seuraava = PääikkunanNappi();
    struct Tapaus {
        int laji;
        Qt::Key näppäin;
        const char* vastaus;
    };
    for (const Tapaus& t : {Tapaus{0, Qt::Key_Return, "vastattu"}, Tapaus{0, Qt::Key_Enter, "vastattu"},
                            Tapaus{0, Qt::Key_Space, "vastattu"}, Tapaus{1, Qt::Key_K, "Kyllä"},
                            Tapaus{1, Qt::Key_E, "Ei"}, Tapaus{1, Qt::Key_Return, "Kyllä"},
                            Tapaus{1, Qt::Key_Enter, "Kyllä"}}) {
        SCOPED_TRACE(t.vastaus + std::to_string(t.näppäin));
        bool aukiPidetyistä = false;
        auto askel = Kun([&] { return Näkyy("Message"); },
                         [&] {
                             for (Qt::Key pidetty : {Qt::Key_Space, Qt::Key_Return, Qt::Key_K, Qt::Key_E})
                                 PidettyNäppäin(pidetty);
                             // A question takes no Space.
                             if (t.laji == 1)
                                 Paina(Qt::Key_Space);
                             aukiPidetyistä = Näkyy("Message");
                             Paina(t.näppäin);
                         });
        EXPECT_EQ(ui.Viesti("Ilmoitus.", t.laji), t.vastaus);
        EXPECT_TRUE(aukiPidetyistä);
        EXPECT_EQ(QApplication::focusWidget(), seuraava);
    }
}

// A desktop without a window manager never makes the game's window active: no widget "has
// focus", yet the keys still come to the control the window gave them. Return and the
// keypad's Enter close the event and the notice there too; held keys still close nothing.
TEST_F(FokusTesti, ReturnJaEnterIlmanAktiivistaIkkunaa)
{
    KuvaNappi* seuraava = PääikkunanNappi();
    QWidget muu; // another program's window, the active one
    muu.setGeometry(0, 0, 50, 50);
    muu.show();
    QApplication::setActiveWindow(&muu);
    ASSERT_FALSE(pohja.isActiveWindow());
    const auto pidetty = [this](Qt::Key näppäin) {
        for (int i = 0; i < 3; ++i) {
            QKeyEvent e(QEvent::KeyPress, näppäin, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(pohja.focusWidget(), &e);
        }
    };
    const auto paina = [this](Qt::Key näppäin) {
        QTest::keyClick(pohja.windowHandle(), näppäin, näppäin == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    };
    for (Qt::Key näppäin : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(näppäin);
        ui.Tapahtuma("\\Kuvat\\sattumat\\Onnittelu.jpg", "Onnittelut!", false);
        ASSERT_TRUE(Näkyy("ikkuna"));
        EXPECT_EQ(pohja.focusWidget(), Osa("ikkuna", "Command1"));
        pidetty(näppäin);
        EXPECT_TRUE(Näkyy("ikkuna"));
        paina(näppäin);
        EXPECT_FALSE(Näkyy("ikkuna"));
        EXPECT_EQ(pohja.focusWidget(), seuraava);

        bool aukiPidetyistä = false;
        auto askel = Kun([&] { return Näkyy("Message"); },
            [&] {
                pidetty(näppäin);
                aukiPidetyistä = Näkyy("Message");
                paina(näppäin);
                if (Näkyy("Message")) {
                    ADD_FAILURE() << "the notice stayed up";
                    pohja.Etsi("Message")->hide();
                }
            });
        EXPECT_EQ(ui.Viesti("Ilmoitus.", 0), "vastattu");
        EXPECT_TRUE(aukiPidetyistä);
        EXPECT_EQ(pohja.focusWidget(), seuraava);
    }
    EXPECT_FALSE(pohja.isActiveWindow());
}

struct RakennusFokus : TorpiKuori {
    RakennusFokus() { rnd.aina = 0.5; }
};

// After a notice the window under it has the keys again, on the control that had them: Esc
// leaves the buildings window as before the notice.
TEST_F(RakennusFokus, IlmoituksenJälkeenEscPalaaPääikkunaan)
{
    UusiPeli();
    QTest::mouseClick(Nappi("Command2"), Qt::LeftButton);
    ASSERT_TRUE(Näkyy("Rakennukset"));
    QWidget* ennen = QApplication::focusWidget();
    ASSERT_NE(ennen, nullptr);
    auto askel = Kun([&] { return Näkyy("Message"); }, [&] { Paina(Qt::Key_Space); });
    ui.Viesti("Rahasi eivät riitä.", 0);
    ASSERT_FALSE(Näkyy("Message"));
    EXPECT_EQ(QApplication::focusWidget(), ennen);
    Paina(Qt::Key_Escape);
    EXPECT_FALSE(Näkyy("Rakennukset"));
    EXPECT_TRUE(Näkyy("Torpi"));
    Paina(Qt::Key_Space);
    EXPECT_EQ(Päivämäärä(), "2.6.1980");
}

} // namespace
} // namespace torpi::testi
