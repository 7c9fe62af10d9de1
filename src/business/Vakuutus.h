#pragma once
// The bank window's insurance premiums. The policy boxes themselves live in `peli.ik.Pankki`.
namespace torpi {

struct Peli;

// Recomputes the premium of each of the five policies from the current holdings.
void PäivitäVakuutus(Peli& peli);

// `Vakuutusmaksut`: the sum of the premiums of the ticked policies.
void LaskeVaku(Peli& peli);

} // namespace torpi
