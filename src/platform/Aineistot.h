#pragma once
// Every file the program folder ships (pictures, sound effects, music and data), as one table
// that the art generator, the asset test and the game share, so a name cannot drift between
// the code that asks for a file and the build that makes it.
//
// Paths are game paths with backslashes. File names are spelled as the game first spells
// them; each folder has one spelling here ("\Kuvat\sattumat\", "\Kuvat\tuotteet\" ...), since
// the build writes one folder per spelling, and the game's other spellings ("\kuvat\",
// "\Kuvat\Sattumat\Pako.jpg", "/Kuvat/Tuotteet/") reach the same files through the
// case-insensitive resolver.
#include <span>
#include <string>
#include <string_view>

namespace torpi::aineistot {

enum class Laji {
    Ikkunatausta,   // a window's background, 800 x 600
    Vuodenaika,     // the main window's season picture, 800 x 600
    Paneelitausta,  // a panel's or a small window's background
    Otsikko,        // a window's header strip
    Logo,           // start-screen pictures
    Nappi,          // a button skin, stretched under the caption
    Tähti,          // an earned or a missing star
    Sää,            // the day's weather
    Tuote,          // a product icon
    Eläin,          // an animal of the animals window
    Ihminen,        // a worker's portrait
    Rakennus,       // a building of the buildings window
    Maa,            // a land kind of the land window
    Sattuma,        // an event window picture
    Mainos,         // an advertising medium and its lock
    Kuvake,         // small pictures of their own: hover frame, diploma, money sign
    Kursori,        // the pitchfork mouse pointer (.ico)
    Ikkunakuva,     // pictures the windows draw themselves with (phone, player, gauge, graph paper)
    Ääni,           // a WAV sound effect
    Musiikki,       // a MIDI song; the game plays every *.mid of the folder
    Data,           // a data file that ships
};

struct Aineisto {
    std::string_view polku;  // game path, e.g. "\Kuvat\Tähti.gif"
    Laji laji;
    int leveys = 0;          // pixels, pictures only
    int korkeus = 0;
};

// The whole table, grouped by kind in the order of `Laji`.
std::span<const Aineisto> Kaikki();
// The entry of that exact spelling, or nullptr.
const Aineisto* Hae(std::string_view polku);

bool OnKuva(Laji laji);

// Names the game builds from a number.
inline constexpr int Valotaustoja = 5;  // "\Kuvat\Valotausta" n ".jpg", n = 1 .. 5
inline constexpr int Otsikoita = 3;     // "\kuvat\otsikko" n ".jpg", n = 1 .. 3
std::string Valotausta(int n);
std::string Otsikko(int n);
// "klik" is played as klik1, klik2 or klik3.
std::string Klik(int n);
// The sound file a name passed to `SoitaÄäni` stands for: "virhe" -> "\Äänet\virhe.wav".
std::string ÄäniPolku(std::string_view nimi);

// The pitchfork's tip, the pointer's hot spot in "\kuvat\talikko.ico" (pixels from top left).
inline constexpr int TalikkoKärkiX = 1;
inline constexpr int TalikkoKärkiY = 1;

// The report notebook "\Kuvat\Vihko.gif": the report and the bank's insurance sheet write a line
// between each two rules, so the picture and the writing share its ruling (pixels).
inline constexpr int VihkonLeveys = 334;
inline constexpr int VihkonKorkeus = 416;
inline constexpr int VihkonEnsimmäinenViiva = 24; // the rule under the first line
inline constexpr int VihkonRivi = 16;             // from rule to rule
inline constexpr int VihkonMarginaali = 26;       // the red margin line
inline constexpr int VihkonTekstinAlku = 32;      // no text left of this
// A line's baseline above the rule under it: its descenders clear that rule, its capitals the one above.
inline constexpr int VihkonViivanYllä = 4;
// Rule `n` of the page, 0 the first, in pixels from its top.
constexpr int VihkonViiva(int n)
{
    return VihkonEnsimmäinenViiva + n * VihkonRivi;
}

// How many horse names "\Data\RaviHevoset.txt" may hold after its heading line.
inline constexpr int HevosnimiäEnintään = 100;

} // namespace torpi::aineistot
