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

// A unit's price at the market, bought or sold: the base price and the product's rate
// together, and nothing when a rate has fallen below the base price: never a negative price.
constexpr double Kurssihinta(double perushinta, double kurssi)
{
    const double hinta = perushinta + kurssi;
    return hinta > 0 ? hinta : 0.0;
}

// What a sale pays for a unit: the market's price with any seasonal bonus in the rate.
constexpr double Myyntihinta(double perushinta, double kurssi, double lisä = 0)
{
    return Kurssihinta(perushinta, kurssi + lisä);
}

} // namespace torpi
