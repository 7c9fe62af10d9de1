#pragma once
// The lumberjacks' felling.
namespace torpi {

struct Peli;

// Fells timber on the hectare being felled (on a weekend day only with overtime), moves on to
// the next hectare of forest when one is cleared and reports a forest felled nearly or wholly.
void Metsätyöt(Peli& peli);

} // namespace torpi
