#pragma once
// The month end: settlement, the monthly report, history, the turn of the month and the autosave.
namespace torpi {

struct Peli;

// Runs inside the day step once the day has passed the month's length, under the day step's
// place text. A failing step goes to the error dialog: on Yes the month end goes on with its
// next step; on No the rest of the settlement is skipped, but the calendar still turns, so
// the next day never settles the same month again. The report goes to the player through
// `Pelaaja::Raportti`, and a month end that showed it leaves `Liikevaihto` at nothing; the
// autosave runs last, and only after a whole month end.
void Kuukaudenvaihde(Peli& peli);

} // namespace torpi
