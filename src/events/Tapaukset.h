#pragma once
// The cases of the day's event, each run by `SuoritaSattuma` for its own numbers. A case tests
// its own conditions; one that fails leaves the day without an event.
#include <string>
#include <vector>

#include "core/Tyypit.h"

namespace torpi {

struct Sattuma;
struct Peli;

// 1 to 8: a stored product spoils in a dirty holding.
void Pilaantuminen(Sattuma& s);
// 9 to 18: a relative or an acquaintance brings products or animals to a poor holding.
void Lahja(Sattuma& s);

// 19: thieves take money, clothes and wine.
void Varkaus(Sattuma& s);
// 20: fire in the cowshed, the silo or the store.
void Tulipalo(Sattuma& s);
// 23: animal activists free some of the animals.
void Aktivistit(Sattuma& s);

// 24 to 28: lawsuits and the tax claim.
void Oikeusjuttu(Sattuma& s);

// 29 to 37: a worker quits, or the books hold an error, depending on the accountant.
void Kirjanpito(Sattuma& s);

// 38 to 42: an animal disease in a dirty holding.
void Tauti(Sattuma& s);
// 43: the health authorities praise a clean holding.
void Hygieniakäynti(Sattuma& s);

// 44 to 50: a work accident.
void Tapaturma(Sattuma& s);

// 51: protection money; a refusal can turn the day's number into the fire's.
void Suojeluraha(Sattuma& s);
// 52: a hunter shoots cows or mares.
void Metsästäjä(Sattuma& s);
// 53: a storm on a day of thunder or hail.
void Myrsky(Sattuma& s);

// 54: an owned piece of equipment breaks and goes back on sale.
void Rikkoutuminen(Sattuma& s);
// The breakdown of a piece of the owned list given; the position of the broken piece, or −1
// when nothing is owned.
int Rikkoutuminen(Peli& peli, const std::vector<String>& tavarat);
// 55: animals escape from the pasture.
void Karkaaminen(Sattuma& s);
// 56: an advertising agency offers a campaign.
void Mainostarjous(Sattuma& s);
// 57: good publicity.
void Julkisuus(Sattuma& s);

} // namespace torpi
