#pragma once
// The game state that the player sets in other windows' controls: automatic sales, slaughter
// orders, insurance, forest work, the riding price, the graph history and the save name.
// Each group starts as its window does when created; the member names are the controls' names.
#include <string_view>
#include <vector>

#include "core/Tyypit.h"
#include "gamestate/Lajit.h"
#include "gamestate/Taulu.h"
#include "gamestate/Rakennuspaneeli.h"
#include "gamestate/Tarvikepaneeli.h"

namespace torpi {

// The three sale styles of an automatic-sale row.
inline constexpr std::string_view TyyliKaikki = "Kaikki";
inline constexpr std::string_view TyyliPuolet = "Puolet";
inline constexpr std::string_view TyyliEnemmänKuin = "Enemmän kuin";

// An automatic-sale row of the products window: its check box, and the product it sells
// (the fodder row buys). The rows keep the window's order, not that of `Tuote`.
struct AutomaattiRivi {
    std::string_view nimi;
    Tuote tuote;
};
inline constexpr TuoteTaulu<AutomaattiRivi> AutomaattiRivit = Tuotteittain<AutomaattiRivi>({
    {"MyyMuna", Tuote::Kananmuna}, {"MyyMaito", Tuote::Maito}, {"MyyLiha", Tuote::Liha},
    {"MyyVilla", Tuote::Villa}, {"MyyTurkki", Tuote::Turkki}, {"OstaRehu", Tuote::Rehu},
    {"MyyPuu", Tuote::Puu}, {"MyyVihannes", Tuote::Vihannes}, {"MyyVilja", Tuote::Vilja},
    {"MyyLanta", Tuote::Lannoite}, {"MyyJuusto", Tuote::Juusto}, {"MyyMakkara", Tuote::Makkara},
    {"MyyVaate", Tuote::Vaate}, {"MyyLeivos", Tuote::Leivos}, {"MyyLauta", Tuote::Lauta},
    {"MyyLeipä", Tuote::Leipä}, {"MyyJauho", Tuote::Jauho}, {"MyyMarja", Tuote::Marja},
    {"MyyViini", Tuote::Viini}, {"MyyHunaja", Tuote::Hunaja},
});
inline constexpr int OstaRehuRivi = 5;

// The row of a product in the window's order.
constexpr int AutomaattiRiviKohta(Tuote t)
{
    for (int i = 0; i < Tuotteita; ++i)
        if (AutomaattiRivit[i].tuote == t)
            return i;
    Heitä(virhe::Indeksi);
}
static_assert([] {
    for (int t = 0; t < Tuotteita; ++t)
        (void)AutomaattiRiviKohta(static_cast<Tuote>(t)); // every product has its row
    return true;
}());

namespace tila {

// One row's controls: the box `Value` (0/1), the style label's caption (`…Tyyli`) and
// the amount box's text (`…Määrä`).
struct Automaattimyynti {
    Integer Value = 0;
    String Tyyli{TyyliKaikki};
    String Määrä = "0";

    friend bool operator==(const Automaattimyynti&, const Automaattimyynti&) = default;
};

struct Tuotteet {
    TuoteTaulu<Automaattimyynti> rivit; // in the rows' order
    // 1 sells every week, 0 every month.
    Integer rulla = 1;

    Automaattimyynti& Rivi(Tuote t) { return rivit[AutomaattiRiviKohta(t)]; }
    const Automaattimyynti& Rivi(Tuote t) const { return rivit[AutomaattiRiviKohta(t)]; }
    Automaattimyynti& OstaRehu() { return rivit[OstaRehuRivi]; }
    const Automaattimyynti& OstaRehu() const { return rivit[OstaRehuRivi]; }

    friend bool operator==(const Tuotteet&, const Tuotteet&) = default;
};

// The standing slaughter and skinning orders: a box per species and the female and male
// limits as typed.
struct Eläimet {
    Integer TeurasLehmä = 0;
    Integer TeurasLammas = 0;
    Integer TeurasSika = 0;
    Integer TeurasKana = 0;
    Integer TeurasKettu = 0;
    String TeurasLehmäRaja = "10";
    String TeurasSonniRaja = "10";
    String TeurasLammasRaja = "10";
    String TeurasPässiRaja = "10";
    String TeurasSikaRaja = "10";
    String TeurasKarjuRaja = "10";
    String TeurasKanaRaja = "10";
    String TeurasKukkoRaja = "10";
    String TeurasKettuRaja = "10";
    String TeurasKettuUrosRaja = "10";

