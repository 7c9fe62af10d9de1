#pragma once
// The shared error dialog and the guarded-routine convention built on it.
#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "core/Virhe.h"

namespace torpi {

struct Peli;

// The dialog's message for error `numero`, with the count `VirheMäärä` holds now (so after
// `IlmoitaVika` has counted it) and the place `VianPaikka` holds.
std::string VikaTeksti(const Peli& peli, int numero, const std::string& kuvaus);

// The advice for a saved game of another version, naming both versions.
std::string VersioNeuvo(float ohjelma, float tallenne);

// Counts the error, and unless eight have come already, explains it to the player and
// stores the answer in `VirheJatka`.
void IlmoitaVika(Peli& peli, const Virhe& virhe);

// A failure that must not stop the work around it (a picture that did not load): reported
// like any error, at the place of the guarded routine that runs now, but the answer decides
// nothing and `VirheJatka` keeps the value the running routine relies on.
void IlmoitaJaJatka(Peli& peli, const Virhe& virhe);

using Askel = std::function<void()>;

// One run of a routine with error handling. It starts its count afresh, so an earlier
// routine's errors and answer never silence this one's first error; `Yritä` guards a step
// (an error sets `VianPaikka`, goes to `IlmoitaVika`, and the answer says whether the routine
// goes on with its next step); `Valmis` ends the normal path and sets `VirheMäärä` to 0.
class VartioituAjo {
public:
    VartioituAjo(Peli& peli, std::string paikka);
    ~VartioituAjo();
    VartioituAjo(const VartioituAjo&) = delete;
    VartioituAjo& operator=(const VartioituAjo&) = delete;

    // True when the step ran, or failed and the player chose to go on.
    bool Yritä(const Askel& askel);
    void Valmis();

private:
    Peli& peli_;
    std::string paikka_;
};

// Names the place of work that is no routine of its own (a window's activation) for the
// failures told without stopping it, a missing picture among them; the count goes on.
class VianPaikkana {
public:
    explicit VianPaikkana(std::string paikka);
    ~VianPaikkana();
    VianPaikkana(const VianPaikkana&) = delete;
    VianPaikkana& operator=(const VianPaikkana&) = delete;

private:
    std::string paikka_;
};

// A step of a fixed list, referred to where it stands: the list is made and run within one
// call, so its steps need not be copied into functions of their own (the day step runs forty).
class AskelViite {
public:
    template <class F>
        requires std::invocable<F&> && (!std::same_as<std::remove_cvref_t<F>, AskelViite>)
    AskelViite(F&& f) // NOLINT: made from any step, as the lists are written
        : kohde_(const_cast<void*>(static_cast<const void*>(&f))),
          aja_([](void* k) { (*static_cast<std::remove_reference_t<F>*>(k))(); })
    {
    }
    void operator()() const { aja_(kohde_); }

private:
    void* kohde_;
    void (*aja_)(void*);
};

// A routine whose steps are a fixed list: on Yes the next step runs, on No the routine
// leaves. Returns true when the routine ran to its end (and then sets `VirheMäärä` to 0).
bool Vartioitu(Peli& peli, const std::string& paikka, std::initializer_list<AskelViite> askeleet);

// One guarded statement inside a routine: true when it ran or the player chose to go on.
bool Yritä(Peli& peli, const std::string& paikka, const Askel& askel);

} // namespace torpi
