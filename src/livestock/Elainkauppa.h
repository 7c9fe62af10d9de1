#pragma once
// The animal window's detail panel: choosing a kind and a quantity, and buying, selling and
// slaughtering from it. The panel keeps its choice in its captions, and the trade buttons
// read them back as numbers, so the captions are the state here too.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Tyypit.h"
#include "gamestate/Ikkunatila.h"

namespace torpi {

struct Peli;

struct Eläinvalinta {
    String otsikko = "Eläin";
    String ostohinta = "0";
    String myyntihinta = "0";
    String lihaa = "0";
    String Määrä = "1"; // always 1, 10 or 100
    String yhtosto = "0";
    String yhtmyynti = "0";
    String Info;
};

// A click on a kind's picture: "siirto", the money sign, and every caption but `Määrä`.
void ValitseEläin(Peli& peli, Eläinvalinta& valinta, int kauppaeläin);

// The steppers: 1, 10 and 100. Both rewrite the totals even when the quantity stays.
void MääräPlus(Eläinvalinta& valinta);
void MääräMiinus(Eläinvalinta& valinta);

// What a purchase leaves for the window: the order panels to show and the order boxes to
// paint in the warning colour, because the kind is now above a ticked limit.
struct Ostojälki {
    bool teuras = false;
    bool nylky = false;
    std::vector<Integer tila::Eläimet::*> varoitukset;
};

// "Osta": refused for too little cash or cowshed room, else one animal a pass, each shown
// through `näytä` (the kind and its new count) as soon as it is counted.
Ostojälki OstaEläimiä(Peli& peli, const Eläinvalinta& valinta,
                     const std::function<void(int, Long)>& näytä = {});

// "Myy": refused when the quantity is above the count.
void MyyEläimiä(Peli& peli, const Eläinvalinta& valinta);

// "Teurasta": meat or furs within the storehouse's room; horses are refused. A tanner's fee
// is written into `Info`.
void TeurastaEläimiä(Peli& peli, Eläinvalinta& valinta);

} // namespace torpi
