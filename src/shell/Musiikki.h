#pragma once
// The background music: the playlist of the music folder's songs, the rules that choose the
// next song, and the music module's set-up, play, stop and release on top of the platform's
// MIDI player.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Virhe.h"

namespace torpi {

struct Peli;
class Kansio;
class Satunnainen;

// The platform's MIDI player: one song loaded at a time, played once.
class MidiSoitin {
public:
    virtual ~MidiSoitin() = default;

    // Sets the player up; a failure is a `Virhe` whose number and description the player sees.
    virtual void Alusta() = 0;
    // Loads a song in place of the one loaded before. A file it cannot load is a `Virhe`, and
    // the song loaded before stays.
    virtual void Lataa(const std::filesystem::path& tiedosto) = 0;
    virtual bool Ladattu() const = 0;
    // Plays the loaded song once from its beginning, in place of any song playing.
    virtual void Käynnistä() = 0;
    // Stops the song. A stopped or replaced song reports no end.
    virtual void Pysäytä() = 0;
    // Stops the end reports and releases the song.
    virtual void Vapauta() = 0;

    // Who hears of a song that played to its natural end, on the game's thread.
    void KunBiisiLoppuu(std::function<void()> kuulija) { loppui_ = std::move(kuulija); }

protected:
    void BiisiLoppui()
    {
        if (loppui_)
            loppui_();
    }

private:
    std::function<void()> loppui_;
};

// The playlist `MidiFile`: the file names of the songs and the selected entry (−1 for none).
struct Soittolista {
    std::vector<std::string> biisit;
    int valittu = -1;
};

// The songs of the "\Midi" folder: every file whose name ends in ".mid" in any letter case,
// sorted by name without regard to letter case. None when the folder is missing.
std::vector<std::string> Midit(const Kansio& kansio);

// The next entry in list order: after the last one, or with none selected, the first. An
// empty list keeps no selection.
void SeuraavaJärjestyksessä(Soittolista& lista);

// An entry drawn at random that is never the first: draws repeat until one lands elsewhere,
// each draw Int(count × Rnd). A list of one song takes that song, an empty list keeps no
// selection, and a source that keeps drawing the first entry is given up on after a bound,
// taking the second.
void ArvoBiisi(Soittolista& lista, Satunnainen& rnd);
// The same rule over a count of songs: the index drawn, or none for an empty list.
std::optional<int> ArvottuBiisi(Satunnainen& rnd, int määrä);

class Musiikki {
public:
    Musiikki(Peli& peli, MidiSoitin& soitin);
    ~Musiikki();
    Musiikki(const Musiikki&) = delete;
    Musiikki& operator=(const Musiikki&) = delete;

    // Reads the playlist from the music folder; the selection goes back to none.
    void LueSoittolista();
    const Soittolista& Lista() const { return lista_; }
    // An entry chosen (by the player in the list, or the first song at a game's start): it
    // only becomes the selection.
    void Valitse(int indeksi);
    // Who hears that the selection changed.
    void KunValintaMuuttuu(std::function<void()> kuulija) { valintaMuuttui_ = std::move(kuulija); }

    // `AlustaMidit`: true when the player was set up; on failure the player has been told.
    bool AlustaMidit();
    // `MiditAlustettu`.
    bool Alustettu() const { return alustettu_; }
    // Why the set-up failed, for the message the main window's Load shows after it.
    const std::optional<Virhe>& AlustusVirhe() const { return alustusVirhe_; }

    // `SoitaMidi`: loads the selected song and plays it once, in place of any song playing.
    void SoitaMidi();
    // `PysäytäMidi`.
    void PysäytäMidi();
    // `LopetaMidit`: stops and releases the music; false on a failure, without a message.
    bool LopetaMidit();

    // "Arvo": a song drawn at random, then played.
    void ArvoJaSoita();
    // ">>": the next song in list order, then played.
    void SeuraavaJaSoita();
    // A game started or continued: with `TaustaMusiikki` a song drawn at random starts.
    void AloitaTaustamusiikki();

private:
    // A song played to its end: the next one by the order the settings ask for.
    void BiisiLoppui();
    void ValintaMuuttui();

    Peli& peli_;
    MidiSoitin& soitin_;
    Soittolista lista_;
    bool alustettu_ = false;
    std::optional<Virhe> alustusVirhe_;
    std::function<void()> valintaMuuttui_;
};

} // namespace torpi
