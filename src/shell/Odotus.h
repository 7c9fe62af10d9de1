#pragma once
// The lengths of the program's waits and pauses, worked out from the two settings in 32 bits:
// whatever speed the settings file gave, no sleep is negative and no count of passes is.
#include "core/Tyypit.h"

namespace torpi {

// One pause: a sleep, then that many passes of the pending window events.
struct Tauko {
    Long uniMs = 0;
    Long kierrokset = 0;
    friend bool operator==(const Tauko&, const Tauko&) = default;
};

// The sleep before each pass of a wait loop (the message box's caller and the like): the
// speed in milliseconds with light waiting on, else none.
Long OdotusUni(Boolean kevytOdotus, Integer nopeus);

// The event window's closing pause: 2 × s ms and one pass with light waiting, else
// 2 × s + 1 passes.
Tauko SulkemisTauko(Boolean kevytOdotus, Integer nopeus);

// The pause between two steps of a window's shrink or grow: 11 − s \ 10 ms and one pass with
// light waiting, else s + 1 passes (101 − s in the main window's own shrink).
Tauko SiirtymäTauko(Boolean kevytOdotus, Integer nopeus, Boolean pääikkunanKutistus = false);

} // namespace torpi
