// The window fixture's watch: a box that waits for the player with no step awaiting it fails
// the test at once and says where, instead of holding it until the run's ceiling.
#include <gtest/gtest-spi.h>

#include "shell/windows/Kuori.h"

namespace torpi::testi {
namespace {

using Vartija = Kuori;

// The failures the watch reported while `teko` ran, caught so that this test itself passes.
// Should the watch not act, a backstop ends the wait after many times its grace, counted in
// passes of the same length as the watch's, so the test fails in seconds, not at the ceiling.
template <class F>
std::vector<std::string> Huomautukset(Kuori& kuori, F&& teko)
{
    ::testing::TestPartResultArray tulokset;
    bool jumissa = false;
    {
        ::testing::ScopedFakeTestPartResultReporter sieppari(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &tulokset);
        QTimer varmistin;
        int kierroksia = 0;
        QObject::connect(&varmistin, &QTimer::timeout, [&] {
            if (OdotuksiaKesken() == 0)
                kierroksia = 0;
            if (OdotuksiaKesken() == 0 || ++kierroksia < 20 * kuori.vartijanArmo)
                return;
            varmistin.stop();
            jumissa = true;
            for (PeliIkkuna* w : kuori.pohja.Ikkunat())
                w->hide();
        });
        varmistin.start(10);
        teko();
    }
    EXPECT_FALSE(jumissa) << "the watch never ended the wait; the backstop did";
    std::vector<std::string> viestit;
    for (int i = 0; i < tulokset.size(); ++i)
        viestit.emplace_back(tulokset.GetTestPartResult(i).message());
    return viestit;
}

TEST_F(Vartija, ABoxThatNoStepAwaitsFailsAtOnceAndSaysWhichBox)
{
    const auto viestit = Huomautukset(*this, [&] { ui.Viesti("Kukaan ei odota tätä.", 0); });
    ASSERT_EQ(viestit.size(), 1u);
    EXPECT_NE(viestit[0].find("no step awaiting"), std::string::npos) << viestit[0];
    EXPECT_NE(viestit[0].find("Message"), std::string::npos) << viestit[0];
    EXPECT_NE(viestit[0].find("Kukaan ei odota tätä."), std::string::npos) << viestit[0];
    EXPECT_NE(viestit[0].find("no step was set"), std::string::npos) << viestit[0];
    EXPECT_FALSE(Näkyy("Message"));
}

TEST_F(Vartija, ASecondBoxAfterTheStepNamesTheStep)
{
    int vastattu = 0;
    const auto viestit = Huomautukset(*this, [&] {
        auto askel = Kun([&] { return Näkyy("Message"); },
                         [&] {
                             ++vastattu;
                             Napsauta("Message", "sulje");
                         });
        ui.Viesti("Odotettu.", 0);
        ui.Viesti("Toinen, jota ei odotettu.", 0);
    });
    EXPECT_EQ(vastattu, 1);
    ASSERT_EQ(viestit.size(), 1u);
    EXPECT_NE(viestit[0].find("VartijaTest.cpp"), std::string::npos) << viestit[0];
    EXPECT_NE(viestit[0].find("Toinen, jota ei odotettu."), std::string::npos) << viestit[0];
}

TEST_F(Vartija, ABoxThatStaysUpAfterItsStepFails)
{
    const auto viestit = Huomautukset(*this, [&] {
        // The step's answer misses: the box stays up after it.
        auto askel = Kun([&] { return Näkyy("Message"); }, [] {});
        ui.Viesti("Jää esiin.", 0);
    });
    ASSERT_EQ(viestit.size(), 1u);
    EXPECT_NE(viestit[0].find("Jää esiin."), std::string::npos) << viestit[0];
    EXPECT_NE(viestit[0].find("has ended"), std::string::npos) << viestit[0];
}

} // namespace
} // namespace torpi::testi
