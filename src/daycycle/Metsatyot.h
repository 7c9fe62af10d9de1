#pragma once
// The lumberjacks' felling.
namespace torpi {

struct Peli;

// Fells timber on the hectare being felled, moves on to the next hectare and reports a
// forest felled nearly or wholly.
void Metsätyöt(Peli& peli);

} // namespace torpi
