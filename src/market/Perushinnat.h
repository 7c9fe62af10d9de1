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

} // namespace torpi
