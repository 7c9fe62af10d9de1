#pragma once
// The month end: settlement, the monthly report, history, autosave and the turn of the month.
namespace torpi {

struct Peli;

// Runs inside the day step once the day has passed the month's length. Its errors go to the
// day step's handler.
void Kuukaudenvaihde(Peli& peli);

} // namespace torpi
