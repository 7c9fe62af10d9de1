#pragma once
// How the resolver compares file names: UTF-8 code points, composed to NFC for the Latin
// letters with the common accents, and folded to lower case for ASCII, Latin-1 and those
// accented letters. Letters keep their accents: ä never equals a.
#include <string>
#include <string_view>

namespace torpi::nimi {

// A byte that is no part of valid UTF-8 becomes U+DC00 + the byte (U+DC80 to U+DCFF), so such
// a name still equals only itself and turns back into the same bytes.
std::u32string Koodit(std::string_view utf8);
std::string Utf8(std::u32string_view koodit);

std::u32string Nfc(std::u32string_view koodit);
std::u32string Pienillä(std::u32string_view koodit);

// The key two names share when they are the same name apart from case and composition.
inline std::u32string VertailuAvain(std::string_view nimi) { return Pienillä(Nfc(Koodit(nimi))); }

} // namespace torpi::nimi
