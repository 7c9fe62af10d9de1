// The keys on a bare X display, as a kiosk or a session without a window manager has it: the
// game's window is never made active, so no widget "has focus", yet the keys still come to
// the window under the pointer. Real key presses through the X server close the event window
// twice and the bank's notice after the system box; keys held down through it, repeated as the
// server repeats them, press nothing in a window that came to the front under them.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <optional>
#include <string>
#include <utility>

#include "business/windows/Pankki.h"
#include "shell/windows/ikkuna.h"
#include "xvfb/AlustanLaatikot.h"

namespace torpi::testi {
namespace {

// A key as the keyboard sends it: to whatever the X server gives the keys to.
void Näppäile(const char* näppäin)
{
    QProcess::execute("xdotool", {"key", näppäin});
}

struct XNäppäimet : XAlustanLaatikoin {

    // Whether the window is up and done with its showing.
    bool Esillä(const char* nimi) const
    {
        const PeliIkkuna* w = pohja.Etsi(QString::fromUtf8(nimi));
        return w && w->isVisible() && w->isEnabled();
    }
    // The key goes out while the game's window is still not the active one (`paljas`; after a
    // box of the platform the game takes the keys back), and `ikkuna` must go with it; one that
    // stays is taken away, so the wait on it ends.
    void Näppäile(const char* näppäin, const char* ikkuna, bool paljas = true)
    {
        if (paljas)
            EXPECT_FALSE(pohja.isActiveWindow()) << näppäin;
        testi::Näppäile(näppäin);
        if (!QTest::qWaitFor([&] { return !Näkyy(ikkuna); }, AikarajaMs() / 10)) {
            ADD_FAILURE() << näppäin << " left " << ikkuna << " up";
            pohja.Etsi(QString::fromUtf8(ikkuna))->hide();
        }
    }
};

TEST_F(XNäppäimet, ReturnJaEnterSulkevatTapahtumanJaPankinIlmoituksen)
{
    // Two events, one closed with Return and one with the keypad's Enter.
    for (const char* näppäin : {"Return", "KP_Enter"}) {
        SCOPED_TRACE(näppäin);
        auto askel = Kun([&] { return Esillä("ikkuna"); }, [&] { Näppäile(näppäin, "ikkuna"); });
        oikea.Tapahtuma("\\Kuvat\\sattumat\\Onnittelu.jpg", "Onnittelut!", true);
        EXPECT_FALSE(Näkyy("ikkuna"));
        EXPECT_TRUE(Näkyy("Torpi"));
    }

    // A loan of letters: the system box, then the bank's own notice.
    Avaa<Pankki>();
    Napsauta("Pankki", "Command2");
    auto* summa = Osa<QLineEdit>("Pankki", "Summa");
    summa->selectAll();
    QTest::keyClicks(summa, "kolme");
    bool laatikko = false, ilmoitus = false;
    // The notice's step is set inside the box's and must outlive it.
    std::optional<Vastaaja> ilmoitukselle;
    auto askel = Kun([&] {
            auto* boksi = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return boksi && boksi->isActiveWindow();
        },
        [&] {
            laatikko = true;
            ilmoitukselle.emplace(Kun([&] { return Esillä("Message"); },
                [&] {
                    ilmoitus = true;
                    Näppäile("Return", "Message", false);
                }));
            // The system box takes its Return as the platform makes it: it is the active window.
            testi::Näppäile("Return");
            QWidget* boksi = QApplication::activeModalWidget();
            QTimer::singleShot(AikarajaMs() / 10, boksi, [boksi] {
                ADD_FAILURE() << "Return left the system box up";
                boksi->close();
            });
        });
    Napsauta("Pankki", "Command8");
    EXPECT_TRUE(laatikko);
    EXPECT_TRUE(ilmoitus);
    EXPECT_FALSE(Näkyy("Message"));
    EXPECT_TRUE(Näkyy("Pankki"));
    EXPECT_EQ(peli->m.Laina, 0);
    ASSERT_EQ(oikea.ilmoitukset.size(), 1u);
    EXPECT_EQ(oikea.ilmoitukset[0], "Kirjoita haluamasi summa, älä kirjaimia tai muita merkkejä");
}

TEST_F(XNäppäimet, PidettyNäppäinEiPainaEdessäAvautunutta)
{
    rnd.aina = 0.5; // a calm world: only the month end stops the days
    ASSERT_EQ(pohja.focusWidget(), Nappi("Command4"));
    // A while of the key held, long enough for the server's repeats; the window must stay.
    const auto pysyy = [&](const char* ikkuna, int ms) {
        return !QTest::qWaitFor([&] { return !Näkyy(ikkuna); }, ms);
    };
    const auto hetki = [] { QTest::qWait(300); };

    // Space held on the day button plays the days, and the month's report stays up under it.
    const auto kuunLoppuun = [&](const char* kuu) {
        Pidetty väli("space");
        ASSERT_TRUE(QTest::qWaitFor([&] { return Esillä("Raportti"); }, AikarajaMs() / 2)) << Päivämäärä();
        EXPECT_TRUE(pysyy("Raportti", 2500));
        väli.Päästä();
        hetki();
        EXPECT_TRUE(Esillä("Raportti"));
        EXPECT_EQ(Päivämäärä(), kuu);
    };
    kuunLoppuun("1.7.1980");
    ASSERT_FALSE(HasFailure());

    // Return first pressed on the report closes it; held, it plays no day.
    Pidetty paluu("Return");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Näkyy("Raportti"); }, AikarajaMs() / 10));
    QTest::qWait(4000);
    paluu.Päästä();
    hetki();
    EXPECT_EQ(Päivämäärä(), "1.7.1980");
    EXPECT_FALSE(Näkyy("Raportti"));

    kuunLoppuun("1.8.1980");
    ASSERT_FALSE(HasFailure());

    // Space first pressed on the report closes it only when it comes up, 6 s later.
    Pidetty väli("space");
    EXPECT_TRUE(pysyy("Raportti", 6000));
    väli.Päästä();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Näkyy("Raportti"); }, AikarajaMs() / 10));
    hetki();
    EXPECT_EQ(Päivämäärä(), "1.8.1980");
}

} // namespace
} // namespace torpi::testi
