/*
 * Gives each error number its description, and builds and throws the game's error with it.
 */
#include "core/Virhe.h"

namespace torpi {

std::string VirheenKuvaus(int numero)
{
    switch (numero) {
    case virhe::AliohjelmaPuuttuu: return "Virheellinen proseduurikutsu tai argumentti";
    case virhe::Ylivuoto: return "Ylivuoto";
    case virhe::Indeksi: return "Indeksi alueen ulkopuolella";
    case virhe::NollallaJako: return "Jako nollalla";
    case virhe::Tyyppi: return "Tyyppiristiriita";
    case virhe::Tiedostonimi: return "Virheellinen tiedoston nimi tai numero";
    case virhe::EiTiedostoa: return "Tiedostoa ei löydy";
    case virhe::LoppuKesken: return "Luku tiedoston lopun jälkeen";
    case virhe::Polku: return "Polkua ei löydy";
    case virhe::Ominaisuus: return "Virheellinen ominaisuuden arvo";
    // Any number not listed gets the general description.
    default: return "Sovelluksen määrittämä tai objektin määrittämä virhe";
    }
}

// An empty description means the number's own, so a thrown error never carries an empty text.
Virhe::Virhe(int numero, const std::string& kuvaus)
    : std::runtime_error(kuvaus.empty() ? VirheenKuvaus(numero) : kuvaus), numero_(numero)
{
}

void Heitä(int numero, const std::string& kuvaus)
{
    throw Virhe(numero, kuvaus);
}

} // namespace torpi
