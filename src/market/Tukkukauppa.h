#pragma once
// The detail panel's buttons: selling the picked product to the wholesaler, buying fodder
// and donating. Each acts on the selection the panel shows and leaves it as the panel shows
// it afterwards; each returns true when it went through, so the window refreshes its stock
// labels (a press that did nothing leaves them be).
#include <string_view>

namespace torpi {

struct Peli;
struct Tuotevalinta;

inline constexpr std::string_view EiKysyntää =
    "Et voi myydä tuotteita sen takia, koska niille ei ole kysyntää. Tukku ei ota vastaan enempää tuotteita. "
    "Sinun on panostettava mainontaan ja tuotteen laatuun, jotta tuotteelle tulee enemmän kysyntää.";

// "Myy": the whole stock, or as much as the demand takes under the law of supply and demand,
// at base price plus rate; fodder from the silo at the unit price shown.
bool Myy(Peli& peli, Tuotevalinta& valinta);

// "Myy 1/2": half the stock in whole units, within the demand; fodder likewise.
bool MyyPuolet(Peli& peli, Tuotevalinta& valinta);

// `Command3`: "Osta" fills the silo or buys what the cash pays for; "Lahjoita" gives the
// product's stock away for awareness.
bool OstaTaiLahjoita(Peli& peli, Tuotevalinta& valinta);

} // namespace torpi
