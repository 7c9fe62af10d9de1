/*
 * Retirement plays a click and asks for confirmation in a yes/no box before telling the career
 * story. The diploma text is looked up by star level from a fixed table.
 */
#include "status/Tilannetoimet.h"

#include <string>

#include "gamestate/Peli.h"
#include "gamestate/Taulu.h"
#include "status/LoppuJuttu.h"

namespace torpi {

namespace {

constexpr Taulu<std::string_view, 1, 5> Diplomit{{
    "Tilasi on valittu kylän parhaaksi tilaksi. 1 tähden maatila.",
    "Tilasi on valittu kaupungin parhaaksi tilaksi. 2 tähden maatila.",
    "Tilasi on valittu maakunnan parhaaksi tilaksi. 3 tähden maatila",
    "Tilasi on valittu läänin parhaaksi tilaksi. 4 tähden maatila.",
    "Tilasi on valittu suomen parhaaksi tilaksi. 5 tähden maatila.",
}};

} // namespace

bool JääEläkkeelle(Peli& peli)
{
    peli.ui.Ääni("klik");
    // Any answer other than exactly "Kyllä" cancels and leaves the game running.
    if (peli.ui.Viesti(std::string(EläkeKysymys), 1) != "Kyllä")
        return false;
    LoppuJuttu(peli);
    return true;
}

std::optional<std::string_view> Diplomiteksti(int tähdet)
{
    // Levels outside 1 to 5, such as 0 stars, have no diploma, so `Diplomit` is only indexed
    // within its range.
    if (tähdet < 1 || tähdet > 5)
        return std::nullopt;
    return Diplomit[tähdet];
}

} // namespace torpi
