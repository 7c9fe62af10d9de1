#pragma once
// What the walks over the saved-item table share: a played holding, the cases (each numeric
// run of the table) and the values each line is set to, and the line each value stands on.
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "daycycle/SeuraavaPaiva.h"
#include "game/LatausNayttoTesti.h"
#include "game/UusiPeli.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/TallennusMuoto.h"
#include "gamestate/TallennusTestitila.h"
#include "support/UusiKansio.h"
#include "whole/Kokonaispeli.h"
#include "whole/Torppari.h"

namespace torpi::testi {

// A holding in its first winter: every animal class, workers of most kinds, land of every kind,
// plants, a loan and a sowing, through the month ends since the summer.
struct Pelattu {
    testi::Kokonaiskansio kansio;
    testi::Kokonaispelaaja ui;
    PeliSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{kansio.Polku()}};

    Pelattu()
    {
        Alkuasetukset alku;
        testi::OhjelmanAlku(peli, alku);
        testi::KirjaavaNäyttö näyttö;
        UusiPeliValinnat valinnat;
        valinnat.nimi = "Eero";
        valinnat.tehtävä = Tehtävät[0].listateksti;
        valinnat.vaikeustaso = std::string(VaikeustasoNimi[1]);
        if (!UusiPeli(peli, alku, valinnat, näyttö))
            throw std::runtime_error("the new game failed");
        peli.pää.näkyvissä = true;
        Muuttujat& m = peli.m;
        m.Raha = 2000000;
        m.NavetanKoko = 400;
        m.SiilonKoko = 20000;
        m.VarastonKoko = 20000;
        m.TuoteVarasto[Tuote::Rehu] = 20000;
        for (int laji = 0; laji < 6; ++laji)
            for (int luokka = 0; luokka < 4; ++luokka)
                m.EläinMäärät[laji][luokka] = 3 + 2 * luokka + laji;
        for (int a = 0; a < 17; ++a)
            m.Työläiset[a] = 1 + a % 3;
        for (int k = 0; k < 13; ++k)
            m.RakennusKoko[k] = static_cast<Byte>(1 + k % 4);
        m.PeltoHa = 30;
        m.MetsäHa = 40;
        m.JoutomaaHa = 10;
        m.LaidunmaaHa = 20;
        m.PuitaJäljellä = 4000;
        for (int i = 1; i <= 34; i += 3)
            m.TarvikeOstettu[i] = true;
        for (tila::Automaattimyynti& rivi : peli.ik.Tuotteet.rivit) {
            rivi.Value = 1;
            rivi.Tyyli = std::string(TyyliEnemmänKuin);
            rivi.Määrä = "50";
        }
        testi::Torppari k(peli);
        k.Lainaa(50000, 2);
        k.Kylvä(Kasvilaji::Peruna, 10, true);
        k.Mainosta(0, 2);
        while (!(m.Kuukausi == 11 && m.Päivä >= 15)) {
            SeuraavaPäivä(peli);
            ui.SuljeRaportti();
            if (!peli.ik.Sopimukset.Sopimuksia.empty())
                k.OtaSopimus(0);
        }
        if (!ui.viat.empty())
            throw std::runtime_error("the holding's own play failed: " + ui.viat.front());
    }
};

inline const Pelattu& Tila()
{
    static const Pelattu pelattu;
    return pelattu;
}

struct Tapaus {
    bool lisäosa;
    std::size_t kohta; // in its table
};

inline void PrintTo(const Tapaus& t, std::ostream* os) { *os << (t.lisäosa ? "block " : "item ") << t.kohta; }

inline const Kohde& TapauksenKohde(const Tapaus& t)
{
    return (t.lisäosa ? Lisäkohteet() : Kohteet())[t.kohta];
}

inline bool Numeerinen(Muoto muoto)
{
    return muoto != Muoto::Totuus && muoto != Muoto::Merkkijono && muoto != Muoto::Lista;
}

// A value of the item and whether it must be taken in.
struct Arvo {
    std::string rivi;
    bool otetaan;
};

