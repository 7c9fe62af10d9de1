#pragma once
// The market's monthly cycle.
namespace torpi {

struct Peli;

// One random step of every product's and land kind's rate; a rate at its crash threshold
// falls to 0 with a headline and a newspaper item in the event window. Day 2 of a month.
void Kurssiromahdukset(Peli& peli);

} // namespace torpi
