#pragma once
// The monthly report as printed lines: each with its text, pen colour and indent, in order.
// The report window prints them; the rules decide every one.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Pelaaja.h"

namespace torpi {

struct Peli;
struct Muuttujat;
struct Kuukausiluvut;

inline constexpr std::uint32_t RaporttiMusta = 0x000000;
inline constexpr std::uint32_t RaporttiPunainen = 0xB40000; // RGB(180, 0, 0)

// The report's pen: the colour stays as last set, a line takes it.
class Raporttikynä {
public:
    void Väri(std::uint32_t väri) { väri_ = väri; }
    void Rivi(std::string teksti, int sisennys = 5);
    void Tyhjä() { Rivi("", 0); }
    const std::vector<RaporttiRivi>& Rivit() const { return rivit_; }

private:
    std::vector<RaporttiRivi> rivit_;
    std::uint32_t väri_ = RaporttiMusta;
};

// "Matti - Kuukausiraportti : 30.6.1980": dated the month's last day, while the calendar
// still stands on the month that ends.
std::string RaportinOtsikko(const Muuttujat& m);

// The month's events from "Kuukauden tapahtumat :" to the premiums. Tax deductions, subsidy
// and contract money join `Liikevaihto` as they are printed; a tax below 50 becomes 0; the
// premiums are recomputed from 0.
void Tapahtumarivit(Peli& peli, Kuukausiluvut& luvut, Raporttikynä& kynä);

// N, then the gross and net totals under the rule.
void Loppusummat(const Muuttujat& m, Kuukausiluvut& luvut, Raporttikynä& kynä);

} // namespace torpi
