#pragma once
// The files of the game hold one byte per character in the Windows-1252 code page; the game's
// own strings are UTF-8. This is the one door between the two.
#include <optional>
#include <string>
#include <string_view>

namespace torpi {

// The byte that stores a character, or none when the code page has no place for it.
// The five codes that the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) store only
// the control characters of the same number.
std::optional<unsigned char> YksitavuinenKoodi(char32_t merkki);
// The character a byte stands for; every byte stands for one.
char32_t MerkkiKoodista(unsigned char koodi);

// UTF-8 to single bytes. A character the code page cannot hold, or text that is not valid UTF-8,
// is error 5 (an argument the format cannot take): never a silent substitute.
std::string KoodaaYksitavuiseksi(std::string_view utf8);
// Single bytes to UTF-8; never fails.
std::string PuraYksitavuisesta(std::string_view tavut);
// Whether KoodaaYksitavuiseksi takes the text: valid UTF-8 of storable characters only.
bool Tallennettavissa(std::string_view utf8);

} // namespace torpi
