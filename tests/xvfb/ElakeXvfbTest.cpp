// Retiring on a bare X display by keys alone, to the end of the program: a saved game continued
// from the start panel, "Tilanne", "Jää eläkkeelle" and "Kyllä", the story's "Sulje", the name
// asked for the record list, and the record list's "Sulje", which ends the game. Every key goes
// through the X server to whatever it gives the keys to.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>

#include <string>

#include "shell/windows/Kultamerkki.h"
#include "xvfb/RikasKuori.h"

namespace torpi::testi {
namespace {

struct XEläke : XRikasKuori {
    int Merkki(const QWidget* w) { return w ? Kultaa(pohja.grab().toImage(), *w, pohja) : 0; }
};

TEST_F(XEläke, NimiJaEnnätyslistaNäppäimilläOhjelmanLoppuun)
{
    Paina("Alku", "Command2", [&] { return Edessä("Torpi"); });
    ASSERT_FALSE(HasFatalFailure());
    const std::string nimi = peli->m.PelaajanNimi;
    ASSERT_FALSE(nimi.empty());
    Paina("Torpi", "Command7", [&] { return Edessä("Tilanne"); });
    ASSERT_FALSE(HasFatalFailure());
    // The question waits inside the key that asked it, and is answered from that wait.
    bool kysytty = false;
    auto kysymykselle = Kun([&] { return Edessä("Message"); },
        [&] {
            kysytty = true;
            TabKohteeseen(pohja, Osa("Message", "kyllä"));
            QProcess::execute("xdotool", {"key", "Return"});
        });
    Paina("Tilanne", "Command4", [&] { return kysytty && !Näkyy("Message") && Osa("Tilanne", "Tarina")->isVisible(); });
    ASSERT_FALSE(HasFatalFailure());
    kysymykselle.Lopeta();
    ASSERT_EQ(Nimi(pohja.focusWidget()), "Command7");

    // The story's "Sulje" ranks the career and asks the name over the record list: the box has
    // the keys, in its text with the name offered, and the only mark; Return takes the name.
    QWidget* listanSulje = nullptr;
    bool nimeä = false;
    auto nimelle = Kun([&] { return Näkyy("Syötelaatikko") || QApplication::activeModalWidget(); },
        [&] {
            nimeä = true;
            listanSulje = Osa("Topten", "Command1");
            auto* teksti = Osa<QLineEdit>("Syötelaatikko", "Teksti");
            EXPECT_TRUE(teksti && teksti->isVisible()) << "the name was asked in a box of the platform";
            if (teksti) {
                EXPECT_EQ(pohja.focusWidget(), teksti) << Nimi(pohja.focusWidget());
                EXPECT_EQ(teksti->selectedText().toStdString(), nimi);
                EXPECT_GE(Merkki(teksti), Kehyksen(*teksti)) << "no mark in the name's box";
            }
            // A few flecks of gold belong to a button's skin; a mark is a whole frame of it.
            EXPECT_LT(Merkki(listanSulje), Kehyksen(*listanSulje) / 4) << "a mark on the record list's Sulje under the box";
            QProcess::execute("xdotool", {"key", "Return"});
        });
    ASSERT_TRUE(NäppäileJaOdota("Return", [&] { return nimeä && Edessä("Topten"); }, AikarajaMs() / 5))
        << "the story's Sulje asked no name";
    nimelle.Lopeta();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Näkyy("Syötelaatikko"); }, AikarajaMs() / 10));
    bool listalla = false;
    for (int i = 1; i <= 10; ++i)
        listalla = listalla || Osa<QLabel>("Topten", ("n" + std::to_string(i)).c_str())->text().toStdString() == nimi;
    EXPECT_TRUE(listalla) << "the name accepted is not on the list";

    // The keys and the mark are back on the record list's "Sulje", and its Return ends the game.
    ASSERT_NE(listanSulje, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pohja.focusWidget() == listanSulje; }, 1000))
        << "the keys went to " << Nimi(pohja.focusWidget());
    EXPECT_GE(Merkki(listanSulje), Kehyksen(*listanSulje)) << "no mark on the record list's Sulje";
    EXPECT_TRUE(NäppäileJaOdota("Return", [&] { return ui.lopetukset > 0; }, AikarajaMs() / 10))
        << "Return on the record list's Sulje did not end the game; the keys were on "
        << Nimi(pohja.focusWidget());
    EXPECT_EQ(ui.lopetukset, 1);
}

} // namespace
} // namespace torpi::testi
