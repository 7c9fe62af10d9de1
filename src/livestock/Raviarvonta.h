#pragma once
// Harness racing: the race card dealt from the player's list of horse names, the betting
// coupon, the stake, and the simulated totalisator pool. None of it touches the game: no
// money is staked or paid and nothing is saved.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Tyypit.h"
#include "shell/Tuloste.h"

namespace torpi {

struct Peli;

inline constexpr int Lähtöjä = 7;
inline constexpr int LähdönHevosia = 10;
inline constexpr int NimiäEnintään = 100;
inline constexpr const char* HevosNimiPolku = "\\Data\\RaviHevoset.txt";

inline constexpr std::string_view Voittajaveto = "Voittajaveto";
inline constexpr std::string_view Trio = "Trio";
inline constexpr std::string_view V75 = "V75";

inline constexpr std::string_view EiTiedostoaTeksti =
    "Torpi ei löytänyt /Data kansiosta tiedostoa nimeltä RaviHevoset. Jos et löydä itsekkään sitä, tee "
    "kyseinen tiedosto ja lisää sinne hevosten nimiä riveittäin minimissään 8 kpl.";
inline constexpr std::string_view LiianSuuriTeksti =
    "Torpi ei pysty lukemaan /Data kansion tiedostoa RaviHevoset, koska se on liian suuri. Tiedostossa voi "
    "olla enintään 100 hevosen nimeä riveittäin.";
inline constexpr std::string_view LiikaaNimiäTeksti =
    "Sinulla on ravihevos listalla yli 100 nimeä, niitä voi olla enintään 100 kpl.";
inline constexpr std::string_view EiNimiäTeksti =
    "RaviHevoset tiedostossa ei ole yhtään hevosen nimeä. Kirjoita tiedostoon otsikkorivin alle hevosten "
    "nimiä riveittäin minimissään 8 kpl.";
inline constexpr std::string_view V75Puuttuu =
    "V75 veikkauksessa sinulla pitää olla seitsemästä lähdöstä valittuna voittajahevonen.";
inline constexpr std::string_view TrioPuuttuu =
    "Sinulta puuttuu Trio:sta kohteita. Triossa pitää olla 3 hevosen järjestys.";

// The names of a names file: line 1 is a heading; every further line is a name, taken whole.
// Lines end with CR LF, CR or LF. `liikaa` when a 101st name followed the first 100.
struct Hevosnimet {
    std::vector<String> nimet;
    bool liikaa = false;
};
Hevosnimet LueHevosnimet(std::string_view sisältö);

// The racing window's state, for as long as the program runs.
struct Ravitila {
    std::vector<String> HevosNimet;
    using Kortti = std::array<std::array<String, LähdönHevosia>, Lähtöjä>;
    Kortti LähtöNimet{};
    Kortti LähtöKertoimet{};
    Kortti LähtöMerkit{};
    String VetoLaji;
    int ValittuLähtö = 0;
    Long Panos = 0;
    // The ten boxes of the rows as they show now.
    std::array<String, LähdönHevosia> Ruutu{};
};

// Reads the names file and deals a new card, clearing every recorded pick. A missing file,
// or one without a single name, is told to the player and leaves the old card. False then.
bool ArvoLähtölista(Peli& peli, Ravitila& t);

// The odds text of a draw a (1 to 3) and d (0 to 8): "2.40", "1.00".
std::string Kerroin(int a, int d);

// A kind button: a new deal, the kind, the boxes emptied.
void ValitseVetolaji(Peli& peli, Ravitila& t, std::string_view laji);
// A race button: its recorded picks into the boxes.
void NäytäLähtö(Ravitila& t, int lähtö);
// A click on a horse's name or on its odds.
void ValitseNimi(Ravitila& t, int rivi);
void ValitseKerroin(Ravitila& t, int rivi);

// The stake buttons.
Long PanosYlös(Long panos);
Long PanosAlas(Long panos);

// The coupon's refusal, if its kind's check fails.
std::optional<std::string_view> KupongiVirhe(const Ravitila& t);

// How many of the coupon's marks stand on the winning row: the recorded winners of the races
// for "V75" and "Voittajaveto", the first place of the boxes for "Trio".
int Osumat(const Ravitila& t, int voittaja);

// The pool's draws and the sheet printed from them; `voittajanNimi` is what the winning row
// shows now. The case notices go to the player as they come.
Tuloste Ravitulos(Peli& peli, const Ravitila& t, const std::array<String, LähdönHevosia>& rivienNimet);

} // namespace torpi
