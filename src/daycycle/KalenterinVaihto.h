#pragma once
// The turn of the month: the calendar, the season with the main window's picture, the year.
namespace torpi {

struct Peli;

// Day 1 of the next month; its season and background picture; after December, January of
// the next year (a December's end keeps "Talvi" and its picture).
void KalenterinVaihto(Peli& peli);

} // namespace torpi
