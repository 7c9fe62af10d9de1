#pragma once
// Last month's figures per product, as the statistics window prints them: the sales income
// ("Tuotteiden brutto") and the income less the feed and wages that went into it ("Tuotteiden
// netto"). The net table weighs last month's income against today's workers, wages, plants
// and month, so hiring or firing shows in it at once.
#include <string>
#include <string_view>
#include <vector>

namespace torpi {

struct Muuttujat;

inline constexpr std::string_view BruttoOtsikko = "Viime kk:n tuotteiden brutto myynti";
inline constexpr std::string_view NettoOtsikko = "Viime kk:n tuotteiden netto tulot";

struct Tilastorivi {
    std::string teksti; // the label and the figure, "Maito : 1234,5"
    bool punainen;      // the figure is below 0
    friend bool operator==(const Tilastorivi&, const Tilastorivi&) = default;
};

// A row a product each, in the products' own order.
std::vector<Tilastorivi> TuotteidenBrutto(const Muuttujat& m);
std::vector<Tilastorivi> TuotteidenNetto(const Muuttujat& m);

} // namespace torpi
