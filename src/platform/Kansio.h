#pragma once
// The program folder and the resolver of the game's paths ("\Kuvat\Tähti.gif",
// "/kuvat/tuotteet/leipä.gif") to real files beside the executable.
//
// A game path is relative to the program folder; backslashes and slashes both separate.
// Each component matches a name on disk without regard to case (ASCII and the accented
// Latin letters) and to Unicode composition; a name that matches exactly wins. A path with
// "." or ".." in it, or a bare file name without any separator, names nothing, so a game
// path (a typed save name included) never leads out of the program folder.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace torpi {

class Kansio {
public:
    explicit Kansio(std::filesystem::path juuri = {}) : juuri_(std::move(juuri)) {}
    const std::filesystem::path& Juuri() const { return juuri_; }

    // The folder of the running executable (the current folder if it cannot be told).
    static std::filesystem::path OhjelmanKansio();

    // The existing file or folder the game path names; nullopt when there is none or the
    // path is refused.
    std::optional<std::filesystem::path> Etsi(const std::string& pelipolku) const;
    // Where a file the game is about to write goes: existing components are reused
    // case-insensitively, the rest are taken as written (composed to NFC). A refused path
    // is error 52.
    std::filesystem::path Kohde(const std::string& pelipolku) const;

    // The same for a file told apart by its exact name (a saved game: "Peli" and "peli" are
    // two games). The folders resolve as above; the file name is taken byte for byte.
    std::optional<std::filesystem::path> EtsiTarkasti(const std::string& pelipolku) const;
    std::filesystem::path KohdeTarkasti(const std::string& pelipolku) const;

    // A game path spelt as the folder spells it: every component that exists takes its name
    // on disk ("\kuvat\talikko.ico" reads "\Kuvat\talikko.ico"), the rest stand as written.
    std::string Kirjoitusasu(const std::string& pelipolku) const;

private:
    std::filesystem::path Perusta() const;

    std::filesystem::path juuri_;
};

} // namespace torpi
