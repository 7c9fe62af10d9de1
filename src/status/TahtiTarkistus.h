#pragma once
// Stars: what each of the five asks, the daily promotion, and the star images' help.
#include <optional>
#include <string>
#include <string_view>

#include "core/Tyypit.h"
#include "gamestate/Taulu.h"

namespace torpi {

struct Peli;
struct Muuttujat;

// What star n asks of the holding, its bonus and the text that announces it. Every figure is
// a minimum, but the land area must be more than `maataYli`.
struct Tähtitaso {
    Long eläimiä;          // adults of all six species
    Single tilaa;          // both `SiilonKoko` and `VarastonKoko`
    Long työläisiä;        // `TyöläisiäYhteensä` of the day
    int tarvikkeita;       // owned equipment items
    std::optional<double> maataYli; // forest, fields, wasteland and pasture
    Long rakennustasoja;   // `RakennustasotYhteensä` of the day
    Integer sopimuksia;    // `OnnistuneetSopimukset`
    Single bonus;
    std::string_view teksti;
};

inline constexpr Taulu<Tähtitaso, 1, 5> Tähtitasot{{{
    {10, 200, 0, 0, std::nullopt, 0, 0, 1000,
     "Tilasi on valittu tämän kylän parhaaksi tilaksi. Paikallislehti luokitteli tilasi yhden tähden maatilaksi. "
     "Sait tapauksesta vähän mainosta, 1000 arvoisen bonuksen, sekä avattua käyttöösi maa-alueet ja tarvikkeet."},
    {20, 400, 1, 1, std::nullopt, 0, 0, 2000,
     "Tilasi on valittu tämän kaupungin parhaaksi tilaksi. Paikallislehti luokitteli tilasi kahden tähden "
     "maatilaksi. Sait tapauksesta mainosta, 2000 arvoisen bonuksen, sekä avattua käyttöösi kaikki "
     "jalostusrakennukset."},
    {30, 600, 3, 4, 5, 1, 1, 3000,
     "Tilasi on valittu tämän maakunnan parhaaksi tilaksi. Kunnan sanomat luokitteli tilasi kolmen tähden "
     "maatilaksi. Sait tapauksesta hyvää mainosta, 3000 arvoisen bonuksen, sekä avattua käyttöösi kaikki "
     "lisärakennusominaisuudet."},
    // The fourth and fifth announcements name the bonus that is paid.
    {50, 1000, 5, 6, 50, 3, 3, 5000,
     "Tilasi on valittu tämän läänin parhaaksi tilaksi. Kunnan sanomat luokitteli tilasi neljän tähden "
     "maatilaksi. Sait tapauksesta hyvää mainosta, 5000 arvoisen bonuksen, sekä avattua käyttöösi kaikki "
     "lisärakennusominaisuudet."},
    {100, 5000, 10, 10, 100, 6, 10, 10000,
     "Tilasi on valittu tämän Suomen parhaaksi tilaksi. Kunnan sanomat luokitteli tilasi viiden tähden "
     "maatilaksi. Sait tapauksesta hyvää mainosta, 10000 arvoisen bonuksen, sekä avattua käyttöösi kaikki "
     "lisärakennusominaisuudet."},
}}};

inline constexpr std::string_view OnnitteluKuva = "\\Kuvat\\sattumat\\Onnittelu.jpg";
inline constexpr std::string_view KaikkiTähdet =
    "Sinulla on jo saavutettuna kaikki tähdet. Tilasi on valittu yhdeksi maamme parhaaksi maatilaksi.";

// Whether the holding meets every requirement of star `tähti` (1 to 5) today; the day's worker
// and plant-level totals are given.
bool TähtiAnsaittu(const Muuttujat& m, int tähti, Long työläisiä, Long rakennustasoja);

// Once a day: with the star system on, the next star is tested, and when it is earned
// `Tähdet` grows by one, the event window congratulates (without a wait) and the bonus is
// paid. The day's totals come from `peli.pää`.
void TähtiTarkistus(Peli& peli);

// The help text of star image k (0 to 4, the stars 1 to 5): "Tähden saavuttamiseen :" and the
// requirement lines, each line ended by "\n". Fixed texts, shown with or without the star system.
std::string TähdenVaatimukset(int kuva);

// A click on star image k: its help text as a notice in the message box; on the fifth once all
// five are earned, the congratulation in the event window instead.
void TähtiKuvaKlikattu(Peli& peli, int kuva);

} // namespace torpi
