#pragma once
// The month end's sums: forest care, the loan and the deposit, the employment subsidy, the
// buildings' area, the property tax, the cash settlement and the month's counters.
#include <string_view>

#include "core/Tyypit.h"
#include "land/Omaisuusvero.h"

namespace torpi {

struct Peli;
struct Muuttujat;

// What one month end works out; it lives only for that month end.
struct Kuukausiluvut {
    Long metsänhoito = 0;   // forest care and planting, already taken from `Raha`
    Long lyhennys = 0;      // the loan repayment, already taken from `Raha`
    double palkat = 0;      // W: `PalkatYhteensä` rounded, wide as the bill itself
    Long tuki = 0;          // S: the employment subsidy, never above W
    Single rakennukset = 0; // B: the buildings' area for the history
    Long vero = 0;          // T: property, real-estate and land tax
    Single netto = 0;       // N: the month's net result as the report prints it
};

inline constexpr std::string_view EiVaraaIstuttaa = "Metsän istuttamiseen ei ole varaa.";

// With automatic planting on and lumberjacks hired: ripening, seedlings and planting of
// wasteland, each cost taken from `Raha` as the work is done. Returns the month's forest costs.
Long Metsänhoito(Peli& peli);

// Interest on the loan and, once the grace months are over, a repayment (a quarter, or the
// whole loan below 600). Returns the repayment, already taken from `Raha`.
Long Lainanhoito(Muuttujat& m);

// The deposit's interest, less on the harder levels.
void Talletuskorko(Muuttujat& m);

// S: a rate per eligible worker by the month's sales less 1000 per accountant, halved on
// "Vaikea", never more than the wage bill `palkat`.
Long Työllistämistuki(const Muuttujat& m, double palkat);

// B: the cowshed ten times, silo, store and 100 per plant level (the greenhouse counted twice).
Single Rakennusala(const Muuttujat& m);

// The cash settlement after the report: packing plant, wages less subsidy, bills, tax
// deductions, premiums, tax and riding lessons; then the meters cleared and `Raha` whole.
void Tilitys(Muuttujat& m, const Kuukausiluvut& luvut);

// Each product's income rolled into last month's; this month's start from 0.
void TyhjennäTulot(Muuttujat& m);
// The month's fodder cost per species at the fodder price; the eaten counts start from 0.
void TyhjennäSyönnit(Muuttujat& m);
// The packing plant's and the production counters of the month.
void NollaaKuunLaskurit(Muuttujat& m);

} // namespace torpi
