#pragma once
// A line of text printed on a picture box: the estimate of a sowing, the statement of a
// harvest, the race's cost sheet and result. The window prints them top down, each from its
// print column.
#include <string>
#include <vector>

namespace torpi {

struct Tulosterivi {
    std::string teksti;
    int sarake = 0;

    friend bool operator==(const Tulosterivi&, const Tulosterivi&) = default;
};

using Tuloste = std::vector<Tulosterivi>;

} // namespace torpi
