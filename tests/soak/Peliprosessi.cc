/*
 * Gives each game a fresh folder of its own, starts it there as a child process with stdout and
 * stderr in a log file, and answers questions about the run. Elossa reaps the child without
 * blocking and keeps its wait status in tila_. OdotaLoppua, Loppu and the destructor all rely on
 * that kept status. Loki, LokinLoppu and Lopetuksia each read the whole log file again, so they
 * see whatever the child has written so far. The destructor kills a child that is still running,
 * reaps it, and removes the whole root folder.
 */
#include "soak/Peliprosessi.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/UusiKansio.h"

#if !defined(TORPI_SOAK_PELI) || !defined(TORPI_OHJELMAKANSIO) || !defined(TORPI_LAHDEKANSIO) || \
    !defined(TORPI_SOAK_RUOKITTU)
#error "tests/soak/CMakeLists.txt names the game's build, the built program folder, the sources and the fed game"
#endif

namespace torpi::testi {
namespace fs = std::filesystem;

namespace {

void Kirjoita(const fs::path& polku, const std::string& sisältö)
{
    // A file that fails to open is written to silently.
    std::ofstream(polku, std::ios::binary) << sisältö;
}

} // namespace

Peliprosessi::Peliprosessi(bool rikas) : juuri_(UusiKansio("torpi-soak"))
{
    // The log and the map sit in the root beside the program folder, not inside it.
    kansio_ = juuri_ / "ohjelma";
    loki_ = juuri_ / "virheet.txt";
    kartta_ = juuri_ / "kartta.txt";
    const fs::path rakennettu(TORPI_OHJELMAKANSIO);
    const fs::path lähde(TORPI_LAHDEKANSIO);
    fs::create_directories(kansio_ / "Data");
    for (const char* osa : {"Kuvat", "Äänet", "Midi"})
        fs::copy(rakennettu / osa, kansio_ / osa, fs::copy_options::recursive);
    // From the sources: the build's own Data may hold a player's saves and settings.
    for (const char* osa : {"Data", "Alkutila"})
        for (const auto& e : fs::directory_iterator(lähde / "assets" / osa))
            fs::copy_file(e.path(), kansio_ / "Data" / e.path().filename(), fs::copy_options::overwrite_existing);
    // A rich game gets the fed Ruokittu files and a Savetus.dat holding "Ruokittu" with a CRLF
    // line end. copy_file without overwrite throws if a file of that name came from the sources.
    if (rikas) {
        for (const char* pääte : {".sav", ".fxf"})
            fs::copy_file(fs::path(TORPI_SOAK_RUOKITTU) / ("Ruokittu" + std::string(pääte)),
                          kansio_ / "Data" / ("Ruokittu" + std::string(pääte)));
        Kirjoita(kansio_ / "Data/Savetus.dat", "Ruokittu\r\n");
    }
    // The game finds its folder beside its executable: a link to the build would lead it back
    // there, so the folder holds a file of its own, a hard link where the disk allows one.
    const fs::path ohjelma = kansio_ / "torpi";
    std::error_code ec;
    // The error_code overload lets a refused hard link, for example across filesystems, fall back
    // to a copy instead of throwing.
    fs::create_hard_link(TORPI_SOAK_PELI, ohjelma, ec);
    if (ec)
        fs::copy_file(TORPI_SOAK_PELI, ohjelma);

    // O_CLOEXEC keeps this descriptor out of anything the driver execs. The child still gets the
    // log, because the copies made by dup2 do not carry the flag.
    const int lokiFd = open(loki_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (lokiFd < 0)
        throw std::system_error(errno, std::generic_category(), "open " + loki_.string());
    pid_ = fork();
    if (pid_ == 0) {
        // Goes with the driver, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(lokiFd, STDOUT_FILENO);
        dup2(lokiFd, STDERR_FILENO);
        // A failed chdir exits with 126 and a failed exec with 127, which Loppu reports as "status
        // 126" or "status 127".
        if (chdir(kansio_.c_str()) != 0)
            _exit(126);
        // The game writes its map to this path. Qt is told to use the X server, and SDL gets a
        // dummy audio driver.
        setenv("TORPI_SOAK_KARTTA", kartta_.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(ohjelma.c_str(), "torpi", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent closes its copy whether or not fork succeeded.
    close(lokiFd);
    if (pid_ < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
}

Peliprosessi::~Peliprosessi()
{
    // Only a child not yet reaped is killed. The blocking waitpid then reaps it so no zombie is
    // left.
    if (Elossa()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of the destructor.
    fs::remove_all(juuri_, ec);
}

bool Peliprosessi::Elossa()
{
    // Once a status is kept, waitpid is not called again, since the pid has already been reaped.
    if (tila_ || pid_ <= 0)
        return false;
    int tila = 0;
    // WNOHANG returns 0 while the child runs and the pid once it has ended. A return of -1 counts
    // as not alive, with no status kept.
    const pid_t r = waitpid(pid_, &tila, WNOHANG);
    if (r == pid_) {
        tila_ = tila;
        return false;
    }
    return r == 0;
}

bool Peliprosessi::OdotaLoppua(int ms)
{
    const auto raja = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (Elossa()) {
        if (std::chrono::steady_clock::now() >= raja)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The result is false when Elossa stopped without a status, for example after a waitpid error
    // or a failed fork.
    return tila_.has_value();
}

std::string Peliprosessi::Loppu() const
{
    if (!tila_)
        return "still running";
    // A child that exited with 3 gives "status 3"; one killed by signal 6 gives "killed by signal
    // 6 (...)".
    if (WIFEXITED(*tila_))
        return "status " + std::to_string(WEXITSTATUS(*tila_));
    if (WIFSIGNALED(*tila_))
        return "killed by signal " + std::to_string(WTERMSIG(*tila_)) + " (" + strsignal(WTERMSIG(*tila_)) + ")";
    return "wait status " + std::to_string(*tila_);
}

std::string Peliprosessi::Loki() const
{
    std::ifstream tiedosto(loki_, std::ios::binary);
    std::ostringstream sisältö;
    sisältö << tiedosto.rdbuf();
    return sisältö.str();
}

std::string Peliprosessi::LokinLoppu(int rivejä) const
{
    const std::string loki = Loki();
    std::size_t alku = loki.size();
    // Walks back counting newlines, but not the one that ends the log. For "a\nb\nc\n" with 2, the
    // scan stops at index 1, and the result is "b\nc\n". With fewer lines than asked, it reaches 0
    // and the whole log is returned.
    for (int n = 0; alku > 0 && n < rivejä;)
        if (loki[--alku] == '\n' && alku + 1 < loki.size())
            ++n;
    if (alku > 0)
        ++alku;
    return loki.substr(alku);
}

int Peliprosessi::Lopetuksia() const
{
    const std::string loki = Loki();
    int n = 0;
    // Each search starts one past the last hit, so every occurrence is counted.
    for (std::size_t i = loki.find(LopetusRivi); i != std::string::npos; i = loki.find(LopetusRivi, i + 1))
        ++n;
    return n;
}

bool Peliprosessi::LukkoJäljellä() const
{
    return fs::exists(kansio_ / "Data/Torpi.lock");
}

std::string Puhdistinraportti(const std::string& loki)
{
    static constexpr std::array merkit = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                                          "UndefinedBehaviorSanitizer"};
    std::size_t ensin = std::string::npos;
    // find gives npos for a missing marker; npos is the largest size_t, so min keeps the earliest
    // marker found.
    for (const char* merkki : merkit)
        ensin = std::min(ensin, loki.find(merkki));
    if (ensin == std::string::npos)
        return "";
    // Returns the whole line that holds the first marker, without its newline; a marker on the
    // first line starts at 0.
    const std::size_t alku = loki.rfind('\n', ensin);
    const std::size_t loppu = loki.find('\n', ensin);
    const std::size_t a = alku == std::string::npos ? 0 : alku + 1;
    return loki.substr(a, loppu == std::string::npos ? std::string::npos : loppu - a);
}

} // namespace torpi::testi
