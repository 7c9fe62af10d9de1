#pragma once
// The status window's own rules: retirement, starting over, and the star diploma.
#include <optional>
#include <string_view>

namespace torpi {

struct Peli;

inline constexpr std::string_view EläkeKysymys = "Haluatko varmasti siirtyä eläkkeelle?";

// "Jää eläkkeelle": asks, and on "Kyllä" tells the career's story. True when retired.
bool JääEläkkeelle(Peli& peli);

// The diploma's text for star levels 1 to 5; none for any other level.
std::optional<std::string_view> Diplomiteksti(int tähdet);

} // namespace torpi
