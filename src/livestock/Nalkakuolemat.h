#pragma once
// Starvation when the silo is empty.
namespace torpi {

struct Peli;

// Each adult class can lose an animal, with a headline each, and a fine from the
// animal-welfare authority in the event window.
void Nälkäkuolemat(Peli& peli);

} // namespace torpi
