#pragma once
// The five insurance policies: the premiums of the bank window's insurance sheet and their
// total. The policy boxes themselves live in `peli.ik.Pankki`, where the random events read them.
#include <array>
#include <string_view>

#include "gamestate/Vakuutushinnat.h"
#include "core/Tyypit.h"
#include "gamestate/Ikkunatila.h"

namespace torpi {

struct Peli;

// A policy: its box and caption, its premium label and where the premium is kept, and the
// text the sheet shows while the pointer is over the box.
struct Vakuutuslaji {
    std::string_view ruutu;
    std::string_view teksti;
    std::string_view hintaLabel;
    Integer tila::Pankki::* valittu;
    Long Vakuutushinnat::* hinta;
    std::string_view info;
};
// In the order in which the premiums are totalled.
extern const std::array<Vakuutuslaji, 5> Vakuutuslajit;

// Recomputes the premium of each of the five policies from the current holdings. Each
// premium is at least 0, also with a deep debt.
void PäivitäVakuutus(Peli& peli);

// `Vakuutusmaksut`: the sum of the premiums of the ticked policies, as the labels hold them.
void LaskeVaku(Peli& peli);

// "Vakuutukset": the premiums recomputed and totalled for the sheet that opens.
void AvaaVakuutukset(Peli& peli);

// A box ticked or unticked: the premiums and the total again, nothing charged.
void VakuutusMuuttui(Peli& peli);

} // namespace torpi
