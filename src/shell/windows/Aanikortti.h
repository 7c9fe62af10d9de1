#pragma once
// The program's one audio device on SDL2_mixer (audio subsystem only): opened on first use,
// shared by the sound effects and the music, closed at the end of the program. A failed open
// is "no sound card"; a later sound tries again.
//
// The mixer reports a song's end on its own audio thread; the report is carried to the game's
// thread by a queued call, and only the end of the song that is still the current one counts,
// so stopping or replacing a song never moves the playlist on.
#include <QObject>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>

#include "shell/Aanet.h"
#include "shell/Musiikki.h"

struct _Mix_Music;

namespace torpi {

class Äänikortti : public ÄäniLaite, public MidiSoitin {
public:
    // The General MIDI soundfont every machine plays the songs with.
    static constexpr const char* Äänifontti = "/usr/share/sounds/sf2/TimGM6mb.sf2";

    Äänikortti();
    ~Äänikortti() override;
    Äänikortti(const Äänikortti&) = delete;
    Äänikortti& operator=(const Äänikortti&) = delete;

    // Sound effects
    bool Laitteita() override;
    void Soita(const std::filesystem::path& tiedosto) override;
    void Oletusääni() override;

    // Music
    void Alusta() override;
    void Lataa(const std::filesystem::path& tiedosto) override;
    bool Ladattu() const override { return biisi_ != nullptr; }
    void Käynnistä() override;
    void Pysäytä() override;
    void Vapauta() override;
    // Whether a song is playing now.
    bool Soi() const;
    // The song-end reports that have reached the game's thread, stale ones included: what
    // follows a stop can be judged once its own report has come.
    std::uint64_t Loppuilmoituksia() const { return ilmoituksia_; }

    // Closes the device; the next sound opens it again.
    void Sulje();

private:
    bool Avaa();
    // SDL's song-finished hook, on the audio thread.
    static void MusiikkiLoppui();
    // The report on the game's thread: `soitto` is the song that was current when it came.
    void Loppui(std::uint64_t soitto);

    // Receives the reports on the game's thread; pending ones go with it.
    QObject postilaatikko_;
    bool auki_ = false;
    std::string avausvirhe_;
    _Mix_Music* biisi_ = nullptr;
    // The song playing now (0: none). A report names it, so a stale one is told apart.
    std::atomic<std::uint64_t> soiva_{0};
    std::uint64_t soittoja_ = 0;
    std::uint64_t ilmoituksia_ = 0;
};

} // namespace torpi
