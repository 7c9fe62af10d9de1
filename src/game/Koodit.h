#pragma once
// The hidden code line's seven codes: each gives the holding a boost within a limit, and past
// the limit it is refused with a message.
#include <span>
#include <string_view>

namespace torpi {

struct Peli;
struct Muuttujat;

struct Koodi {
    std::string_view koodi;
    // The refusal message while the code is past its limit, or nullptr while it works (no
    // function: the code always works).
    const char* (*kielto)(const Muuttujat&);
    void (*vaikutus)(Peli&);
};

// The codes in the order the text is compared with them.
std::span<const Koodi> Koodit();

// The code the text is, compared whole and with letter case; nullptr when none.
const Koodi* EtsiKoodi(std::string_view teksti);

enum class KoodinTulos { EiKoodia, Kielletty, Hyväksytty };

// The code line's text changed. A code past its limit, or one that could give nothing more, is
// refused: its message in a plain message box, then "Virhe.wav". Within the limit its effect is
// applied (the sound and the refresh that follow belong to the code line).
KoodinTulos KokeileKoodia(Peli& peli, std::string_view teksti);

} // namespace torpi
