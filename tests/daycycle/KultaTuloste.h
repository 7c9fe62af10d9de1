/*
 * Turns a game into the text the golden runs compare. KultaTuloste writes the saved items of
 * Kohteet and then Lisäkohteet through KultaKohteet, each value formatted by KultaArvo. It then
 * adds the season, cloudiness, error count and the main window's readouts. VertaaKultaan either
 * compares that text with its committed file or writes the file anew.
 */
#pragma once
// The golden runs' dump: the record (saved items and the appended block) and what the main
// window shows, as text, one item a line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennekohteet.h"

namespace torpi::testi {

// Paikka holds a pointer to one of several stored types. Strings are quoted and string lists
// bracketed. A Byte goes through to_string so it prints as digits, and every other value goes
// through Teksti, the game's own number form.
inline std::string KultaArvo(const Paikka& paikka)
{
    return std::visit(
        [](auto* p) -> std::string {
            using T = std::remove_cvref_t<decltype(*p)>;
            if constexpr (std::is_same_v<T, String>) {
                return "\"" + *p + "\"";
            } else if constexpr (std::is_same_v<T, std::vector<String>>) {
                std::string t = "[";
                for (std::size_t i = 0; i < p->size(); ++i)
                    t += (i ? ", \"" : "\"") + (*p)[i] + "\"";
                return t + "]";
            } else if constexpr (std::is_same_v<T, Byte>) {
                return std::to_string(*p);
            } else {
                return Teksti(*p);
            }
        },
        paikka);
}

inline void KultaKohteet(std::ostream& o, Peli& peli, std::span<const Kohde> kohteet)
{
    for (const Kohde& k : kohteet) {
        o << k.nimi << ":";
        // An item holds k.määrä values, and each one is fetched by its index.
        for (int i = 0; i < k.määrä; ++i)
            o << " " << KultaArvo(k.paikka(peli.m, peli.ik, i));
        o << "\n";
    }
}

inline std::string KultaTuloste(Peli& peli)
{
    std::ostringstream o;
    KultaKohteet(o, peli, Kohteet());
    KultaKohteet(o, peli, Lisäkohteet());
    const Muuttujat& m = peli.m;
    const Päänäkymä& pää = peli.pää;
    o << "Vuodenaika: " << m.Vuodenaika << "\nPilvisyys: " << m.Pilvisyys << "\nViikonloppu: "
      << Teksti(m.Viikonloppu) << "\nHygienia: " << m.Hygienia << "\nVirheMäärä: " << m.VirheMäärä << "\n";
    o << "Lukemat: " << pää.Rahaz << " | " << pää.Päiväz << "." << pää.Kuukausiz << "." << pää.Vuosiz << " | "
      << pää.Vuodenaikaz << " | mittarit";
    for (Long p : pää.mittarit)
        o << " " << p;
    // The colour prints in hexadecimal, and std::dec restores decimal for the numbers after it.
    o << "\nSää: " << pää.SääKuva << " | " << pää.AsteLuku << " | " << std::hex << pää.AsteLukuVäri << std::dec
      << "\nNapit: " << pää.Nappi_Valittu1 << " | " << pää.Taustakuva << " | Hepotalli " << pää.Hepotalli
      << " | liikevaihto " << pää.liikevaihtoNäkyvissä << " " << pää.liikevaihtoz << "\n"
      << pää.Label7 << " " << pää.Label8 << "\n";
    return o.str();
}

// Compares a run's text with its committed file, or with TORPI_PAIVITA_KULTA set writes the
// file anew (on purpose: read the diff before committing it).
inline void VertaaKultaan(const std::string& teksti, const std::string& polku)
{
    if (std::getenv("TORPI_PAIVITA_KULTA")) {
        // Binary mode writes and reads line ends unchanged, so the bytes compared are the bytes
        // stored.
        std::ofstream(polku, std::ios::binary) << teksti;
        // GTEST_SKIP returns from the function, so a freshly written file is not compared.
        GTEST_SKIP() << "wrote " << polku;
    }
    std::ifstream tiedosto(polku, std::ios::binary);
    // A missing file stops the test before anything is read.
    ASSERT_TRUE(tiedosto) << "missing " << polku;
    std::stringstream odotettu;
    odotettu << tiedosto.rdbuf();
    EXPECT_EQ(teksti, odotettu.str());
}

} // namespace torpi::testi