// The type's bottom and top, and the range's own edges, as the writer writes them. The edges
// load, unless the run's total refuses one beside the holding's other values.
inline std::vector<Arvo> Arvot(const Kohde& k)
{
    const auto kokonaiset = [](auto tyyppi) {
        using T = decltype(tyyppi);
        return std::pair{static_cast<double>(std::numeric_limits<T>::min()),
                         static_cast<double>(std::numeric_limits<T>::max())};
    };
    std::pair<double, double> tyypin;
    switch (k.muoto) {
    case Muoto::Tavu: tyypin = kokonaiset(Byte{}); break;
    case Muoto::Pitkä: tyypin = kokonaiset(Long{}); break;
    case Muoto::Liukuluku:
        tyypin = {-std::numeric_limits<Single>::max(), std::numeric_limits<Single>::max()};
        break;
    default: tyypin = kokonaiset(Integer{});
    }
    const auto teksti = [&](double x) {
        return k.muoto == Muoto::Liukuluku ? TiedostoLuku(static_cast<Single>(x))
                                           : TiedostoLuku(static_cast<long long>(x));
    };
    const bool yksin = k.yhteensä == std::numeric_limits<double>::infinity();
    // An item that must fit the items before it (a plant's order) may refuse its top there.
    return {{teksti(tyypin.first), false}, {teksti(tyypin.second), false},
            {teksti(k.väli.ala), true}, {teksti(k.väli.ylä), yksin && !k.sopii}};
}

// The line (from 0) of each value of the item, with the holding's lists as long as they are.
inline std::vector<std::size_t> KohteenRivit(const Tapaus& t, const Muuttujat& m, const Ikkunatila& ik)
{
    auto& mm = const_cast<Muuttujat&>(m);
    auto& ikk = const_cast<Ikkunatila&>(ik);
    std::size_t rivi = 0;
    std::vector<std::size_t> kohdan;
    const auto käy = [&](std::span<const Kohde> taulu, bool tämä) {
        for (std::size_t j = 0; j < taulu.size(); ++j)
            for (int i = 0; i < taulu[j].määrä; ++i) {
                if (tämä && j == t.kohta)
                    kohdan.push_back(rivi);
                const Paikka p = taulu[j].paikka(mm, ikk, i);
                rivi += taulu[j].muoto == Muoto::Lista ? 1 + std::get<std::vector<String>*>(p)->size() : 1;
            }
    };
    käy(Kohteet(), !t.lisäosa);
    rivi += 2; // the block's version and its number of lines
    käy(Lisäkohteet(), t.lisäosa);
    return kohdan;
}

inline std::string Nimi(const Kohde& k, std::size_t kohta, bool lisäosa)
{
    std::string n = (lisäosa ? "Lisa" : "Kohde") + std::to_string(kohta) + "_";
    for (std::size_t i = 0; i < k.nimi.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(k.nimi[i]);
        if (c == 0xC3 && i + 1 < k.nimi.size()) {
            const unsigned char d = static_cast<unsigned char>(k.nimi[++i]);
            n += d == 0xA4 || d == 0x84 ? 'a' : d == 0xB6 || d == 0x96 ? 'o' : 'x';
        } else {
            n += std::isalnum(c) ? static_cast<char>(c) : '_';
        }
    }
    return n;
}

// The item's name as a refusal of its line names it: "TuoteVarasto (9/20)".
inline std::string KohteenNimi(const Kohde& k, std::size_t i)
{
    return k.määrä > 1 ? std::string(k.nimi) + " (" + std::to_string(i + 1) + "/" + std::to_string(k.määrä) + ")"
                       : std::string(k.nimi);
}

// The save's lines with line `rivi` set to `arvo`, written to `data` as the game `nimi` with its
// check, as if the game had written it.
inline void KirjoitaMuutettu(const std::filesystem::path& data, const std::string& nimi,
                             const std::vector<std::string_view>& rivit, std::size_t rivi, const std::string& arvo)
{
    std::string muutettu;
    for (std::size_t r = 0; r < rivit.size(); ++r)
        muutettu += (r == rivi ? Sekoita(arvo) : std::string(rivit[r])) + "\r\n";
    KirjoitaKokonaan(data / (nimi + ".sav"), muutettu);
    KirjoitaKokonaan(data / (nimi + ".fxf"), Tarkiste(muutettu) + "\r\n");
}

inline std::vector<Tapaus> Tapaukset()
{
    std::vector<Tapaus> t;
    for (bool lisäosa : {false, true}) {
        const auto taulu = lisäosa ? Lisäkohteet() : Kohteet();
        for (std::size_t j = 0; j < taulu.size(); ++j)
            if (Numeerinen(taulu[j].muoto))
                t.push_back({lisäosa, j});
    }
    return t;
}

// A program folder of the walk's own with an empty Data folder, removed afterwards.
struct Kansiosiivous {
    std::filesystem::path juuri;
    explicit Kansiosiivous(const std::string& etuliite = "torpi-aariarvot") : juuri(testi::UusiKansio(etuliite))
    {
        std::filesystem::create_directories(juuri / "Data");
    }
    ~Kansiosiivous()
    {
        std::error_code ec;
        std::filesystem::remove_all(juuri, ec);
    }
};

} // namespace torpi::testi
