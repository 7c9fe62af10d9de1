#pragma once
// The start screen's loading run as a new game and a continuation share it: the loading bar,
// the window work the runs ask of the windows between their own steps, the window pictures,
// the first song and the season.
#include <optional>
#include <string>
#include <string_view>

#include "core/Tyypit.h"
#include "gamestate/Taulu.h"
#include "shell/Ikkunakuvat.h"
#include "shell/Odotus.h"

namespace torpi {

struct Peli;
class Satunnainen;

// The pictures of an earned and of a missing star.
inline constexpr std::string_view TähtiKuva = "\\Kuvat\\Tähti.gif";
inline constexpr std::string_view TähtiPuuttuuKuva = "\\Kuvat\\Tähti2.gif";

// What the loading runs ask of the windows. Window work that fails (a missing or unreadable
// file) throws the `Virhe` it stands for; the run reports it at its own place.
class Latausnäyttö {
public:
    virtual ~Latausnäyttö() = default;

    // The bar `palkki` is now `leveys` twips wide (its frame `palkkipohja` clips it at 3135);
    // then sleep `tauko.uniMs` and let pending window events run `tauko.kierrokset` times.
    virtual void Palkki(int leveys, const Tauko& tauko) = 0;
    // The phase text, the caption of `Texti`.
    virtual void Vaihe(const std::string& teksti) = 0;

    // The game's own cursor on the windows (`LataaKursorit`, which tells its own faults).
    virtual void LataaKursorit() = 0;
    // The button skins and the money sign's picture (`LataaNappikuvat`).
    virtual void LataaNappikuvat() = 0;
    // One row of `Ikkunakuvat`.
    virtual void LataaIkkunakuva(const Ikkunakuva& kuva) = 0;
    // The main window's star images: with the star system `TP_Keltainen` and `TP_Musta` get
    // `TähtiKuva` and `TähtiPuuttuuKuva` and the five `TP_Kuva` show the missing star;
    // without it the five are hidden.
    virtual void Tähtikuvat(bool käytössä) = 0;
    // The music list `MidiFile`: its number of files, and playing file i (0 = the first)
    // with `SoitaMidi`, which tells its own faults.
    virtual int Musiikkitiedostoja() = 0;
    virtual void SoitaMidi(int indeksi) = 0;
};

// The pause after a bar step: 15 − s \ 10 ms and one pass with light waiting on, else none.
Tauko PalkinTauko(Boolean kevytOdotus, Integer nopeus);

// The loading bar: it starts at 50 twips, as the start screen leaves it, and only grows.
class Latauspalkki {
public:
    static constexpr int Alku = 50;
    Latauspalkki(Latausnäyttö& näyttö, int askel, Tauko tauko)
        : näyttö_(näyttö), askel_(askel), tauko_(tauko) {}
    void Askel();
    int Leveys() const { return leveys_; }

private:
    Latausnäyttö& näyttö_;
    int askel_;
    Tauko tauko_;
    int leveys_ = Alku;
};

// The first song's file in a music list of `tiedostoja` files: none without files, the only
// one of a list of one, else a draw Int(Rnd × n) repeated while it is 0, so the list's first
// file never opens a game.
std::optional<int> EnsimmäinenBiisi(Satunnainen& rnd, int tiedostoja);

} // namespace torpi
