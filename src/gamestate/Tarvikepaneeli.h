#pragma once
// The equipment shop's state: its four hidden lists and the page on view. The lists are game
// state other parts count (the owned list's size is the number of pieces owned); they are
// not saved, the flags `TarvikeOstettu` are, and the lists are rebuilt from them.
#include <initializer_list>
#include <vector>

#include "core/Tyypit.h"
#include "gamestate/Lajit.h"

namespace torpi {
namespace tila {

inline std::vector<String> TarvikeNimet(std::initializer_list<int> lajit)
{
    std::vector<String> nimet;
    for (int n : lajit)
        nimet.emplace_back(TarvikeNimi[n]);
    return nimet;
}

struct Tarvikkeet {
    // As the shop's load fills them: everything for sale, nothing owned. The load lists
    // "Lattiakanala" before "Hautomo"; a rebuild from the flags keeps kind order.
    std::vector<String> Tarvikkeita = TarvikeNimet({1, 2, 3, 4, 5, 6, 7, 8, 9});
    std::vector<String> Lisälaitteet = TarvikeNimet(
        {10, 12, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28});
    std::vector<String> Työkoneet = TarvikeNimet({29, 30, 31, 32, 33, 34});
    std::vector<String> Tavarat;

    // The panel `akkuna`: which page shows (`otsikko`), its copy of a list (`Lista`, with the
    // selected row or -1), and the labels a trade reads back. `info`, `textihinta` and `hinta`
    // have white twins that always show the same text.
    bool akkuna = false;
    String otsikko;
    std::vector<String> Lista;
    int valittu = -1;
    String tn;
    String info;
    String textihinta = "Hinta :";
    String hinta = "0";
    String Command5 = "Osta";
    String Command5Vihje = "Ostaa valitun tuotteen";

    friend bool operator==(const Tarvikkeet&, const Tarvikkeet&) = default;
};

} // namespace tila
} // namespace torpi
