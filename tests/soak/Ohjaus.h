#pragma once
// Leading the game by its map: waiting for a window, pressing a control where the map shows it,
// and the ways into a game from the start panel. A wait that runs out, or a game that ends on
// the way, raises `Jumissa`, which says where it stuck and what the screen showed.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "soak/Kartta.h"
#include "soak/Peliprosessi.h"
#include "soak/Xnaytto.h"

namespace torpi::testi {

struct Jumissa : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The screen in a line: the window in front, the keys, the windows shown, a message's start.
std::string Kuvaus(const Kartta& k);

// The first map that `ehto` holds for, waited for at most `ms` (0: the tests' ceiling).
Kartta OdotaKarttaa(Peliprosessi& peli, std::string_view mitä, const std::function<bool(const Kartta&)>& ehto,
                    int ms = 0);

void Napsauta(XNäyttö& x, const Ohjain& o, int nappi = 1);
// The pointer over the middle of the game, where a bare display sends the keys.
void OsoitinPeliin(XNäyttö& x, const Kartta& k);

// The start panel, once the splash has gone and its buttons take clicks.
Kartta OdotaAlkua(Peliprosessi& peli);
// "Jatka tilannetta" from the start panel, to the main window.
Kartta JatkaPeliä(XNäyttö& x, Peliprosessi& peli);
// A name typed on the start panel and "Aloita uusi tilanne", to the main window.
Kartta AloitaUusiPeli(XNäyttö& x, Peliprosessi& peli, const std::string& nimi);

} // namespace torpi::testi
