#pragma once
// The contracts window as the rules see it: calling a firm back for an offer's terms,
// accepting or rejecting it, the three slots with their figures, and cancelling a contract.
// The call and the chosen cancellation are kept in `peli.ik.Sopimukset`.
#include <array>
#include <optional>
#include <string>

#include "core/Tyypit.h"

namespace torpi {

struct Peli;
struct Muuttujat;
struct Sopimus;

// The offer's terms: what the firm asks a month, pays for it, fines, and for how long.
struct Sopimusehdot {
    Single määrä = 0;
    Long tulot = 0;
    Long sakko = 0;
    Long kesto = 0;
    std::string teksti; // the information text of the call
};

// The firm's terms for product `nimi`, drawn now: the capacity factor, the price factor, the
// months, the firm's name, the amount and the payment, in that order.
Sopimusehdot LaskeEhdot(Peli& peli, const std::string& nimi);

// A click on offer `indeksi`: its terms when no call is open. During a call another offer is
// refused, and the offer in contact is returned for the list to select again.
std::optional<int> SoitaTarjoukseen(Peli& peli, int indeksi);

// "Hyväksy" with offer `valittu` (−1 for none) selected: true when it went into a slot.
bool HyväksySopimus(Peli& peli, int valittu);
// "Hylkää": the call ends and the selected offer leaves the list.
void HylkääSopimus(Peli& peli, int valittu);

// "Uudet sopimukset": the general text of the offers panel.
void TarjousOhje(Peli& peli);
// The offers panel's "Sulje" and the window's "Sulje" during a call: refused with its notice.
// Returns the offer in contact to select again, if any.
std::optional<int> PuheluKesken(Peli& peli, const char* teksti);

// A slot's row as the contracts panel shows it.
struct Sopimusrivi {
    std::string tuote, määrä, hinta, kesto, sakko, bonus;
};
Sopimusrivi SopimusRivi(const Sopimus& s);
// `yhttulot`: the month's payments of the three slots together.
std::string Yhteistulot(const Muuttujat& m);

// A click on slot `paikka`'s product: chosen for cancellation.
void ValitsePeruttava(Peli& peli, int paikka);
// "Peru sopimus": asks, then fines and frees the chosen slot. True when it was cancelled.
bool PeruSopimus(Peli& peli);

inline constexpr const char* PuheluKeskenOhje =
    "Olet yhteydessä juuri kyseiseen firmaan, sinun on päätettävä hyväksytkö vai hylkäätkö sopimuksen.";
inline constexpr const char* PuheluKeskenSulje =
    "Olet parhaillaan yhteydessä juuri kyseiseen firmaan, sinun on päätettävä hyväksytkö vai hylkäätkö sopimuksen.";

} // namespace torpi
