// Every numeric line of a played holding's save set to its type's top and its bottom and to its
// range's edges, the check recomputed as the game writes it, and opened as the status window's
// "Avaa" opens it: either refused at that line with the running game untouched, or taken in and
// played on with no error dialog, nothing below zero, no day that works far past the largest
// holding, and its save opening again at every month end and on each day of the first and the
// last week. The range's edges are taken in, unless the
// item must fit the items before it. The cases come from the saved-item table itself, so a new
// item is walked without a new test. The holding stands in its first winter, so the days played
// cross a year's end and every month's end; other lengths by hand:
//   TORPI_RAJAT_PAIVAT=1000 torpi_core_tests --gtest_filter='Kohteittain/Ääriarvot.*'
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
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
#include "gamestate/Maararajat.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/Tallennenimi.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"
#include "gamestate/TallennusTestitila.h"
#include "land/Maakauppa.h"
#include "market/Tukkukauppa.h"
#include "market/Tuotepaneeli.h"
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
                // A value outside its range is refused at its line; a run's total passed by a
                // value within it is told as the sum, at the line that passes it.
                const bool yksin = k.yhteensä == std::numeric_limits<double>::infinity();
                const std::string omaRivi = "Tilanteen rivi " + std::to_string(rivit[i] + 1) + " (" + kohde + ") ei kelpaa";
                const std::string summa = " yhteensä yli " + Teksti(k.yhteensä) + ", ";
                const auto viestit = ui.Kutsut("Viesti");
                ASSERT_EQ(viestit.size(), 1u);
                EXPECT_TRUE(viestit[0].find(omaRivi) != std::string::npos ||
                            (!yksin && viestit[0].find(summa) != std::string::npos))
                    << viestit[0];
                continue;
            }
            ASSERT_TRUE(ui.viat.empty()) << "on the open: " << ui.viat.front();
            const int päiviä = Päiviä();
            for (int d = 0; d < päiviä; ++d) {
                const long long ennen = rnd.nostot;
                const int kuukausi = peli.m.Kuukausi;
                SeuraavaPäivä(peli);
                ui.SuljeRaportti(peli);
                // A save between month ends opens too: the first and last week's days read
                // back, so a value carried past its top by a day's play is seen the day it passes.
                const bool kuunvaihde = peli.m.Kuukausi != kuukausi;
                if (kuunvaihde || d < 7 || d >= päiviä - 7) {
                    const Kohde* ohi = RajanYlittäväKohde(peli.m, peli.ik);
                    ASSERT_EQ(testi::TallenneTakaisin(peli), "")
                        << (kuunvaihde ? "the month end before day " : "day ") << d + 1 << ": "
                        << (ohi ? ohi->nimi : "") << " outside its range";
                }
                ASSERT_TRUE(ui.viat.empty()) << "day " << d << ": " << ui.viat.front();
                EXPECT_LE(rnd.nostot - ennen, LaskevaSatunnainen::Raskas) << "day " << d;
                const auto viat = testi::PäivänViat(peli);
                ASSERT_TRUE(viat.empty()) << "day " << d << ": " << ::testing::PrintToString(viat);
            }
        }
}

