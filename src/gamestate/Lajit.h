#pragma once
// The index kinds of the record's tables, with the numbers that the saved game, the windows'
// lists and every loop over a table use, and the Finnish names the game shows for them.
#include <cstddef>
#include <string_view>

#include "gamestate/Taulu.h"

namespace torpi {

// The twenty products. Every per-product table uses this order.
enum class Tuote : int {
    Maito, Liha, Villa, Kananmuna, Turkki, Rehu, Puu, Lauta, Vihannes, Juusto,
    Jauho, Vilja, Lannoite, Leipä, Vaate, Makkara, Leivos, Marja, Viini, Hunaja,
};
inline constexpr int Tuotteita = 20;
static_assert(static_cast<int>(Tuote::Hunaja) == Tuotteita - 1, "the last product closes the count");

// A table of one element a product: in the order of `Tuote` unless its own comment says otherwise.
template <typename T>
using TuoteTaulu = Taulu<T, 0, Tuotteita - 1>;

// A constant per-product table from its values. A list of any other length does not build,
// where `TuoteTaulu<T> x{{...}}` would take a short one and quietly fill it with zeros.
template <typename T, std::size_t N>
    requires(N == Tuotteita)
constexpr TuoteTaulu<T> Tuotteittain(const T (&arvot)[N])
{
    TuoteTaulu<T> taulu;
    for (std::size_t i = 0; i < N; ++i)
        taulu.alkiot[i] = arvot[i];
    return taulu;
}

inline constexpr TuoteTaulu<std::string_view> TuoteNimi = Tuotteittain<std::string_view>({
    "Maito", "Liha", "Villa", "Kananmuna", "Turkki", "Rehu", "Puu", "Lauta", "Vihannes", "Juusto",
    "Jauho", "Vilja", "Lannoite", "Leipä", "Vaate", "Makkara", "Leivos", "Marja", "Viini", "Hunaja",
});

// Species; the second index of `EläinMäärät` is the class within the species.
enum class Eläinlaji : int { Nauta, Sika, Lammas, Siipikarja, Kettu, Hevonen };
enum class Eläinluokka : int { Naaras, Nuori, Vastasyntynyt, Uros };
// The names of the adult classes, the twelve kinds that are traded: [laji][0] the female,
// [laji][1] the male.
inline constexpr Taulu<Taulu<std::string_view, 0, 1>, 0, 5> AikuisNimi{{{
    {{"Lehmä", "Sonni"}},
    {{"Emakko", "Karju"}},
    {{"Lammas", "Pässi"}},
    {{"Kana", "Kukko"}},
    {{"Kettu", "Uros Kettu"}},
    {{"Tamma", "Ori"}},
}}};

// The seventeen job kinds. Every per-job table uses this order except `PerusPalkka`.
enum class Ammatti : int {
    Nahkuri, Puutarhuri, Leipuri, Teurastaja, Metsuri, Kirvesmies, Ompelija,
    Meijerityöntekijä, Vahtikoira, Siivooja, Mylläri, Kirjanpitäjä, Tallimestari,
    Siementäjä, Viinimestari, Mehiläishoitaja, Varastotyöntekijä,
};
inline constexpr Taulu<std::string_view, 0, 16> AmmattiNimi{{
    "Nahkuri", "Puutarhuri", "Leipuri", "Teurastaja", "Metsuri", "Kirvesmies", "Ompelija",
    "Meijerityöntekijä", "Vahtikoira", "Siivooja", "Mylläri", "Kirjanpitäjä", "Tallimestari",
    "Siementäjä", "Viinimestari", "Mehiläishoitaja", "Varastotyöntekijä",
}};

// `PerusPalkka` alone keeps the job kinds in an order of its own.
inline constexpr Taulu<Ammatti, 0, 16> PerusPalkkaJärjestys{{
    Ammatti::Nahkuri, Ammatti::Tallimestari, Ammatti::Metsuri, Ammatti::Puutarhuri,
    Ammatti::Teurastaja, Ammatti::Meijerityöntekijä, Ammatti::Ompelija, Ammatti::Leipuri,
    Ammatti::Kirvesmies, Ammatti::Mylläri, Ammatti::Siivooja, Ammatti::Kirjanpitäjä,
    Ammatti::Siementäjä, Ammatti::Vahtikoira, Ammatti::Viinimestari, Ammatti::Mehiläishoitaja,
    Ammatti::Varastotyöntekijä,
}};
// Where a job kind's base wage stands in `PerusPalkka`.
constexpr int PerusPalkkaKohta(Ammatti a)
{
    for (int i = 0; i < 17; ++i)
        if (PerusPalkkaJärjestys[i] == a)
            return i;
    Heitä(virhe::Indeksi);
}
static_assert([] {
    for (int a = 0; a < 17; ++a)
        (void)PerusPalkkaKohta(static_cast<Ammatti>(a)); // every job kind has its base wage
    return true;
}());

// Construction projects: the first three enlarge a capacity, the other thirteen are plants
// with a level 0 (not built) to 5.
enum class Rakennuslaji : int {
    Navetta, Siilo, Varasto, Saha, Kasvihuone, Meijeri, Mylly, Ompelimo, Leipomo,
    Teurastamo, Rehuntuotanto, Hevostalli, Marjatarha, Viinitehdas, Mehiläistarha, Pakkaamo,
};
inline constexpr Taulu<std::string_view, 0, 15> RakennusNimi{{
    "Navetta", "Siilo", "Varasto", "Saha", "Kasvihuone", "Meijeri", "Mylly", "Ompelimo", "Leipomo",
    "Teurastamo", "Rehuntuotanto", "Hevostalli", "Marjatarha", "Viinitehdas", "Mehiläistarha",
    "Pakkaamo",
}};
// Index of a plant in `RakennusKoko` (0 Saha … 12 Pakkaamo); the capacities have none.
constexpr int LaitosKohta(Rakennuslaji r)
{
    const int k = static_cast<int>(r) - static_cast<int>(Rakennuslaji::Saha);
    if (k < 0)
        Heitä(virhe::Indeksi);
    return k;
}

// `TuotantoProsentti` holds the plants with a production rate, in an order of its own.
inline constexpr Taulu<Rakennuslaji, 0, 8> TuotantoJärjestys{{
    Rakennuslaji::Saha, Rakennuslaji::Meijeri, Rakennuslaji::Mylly, Rakennuslaji::Teurastamo,
    Rakennuslaji::Rehuntuotanto, Rakennuslaji::Viinitehdas, Rakennuslaji::Ompelimo,
    Rakennuslaji::Leipomo, Rakennuslaji::Pakkaamo,
}};
// Where a plant's rate stands in `TuotantoProsentti`; error 9 for a plant without one.
constexpr int TuotantoKohta(Rakennuslaji r)
{
    for (int i = 0; i < 9; ++i)
        if (TuotantoJärjestys[i] == r)
            return i;
    Heitä(virhe::Indeksi);
}

// Equipment, in the order of the ownership flags `TarvikeOstettu`: supplies 1–9,
// add-on devices 10–28, work machines 29–34.
enum class Tarvikelaji : int {
    Palohälyttimet = 1, SähköPaimenpoika, Varashälyttimet, Energiansäästövalot,
    SuuriLämminvesivaraaja, Kaivo, Aurinkokeräimet, Tuulivoimala, Lannanpolttouuni,
    UVValot, Hautomo, Lattiakanala, Kerimäkone, Kutomakone, Teollisuusrukki, Lypsykone,
    Separointikone, Pastörointikammio, Kirnu, Lantasäiliö, Teollisuusuuni, Kastelujärjestelmä,
    AutomaattinenSyöttölinjasto, Kylmiö, Käymissäiliö, Turkiskuivaamo, Kaavintakone,
    PakkaamonLiukuhihna,
    Traktori, Puimuri, Metsäkone, LannoitusKärry, Ojittaja, MyrkkyKärry,
};
inline constexpr Taulu<std::string_view, 1, 34> TarvikeNimi{{
    "Palohälyttimet", "Sähkö paimenpoika", "Varashälyttimet", "Energiansäästövalot",
    "Suuri lämminvesivaraaja", "Kaivo", "Aurinkokeräimet", "Tuulivoimala", "Lannanpolttouuni",
    "UV-Valot", "Hautomo", "Lattiakanala", "Kerimäkone", "Kutomakone", "Teollisuusrukki",
    "Lypsykone", "Separointikone", "Pastörointikammio", "Kirnu", "Lantasäiliö", "Teollisuusuuni",
    "Kastelujärjestelmä", "Automaattinen syöttölinjasto", "Kylmiö", "Käymissäiliö",
    "Turkiskuivaamo", "Kaavintakone", "Pakkaamon liukuhihna",
    "Traktori", "Puimuri", "Metsäkone", "Lannoitus kärry", "Ojittaja", "Myrkky kärry",
}};

// Land kinds of `MaanPerushinta` and `MaanKurssi`.
enum class Maalaji : int { Metsä, Pelto, Joutomaa, Laidunmaa };
inline constexpr Taulu<std::string_view, 0, 3> MaaNimi{{"Metsä", "Pelto", "Joutomaa", "Laidunmaa"}};

// Crops. The crop tables have room for 1 to 8; only the first three are grown.
enum class Kasvilaji : int { Mansikka = 1, Peruna, Rypsi };
inline constexpr Taulu<std::string_view, 1, 8> KasviNimi{{"Mansikka", "Peruna", "Rypsi"}};

// Advertising media of `MainosPäivät`.
enum class Mainoslaji : int { Julistemainonta, Lehtimainonta, Radiomainonta, Televisiomainonta };
inline constexpr Taulu<std::string_view, 0, 3> MainosNimi{{
    "Julistemainonta", "Lehtimainonta", "Radiomainonta", "Televisiomainonta",
}};

// Difficulty; the record keeps it as a Byte.
enum class Vaikeustaso : int { Helppo, Normaali, Vaikea };
inline constexpr Taulu<std::string_view, 0, 2> VaikeustasoNimi{{"Helppo", "Normaali", "Vaikea"}};

} // namespace torpi
