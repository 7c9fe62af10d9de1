// Every numeric line of a played holding's save set to its type's top and its bottom and to its
// range's edges, the check recomputed as the game writes it, and opened as the status window's
// "Avaa" opens it: either refused at that line with the running game untouched, or taken in and
// played on with no error dialog, nothing below zero, no day that works far past the largest
// holding, and every month end's save opening again. The range's edges are taken in, unless the
// item must fit the items before it. The cases come from the saved-item table itself, so a new
// item is walked without a new test. The holding stands in its first winter, so the days played
// cross a year's end and every month's end; other lengths by hand:
//   TORPI_RAJAT_PAIVAT=1000 torpi_core_tests --gtest_filter='Kohteittain/Ääriarvot.*'
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "daycycle/SeuraavaPaiva.h"
#include "game/Avaus.h"
#include "game/LatausNayttoTesti.h"
#include "game/UusiPeli.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"
#include "gamestate/TallennusTestitila.h"
#include "whole/Kokonaispeli.h"
#include "whole/Torppari.h"

namespace torpi {
namespace {

// The game's own sequence, counted: the day's work draws per head and per hectare, so the draws
// of a day measure its work. A day far past the largest holding's is stopped.
class LaskevaSatunnainen final : public Satunnainen {
public:
    long long nostot = 0;
    double Rnd() override
    {
        if (++nostot > Katkaisu)
            throw std::runtime_error("a day drew past any holding's work");
        return rnd_.Rnd();
    }
    // The largest holding draws a few million a day.
    static constexpr long long Raskas = 20'000'000;
    static constexpr long long Katkaisu = 5 * Raskas;

private:
    PeliSatunnainen rnd_;
};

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
            ui.SuljeRaportti(peli);
            if (!peli.ik.Sopimukset.Sopimuksia.empty())
                k.OtaSopimus(0);
        }
        if (!ui.viat.empty())
            throw std::runtime_error("the holding's own play failed: " + ui.viat.front());
    }
};

const Pelattu& Tila()
{
    static const Pelattu pelattu;
    return pelattu;
}

// Days each accepted value plays: from mid-November, thirteen month ends and a year's end.
int Päiviä()
{
    const char* arvo = std::getenv("TORPI_RAJAT_PAIVAT");
    return arvo && std::atoi(arvo) > 0 ? std::atoi(arvo) : 400;
}

struct Tapaus {
    bool lisäosa;
    std::size_t kohta; // in its table
};

void PrintTo(const Tapaus& t, std::ostream* os) { *os << (t.lisäosa ? "block " : "item ") << t.kohta; }

const Kohde& TapauksenKohde(const Tapaus& t)
{
    return (t.lisäosa ? Lisäkohteet() : Kohteet())[t.kohta];
}

bool Numeerinen(Muoto muoto)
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
std::vector<Arvo> Arvot(const Kohde& k)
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
std::vector<std::size_t> Rivit(const Tapaus& t, const Muuttujat& m, const Ikkunatila& ik)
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

std::string Nimi(const Kohde& k, std::size_t kohta, bool lisäosa)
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

std::vector<Tapaus> Tapaukset()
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

struct Kansiosiivous {
    std::filesystem::path juuri = testi::UusiKansio("torpi-aariarvot");
    Kansiosiivous() { std::filesystem::create_directories(juuri / "Data"); }
    ~Kansiosiivous()
    {
        std::error_code ec;
        std::filesystem::remove_all(juuri, ec);
    }
};

class Ääriarvot : public ::testing::TestWithParam<Tapaus> {};

