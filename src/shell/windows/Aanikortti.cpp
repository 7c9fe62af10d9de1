#include "shell/windows/Aanikortti.h"

#include <QApplication>
#include <QMetaObject>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <system_error>

#include "core/Virhe.h"

namespace torpi {

namespace {

// The device whose hook is set; only one is open at a time.
std::atomic<Äänikortti*> hookinOmistaja{nullptr};

std::string SdlVirhe(const char* mitä)
{
    return std::string(mitä) + ": " + Mix_GetError();
}

// How long a chunk plays, from its length in bytes and the device's format.
std::chrono::milliseconds Kesto(const Mix_Chunk& chunk)
{
    int taajuus = 0, kanavia = 0;
    Uint16 muoto = 0;
    if (!Mix_QuerySpec(&taajuus, &muoto, &kanavia) || taajuus <= 0 || kanavia <= 0)
        return std::chrono::milliseconds(0);
    const long long tavujaSekunnissa = static_cast<long long>(taajuus) * kanavia * (SDL_AUDIO_BITSIZE(muoto) / 8);
    return std::chrono::milliseconds(tavujaSekunnissa > 0 ? chunk.alen * 1000LL / tavujaSekunnissa : 0);
}

} // namespace

Äänikortti::Äänikortti() = default;

Äänikortti::~Äänikortti()
{
    Sulje();
}

bool Äänikortti::Avaa()
{
    if (auki_)
        return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        avausvirhe_ = SdlVirhe("SDL_InitSubSystem");
        return false;
    }
    // Initialising finds a driver; only opening the device proves there is one.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        avausvirhe_ = SdlVirhe("Mix_OpenAudio");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    auki_ = true;
    hookinOmistaja = this;
    Mix_HookMusicFinished(&Äänikortti::MusiikkiLoppui);
    return true;
}

void Äänikortti::Sulje()
{
    if (!auki_)
        return;
    Vapauta();
    if (hookinOmistaja == this) {
        Mix_HookMusicFinished(nullptr);
        hookinOmistaja = nullptr;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    auki_ = false;
}

bool Äänikortti::Laitteita()
{
    return Avaa();
}

void Äänikortti::Soita(const std::filesystem::path& tiedosto)
{
    if (!Avaa())
        Heitä(virhe::AliohjelmaPuuttuu, avausvirhe_);
    Mix_Chunk* ääni = Mix_LoadWAV(tiedosto.string().c_str());
    if (!ääni)
        Heitä(virhe::Ominaisuus, SdlVirhe("Mix_LoadWAV"));
    const int kanava = Mix_PlayChannel(-1, ääni, 0);
    if (kanava < 0) {
        Mix_FreeChunk(ääni);
        Heitä(virhe::AliohjelmaPuuttuu, SdlVirhe("Mix_PlayChannel"));
    }
    // The caller waits for the sound's end, as long as the sound lasts and a little more.
    const auto raja = std::chrono::steady_clock::now() + Kesto(*ääni) + std::chrono::seconds(1);
    while (Mix_Playing(kanava) && std::chrono::steady_clock::now() < raja)
        SDL_Delay(2);
    Mix_HaltChannel(kanava);
    Mix_FreeChunk(ääni);
}

void Äänikortti::Oletusääni()
{
    QApplication::beep();
}

void Äänikortti::Alusta()
{
    if (!Avaa())
        Heitä(virhe::AliohjelmaPuuttuu, avausvirhe_);
    if ((Mix_Init(MIX_INIT_MID) & MIX_INIT_MID) == 0)
        Heitä(virhe::AliohjelmaPuuttuu, SdlVirhe("Mix_Init"));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(Äänifontti, ec))
        Heitä(virhe::EiTiedostoa, std::string("Tiedostoa ei löydy: ") + Äänifontti);
    if (!Mix_SetSoundFonts(Äänifontti))
        Heitä(virhe::AliohjelmaPuuttuu, SdlVirhe("Mix_SetSoundFonts"));
}

void Äänikortti::Lataa(const std::filesystem::path& tiedosto)
{
    if (!auki_)
        Heitä(virhe::AliohjelmaPuuttuu, avausvirhe_);
    Mix_Music* uusi = Mix_LoadMUS(tiedosto.string().c_str());
    if (!uusi)
        Heitä(virhe::EiTiedostoa, SdlVirhe("Mix_LoadMUS"));
    soiva_ = 0;
    if (biisi_)
        Mix_FreeMusic(biisi_);
    biisi_ = uusi;
}

void Äänikortti::Käynnistä()
{
    if (!auki_ || !biisi_)
        Heitä(virhe::AliohjelmaPuuttuu, "Kappaletta ei ole ladattu");
    soiva_ = 0;
    Mix_HaltMusic();
    // Nothing plays now, so no end can be reported before the new number is in place.
    soiva_ = ++soittoja_;
    if (Mix_PlayMusic(biisi_, 1) != 0) {
        soiva_ = 0;
        Heitä(virhe::AliohjelmaPuuttuu, SdlVirhe("Mix_PlayMusic"));
    }
}

void Äänikortti::Pysäytä()
{
    soiva_ = 0;
    if (auki_)
        Mix_HaltMusic();
}

void Äänikortti::Vapauta()
{
    soiva_ = 0;
    if (!auki_)
        return;
    Mix_HaltMusic();
    if (biisi_) {
        Mix_FreeMusic(biisi_);
        biisi_ = nullptr;
    }
}

bool Äänikortti::Soi() const
{
    return auki_ && Mix_PlayingMusic() != 0;
}

void Äänikortti::MusiikkiLoppui()
{
    Äänikortti* kortti = hookinOmistaja;
    if (!kortti)
        return;
    const std::uint64_t soitto = kortti->soiva_;
    // No mixer call here: the audio thread holds the device.
    QMetaObject::invokeMethod(&kortti->postilaatikko_, [kortti, soitto] { kortti->Loppui(soitto); }, Qt::QueuedConnection);
}

void Äänikortti::Loppui(std::uint64_t soitto)
{
    ++ilmoituksia_;
    if (soitto == 0 || soitto != soiva_)
        return; // stopped, replaced, or released since
    soiva_ = 0;
    BiisiLoppui();
}

} // namespace torpi
