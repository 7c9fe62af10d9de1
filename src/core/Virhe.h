#pragma once
// A run-time error as the game counts it: its number and a description.
// Routines with error handling catch it at their guarded steps (see gamestate/Vikailmoitus.h).
#include <stdexcept>
#include <string>

namespace torpi {

namespace virhe {
constexpr int AliohjelmaPuuttuu = 5; // invalid procedure call or argument
constexpr int Ylivuoto = 6;
constexpr int Indeksi = 9;           // subscript out of range
constexpr int NollallaJako = 11;
constexpr int Tyyppi = 13;           // type mismatch: a letter where a number belongs
constexpr int Tiedostonimi = 52;     // bad file name or number
constexpr int EiTiedostoa = 53;      // file not found
constexpr int LoppuKesken = 62;      // input past end of file
constexpr int Polku = 76;            // path not found
constexpr int Ominaisuus = 380;      // invalid property value
} // namespace virhe

// The description the error dialog shows after the number.
std::string VirheenKuvaus(int numero);

class Virhe : public std::runtime_error {
public:
    explicit Virhe(int numero, const std::string& kuvaus = {});
    int Numero() const noexcept { return numero_; }

private:
    int numero_;
};

[[noreturn]] void Heitä(int numero, const std::string& kuvaus = {});

} // namespace torpi
