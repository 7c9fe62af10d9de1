#pragma once
// Saved games whose replacement was interrupted (the process killed, the power gone): the
// writer's files beside the pair hold a whole pair, the new one or the old one, and these put
// it back in place.
#include <string>

namespace torpi {

class Kansio;

// The pair "\Data\" + name + ".sav"/".fxf": when it fails its check and the files beside it
// make a pair that passes, that pair takes its place, the newest first; then the files beside
// go. A pair that passes stays as it is, and nothing is touched when no whole pair exists.
void KorjaaTallenne(const Kansio& kansio, const std::string& nimi);

// Every saved game in "\Data\" that has files beside it, and every ".dat" file replaced the
// same way (the last-save name, the record lists): a file that is gone gets its old content
// back, and the files beside it go.
void KorjaaTallenteet(const Kansio& kansio);

} // namespace torpi
