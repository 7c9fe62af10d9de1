// The quit question on a bare X display, by real keys through the X server: Return held on
// "Lopeta peli" asks it, and however long the server repeats the key, and when it comes up,
// the question stays; Space answers nothing; the question wears its mark on "Kyllä", and a
// fresh Return there ends the game.
#include <optional>
#include <utility>

#include "land/windows/MaaKuori.h"
#include "shell/windows/Kultamerkki.h"
#include "xvfb/Xvfb.h"

namespace torpi::testi {
namespace {

struct XKysymys : MaaKuori {
    void SetUp() override
    {
        if (!XvfbPuuttuu.empty())
            GTEST_SKIP() << XvfbPuuttuu;
        rnd.aina = 0.5; // a calm world: no event comes between the keys
        UusiPeli();
        peli->m.Animaatiot = false;
        peli->m.KevytOdotus = false;
        ASSERT_TRUE(PaljaallaNäytöllä(pohja));
    }
};

TEST_F(XKysymys, PidettyReturnEiVastaaTuoreVastaa)
{
    QWidget* lopetus = Nappi("Lopetus");
    TabKohteeseen(pohja, lopetus);
    ASSERT_FALSE(HasFatalFailure());

    // A while for the server's keys to come in; the question must still be up after it.
    const auto pysyy = [&](int ms) { return !QTest::qWaitFor([&] { return !Näkyy("Message"); }, ms); };
    bool merkki = false, pidetystä = false, päästetystä = false, välilyönnistä = false, vastattu = false,
         valmis = false;
    std::optional<Pidetty> paluu;
    auto askel = Kun([&] { return Näkyy("Message") && pohja.Aktiivinen() == pohja.Etsi("Message"); },
                     [&] {
                         QWidget* kyllä = Osa("Message", "kyllä");
                         merkki = pohja.focusWidget() == kyllä &&
                                  Kultaa(pohja.grab().toImage(), *kyllä, pohja) >= Kehyksen(*kyllä);
                         pidetystä = pysyy(2500);
                         paluu->Päästä();
                         päästetystä = pysyy(600);
                         välilyönnistä = !NäppäileJaOdota("space", [&] { return !Näkyy("Message"); }, 600);
                         vastattu = NäppäileJaOdota("Return", [&] { return !Näkyy("Message"); }, AikarajaMs() / 10);
                         if (!vastattu)
                             pohja.Etsi("Message")->hide();
                         valmis = true;
                     });
    paluu.emplace("Return");
    EXPECT_TRUE(QTest::qWaitFor([&] { return valmis; }, AikarajaMs() / 2)) << "the question never came";
    askel.Lopeta();
    EXPECT_TRUE(merkki) << "the question came up without the mark on Kyllä";
    EXPECT_TRUE(pidetystä) << "the held Return answered";
    EXPECT_TRUE(päästetystä) << "the held Return answered as it came up";
    EXPECT_TRUE(välilyönnistä) << "Space answered";
    EXPECT_TRUE(vastattu) << "a fresh Return left the question up";
    EXPECT_EQ(tui.lopetukset, 1);
    EXPECT_EQ(peli->m.ViestiVastaus, "Kyllä");
}

} // namespace
} // namespace torpi::testi
