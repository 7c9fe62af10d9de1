#pragma once
// The buildings window's state: the order panel's labels, which hold the pending order as
// text (the order reads the kind, quantity, price and duration back from them), the limit
// bar, the sixteen days labels with their locks, and the factors of the day's temperature.
#include "core/Tyypit.h"
#include "gamestate/Taulu.h"

namespace torpi {
namespace tila {

// A building's days label: hidden, "<days>päivää", or "Lukittu" in red.
struct Päivämerkki {
    bool näkyvä = true;
    String teksti = "100 %";
    bool punainen = false;

    friend bool operator==(const Päivämerkki&, const Päivämerkki&) = default;
};

struct Rakennukset {
    bool akkuna = false;
    String kohde = "Rakennus";
    String Määrä = "1";
    String hintanäky = "0";
    String Kesto = "0";
    String info;                 // lines end in "\r\n" between them
    bool Laajennus = false;      // `LaajennusTeksti` and `Laajennus` shown
    String LaajennusTaso = "1/5";
    String Command2 = "Rakenna";
    bool Command2Käytössä = true;
    bool Askeleet = true;        // `määräplus` and `määrämiinus` enabled
    bool Tuotanto = false;       // the bar, `Prosentti` and `Tuotanto_txt` shown
    Integer Rakennus_Tuotanto = 5;
    String Prosentti = "0";
    String Tuote1;               // picture paths, "" for none
    String Tuote2;
    String kuva;                 // the selected kind's picture, "" for none

    Single Yksikköhinta = 0;
    Single Sähkökerroin = 0;
    Single Vesikerroin = 0;
    Long Pakkaamosähkö = 0;      // F, the packing plant's electricity for its net line

    Taulu<Päivämerkki, 0, 15> päivät;

    friend bool operator==(const Rakennukset&, const Rakennukset&) = default;
};

} // namespace tila
} // namespace torpi
