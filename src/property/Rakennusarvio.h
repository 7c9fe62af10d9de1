#pragma once
// What the buildings panel tells of a built plant this month: its gross income, estimates of
// its electricity and water bills from the day's temperature, and a net result.
#include <string>

#include "core/Tyypit.h"
#include "gamestate/Lajit.h"

namespace torpi {

struct Peli;

// The electricity and water factors of a temperature, never below 1.
Single Sähkökerroin(Integer lämpötila);
Single Vesikerroin(Integer lämpötila);

// The packing plant's electricity F for its net line, in whole units.
Long Pakkaamosähkö(const Peli& peli);

// The month's figures of a built plant as the panel's `info` shows them, lines joined by
// "\r\n". Reads the factors and F from `peli.ik.Rakennukset`.
std::string Kuukausiluvut(const Peli& peli, Rakennuslaji laitos);

} // namespace torpi
