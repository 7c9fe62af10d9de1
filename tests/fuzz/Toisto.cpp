// The plain driver of a fuzz target, for builds without libFuzzer: runs the target over its
// seeds, then over a fixed number of mutations of them drawn from a seeded sequence, so every
// run tries the same inputs. An input that crashes the target or lets an error escape is
// written to "fuzz-vika-<pid>" in the current folder; give that file alone with
// "--kierroksia 0" to replay it.
//
//   toisto [--kierroksia N] [--siemen S] seed-file-or-folder...
//
// TORPI_FUZZ_KIERROKSIA in the environment sets N for a longer run by hand.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t koko);

namespace {

namespace fs = std::filesystem;

// Inputs grow no larger than this: the files are small, and so stays each round.
constexpr std::size_t KokoEnintään = 1 << 16;

// The input in the target now, for the crash handler.
const std::string* nykyinen = nullptr;
char vikapolku[64];

void Tallenna()
{
    if (!nykyinen)
        return;
    const int fd = ::open(vikapolku, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    std::size_t kirjoitettu = 0;
    while (kirjoitettu < nykyinen->size()) {
        const ssize_t n = ::write(fd, nykyinen->data() + kirjoitettu, nykyinen->size() - kirjoitettu);
        if (n <= 0)
            break;
        kirjoitettu += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

extern "C" void Kaatui(int signaali)
{
    Tallenna();
    constexpr std::string_view teksti = "fuzz: the target crashed; its input is in the file named below\n";
    (void)!::write(2, teksti.data(), teksti.size());
    (void)!::write(2, vikapolku, std::strlen(vikapolku));
    (void)!::write(2, "\n", 1);
    std::signal(signaali, SIG_DFL);
    std::raise(signaali);
}

// splitmix64: small, and the same sequence on every platform.
class Arpa {
public:
    explicit Arpa(std::uint64_t siemen) : x_(siemen) {}
    std::uint64_t Seuraava()
    {
        std::uint64_t z = (x_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1; 0 when n is 0.
    std::size_t Alle(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Seuraava() % n); }

private:
    std::uint64_t x_;
};

// Bytes and words that the readers treat specially: line ends, signs, limits of the number
// kinds, words of the flags, a byte-order mark, Finnish letters in both encodings.
const std::vector<std::string> Sanat = {
    "\r\n", "\r", "\n", "-", "-1", "0", "1", "9", ".", ",", "E", "e+", "&H", "#",
    "32767", "32768", "-32769", "65535", "2147483647", "2147483648", "-2147483649",
    "3.4E+38", "1E+309", "1.79769313486232E+308", "NaN", "Inf", "99999999999999999999",
    "True", "False", "true", "FALSE", "\"", "\xEF\xBB\xBF", "\xC3\xA4", "\xE4", "\xC3", "\x80",
    std::string(1, '\0'), "\xFF", std::string(300, 'A'),
};

void Muuta(std::string& s, const std::vector<std::string>& siemenet, Arpa& a)
{
    const std::size_t kohta = a.Alle(s.size() + 1);
    switch (a.Alle(10)) {
    case 0: // flip a bit
        if (!s.empty())
            s[a.Alle(s.size())] ^= static_cast<char>(1u << a.Alle(8));
        break;
    case 1: // a random byte
        if (!s.empty())
            s[a.Alle(s.size())] = static_cast<char>(a.Seuraava());
        break;
    case 2: // another digit where a digit stands, so numbers stay numbers
        for (std::size_t i = 0, alku = a.Alle(s.size()); i < s.size(); ++i) {
            char& c = s[(alku + i) % s.size()];
            if (c >= '0' && c <= '9') {
                c = static_cast<char>('0' + a.Alle(10));
                break;
            }
        }
        break;
    case 3: // random bytes in
        for (std::size_t n = 1 + a.Alle(4); n > 0; --n)
            s.insert(s.begin() + static_cast<std::ptrdiff_t>(kohta), static_cast<char>(a.Seuraava()));
        break;
    case 4: // a word in
        s.insert(kohta, Sanat[a.Alle(Sanat.size())]);
        break;
    case 5: // a word over
        {
            const std::string& sana = Sanat[a.Alle(Sanat.size())];
            s.replace(kohta, std::min(sana.size(), s.size() - kohta), sana);
        }
        break;
    case 6: // a stretch out
        s.erase(kohta, 1 + a.Alle(std::min<std::size_t>(s.size() - std::min(kohta, s.size()), 64)));
        break;
    case 7: // a stretch twice
        {
            const std::size_t pituus = a.Alle(std::min<std::size_t>(s.size() - std::min(kohta, s.size()), 256)) + 1;
            const std::string osa = s.substr(kohta, pituus);
            s.insert(a.Alle(s.size() + 1), osa);
        }
        break;
    case 8: // cut short
        s.resize(kohta);
        break;
    default: // a stretch of another seed in
        {
            const std::string& toinen = siemenet[a.Alle(siemenet.size())];
            const std::size_t alku = a.Alle(toinen.size() + 1);
            s.insert(kohta, toinen.substr(alku, 1 + a.Alle(256)));
        }
        break;
    }
    if (s.size() > KokoEnintään)
        s.resize(KokoEnintään);
}

std::string Tiedosto(const fs::path& polku)
{
    std::ifstream f(polku, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// False when an error escaped the target.
bool Aja(const std::string& syöte)
{
    nykyinen = &syöte;
    try {
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(syöte.data()), syöte.size());
    } catch (const std::exception& e) {
        Tallenna();
        std::fprintf(stderr, "fuzz: an error escaped the target: %s\ninput kept in %s\n", e.what(), vikapolku);
        return false;
    } catch (...) {
        Tallenna();
        std::fprintf(stderr, "fuzz: something escaped the target\ninput kept in %s\n", vikapolku);
        return false;
    }
    nykyinen = nullptr;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    long kierroksia = 3000;
    std::uint64_t siemen = 1;
    std::vector<fs::path> polut;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--kierroksia" && i + 1 < argc)
            kierroksia = std::strtol(argv[++i], nullptr, 10);
        else if (arg == "--siemen" && i + 1 < argc)
            siemen = std::strtoull(argv[++i], nullptr, 10);
        else
            polut.emplace_back(arg);
    }
    if (const char* n = std::getenv("TORPI_FUZZ_KIERROKSIA"))
        kierroksia = std::strtol(n, nullptr, 10);

    std::vector<std::string> siemenet;
    for (const fs::path& p : polut) {
        if (fs::is_directory(p)) {
            std::vector<fs::path> tiedostot;
            for (const auto& e : fs::directory_iterator(p))
                if (e.is_regular_file())
                    tiedostot.push_back(e.path());
            std::sort(tiedostot.begin(), tiedostot.end()); // the same order on every run
            for (const auto& t : tiedostot)
                siemenet.push_back(Tiedosto(t));
        } else if (fs::is_regular_file(p)) {
            siemenet.push_back(Tiedosto(p));
        } else {
            std::fprintf(stderr, "fuzz: no such seed: %s\n", p.c_str());
            return 2;
        }
    }
    if (siemenet.empty())
        siemenet.emplace_back();

    std::snprintf(vikapolku, sizeof vikapolku, "fuzz-vika-%d", static_cast<int>(::getpid()));
    for (int s : {SIGABRT, SIGSEGV, SIGFPE, SIGILL, SIGBUS})
        std::signal(s, Kaatui);

    for (const std::string& s : siemenet)
        if (!Aja(s))
            return 1;
    Arpa arpa(siemen);
    for (long k = 0; k < kierroksia; ++k) {
        std::string syöte = siemenet[arpa.Alle(siemenet.size())];
        for (std::size_t n = 1 + arpa.Alle(6); n > 0; --n)
            Muuta(syöte, siemenet, arpa);
        if (!Aja(syöte)) {
            std::fprintf(stderr, "fuzz: round %ld of seed %llu\n", k, static_cast<unsigned long long>(siemen));
            return 1;
        }
    }
    std::printf("fuzz: %zu seeds and %ld mutations, seed %llu: no fault\n", siemenet.size(), kierroksia,
                static_cast<unsigned long long>(siemen));
    return 0;
}