// A game saved at the top of a range, or with a rate at the bottom of its range, opened, played
// and saved by hand the same day: "Tallenna" writes it and "Avaa" opens it again from the file.
TEST(SamanPäivänTallenne, PlayFromTheEdgesOfTheRangesSavesAndOpensTheSameDay)
{
    const Pelattu& pelattu = Tila();
    const auto myy = [](bool puolet) {
        return [puolet](Peli& p) {
            Tuotevalinta v = ValitseTuote(p, Tuote::Maito);
            ASSERT_TRUE(puolet ? MyyPuolet(p, v) : Myy(p, v));
        };
    };
    struct Tapaus {
        const char* nimi;
        std::function<void(Muuttujat&)> aseta;
        std::function<void(Peli&)> pelaa; // empty: the next day
        // What the play must still do, checked on the game as it was before the save.
        std::function<void(const Muuttujat& ennen, const Muuttujat& jälkeen)> tarkista;
    };
    const auto maitoa = [](Muuttujat& m) {
        // Past half the money's last step: a small sale would round away in the Single.
        m.TuoteVarasto[Tuote::Maito] = 1e6f;
        m.KysyntäLaki = false;
    };
    const auto rahaaHuipulla = [&](Muuttujat& m) {
        maitoa(m);
        m.Raha = SingleArvo(välit::Raha.ylä);
    };
    const auto myyty = [](const Muuttujat& ennen, const Muuttujat& jälkeen) {
        EXPECT_LT(jälkeen.TuoteVarasto[Tuote::Maito], ennen.TuoteVarasto[Tuote::Maito]) << "the sale happens";
    };
    const auto eiMaksa = [](const Muuttujat& ennen, const Muuttujat& jälkeen) {
        EXPECT_LE(jälkeen.Raha, ennen.Raha) << "no purchase pays the buyer";
    };
    const Tapaus tapaukset[] = {
        {"money at its top, a sale", rahaaHuipulla, myy(false), myyty},
        {"money at its top, a half sale", rahaaHuipulla, myy(true), myyty},
        {"money at its top, the accountant's sale",
         [&](Muuttujat& m) {
             rahaaHuipulla(m);
             m.Päivä = 18; // the next day sells, with the products' bar at 1
         },
         {}, myyty},
        {"the turnover at its top, a sale", [&](Muuttujat& m) { maitoa(m); m.Liikevaihto = SingleArvo(välit::Liikevaihto.ylä); },
         myy(false), myyty},
        {"the milk's income at its top, a sale",
         [&](Muuttujat& m) { maitoa(m); m.TuoteTulot[Tuote::Maito] = SingleArvo(välit::TuoteTulot.ylä); }, myy(false),
         myyty},
        {"the feeding counters at their top", [&](Muuttujat& m) {
             for (Long& n : m.Syönnit)
                 n = static_cast<Long>(välit::Syönnit.ylä);
         }, {}, {}},
        {"the month's felling at its top", [&](Muuttujat& m) {
             m.KuunPuunKaato = static_cast<Long>(välit::KuunPuunKaato.ylä);
             m.PuitaJäljellä = 100000;
         }, {}, {}},
        {"the riding income at its top", [&](Muuttujat& m) {
             m.RatsastusTulot = static_cast<Long>(välit::RatsastusTulot.ylä);
         }, {}, {}},
        {"the manure's rate at its bottom, a sowing with bought manure", [&](Muuttujat& m) {
             m.TuoteKurssi[Tuote::Lannoite] = static_cast<Integer>(välit::TuoteKurssi.ala);
             m.TuoteVarasto[Tuote::Lannoite] = 0;
             TyhjennäKylvö(m);
         },
         [](Peli& p) { ASSERT_TRUE(testi::Torppari(p).Kylvä(Kasvilaji::Peruna, 10, true)); },
         [&](const Muuttujat& ennen, const Muuttujat& jälkeen) {
             eiMaksa(ennen, jälkeen);
             EXPECT_GE(jälkeen.KylvämisenKulut, 0);
         }},
        {"the crop's rate at its bottom, a sowing", [&](Muuttujat& m) {
             TyhjennäKylvö(m);
             m.KasviKurssi[Kasvilaji::Rypsi] = static_cast<Integer>(välit::KasviKurssi.ala);
         },
         [](Peli& p) { ASSERT_TRUE(testi::Torppari(p).Kylvä(Kasvilaji::Rypsi, 1, false)); },
         [&](const Muuttujat& ennen, const Muuttujat& jälkeen) {
             eiMaksa(ennen, jälkeen);
             EXPECT_GE(jälkeen.KylvämisenKulut, 0);
         }},
        {"money at its bottom, a contract cancelled with its penalty",
         [](Muuttujat& m) {
             m.Raha = SingleArvo(välit::Raha.ala);
             m.SopimusPaikka[1] = {"Maito", 1000, 0, 1000000, 1000};
         },
         [](Peli& p) {
             static_cast<testi::Kokonaispelaaja&>(p.ui).vastaa = [](const std::string&) { return "Kyllä"; };
             testi::Torppari(p).PeruSopimus(1);
         },
         [](const Muuttujat&, const Muuttujat& jälkeen) {
             EXPECT_TRUE(jälkeen.SopimusPaikka[1].SopimusTuote.empty()) << "the contract is cancelled";
         }},
        {"money at its bottom, foxes slaughtered by hand with a tanner",
         [](Muuttujat& m) {
             m.Raha = SingleArvo(välit::Raha.ala);
             m.EläinMäärät[Eläinlaji::Kettu][Eläinluokka::Naaras] = 200;
             m.Työläiset[Ammatti::Nahkuri] = 1;
         },
         // Past half the money's last step at the bottom, or the Single would round the fee away.
         [](Peli& p) { testi::Torppari(p).Teurasta(8, 100); },
         [](const Muuttujat& ennen, const Muuttujat& jälkeen) {
             EXPECT_LT(jälkeen.EläinMäärät[Eläinlaji::Kettu][Eläinluokka::Naaras],
                       ennen.EläinMäärät[Eläinlaji::Kettu][Eläinluokka::Naaras])
                 << "the foxes are slaughtered";
         }},
        {"awareness at its top, a gift of products",
         [&](Muuttujat& m) {
             maitoa(m);
             m.Tunnettuus = SingleArvo(välit::Tunnettuus.ylä);
         },
         [](Peli& p) { testi::Torppari(p).Lahjoita(Tuote::Maito); },
         [](const Muuttujat&, const Muuttujat& jälkeen) {
             EXPECT_EQ(jälkeen.TuoteVarasto[Tuote::Maito], 0) << "the milk is given away";
         }},
        {"the gardeners' wage at its bottom, a cold spring day in the greenhouse",
         [](Muuttujat& m) {
             // Little growth and a wage far below the base: each turn would make less than nothing.
             m.Kuukausi = 3;
             m.Päivä = 10;
             m.Lämpötila = -32;
             m.Sademäärä = 0;
             m.TarvikeOstettu[Tarvikelaji::Kastelujärjestelmä] = false;
             m.RakennusKoko[LaitosKohta(Rakennuslaji::Kasvihuone)] = 1;
             m.RakennusKoko[LaitosKohta(Rakennuslaji::Marjatarha)] = 0;
             m.Työläiset[Ammatti::Puutarhuri] = 10;
             m.YlityöPäällä[Ammatti::Puutarhuri] = false;
             m.Palkka[Ammatti::Puutarhuri] = static_cast<Integer>(välit::Palkka.ala);
             m.TuoteVarasto[Tuote::Vihannes] = 0;
         },
         {},
         [](const Muuttujat&, const Muuttujat& jälkeen) {
             EXPECT_GE(jälkeen.TuoteVarasto[Tuote::Vihannes], 0) << "no stock below nothing";
         }},
        {"the field's rate at its bottom, a purchase of field", [&](Muuttujat& m) {
             m.MaanKurssi[Maalaji::Pelto] = static_cast<Long>(välit::MaanKurssi.ala);
         },
         [](Peli& p) { ASSERT_TRUE(testi::Torppari(p).OstaMaata(Maalaji::Pelto, 10)); }, eiMaksa},
    };

    const Kansiosiivous kansio;
    int n = 0;
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        testi::Kokonaispelaaja ui;
        PeliSatunnainen rnd;
        Peli peli{ui, rnd, Kansio{kansio.juuri}};
        peli.m = pelattu.peli.m;
        peli.ik = pelattu.peli.ik;
        peli.pää = pelattu.peli.pää;
        peli.ik.Tuotteet.rulla = 1;
        t.aseta(peli.m);
        // Saved and opened by hand, then saved again: each hand save opens again from its file.
        const auto tallennaJaAvaa = [&] {
            peli.ik.Tilanne.Kohde = "Raja" + std::to_string(++n);
            ui.kutsut.clear();
            if (!PaneeliTallenna(peli))
                return false;
            const bool auki = PaneeliAvaa(peli);
            EXPECT_EQ(ui.Kutsut("Viesti"), (std::vector<std::string>{"Viesti 0: Tilanne tallennettu",
                                                                     "Viesti 0: Tilanne avattu onnistuneesti"}));
            return auki && ui.viat.empty();
        };
        ASSERT_TRUE(tallennaJaAvaa()) << "the game at the edge itself";
        const Muuttujat ennen = peli.m;
        if (t.pelaa) {
            t.pelaa(peli);
        } else {
            SeuraavaPäivä(peli);
            ui.SuljeRaportti(peli);
            ASSERT_EQ(peli.m.Kuukausi, ennen.Kuukausi) << "the day crossed a month end";
        }
        ASSERT_TRUE(ui.viat.empty()) << ui.viat.front();
        if (t.tarkista)
            t.tarkista(ennen, peli.m);
        const Kohde* ohi = RajanYlittäväKohde(peli.m, peli.ik);
        EXPECT_EQ(testi::TallenneTakaisin(peli), "") << (ohi ? ohi->nimi : "") << " outside its range";
        EXPECT_TRUE(tallennaJaAvaa());
    }
}

INSTANTIATE_TEST_SUITE_P(Kohteittain, Ääriarvot, ::testing::ValuesIn(Tapaukset()),
                         [](const ::testing::TestParamInfo<Tapaus>& i) {
                             return Nimi(TapauksenKohde(i.param), i.param.kohta, i.param.lisäosa);
                         });

} // namespace
} // namespace torpi
