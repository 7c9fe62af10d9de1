#pragma once
// Riding lessons in the horse stable.
namespace torpi {

struct Peli;

// The stable masters' lessons on the mares: riding income, turnover and the day's line.
void Ratsastustunnit(Peli& peli);

} // namespace torpi
