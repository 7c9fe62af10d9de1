#pragma once
// The pictures the loading runs put on the windows, by window and control: a window built
// later in the game finds its own background here too.
#include <string_view>

#include "gamestate/Taulu.h"

namespace torpi {

// One load of the window-picture run: the window, the control that gets the picture
// ("" for the window's own background) and the file.
struct Ikkunakuva {
    std::string_view ikkuna;
    std::string_view kohde;
    std::string_view polku;
};

// Both runs load these, in this order, before the main window opens.
inline constexpr Taulu<Ikkunakuva, 1, 28> Ikkunakuvat{{{
    {"Torpi", "", "\\Kuvat\\Kesä.jpg"},
    {"Eläimet", "", "\\Kuvat\\mökki.jpg"},
    {"Rakennukset", "", "\\Kuvat\\varasto.jpg"},
    {"Pellot", "", "\\Kuvat\\Metsä.jpg"},
    {"Tuotteet", "", "\\Kuvat\\Tuotteet.jpg"},
    {"Raportti", "", "\\Kuvat\\Vihko.gif"},
    {"Pankki", "", "\\Kuvat\\pankki.jpg"},
    {"Tilanne", "", "\\Kuvat\\iltapelto.jpg"},
    {"Työvoima", "", "\\Kuvat\\kirkonkylä.jpg"},
    {"Hevostalli", "", "\\Kuvat\\PeltoTaloja.jpg"},
    {"Eläimet", "Image1", "\\Kuvat\\Eläimet\\Lehmä.gif"},
    {"Eläimet", "Image2", "\\Kuvat\\Eläimet\\Lammas.gif"},
    {"Eläimet", "Image3", "\\Kuvat\\Eläimet\\Emakko.gif"},
    {"Eläimet", "Image4", "\\Kuvat\\Eläimet\\Kana.gif"},
    {"Eläimet", "Image5", "\\Kuvat\\Eläimet\\KettuNaaras.gif"},
    {"Eläimet", "Image6", "\\Kuvat\\Eläimet\\Tamma.gif"},
    {"Eläimet", "Image9", "\\Kuvat\\Eläimet\\Sonni.gif"},
    {"Eläimet", "Image10", "\\Kuvat\\Eläimet\\Pässi.gif"},
    {"Eläimet", "Image11", "\\Kuvat\\Eläimet\\Karju.gif"},
    {"Eläimet", "Image12", "\\Kuvat\\Eläimet\\Kukko.gif"},
    {"Eläimet", "Image13", "\\Kuvat\\Eläimet\\KettuUros.gif"},
    {"Eläimet", "Image14", "\\Kuvat\\Eläimet\\Ori.gif"},
    {"Käyrät", "", "\\Kuvat\\Käyrät.jpg"},
    {"Kylvö", "", "\\Kuvat\\Kylväminen.jpg"},
    {"Tarvikkeet", "", "\\Kuvat\\Kylväminen.jpg"},
    {"Torpi", "Player", "\\Kuvat\\Valotausta1.jpg"},
    {"Sopimukset", "", "\\Kuvat\\Sopimukset.jpg"},
    {"Mainonta", "", "\\Kuvat\\Mainostausta.jpg"},
}}};

} // namespace torpi
