// The platform's boxes on a bare X display: while one has the keys no control of the game wears
// the mark, and once it is answered the game's window has the keys again, on the control that
// had them, with its mark, and Tab moves them on. Nothing else on such a display would give the
// game's window the keys back.
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <functional>
#include <string>

#include "shell/windows/Kultamerkki.h"
#include "xvfb/AlustanLaatikot.h"

namespace torpi::testi {
namespace {

using XAlustanLaatikko = XAlustanLaatikoin;

TEST_F(XAlustanLaatikko, VastatunJälkeenNäppäimetJaMerkkiPalaavat)
{
    QWidget* päivä = Nappi("Command4");
    ASSERT_EQ(pohja.focusWidget(), päivä);
    const std::pair<const char*, std::function<void()>> laatikot[] = {
        {"Ilmoitus", [&] { oikea.Ilmoitus("Kirjoita haluamasi summa", "Torpi"); }},
        {"VikaKysymys", [&] { EXPECT_TRUE(oikea.IkkunaPelaaja::VikaKysymys("Jossain kohtaa pelissä esiintyi vika")); }},
    };
    for (const auto& [nimi, kysy] : laatikot) {
        SCOPED_TRACE(nimi);
        int merkkiAlla = -1;
        auto askel = Kun([&] {
                auto* laatikko = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return laatikko && laatikko->isActiveWindow();
            },
            [&] {
                merkkiAlla = Kultaa(pohja.grab().toImage(), *päivä, pohja);
                QProcess::execute("xdotool", {"key", "Return"});
                QWidget* laatikko = QApplication::activeModalWidget();
                QTimer::singleShot(AikarajaMs() / 10, laatikko, [laatikko] {
                    ADD_FAILURE() << "Return left the box up";
                    laatikko->close();
                });
            });
        kysy();
        // A few flecks of gold belong to the button's skin; a mark is a whole frame of it.
        EXPECT_LT(merkkiAlla, Kehyksen(*päivä) / 4) << "the mark stayed on the day button under the box";

        EXPECT_TRUE(QTest::qWaitFor([&] { return pohja.isActiveWindow(); }, 1000))
            << "the game's window did not take the keys back";
        EXPECT_EQ(pohja.focusWidget(), päivä);
        EXPECT_GE(Kultaa(pohja.grab().toImage(), *päivä, pohja), Kehyksen(*päivä)) << "no mark back on the day button";
        EXPECT_TRUE(NäppäileJaOdota("Tab", [&] { return pohja.focusWidget() != päivä; })) << "Tab did nothing";
        EXPECT_TRUE(NäppäileJaOdota("shift+Tab", [&] { return pohja.focusWidget() == päivä; }))
            << "Shift+Tab did not come back";
    }
}

} // namespace
} // namespace torpi::testi
