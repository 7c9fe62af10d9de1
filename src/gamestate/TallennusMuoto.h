#pragma once
// The saved game's file form: scrambled lines, the check line of the `.fxf` file, and the
// characters a saved text may hold.
#include <string>
#include <string_view>
#include <vector>

#include "core/Tyypit.h"

namespace torpi {

// Every byte of a `.sav` line is its Windows-1252 code plus this. Kept small so that every
// letter the player types (ä, ö, å, é, ü ...) still fits in one byte after the shift; texts
// hold no control characters, so no shifted byte is ever a line end.
inline constexpr int SekoitusSiirto = 3;
// Lowest and highest code a saved text may hold.
inline constexpr int PieninMerkki = 0x20;
inline constexpr int SuurinMerkki = 0xFF - SekoitusSiirto;

// The key of the check line. Lower-case letters past "f" only: a hexadecimal digit XOR such a
// letter is always a printable character (0x21 to 0x5F), so no check line can hold a line end
// (nor a blank or a zero byte) whatever the CRC.
inline constexpr std::string_view TarkisteAvain = "torkku";

// Whether a character can stand in a saved text: one Windows-1252 byte in
// [PieninMerkki, SuurinMerkki]. The name and amount boxes accept only these.
bool Tallennettava(char32_t merkki);
// Whether every character of a UTF-8 text is storable.
bool TallennettavaTeksti(std::string_view utf8);
// The text with every character that cannot be stored left out (what a box keeps of a typed
// or pasted text); bytes that are not valid UTF-8 are left out too.
String Tallennettavat(std::string_view utf8);

// A plain line (UTF-8) as it stands in the `.sav` file. A character that cannot be stored is
// error 5: the writer refuses rather than writes a file it could not read back.
std::string Sekoita(std::string_view rivi);
// The same for a line of ASCII alone, written to `kohde` (room for `rivi.size()` bytes): false,
// with `kohde` undefined, when the line holds other characters and needs `Sekoita`.
bool SekoitaAscii(char* kohde, std::string_view rivi);
// A `.sav` line back to plain text (UTF-8). A byte that no written line can hold is error 380.
String Pura(std::string_view rivi);

// The lines of a file's content, each without its CR LF. A final line without its line end
// is a line too; a lone CR or LF stays inside its line.
std::vector<std::string_view> Rivit(std::string_view sisältö);

// Each character XOR the key's character one place ahead, the key read cyclically (the
// text's first character meets the key's second). Error 5 for an empty key.
std::string LaskeTarkiste(std::string_view teksti, std::string_view avain);
// The check line of a `.sav` content: its CRC-32 as upper-case hexadecimal without leading
// zeros ("0" for an empty file), through `LaskeTarkiste` with `TarkisteAvain`.
std::string Tarkiste(std::string_view sav);
// Whether a check file's content (its first line, without the line end) fits the `.sav`.
bool PariKelpaa(std::string_view sav, std::string_view fxf);

} // namespace torpi
