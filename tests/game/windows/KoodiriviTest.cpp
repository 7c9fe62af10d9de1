// The hidden code line: opening and closing it, and a code accepted or refused as typed.
#include <QSignalSpy>

#include "game/Avaus.h"
#include "game/windows/Koodirivi.h"
#include "gamestate/Tallennus.h"
#include "shell/windows/Kuori.h"
#include "support/FakePelaaja.h"

namespace torpi::testi {
namespace {

struct KoodiriviTesti : Kuori {
    Sijainen& torpi = Ikkuna("Torpi");
    Koodirivi* rivi = new Koodirivi(*peli, torpi.Pinta());
};

TEST_F(KoodiriviTesti, VersioAvaaJaSulkeeEscPiilottaa)
{
    EXPECT_TRUE(rivi->isHidden());
    EXPECT_EQ(rivi->geometry(), QRect(240, 207, 393, 35));
    rivi->Vaihda();
    EXPECT_FALSE(rivi->isHidden());
    EXPECT_TRUE(rivi->hasFocus());
    QTest::keyClicks(rivi, "abc");
    rivi->Vaihda();
    EXPECT_TRUE(rivi->isHidden());
    rivi->Vaihda();
    EXPECT_EQ(rivi->text(), "abc");
    QTest::keyClick(rivi, Qt::Key_Escape);
    EXPECT_TRUE(rivi->isHidden());
    EXPECT_EQ(rivi->text(), "abc"); // Esc does not clear it
    EXPECT_TRUE(ui.äänet.empty());
}

TEST_F(KoodiriviTesti, HyväksyttyKoodiOikeinÄäniJaTyhjä)
{
    peli->m.Raha = 1500;
    peli->pää.näkyvissä = true;
    QSignalSpy tekstit(rivi, &QLineEdit::textChanged);
    QSignalSpy päivitykset(rivi, &Koodirivi::paanakymaMuuttui);
    rivi->Vaihda();
    QTest::keyClicks(rivi, "kelvosupti");
    EXPECT_EQ(peli->m.Raha, 3000);
    // "Oikein!" shows, then the line is emptied.
    QStringList nähdyt;
    for (const auto& t : tekstit)
        nähdyt << t.at(0).toString();
    EXPECT_LT(nähdyt.indexOf("Oikein!"), nähdyt.indexOf(""));
    EXPECT_NE(nähdyt.indexOf("Oikein!"), -1);
    EXPECT_EQ(rivi->text(), "");
    EXPECT_EQ(ui.äänet, std::vector<std::string>{"Sairas.wav"});
    EXPECT_EQ(päivitykset.size(), 2);
    EXPECT_EQ(peli->pää.Rahaz, "3000"); // the readouts written again
    EXPECT_TRUE(ui.ilmoitukset.empty());
}

TEST_F(KoodiriviTesti, KieltoJättääKoodinRiville)
{
    peli->m.Raha = 20000;
    rivi->Vaihda();
    QTest::keyClicks(rivi, "kelvosupti");
    EXPECT_EQ(ui.ilmoitukset, std::vector<std::string>{"Torpi: Sinulla on rahaa jo yli 20.000, et voi huijaa!"});
    EXPECT_EQ(ui.äänet, std::vector<std::string>{"Virhe.wav"});
    EXPECT_EQ(rivi->text(), "kelvosupti");
    EXPECT_EQ(peli->m.Raha, 20000);

    QTest::keyClick(rivi, Qt::Key_X); // the new text is compared again, and is no code
    EXPECT_EQ(rivi->text(), "kelvosuptix");
    EXPECT_EQ(ui.ilmoitukset.size(), 1u);
}

// Typed again and again in debt, the money code once doubled the debt past what a save holds:
// the hand save was written and "Avaa" refused it.
TEST_F(KoodiriviTesti, CodesTypedInDebtLeaveAGameThatOpens)
{
    Muuttujat& m = peli->m;
    m.Päivä = 3;
    m.Kuukausi = 9;
    m.Vuosi = 1982;
    m.Raha = -1000;
    rivi->Vaihda();
    for (int i = 0; i < 45; ++i)
        QTest::keyClicks(rivi, "kelvosupti");
    EXPECT_EQ(ui.äänet.size(), 45u);
    EXPECT_EQ(m.Raha, -1000);

    std::filesystem::create_directories(kansio / "Data");
    peli->ik.Tilanne.Kohde = "Velka";
    ASSERT_TRUE(TallennaTilanne(*peli));
    FakePelaaja avaaja;
    Peli avattu{avaaja, rnd, Kansio(kansio)};
    avattu.ik.Tilanne.Kohde = "Velka";
    ASSERT_TRUE(AvaaTilanne(avattu)) << ::testing::PrintToString(avaaja.kutsut);
    EXPECT_EQ(avattu.m.Raha, -1000);
}

} // namespace
} // namespace torpi::testi
