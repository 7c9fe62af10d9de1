#pragma once
// The graphs of the statistics window: each of its six graph buttons draws one monthly history
// series as a red line under a title, beside a three-point value scale whose top is the first
// of the button's steps that holds the series' largest value. The window only draws what
// `PiirräKäyrä` computes here.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Tyypit.h"
#include "gamestate/Ikkunatila.h"

namespace torpi {

struct Peli;

// How a scale writes its values: a unit after the number, or money, which turns whole
// millions into " milj".
enum class Asteikkomuoto { Pääte, Raha };

struct Käyränappi {
    std::string_view nimi;    // the button, "Command1"
    std::string_view teksti;  // its caption
    std::string_view vihje;   // its tooltip
    std::vector<String> tila::Käyrät::* sarja;
    std::string_view otsikko; // the title the graph shows
    std::vector<double> askeleet;
    double viimeinen;         // the top past every step
    Asteikkomuoto muoto;
    std::string_view pääte;   // the unit of `Pääte`
    std::string_view paikka;  // where a failure is reported
};

// The six buttons in their row on the window, left to right.
extern const std::array<Käyränappi, 6> Käyränapit;
// The button of that name; error 9 for a name that has no graph.
const Käyränappi& EtsiKäyränappi(std::string_view nimi);

// The scale's top for a largest value: the first step not below its whole part, else the final
// step. A value on a step takes that step; a fraction above it does not reach the next one.
double AsteikonHuippu(const Käyränappi& nappi, Single suurin);

struct Asteikko {
    std::string maximi, puoli, minimi;
};
Asteikko Asteikkotekstit(const Käyränappi& nappi, double huippu);

struct Käyränpiste {
    double x, y;
    friend bool operator==(const Käyränpiste&, const Käyränpiste&) = default;
};

// The line's thickness in pixels: each segment is drawn again one row lower.
inline constexpr double Paksuus = 2;

struct Käyrä {
    std::string otsikko;
    bool tyhjennetty = false;        // the paper was cleared (failures come only after it)
    bool asteikkoKirjoitettu = false;
    Asteikko asteikko;
    double huippu = 0;
    // The line's corners in the paper's pixels, y downwards: the scale's top on row 0, 0 on
    // the row `Paksuus` above the bottom edge. A series of n months gives n + 1 corners: it
    // starts level at the first month and ends at the right edge.
    std::vector<Käyränpiste> pisteet;
};

// One graph on a paper of `leveys` × `korkeus` pixels: the "siirto" sound, then the title, the
// scale and the line. The geometry is kept in real numbers so a value on the scale's top
// meets the top edge, and the last month meets the right edge however long the career. A
// failure goes to the error dialog; a stop there keeps what the graph had come to.
Käyrä PiirräKäyrä(Peli& peli, const Käyränappi& nappi, double leveys, double korkeus);

} // namespace torpi
