#pragma once
// The bank window's loan and deposit: the sheet `Lappu` as its captions hold it, the loan
// limit, and the window's buttons for borrowing, repaying, depositing and withdrawing.
#include "core/Tyypit.h"

namespace torpi {

struct Peli;
struct Muuttujat;

inline constexpr const char* LainaTila = "Ota lainaa";
inline constexpr const char* TalletusTila = "Talleta rahaa";

// The sheet's captions. The mode is the caption of `otsikko`; "Valmis" acts by it.
struct Pankkilappu {
    String otsikko = "Lainaa vai talletus?";
    String info;
    String aika = "6 kk";
    String prossa;
    String Summa = "1000";
    bool valmis = true;     // `Command8` enabled
    bool lainaosat = true;  // the term and rate rows, shown only for a loan
};

// What the bank lends at most against the holding's property.
double Lainaraja(const Muuttujat& m);

// "Ota lainaa", "Talleta rahaa": false when the bank refuses before the sheet opens.
bool AvaaLainalappu(Peli& peli, Pankkilappu& lappu);
bool AvaaTalletuslappu(Peli& peli, Pankkilappu& lappu);

// The term steppers ">" and "<": a year more or less, the rate with it; none past either end.
void PidennäMaksuaikaa(Peli& peli, Pankkilappu& lappu);
void LyhennäMaksuaikaa(Peli& peli, Pankkilappu& lappu);

// "Valmis": the loan or the deposit the sheet holds.
void LappuValmis(Peli& peli, Pankkilappu& lappu);

// The sheet's "Sulje".
void SuljeLappu(Peli& peli, Pankkilappu& lappu);

// "Maksa lainat": the whole loan or nothing. "Nosta talletukset": the whole deposit.
void MaksaLainat(Peli& peli);
void NostaTalletukset(Peli& peli);

} // namespace torpi