TEST_P(Ääriarvot, RefusedAtItsLineOrPlaysOnAndSavesAgain)
{
    const Pelattu& pelattu = Tila();
    const Kohde& k = TapauksenKohde(GetParam());
    const std::string sav = KirjoitaTallenne(pelattu.peli.m, pelattu.peli.ik);
    const std::vector<std::string_view> alkuperäiset = torpi::Rivit(sav);
    const std::vector<std::size_t> rivit = Rivit(GetParam(), pelattu.peli.m, pelattu.peli.ik);
    ASSERT_EQ(rivit.size(), static_cast<std::size_t>(k.määrä));

    const Kansiosiivous kansio;
    const std::filesystem::path& juuri = kansio.juuri;
    for (std::size_t i = 0; i < rivit.size(); ++i)
        for (const auto& [arvo, otetaan] : Arvot(k)) {
            const std::string kohde = k.määrä > 1 ? std::string(k.nimi) + " (" + std::to_string(i + 1) + "/" +
                                                        std::to_string(k.määrä) + ")"
                                                  : std::string(k.nimi);
            SCOPED_TRACE(kohde + " =" + arvo);
            std::string muutettu;
            for (std::size_t r = 0; r < alkuperäiset.size(); ++r)
                muutettu += (r == rivit[i] ? Sekoita(arvo) : std::string(alkuperäiset[r])) + "\r\n";
            testi::KirjoitaKokonaan(juuri / "Data" / "Raja.sav", muutettu);
            testi::KirjoitaKokonaan(juuri / "Data" / "Raja.fxf", Tarkiste(muutettu) + "\r\n");

            testi::Kokonaispelaaja ui;
            LaskevaSatunnainen rnd;
            Peli peli{ui, rnd, Kansio{juuri}};
            peli.m = pelattu.peli.m;
            peli.ik = pelattu.peli.ik;
            peli.pää = pelattu.peli.pää;
            peli.ik.Tilanne.Kohde = "Raja";
            const Muuttujat ennenM = peli.m;
            const Ikkunatila ennenIk = peli.ik;
            const bool otettu = PaneeliAvaa(peli);
            EXPECT_TRUE(otettu || !otetaan) << "an edge of the range is refused";
            if (!otettu) {
                EXPECT_TRUE(peli.m == ennenM);
                EXPECT_TRUE(peli.ik == ennenIk);
                // A run's total is passed at the line that passes it, where the value stands.
                const bool yksin = k.yhteensä == std::numeric_limits<double>::infinity();
                const std::string odotettu =
                    yksin ? "Tilanteen rivi " + std::to_string(rivit[i] + 1) + " (" + kohde + ") ei kelpaa"
                          : " (" + std::string(k.nimi) + " (";
                const auto viestit = ui.Kutsut("Viesti");
                ASSERT_EQ(viestit.size(), 1u);
                EXPECT_NE(viestit[0].find(odotettu), std::string::npos) << viestit[0];
                continue;
            }
            ASSERT_TRUE(ui.viat.empty()) << "on the open: " << ui.viat.front();
            for (int d = 0; d < Päiviä(); ++d) {
                const long long ennen = rnd.nostot;
                const int kuukausi = peli.m.Kuukausi;
                SeuraavaPäivä(peli);
                ui.SuljeRaportti(peli);
                if (peli.m.Kuukausi != kuukausi) {
                    const Kohde* ohi = RajanYlittäväKohde(peli.m, peli.ik);
                    ASSERT_EQ(testi::TallenneTakaisin(peli), "")
                        << "the month end before day " << d + 1 << ": " << (ohi ? ohi->nimi : "")
                        << " outside its range";
                }
                ASSERT_TRUE(ui.viat.empty()) << "day " << d << ": " << ui.viat.front();
                EXPECT_LE(rnd.nostot - ennen, LaskevaSatunnainen::Raskas) << "day " << d;
                const auto viat = testi::PäivänViat(peli);
                ASSERT_TRUE(viat.empty()) << "day " << d << ": " << ::testing::PrintToString(viat);
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Kohteittain, Ääriarvot, ::testing::ValuesIn(Tapaukset()),
                         [](const ::testing::TestParamInfo<Tapaus>& i) {
                             return Nimi(TapauksenKohde(i.param), i.param.kohta, i.param.lisäosa);
                         });

} // namespace
} // namespace torpi
