#pragma once
// The market's monthly cycle.
#include <string>
#include <string_view>

#include "core/Tyypit.h"
#include "gamestate/Lajit.h"

namespace torpi {

struct Peli;

// The newspaper picture of a crash.
inline constexpr std::string_view KurssiUutisKuva = "\\Kuvat\\sattumat\\lehti.jpg";

// One random step of every product's and land kind's rate; a rate at its crash threshold
// falls to 0, a crash in something held makes at most one news item (a headline and the
// newspaper in the event window), and last the floors pull back rates that make a price too
// low. Day 2 of a month. 24 draws, a 25th for the news text.
void Kurssiromahdukset(Peli& peli);

// The lowest hectare price the floors keep for a land kind: a rate that would make the price
// lower is pulled back to 0.
Long MaanAlinHinta(Maalaji laji);

// News text k (1 to 5) about the item whose genitive name is `nimi` ("Maidon").
std::string KurssiUutinen(int k, const std::string& nimi);

} // namespace torpi
