// The program's message box as a caller and a player meet it.
#include <QLabel>

#include "shell/windows/Odottaminen.h"
#include "shell/windows/Message.h"
#include "shell/windows/Kuori.h"

namespace torpi::testi {
namespace {

using MessageTesti = Kuori;

// Kind 0 is a plain notice: closing it with Sulje gives "vastattu", and the one click sound is
// recorded, not played.
TEST_F(MessageTesti, IlmoitusSuljetaanSuljellaTaiK)
{
    auto askel = Kun([&] { return Näkyy("Message"); }, [&] { Napsauta("Message", "sulje"); });
    // Viesti returns only after the step's body has closed the box, so the model's answer and text
    // read next belong to this box.
    EXPECT_EQ(ui.Viesti("Rahasi eivät riitä.", 0), "vastattu");
    EXPECT_EQ(peli->m.ViestiVastaus, "vastattu");
    EXPECT_EQ(peli->m.ViestiTeksti, "Rahasi eivät riitä.");
    EXPECT_FALSE(Näkyy("Message"));
    EXPECT_EQ(ui.äänet, std::vector<std::string>{"klik"});

    // K acts as "Kyllä" whatever the kind, also with the focus on a button.
    askel = Kun([&] { return Näkyy("Message"); }, [&] { QTest::keyClick(Osa("Message", "sulje"), Qt::Key_K); });
    EXPECT_EQ(ui.Viesti("Toinen ilmoitus.", 0), "Kyllä");
    EXPECT_FALSE(Näkyy("Message"));
}

TEST_F(MessageTesti, KysymysNäyttääVainKylläJaEi)
{
    // Builds one letter per visible button, K, E and S, so a question should give "KE" and a
    // notice "S".
    auto napit = [&] {
        return std::string(Osa("Message", "kyllä")->isHidden() ? "" : "K") +
               (Osa("Message", "ei")->isHidden() ? "" : "E") + (Osa("Message", "sulje")->isHidden() ? "" : "S");
    };
    std::string kysyttäessä, ilmoitettaessa;
    auto askel = Kun([&] { return Näkyy("Message"); },
                     [&] {
                         kysyttäessä = napit();
                         EXPECT_EQ(Osa<QLabel>("Message", "Txt(0)")->text(), "Myydäänkö?");
                         // Both labels carry the same text; a later test finds Txt(1) two pixels
                         // above Txt(0).
                         EXPECT_EQ(Osa<QLabel>("Message", "Txt(1)")->text(), "Myydäänkö?");
                         // The E key sent to the box's window answers "Ei" without any button
                         // being clicked.
                         QTest::keyClick(pohja.Etsi("Message"), Qt::Key_E);
                     });
    EXPECT_EQ(ui.Viesti("Myydäänkö?", 1), "Ei");
    EXPECT_EQ(kysyttäessä, "KE");

    askel = Kun([&] { return Näkyy("Message"); },
                [&] {
                    ilmoitettaessa = napit();
                    Napsauta("Message", "sulje");
                });
    ui.Viesti("Myyty.", 0);
    EXPECT_EQ(ilmoitettaessa, "S");

    // A click on Kyllä answers a question with "Kyllä".
    askel = Kun([&] { return Näkyy("Message"); }, [&] { Napsauta("Message", "kyllä"); });
    EXPECT_EQ(ui.Viesti("Ostetaanko?", 1), "Kyllä");
}

TEST_F(MessageTesti, PitkäTekstiAlkaaYlempää)
{
    // Each box's label position is read inside its own step, while that box is up.
    int tyhjä = 0, pitkä = 0, varjo = 0;
    auto askel = Kun([&] { return Näkyy("Message"); },
                     [&] {
                         tyhjä = Osa("Message", "Txt(0)")->y();
                         Napsauta("Message", "sulje");
                     });
    ui.Viesti("", 0);
    askel = Kun([&] { return Näkyy("Message"); },
                [&] {
                    pitkä = Osa("Message", "Txt(0)")->y();
                    varjo = Osa("Message", "Txt(1)")->y();
                    Napsauta("Message", "sulje");
                });
    ui.Viesti(std::string(400, 'x'), 0);
    // The 400-character text starts Txt(0) 120 pixels higher than an empty text does, and Txt(1)
    // stays 2 pixels above it.
    EXPECT_EQ(tyhjä - pitkä, 120);
    EXPECT_EQ(varjo, pitkä - 2);
}

// Every other window is disabled while the box is up, and each gets back the state it had:
// a window that was disabled before stays disabled.
TEST_F(MessageTesti, MuutIkkunatEstetäänJaPalautetaan)
{
    Sijainen& torpi = Ikkuna("Torpi");
    Sijainen& pankki = Ikkuna("Pankki", false);
    pankki.setEnabled(false);
    Sijainen& alku = Ikkuna("Alku", false);        // not among the windows the box used to disable
    Sijainen& tarvikkeet = Ikkuna("Tarvikkeet", false);
    // Records each window's enabled state while the box waits. All four should be disabled, hidden
    // ones and the already disabled Pankki included.
    std::vector<bool> odottaessa;
    auto askel = Kun([&] { return Näkyy("Message"); },
                     [&] {
                         for (Sijainen* w : {&torpi, &pankki, &alku, &tarvikkeet})
                             odottaessa.push_back(w->isEnabled());
                         Napsauta("Message", "kyllä");
                     });
    ui.Viesti("Lopetetaanko?", 1);
    EXPECT_EQ(odottaessa, (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(torpi.isEnabled());
    // Pankki was disabled before the box, so it stays disabled; each window gets back its own
    // earlier state.
    EXPECT_FALSE(pankki.isEnabled());
    EXPECT_TRUE(alku.isEnabled());
    EXPECT_TRUE(tarvikkeet.isEnabled());
}

TEST_F(MessageTesti, AlaIkkunaAktivoituuKunLaatikkoSulkeutuu)
{
    Sijainen& torpi = Ikkuna("Torpi");
    // Creating Torpi shown already counts one activation; closing the box must add a second before
    // Viesti returns.
    EXPECT_EQ(torpi.aktivoinnit, 1);
    auto askel = Kun([&] { return Näkyy("Message"); },
                     [&] {
                         EXPECT_EQ(pohja.Aktiivinen(), pohja.Etsi("Message"));
                         Napsauta("Message", "sulje");
                     });
    ui.Viesti("Ilmoitus.", 0);
    // Activate ran before the waiting caller went on.
    EXPECT_EQ(torpi.aktivoinnit, 2);
    EXPECT_EQ(pohja.Aktiivinen(), &torpi);
}

// A second box asked for while one waits no longer takes over the first one's answer.
TEST_F(MessageTesti, SisäkkäinenKysymysSaaOmanVastauksensa)
{
    std::string sisempi;
    QString ulompiTeksti;
    // The outer step's body opens the inner box itself. The inner Kun ends the outer step, which
    // has already answered, so no failure is raised. The inner condition checks only the text,
    // because a Message window is already visible.
    auto askel = Kun([&] { return Näkyy("Message") && peli->m.ViestiTeksti == "Ulompi?"; },
                     [&] {
                         auto sisä = Kun([&] { return peli->m.ViestiTeksti == "Sisempi?"; },
                                         [&] { Napsauta("Message", "ei"); });
                         sisempi = ui.Viesti("Sisempi?", 1);
                         // Read after the inner box closes: the outer box must show its own text
                         // again and then take its own answer, "Kyllä", not the inner box's "Ei".
                         ulompiTeksti = Osa<QLabel>("Message", "Txt(0)")->text();
                         Napsauta("Message", "kyllä");
                     });
    EXPECT_EQ(ui.Viesti("Ulompi?", 1), "Kyllä");
    EXPECT_EQ(sisempi, "Ei");
    EXPECT_EQ(ulompiTeksti, "Ulompi?");
    EXPECT_FALSE(Näkyy("Message"));
}

TEST_F(MessageTesti, HiiriSuurentaaNapin)
{
    auto askel = Kun([&] { return Näkyy("Message"); },
                     [&] {
                         auto* kyllä = Osa<KuvaNappi>("Message", "kyllä");
                         auto* ei = Osa<KuvaNappi>("Message", "ei");
                         // Sizes traced: 9.75 before any hover, 12 on the hovered button, 10 for
                         // one hovered before, and 10 again once the mouse is on the surface.
                         EXPECT_DOUBLE_EQ(kyllä->Koko(), 9.75);
                         pohja.Etsi("Message")->HiiriNapilla(*kyllä);
                         EXPECT_DOUBLE_EQ(kyllä->Koko(), 12);
                         EXPECT_DOUBLE_EQ(ei->Koko(), 9.75);
                         pohja.Etsi("Message")->HiiriNapilla(*ei);
                         EXPECT_DOUBLE_EQ(kyllä->Koko(), 10);
                         EXPECT_DOUBLE_EQ(ei->Koko(), 12);
                         pohja.Etsi("Message")->HiiriPinnalla();
                         EXPECT_DOUBLE_EQ(ei->Koko(), 10);
                         Napsauta("Message", "ei");
                     });
    ui.Viesti("?", 1);
}

TEST_F(MessageTesti, OdotusPäättyyKunOhjelmaSuljetaan)
{
    // Closing the program during the wait ends it with "Ei". After that, Viesti answers "Ei" at
    // once without waiting for the player.
    auto askel = Kun([&] { return Näkyy("Message"); }, [&] { pohja.close(); });
    EXPECT_EQ(ui.Viesti("Lopetetaanko?", 1), "Ei");
    // Once closing, a box no longer waits at all.
    EXPECT_EQ(ui.Viesti("Vielä?", 1), "Ei");
    PeruSulkeminen();
}

TEST_F(MessageTesti, PuuttuvaKuvaRaportoidaanJaLaatikkoToimii)
{
    // Removes every picture the fixture wrote, including the button skin, before the box is shown.
    std::filesystem::remove_all(kansio / "Kuvat");
    auto askel = Kun([&] { return Näkyy("Message"); }, [&] { Napsauta("Message", "sulje"); });
    EXPECT_EQ(ui.Viesti("Ilman kuvia.", 0), "vastattu");
    // TestiPelaaja records the report, and with no scripted answers it returns false, so the box
    // still opens and closes with Sulje.
    ASSERT_FALSE(ui.viat.empty());
    EXPECT_NE(ui.viat[0].find("vikanro.76"), std::string::npos) << ui.viat[0];
}

} // namespace
} // namespace torpi::testi
