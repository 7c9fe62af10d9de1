#pragma once
// The game as a process of its own, in a program folder made fresh for it: copies of the built
// pictures, sounds and music, the data files the game ships, the soak's build of the game as
// its executable, and its error stream in a file beside the folder, where a sanitizer's report
// lands too. The process is killed and the folder removed with the object.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "soak/Kartta.h"

namespace torpi::testi {

// The player's quit, as the game writes it to its log.
inline constexpr std::string_view LopetusRivi = "torpi: peli lopetettu";

class Peliprosessi {
public:
    // `rikas`: the folder holds the fed rich game (soak/ruokittu.cc) as the one to continue.
    explicit Peliprosessi(bool rikas);
    ~Peliprosessi();
    Peliprosessi(const Peliprosessi&) = delete;
    Peliprosessi& operator=(const Peliprosessi&) = delete;

    const std::filesystem::path& Kansio() const { return kansio_; }
    pid_t Pid() const { return pid_; }

    // The screen as the map the game wrote last shows it.
    std::optional<Kartta> Ruutu() const { return LueKartta(kartta_); }
    // Whether the process still runs; once it has ended, its wait status stays in `Tila`.
    bool Elossa();
    std::optional<int> Tila() const { return tila_; }
    // Waits at most `ms` for the end.
    bool OdotaLoppua(int ms);
    // "status 0", "status 3", "killed by signal 6 (Aborted)".
    std::string Loppu() const;

    // The error stream so far, whole or its last `rivejä` lines.
    std::string Loki() const;
    std::string LokinLoppu(int rivejä) const;
    // How many times the log tells of a player's quit.
    int Lopetuksia() const;
    bool LukkoJäljellä() const;

private:
    std::filesystem::path juuri_;
    std::filesystem::path kansio_;
    std::filesystem::path loki_;
    std::filesystem::path kartta_;
    pid_t pid_ = -1;
    std::optional<int> tila_;
};

// The first line of a sanitizer's report in `loki`, or "" when there is none.
std::string Puhdistinraportti(const std::string& loki);

} // namespace torpi::testi
