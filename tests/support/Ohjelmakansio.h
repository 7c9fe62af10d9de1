#pragma once
// A program folder of the test's own: a fresh temporary folder with copies of the built
// pictures, sounds and music and of the data files the game ships, removed with the object.
// A test never reads or writes the build's own folders, so a game played from the build
// folder (its saves, its lock file) or a rebuild cannot change what the test sees.
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "support/UusiKansio.h"

#ifndef TORPI_OHJELMAKANSIO
#error "assets/Assets.cmake gives the window tests the built program folder"
#endif

namespace torpi::testi {

class Ohjelmakansio {
public:
    struct Sisältö {
        bool kuvat = true;
        bool äänet = true;
        bool midi = true;
        bool data = true;
        // Files of `Kuvat` (paths under it, '/'-separated) the folder goes without.
        std::set<std::string> puuttuvat;
    };

    Ohjelmakansio() : Ohjelmakansio(Sisältö{}) {}
    explicit Ohjelmakansio(const Sisältö& sisältö) : juuri_(UusiKansio("torpi-ohjelma"))
    {
        namespace fs = std::filesystem;
        const fs::path rakennettu(TORPI_OHJELMAKANSIO);
        if (sisältö.kuvat) {
            fs::create_directories(juuri_ / "Kuvat");
            for (const auto& e : fs::recursive_directory_iterator(rakennettu / "Kuvat")) {
                const fs::path osa = fs::relative(e.path(), rakennettu / "Kuvat");
                if (e.is_directory())
                    fs::create_directories(juuri_ / "Kuvat" / osa);
                else if (!sisältö.puuttuvat.contains(osa.generic_string()))
                    fs::copy_file(e.path(), juuri_ / "Kuvat" / osa);
            }
        }
        if (sisältö.äänet)
            fs::copy(rakennettu / "Äänet", juuri_ / "Äänet", fs::copy_options::recursive);
        if (sisältö.midi)
            fs::copy(rakennettu / "Midi", juuri_ / "Midi", fs::copy_options::recursive);
        fs::create_directories(juuri_ / "Data");
        if (sisältö.data) {
            // From the sources: the build's own Data may hold a player's saves and settings.
            const fs::path lähde = fs::path(TORPI_LAHDEKANSIO) / "assets";
            for (const char* osa : {"Data", "Alkutila"})
                for (const auto& e : fs::directory_iterator(lähde / osa))
                    fs::copy_file(e.path(), juuri_ / "Data" / e.path().filename(),
                                  fs::copy_options::overwrite_existing);
        }
    }
    ~Ohjelmakansio()
    {
        std::error_code ec;
        std::filesystem::remove_all(juuri_, ec);
    }
    Ohjelmakansio(const Ohjelmakansio&) = delete;
    Ohjelmakansio& operator=(const Ohjelmakansio&) = delete;

    const std::filesystem::path& Polku() const { return juuri_; }

private:
    std::filesystem::path juuri_;
};

} // namespace torpi::testi