    friend bool operator==(const Eläimet&, const Eläimet&) = default;
};

// The monthly history lists of the statistics window, one number text a month.
struct Käyrät {
    std::vector<String> LV;
    std::vector<String> Netto;
    std::vector<String> Rahatila;
    std::vector<String> YHTPalkat;
    std::vector<String> Eläimiä;
    std::vector<String> Rakennuksia;

    friend bool operator==(const Käyrät&, const Käyrät&) = default;
};

// The insurance policies in force.
struct Pankki {
    Integer VakuutusEläin = 0;
    Integer VakuutusPalo = 0;
    Integer VakuutusTyö = 0;
    Integer VakuutusVarkaus = 0;
    Integer VakuutusTarvike = 0;

    friend bool operator==(const Pankki&, const Pankki&) = default;
};

// The land window's forest work: automatic planting and the lumberjacks' task order.
struct Pellot {
    Integer Metsitä = 0;
    std::vector<String> Metsuri_Prioriteetti{
        "Puunhakkuu", "Puiden istutus", "Istutusten hoito", "Hakkuun raivaus"};

    friend bool operator==(const Pellot&, const Pellot&) = default;
};

// The horse stable: the price step of a riding lesson (0 to 4) and the month's lesson lines.
struct Hevostalli {
    Integer rulla = 2;
    std::vector<String> Ratsastus; // not saved: the month end empties it

    friend bool operator==(const Hevostalli&, const Hevostalli&) = default;
};

// The sowing window's plan: hectares of each crop as its plan labels show them, the three care
// boxes, and the hectares and cost of the last estimate. Not saved.
struct Kylvö {
    Taulu<String, 1, 3> suunnitelma{{"0", "0", "0"}};
    Integer Lannoitetaan = 0;
    Integer Myrkytetään = 0;
    Integer Ojitetaan = 0;
    Long SuunniteltuAla = 0;
    Long KustannusArvio = 0;

    friend bool operator==(const Kylvö&, const Kylvö&) = default;
};

// The pending contract offers, and the call with a firm whose terms show. None of it is saved;
// the reset starts it afresh, as it loads the contracts window again.
struct Sopimukset {
    std::vector<String> Sopimuksia; // not saved
    Boolean Yhteydessä = false;
    Integer TarjousIndeksi = 0;
    Single TarjousMäärä = 0;
    Long TarjousTulot = 0;
    Long TarjousSakko = 0;
    Long TarjousKesto = 0;
    String infoa;      // the offers panel's information text
    String Peruttava;  // the product of the slot chosen for cancellation
    Byte PeruttavaPaikka = 0;

    friend bool operator==(const Sopimukset&, const Sopimukset&) = default;
};

// The save-name box of the status window; the saved-game writer and reader work on its text.
struct Tilanne {
    String Kohde;
    // The retirement story `Tarina`: the game has ended by retirement exactly while it shows.
    // Its text `Tarinateksti` is only ever appended to. Neither is saved.
    bool Tarina = false;
    String Tarinateksti = "Eläkepäivät.....";

    friend bool operator==(const Tilanne&, const Tilanne&) = default;
};

} // namespace tila

struct Ikkunatila {
    tila::Tuotteet Tuotteet;
    tila::Eläimet Eläimet;
    tila::Käyrät Käyrät;
    tila::Pankki Pankki;
    tila::Pellot Pellot;
    tila::Hevostalli Hevostalli;
    tila::Kylvö Kylvö;
    tila::Sopimukset Sopimukset;
    tila::Tilanne Tilanne;
    tila::Rakennukset Rakennukset; // not saved
    tila::Tarvikkeet Tarvikkeet;   // not saved: rebuilt from `TarvikeOstettu`

    friend bool operator==(const Ikkunatila&, const Ikkunatila&) = default;
};

} // namespace torpi
