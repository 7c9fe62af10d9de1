#pragma once
// Land: the four kinds the land window trades, their prices, the monthly land tax of each kind
// as the month end charges it, the month's output, and buying and selling whole hectares.
#include <optional>
#include <string>
#include <string_view>

#include "core/Tyypit.h"
#include "gamestate/Lajit.h"

namespace torpi {

struct Muuttujat;
struct Peli;

// What the land panel shows of a kind.
struct Maatieto {
    Maalaji laji;
    std::string_view nimi;     // the panel title's caption
    std::string_view kuva;     // the land picture's control
    std::string_view hover;    // the window title while the pointer is over the picture
    std::string_view kuvaus;   // the panel's description
};
const Maatieto& Maa(Maalaji laji);
// The kind a panel title names; none for any other caption (the title's first caption).
std::optional<Maalaji> MaalajiNimestä(std::string_view nimi);

// The area of a kind in hectares.
Single& MaanAla(Muuttujat& m, Maalaji laji);
Single MaanAla(const Muuttujat& m, Maalaji laji);

// One hectare, to buy or to sell: the base price plus the market's adjustment.
Long MaanHinta(const Muuttujat& m, Maalaji laji);

// The kind's share of the month end's property and land tax: the field's term rounded to
// whole units as the month end rounds it, the other terms to two decimals; 0 while the whole
// tax stays under the month end's threshold, since then nothing is charged.
double Maavero(const Muuttujat& m, Maalaji laji);

// The panel's line "Tuotteita tässä kk :" and its tooltip.
struct Kuukaudentuotto {
    std::string teksti;
    std::string_view vihje;
};
Kuukaudentuotto KuukaudenTuotto(const Muuttujat& m, Maalaji laji);

// The amount steps 1, 10, 100: "+" goes up and "-" down, stopping at the ends.
Long SeuraavaMäärä(Long määrä, bool ylös);

// Buying `määrä` hectares at `yhteensä` in all: refused with a notice when the cash is short,
// otherwise the area grows, the cash falls and the money sign follows. True when bought.
bool OstaMaata(Peli& peli, Maalaji laji, Long määrä, double yhteensä);
// Selling: refused when it is more than is owned, or when it would leave a stable that is
// built or being built without pasture. True when sold.
bool MyyMaata(Peli& peli, Maalaji laji, Long määrä, double yhteensä);

// The notices of the refused trades.
std::string VarattomanOstonTeksti(Long määrä, double yhteensä, Single raha);
inline constexpr std::string_view EiMyytävääTeksti = "Ei sinulla ole tarpeeksi myytävää.";
inline constexpr std::string_view LaidunTalliTeksti =
    "Olet rakentanut hevostallisi laitumelle, joten sinun on pakko jättää laidunmaata ainakin 1 hehtaari "
    "myymättä.";

// Fields owned and a growing season: without them the land window hides the sowing and
// harvest pictures.
bool KylvönKausi(const Muuttujat& m);

// Which of the sowing and the harvest the fields allow: only in `KylvönKausi`, the harvest
// while a sowing stands and the sowing otherwise. The land window never shows either picture
// by itself, so in play neither window is reached; the career runs drive sowing by this.
struct Kylvökuvat {
    bool kylvö = false;
    bool nosto = false;
};
Kylvökuvat KylvönKuvat(const Muuttujat& m);

} // namespace torpi
