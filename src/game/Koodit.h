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
    // The limit: the code works only while it holds (none: always).
    bool (*sallittu)(const Muuttujat&);
    void (*vaikutus)(Peli&);
    // The refusal message past the limit.
    std::string_view kielto;
};

// The codes in the order the text is compared with them.
std::span<const Koodi> Koodit();

// The code the text is, compared whole and with letter case; nullptr when none.
const Koodi* EtsiKoodi(std::string_view teksti);

enum class KoodinTulos { EiKoodia, Kielletty, Hyväksytty };

// The code line's text changed. A code past its limit is refused: its message in a plain
// message box, then "Virhe.wav". Within the limit its effect is applied (the sound and the
// refresh that follow belong to the code line).
KoodinTulos KokeileKoodia(Peli& peli, std::string_view teksti);

} // namespace torpi
