#pragma once
// The map of the screen that the game's reporter writes (soak/Raportoija.h), as the driver
// reads it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torpi::testi {

struct Ohjain {
    std::string nimi;  // a row's list
    std::string laji;  // "rivi" for a row of a list
    int x = 0, y = 0, leveys = 0, korkeus = 0;
    int rivi = -1;
    std::string teksti;

    int KeskiX() const { return x + leveys / 2; }
    int KeskiY() const { return y + korkeus / 2; }
};

struct Kartta {
    long long sarja = 0;
    unsigned long ikkuna = 0;  // the X window of the backdrop
    int x = 0, y = 0, leveys = 0, korkeus = 0;
    std::string edessä;
    bool käytössä = false;
    std::string ikkunat;
    std::string päivä;
    std::string fokus;
    std::string viesti;
    // The controls, then the rows of the lists.
    std::vector<Ohjain> ohjaimet;

    // The window of that name is in front and takes input.
    bool Edessä(std::string_view nimi) const { return edessä == nimi && käytössä; }
    const Ohjain* Etsi(std::string_view nimi) const;
    const Ohjain* Rivi(std::string_view lista, std::string_view teksti) const;
    // The quit question is in front.
    bool Lopetuskysymys() const;
};

// The map as last written; none while the game has not written one.
std::optional<Kartta> LueKartta(const std::filesystem::path& polku);

} // namespace torpi::testi
