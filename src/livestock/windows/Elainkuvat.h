#pragma once
// How the animal window shows the herd: the picture, count labels and hover texts of each of
// the twelve kinds (in the order of `Kauppaeläimet`) and the young animals' labels per species.
#include <array>
#include <string_view>

#include "livestock/Elainlajit.h"

namespace torpi {

struct Eläinkuva {
    std::string_view kuva;    // `Image1` ...
    std::string_view vihje;   // the picture's tooltip
    std::string_view aihe;    // the header caption while the pointer is on the picture
    std::string_view ohje;    // the help text
    std::string_view luku;    // the count label over the picture's corner
    // The header caption of the count label, or empty for the labels that move the hover
    // frame onto their picture instead.
    std::string_view lukuAihe;
};
extern const std::array<Eläinkuva, Kauppaeläimiä> Eläinkuvat;

// The rows of the herd table run cattle, sheep, pigs, poultry, foxes, horses from the top.
struct Lajirivi {
    int ylä;             // twips: the pictures' top
    int nuoriYlä;        // the juvenile label's top
    int poikanenYlä;     // the newborn label's top
    std::string_view nuori;
    std::string_view poikanen;
};
// By species, in the order of `Eläinlaji`.
extern const std::array<Lajirivi, 6> Lajirivit;

// The texts of the hover zones over the males' count labels and over the young.
inline constexpr std::string_view UroksetOhje =
    "Urokset eivät yleensä tuota tuotteita, vaan hoitavat eläinten lisääntymisen. Alussa kannattaa ostaa aina yhden "
    "naaraan lisäksi myös yksi uros, niin voit saada poikasia ja tilasi eläinmäärä kasvaa ilmaiseksi.";
inline constexpr std::string_view NuoretOhje =
    "Nuoret ja poikaset ovat eläimiä jotka eivät ole täyskasvuisia. Ne syövät rehua, mutta ne eivät voi tuottaa "
    "tuotteita, eikä lisääntyä. Eläinten kasvaminen poikasesta aikuiseksi vaihtelee eläinkohtaisesti.";
inline constexpr std::string_view TakaisinOhje = "Sulje eläimet valikko ja palaa takaisin torpin pää valikkoon.";

} // namespace torpi
