#pragma once
// The equipment shop's pages and trades. The page on view lives in `peli.ik.Tarvikkeet`; the
// window shows it and calls these on its clicks.
#include <string_view>

namespace torpi {

struct Peli;

// The page headings; the purchase tells the page by them.
inline constexpr std::string_view TarvikeOtsikko = "Yleiset tarvikkeet";
inline constexpr std::string_view LisälaiteOtsikko = "Lisälaitteet";
inline constexpr std::string_view OmistettuOtsikko = "Ostetut laitteet, koneet ja tarvikkeet";

enum class Kauppasivu { Tarvikkeet, Lisälaitteet };

// `Command4` (supplies) and `Command3` (add-on devices): the page, nothing selected. The price
// labels keep what they showed.
void NäytäKauppasivu(Peli& peli, Kauppasivu sivu);
// `Command6`: the owned pieces, for selling back.
void NäytäOmistetut(Peli& peli);
// A row of the page chosen (-1: none): its description and price, or its resale price.
void ValitseTarvike(Peli& peli, int rivi);
// `Command5`: buys ("Osta") or sells back ("Myy") the chosen row.
void TarvikeKauppa(Peli& peli);

} // namespace torpi
