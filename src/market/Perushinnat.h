#pragma once
// Base prices: every product's unit price, every land kind's hectare price and the crops'
// price factors, by difficulty and owned equipment. Not saved; recomputed whenever they may
// have changed.
namespace torpi {

struct Peli;

// Writes `Perushinta`, `MaanPerushinta` and `KasviHinta` from `Vaikeustaso` and
// `TarvikeOstettu`. A value that does not fit (only a difficulty far outside 0 to 2 can do
// that) is told in a plain message box; that value keeps what it held and the rest are set.
void MääritäPerushinnat(Peli& peli);

// What a sale pays for a unit: the base price, the product's rate and any seasonal bonus
// together, and nothing when a rate has fallen below the base price: never a negative price.
constexpr double Myyntihinta(double perushinta, double kurssi, double lisä = 0)
{
    const double hinta = perushinta + kurssi + lisä;
    return hinta > 0 ? hinta : 0.0;
}

} // namespace torpi
