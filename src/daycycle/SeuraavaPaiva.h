#pragma once
// The day step: one press of "Seuraava päivä" advances the holding by one day.
#include <string_view>

namespace torpi {

struct Peli;

// The place the error dialog names for a failure anywhere in the day.
inline constexpr std::string_view PäivänPaikka = "Torpi pää formi. Seuraava päivä kohdassa.";

// Runs one day through its fixed road of sub-steps, the month end included when the day
// passes the month's length. A failing sub-step goes to the error dialog: on Yes the day
// goes on with the next sub-step, on No the rest of the day is lost. Returns true when the
// day ran to its end (and `VirheMäärä` is 0 again).
//
// A day never starts inside another one, nor during a multi-day run: a sub-step can wait for
// the player (a message box, an event window, a wage negotiation) while the next-day button
// stays live, and a nested day would run a month end inside a month end. Such a call does
// nothing and returns false. Space, Enter and a mouse press on the button all come here.
bool SeuraavaPäivä(Peli& peli);

// A day step or a multi-day run is under way; the next-day controls start nothing now.
bool PäiväKäynnissä(const Peli& peli);

// The day step itself, for the multi-day run that already holds the controls; the controls
// call `SeuraavaPäivä`.
bool PäiväAskel(Peli& peli);

} // namespace torpi
