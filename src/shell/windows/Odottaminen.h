#pragma once
// The wait loops and pauses of the windows: passes of the pending window events with the
// sleeps the settings ask for. Every wait also ends once the program has begun to close,
// so no loop outlives the player's decision to quit.
#include <functional>

#include "core/Tyypit.h"
#include "shell/Odotus.h"

namespace torpi {

// True once the program has begun to close (the backdrop was closed or the game quit).
bool OhjelmaSulkeutuu();
void AloitaSulkeminen();
// Takes the closing back: for tests that close the program and then go on.
void PeruSulkeminen();

// One pass of the pending window events.
void Tapahtumakierros();

// Sleeps without handling events; a length not above 0 does nothing.
void Nuku(Long ms);

// A pause: its sleep, then its passes (cut short when the program closes).
void Tauota(const Tauko& tauko);

// The wait loop: repeat { sleep `uniMs`; one pass } until `valmis` holds or the program closes.
// At least one pass always runs. A pass waits for the next event instead of spinning, which
// changes nothing the game can see: only an event can make `valmis` hold.
void OdotaKunnes(Long uniMs, const std::function<bool()>& valmis);

// How deep the passes of window events are nested in one another now: 0 in the program's own
// loop, 1 inside a pass that a handler runs, and so on. Input that arrives deeper than the
// handler that waits was not meant for that handler.
int Silmukkasyvyys();
// Held around a pass of window events that the program runs itself (and the platform's boxes).
class SisäkkäinenSilmukka {
public:
    SisäkkäinenSilmukka();
    ~SisäkkäinenSilmukka();
    SisäkkäinenSilmukka(const SisäkkäinenSilmukka&) = delete;
    SisäkkäinenSilmukka& operator=(const SisäkkäinenSilmukka&) = delete;
};

// How many wait loops are running now, nested ones counted: a watch over the windows can tell
// a box that waits for the player from one only shown.
int OdotuksiaKesken();

} // namespace torpi
