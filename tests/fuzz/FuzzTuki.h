#pragma once
// What the fuzz targets share: a player who answers every question at once, a fixed random
// sequence, and a program folder of the run's own.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Satunnainen.h"
#include "core/Pelaaja.h"

namespace torpi::fuzz {

namespace fs = std::filesystem;

[[noreturn]] inline void Vika(const std::string& teksti)
{
    std::fprintf(stderr, "%s\n", teksti.c_str());
    std::abort();
}

// Closes every box; a fault dialog is answered "go on", as a player keen to play would.
class HiljainenPelaaja : public torpi::Pelaaja {
public:
    std::vector<std::string> ilmoitukset;
    std::string Viesti(const std::string&, int laji) override { return laji == 0 ? "Sulje" : "Ei"; }
    void Ilmoitus(const std::string& teksti, const std::string&) override { ilmoitukset.push_back(teksti); }
    bool VikaKysymys(const std::string&) override { return true; }
    void Tapahtuma(const std::string&, const std::string&, bool) override {}
    void ListaLisää(const std::string&) override {}
    void ListaTyhjennä() override {}
    void ListaPiilota() override {}
    void ListaValitseViimeinen() override {}
    void Raportti(const std::string&, const std::vector<torpi::RaporttiRivi>&) override {}
    void Ääni(const std::string&) override {}
};

class Satunnainen final : public torpi::Satunnainen {
public:
    double Rnd() override
    {
        x_ = x_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(x_ >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t x_ = 1;
};

// Every round writes files, and a disk's journal makes a replaced file wait for the disk:
// memory when the system offers it.
inline fs::path Väliaikainen()
{
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return fs::temp_directory_path();
}

// The program folder of this run, with its Data folder, removed when the run ends.
struct Ohjelmakansio {
    fs::path polku = Väliaikainen() / ("torpi-fuzz-" + std::to_string(::getpid()));
    Ohjelmakansio() { fs::create_directories(polku / "Data"); }
    ~Ohjelmakansio()
    {
        std::error_code ec;
        fs::remove_all(polku, ec);
    }
};

inline const fs::path& Kansio()
{
    static const Ohjelmakansio kansio;
    return kansio.polku;
}

inline void Kirjoita(const fs::path& polku, const std::string& sisältö)
{
    std::ofstream(polku, std::ios::binary | std::ios::trunc) << sisältö;
}

} // namespace torpi::fuzz
