#pragma once
// The 34 kinds of equipment: group, price and description by `Tarvikelaji`. The name in
// `TarvikeNimi` is the key: the shop's lists hold names only.
#include <optional>
#include <string_view>

#include "core/Tyypit.h"
#include "gamestate/Lajit.h"
#include "gamestate/Taulu.h"

namespace torpi {

// The groups, each with its own for-sale list.
enum class Tarvikeryhmä { Tarvikkeet, Lisälaitteet, Työkoneet };

struct Tarvikekuvaus {
    Long hinta;
    std::string_view kuvaus;
};

extern const Taulu<Tarvikekuvaus, 1, 34> Tarvikekuvaukset;

constexpr Tarvikeryhmä Ryhmä(Tarvikelaji t)
{
    const int n = static_cast<int>(t);
    return n <= 9 ? Tarvikeryhmä::Tarvikkeet : n <= 28 ? Tarvikeryhmä::Lisälaitteet : Tarvikeryhmä::Työkoneet;
}

// The kind of that exact name (case and blanks count).
std::optional<Tarvikelaji> TarvikeNimellä(std::string_view nimi);

Long TarvikeHinta(Tarvikelaji t);
// What the shop pays for an owned piece: three quarters, rounded down.
Long Myyntihinta(Long hinta);

} // namespace torpi
