// A test program on an X server of its own: Xvfb with no window manager, so no window of the
// game is ever made active by a desktop. TORPI_XVFB_NAYTTO picks the display (":93"); without
// it Xvfb takes a free one. Without Xvfb or xdotool the tests are skipped, and the program
// says so by its status `Ohitettu`; with both installed, a server that will not start fails.
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shell/windows/Sovellus.h"
#include "support/Loppusana.h"
#include "xvfb/Xvfb.h"

namespace torpi::testi {

std::string XvfbPuuttuu;

namespace {

// The status that ctest takes for "skipped" (SKIP_RETURN_CODE), given only to a clean run
// without the programs: a run that failed keeps its failure.
constexpr int Ohitettu = 77;

// Starts Xvfb and returns its process once it takes clients; its display goes to DISPLAY.
pid_t KäynnistäXvfb()
{
    int putki[2];
    if (pipe(putki) != 0)
        return -1;
    const char* nimetty = std::getenv("TORPI_XVFB_NAYTTO");
    const std::string näyttö = nimetty && *nimetty ? nimetty : "";
    const pid_t pid = fork();
    if (pid == 0) {
        // Goes with the test program, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(putki[0]);
        const std::string fd = std::to_string(putki[1]);
        if (näyttö.empty())
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
        else
            execlp("Xvfb", "Xvfb", näyttö.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(putki[1]);
    // Xvfb writes its display number once it is ready; nothing means it failed.
    char luku[32] = {};
    std::size_t n = 0;
    while (n + 1 < sizeof luku) {
        const ssize_t r = read(putki[0], luku + n, sizeof luku - 1 - n);
        if (r <= 0)
            break;
        n += static_cast<std::size_t>(r);
        if (luku[n - 1] == '\n')
            break;
    }
    close(putki[0]);
    if (n == 0) {
        waitpid(pid, nullptr, 0);
        return -1;
    }
    std::string d = ":" + std::string(luku, n);
    while (!d.empty() && (d.back() == '\n' || d.back() == ' '))
        d.pop_back();
    setenv("DISPLAY", d.c_str(), 1);
    return pid;
}

} // namespace
} // namespace torpi::testi

int main(int argc, char** argv)
{
    using namespace torpi::testi;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    pid_t xvfb = -1;
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        XvfbPuuttuu = "no Xvfb";
    else if (QStandardPaths::findExecutable("xdotool").isEmpty())
        XvfbPuuttuu = "no xdotool";
    else if ((xvfb = KäynnistäXvfb()) < 0) {
        std::printf("[ TORPI    ] Xvfb and xdotool are installed, but Xvfb did not start\n");
        return Loppusana(1);
    }
    setenv("QT_QPA_PLATFORM", XvfbPuuttuu.empty() ? "xcb" : "offscreen", 1);
    int tulos = 1;
    {
        torpi::Sovellus app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        tulos = RUN_ALL_TESTS();
    }
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    if (!XvfbPuuttuu.empty() && tulos == 0) {
        std::printf("[ TORPI    ] skipped: %s\n", XvfbPuuttuu.c_str());
        tulos = Ohitettu;
    }
    return Loppusana(tulos);
}
