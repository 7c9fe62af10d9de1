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

// Passes of the events for as long as `n` of the watch's: the time a slow machine's step takes,
// counted by a timer as long as the watch's pass, not by a clock.
void Kierroksia(int n)
{
    QTimer kello;
    int k = 0;
    QObject::connect(&kello, &QTimer::timeout, [&] { ++k; });
    kello.start(10);
    while (k < n)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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

// A step's body that takes longer than the watch's grace, passing events as it goes (keys held,
// pictures taken, on a loaded machine), still answers for the box it was set for.
TEST_F(Vartija, AStepsBodyMayTakeLongerThanTheGrace)
{
    const auto viestit = Huomautukset(*this, [&] {
        auto askel = Kun([&] { return Näkyy("Message"); },
                         [&] {
                             Kierroksia(3 * vartijanArmo);
                             Napsauta("Message", "sulje");
                         });
        ui.Viesti("Hidas vastaus.", 0);
    });
    EXPECT_TRUE(viestit.empty()) << ::testing::PrintToString(viestit);
    EXPECT_FALSE(Näkyy("Message"));
}

// A box that the body opens itself is no step's: the step's poller, answered once, leaves it,
// and the watch fails it.
TEST_F(Vartija, ABoxTheBodyOpensIsNotTheSteps)
{
    int vastattu = 0;
    const auto viestit = Huomautukset(*this, [&] {
        auto askel = Kun([&] { return Näkyy("Message"); },
                         [&] {
                             ++vastattu;
                             Napsauta("Message", "sulje");
                             ui.Viesti("Rungon oma.", 0);
                         });
        ui.Viesti("Odotettu.", 0);
    });
    EXPECT_EQ(vastattu, 1);
    ASSERT_EQ(viestit.size(), 1u) << ::testing::PrintToString(viestit);
    EXPECT_NE(viestit[0].find("no step awaiting"), std::string::npos) << viestit[0];
    EXPECT_NE(viestit[0].find("Rungon oma."), std::string::npos) << viestit[0];
}

} // namespace
} // namespace torpi::testi
