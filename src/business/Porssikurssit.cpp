#include "business/Porssikurssit.h"

#include <algorithm>

#include "core/Luvut.h"
#include "gamestate/Peli.h"

namespace torpi {

namespace {

// Eighteen lines: bread and honey count in the outlook but have no line of their own.
struct Kurssirivi {
    const char* nimi;
    Tuote tuote;
};
constexpr Kurssirivi Kurssirivit[] = {
    {"Maito", Tuote::Maito},       {"Liha", Tuote::Liha},         {"Villa", Tuote::Villa},
    {"Kananmuna", Tuote::Kananmuna}, {"Turkikset", Tuote::Turkki}, {"Rehu", Tuote::Rehu},
    {"Raakapuu", Tuote::Puu},      {"Lauta", Tuote::Lauta},       {"Vihannes", Tuote::Vihannes},
    {"Juusto", Tuote::Juusto},     {"Jauho", Tuote::Jauho},       {"Vilja", Tuote::Vilja},
    {"Lannoite", Tuote::Lannoite}, {"Vaate", Tuote::Vaate},       {"Makkara", Tuote::Makkara},
    {"Leivos", Tuote::Leivos},     {"Marja", Tuote::Marja},       {"Viini", Tuote::Viini},
};

constexpr const char* Sisennys = "         ";

struct Kausi {
    Long yli; // the band starts above this value
    const char* nimi;
};
constexpr Kausi Kaudet[] = {{16, "Huippukausi!"}, {8, "Nousukausi"}, {5, "Neutraali"}, {0, "Laskusuhdanne"}};

std::string Nimike(std::string nimi)
{
    // Names are padded by letters, not bytes: "ä" and "ö" take one column like any other.
    int merkkejä = 0;
    for (unsigned char c : nimi)
        if ((c & 0xC0) != 0x80)
            ++merkkejä;
    nimi.append(static_cast<std::size_t>(std::max(0, 10 - merkkejä)), ' ');
    return std::string(Sisennys) + nimi + ": ";
}

} // namespace

Long Talousnäkymä(const Muuttujat& m)
{
    long long summa = 0;
    for (Integer kurssi : m.TuoteKurssi)
        summa += kurssi;
    // Over one fewer than the rates summed: that is the game's average, not a slip.
    return static_cast<Long>(Int(static_cast<double>(summa) / (Tuotteita - 1)));
}

std::string_view Suhdanne(Long näkymä)
{
    for (const Kausi& k : Kaudet)
        if (näkymä > k.yli)
            return k.nimi;
    return "Lama!";
}

std::string PörssikurssienOtsikko(const Muuttujat& m)
{
    return " Pörssikurssit :" + Teksti(m.Päivä) + "." + Teksti(m.Kuukausi) + "." + Teksti(m.Vuosi);
}

std::vector<RaporttiRivi> Pörssikurssirivit(const Muuttujat& m)
{
    std::vector<RaporttiRivi> rivit;
    const auto rivi = [&](std::string teksti) { rivit.push_back({std::move(teksti), 0x000000, 0}); };
    for (const Kurssirivi& k : Kurssirivit)
        rivi(Nimike(k.nimi) + Teksti(m.TuoteKurssi[k.tuote]));
    const Long näkymä = Talousnäkymä(m);
    rivi(Sisennys);
    rivi(std::string(Sisennys) + "Keskiarvo : " + Teksti(näkymä));
    rivi(std::string(Sisennys) + "Yleinen talousnäkymä : " + std::string(Suhdanne(näkymä)));
    return rivit;
}

void Pörssikurssit(Peli& peli)
{
    peli.ui.Ääni("klik");
    peli.ui.Pörssikurssit(PörssikurssienOtsikko(peli.m), Pörssikurssirivit(peli.m));
}

} // namespace torpi
