#pragma once
// Sound effects: the rule that turns a sound's name into its file, and `SoitaÄäni`, which
// plays it to its end.
#include <filesystem>
#include <string>
#include <string_view>

namespace torpi {

struct Peli;
class Satunnainen;

// The sound device as the effects use it.
class ÄäniLaite {
public:
    virtual ~ÄäniLaite() = default;
    // Whether a sound can be played now. Asked before every sound, so a device that was
    // missing is tried again.
    virtual bool Laitteita() = 0;
    // Plays a WAV file and returns when it has ended. A file it cannot play is a `Virhe`.
    virtual void Soita(const std::filesystem::path& tiedosto) = 0;
    // The system's default sound, for a name with no file behind it.
    virtual void Oletusääni() = 0;
};

// The game path of the sound `nimi`: exactly "klik" draws one of klik1, klik2 and klik3; a
// name without an extension stands for its ".wav".
std::string ÄänenPolku(std::string_view nimi, Satunnainen& rnd);

// Plays the sound `nimi` to its end when sound effects are on. Without a device, or when the
// file cannot be played, the player is told in a plain message box and the caller goes on as
// if the sound had played; a missing file plays the default sound.
void SoitaÄäni(Peli& peli, ÄäniLaite& laite, std::string_view nimi);

} // namespace torpi
