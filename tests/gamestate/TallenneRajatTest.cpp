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

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "daycycle/SeuraavaPaiva.h"
#include "events/Sattuma.h"
#include "events/Sattumat.h"
#include "events/Tapaukset.h"
#include "game/Avaus.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Maararajat.h"
#include "gamestate/TallenneRajat.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/Tallennenimi.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"
#include "gamestate/TallennusTestitila.h"
#include "land/Maakauppa.h"
#include "land/Metsurit.h"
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

// Days each accepted value plays: from mid-November, thirteen month ends and a year's end.
int Päiviä()
{
    const char* arvo = std::getenv("TORPI_RAJAT_PAIVAT");
    return arvo && std::atoi(arvo) > 0 ? std::atoi(arvo) : 400;
}

using testi::Arvot;
using testi::Kansiosiivous;
using testi::Nimi;
using testi::Pelattu;
using testi::Tapaukset;
using testi::Tapaus;
using testi::TapauksenKohde;
using testi::Tila;

class Ääriarvot : public ::testing::TestWithParam<Tapaus> {};

TEST_P(Ääriarvot, RefusedAtItsLineOrPlaysOnAndSavesAgain)
{
    const Pelattu& pelattu = Tila();
    const Kohde& k = TapauksenKohde(GetParam());
    const std::string sav = KirjoitaTallenne(pelattu.peli.m, pelattu.peli.ik);
    const std::vector<std::string_view> alkuperäiset = torpi::Rivit(sav);
    const std::vector<std::size_t> rivit = testi::KohteenRivit(GetParam(), pelattu.peli.m, pelattu.peli.ik);
    ASSERT_EQ(rivit.size(), static_cast<std::size_t>(k.määrä));

    const Kansiosiivous kansio;
    const std::filesystem::path& juuri = kansio.juuri;
    for (std::size_t i = 0; i < rivit.size(); ++i)
        for (const auto& [arvo, otetaan] : Arvot(k)) {
            const std::string kohde = testi::KohteenNimi(k, i);
            SCOPED_TRACE(kohde + " =" + arvo);
            testi::KirjoitaMuutettu(juuri / "Data", "Raja", alkuperäiset, rivit[i], arvo);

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
                ui.SuljeRaportti();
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
    // The month's last day, with lumberjacks enough for every stage of the forest's care.
    const auto kuunLoppuun = [](Muuttujat& m, int kuukausi) {
        m.Kuukausi = static_cast<Byte>(kuukausi);
        m.Päivä = static_cast<Byte>(KuukaudenPituus(kuukausi));
        m.Vuodenaika = std::string(KuukaudenVuodenaika(kuukausi));
        m.Työläiset[Ammatti::Metsuri] = 4;
    };
    // "Istuta automaattisesti" ticked, then the day into the month end.
    const auto metsitäKuunVaihteessa = [](Peli& p) {
        p.ik.Pellot.Metsitä = 1;
        MetsitäMuuttui(p);
        const int kuukausi = p.m.Kuukausi;
        SeuraavaPäivä(p);
        static_cast<testi::Kokonaispelaaja&>(p.ui).SuljeRaportti();
        ASSERT_NE(p.m.Kuukausi, kuukausi) << "no month end";
    };
    // The land of every kind together, which no purchase takes past the holding's top.
    const auto maata = [](const Muuttujat& m) {
        return static_cast<double>(m.PeltoHa) + m.MetsäHa + m.JoutomaaHa + m.LaidunmaaHa + m.IstutettavaMetsäHa +
               m.KasvavaMetsäHa;
    };
    // The kind `ala` given what the others leave of the holding's top.
    const auto maataTäyteen = [&](Muuttujat& m, Single& ala) {
        ala = 0;
        ala = SingleArvo(MaataEnintään - maata(m));
    };
    // Flour takes no room in the store, so a full stock of it stops no mill: a weekday with no
    // sale (the 22nd), three millers and nobody to bake the flour away.
    const auto mylly = [](Muuttujat& m) {
        m.Päivä = 21;
        m.TuoteVarasto[Tuote::Vilja] = 1000;
        m.RakennusKoko[LaitosKohta(Rakennuslaji::Mylly)] = 1;
        m.RakennusKoko[LaitosKohta(Rakennuslaji::Rehuntuotanto)] = 0;
        m.TuotantoProsentti[TuotantoKohta(Rakennuslaji::Mylly)] = 100;
        m.Työläiset[Ammatti::Mylläri] = 3;
        m.Työläiset[Ammatti::Leipuri] = 0;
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
        {"the seamstresses' wage at its bottom, a day in the sewing shop",
         [](Muuttujat& m) {
             // Without machines a turn this unwilling would make less than nothing, taking
             // clothes from the stock.
             m.Päivä = 18; // a weekday
             m.RakennusKoko[LaitosKohta(Rakennuslaji::Ompelimo)] = 1;
             m.TuotantoProsentti[TuotantoKohta(Rakennuslaji::Ompelimo)] = 100;
             m.TarvikeOstettu[Tarvikelaji::Kutomakone] = false;
             m.TarvikeOstettu[Tarvikelaji::Teollisuusrukki] = false;
             m.Työläiset[Ammatti::Ompelija] = 3;
             m.YlityöPäällä[Ammatti::Ompelija] = false;
             m.Palkka[Ammatti::Ompelija] = static_cast<Integer>(välit::Palkka.ala);
             m.TuoteVarasto[Tuote::Villa] = 100;
             m.TuoteVarasto[Tuote::Vaate] = 0;
         },
         {},
         [](const Muuttujat&, const Muuttujat& jälkeen) {
             EXPECT_GE(jälkeen.TuoteVarasto[Tuote::Vaate], 0) << "no stock below nothing";
         }},
        {"the field's rate at its bottom, a purchase of field", [&](Muuttujat& m) {
             m.MaanKurssi[Maalaji::Pelto] = static_cast<Long>(välit::MaanKurssi.ala);
         },
         [](Peli& p) { ASSERT_TRUE(testi::Torppari(p).OstaMaata(Maalaji::Pelto, 10)); }, eiMaksa},
        {"flour at its top, a weekday at the mill",
         [&](Muuttujat& m) {
             mylly(m);
             m.TuoteVarasto[Tuote::Jauho] = SingleArvo(välit::TuoteVarasto.ylä);
         },
         {},
         [](const Muuttujat& ennen, const Muuttujat& jälkeen) {
             EXPECT_EQ(jälkeen.TuoteVarasto[Tuote::Vilja], ennen.TuoteVarasto[Tuote::Vilja])
                 << "no grain ground for flour that is not kept";
             EXPECT_EQ(jälkeen.TuoteVarasto[Tuote::Jauho], ennen.TuoteVarasto[Tuote::Jauho]);
         }},
        {"flour a step under its top, a weekday at the mill",
         [&](Muuttujat& m) {
             mylly(m);
             // The Single's last step under 10^8 is 8: room for four grains' flour.
             m.TuoteVarasto[Tuote::Jauho] = std::nextafter(SingleArvo(välit::TuoteVarasto.ylä), 0.0f);
         },
         {},
         [](const Muuttujat& ennen, const Muuttujat& jälkeen) {
             const double jauhettu = ennen.TuoteVarasto[Tuote::Vilja] - jälkeen.TuoteVarasto[Tuote::Vilja];
             EXPECT_GT(jauhettu, 0) << "the mill grinds what fits";
             EXPECT_EQ(jauhettu * 2, jälkeen.TuoteVarasto[Tuote::Jauho] - ennen.TuoteVarasto[Tuote::Jauho])
                 << "grain only for the flour kept";
         }},
        {"the land in all at its top, the last trees of a forest hectare felled",
         [&](Muuttujat& m) {
             maataTäyteen(m, m.JoutomaaHa);
             m.PuitaJäljellä = 0;
         },
         {},
         [&](const Muuttujat& ennen, const Muuttujat& jälkeen) {
             EXPECT_LT(jälkeen.MetsäHa, ennen.MetsäHa) << "the hectare is cleared";
             EXPECT_EQ(maata(jälkeen), MaataEnintään) << "into waste land, none lost";
         }},
        {"the land in all at its top, the forestry of June's end",
         [&](Muuttujat& m) {
             kuunLoppuun(m, 6); // in June the young forest grows into forest
             m.KasvavaMetsäHa = 10;
             m.JoutomaaHa = 10;
             maataTäyteen(m, m.MetsäHa);
         },
         metsitäKuunVaihteessa,
         [&](const Muuttujat& ennen, const Muuttujat& jälkeen) {
             EXPECT_LT(jälkeen.KasvavaMetsäHa, ennen.KasvavaMetsäHa) << "the young forest grows";
             EXPECT_LT(jälkeen.JoutomaaHa, ennen.JoutomaaHa) << "waste land is planted";
             EXPECT_EQ(maata(jälkeen), MaataEnintään) << "no land lost or made";
         }},
        {"the land in all at its top, the forestry of July's end",
         [&](Muuttujat& m) {
             kuunLoppuun(m, 7); // in an odd month the planted land takes root
             m.IstutettavaMetsäHa = 10;
             m.JoutomaaHa = 0; // nothing planted in its place
             maataTäyteen(m, m.KasvavaMetsäHa);
         },
         metsitäKuunVaihteessa,
         [&](const Muuttujat& ennen, const Muuttujat& jälkeen) {
             EXPECT_LT(jälkeen.IstutettavaMetsäHa, ennen.IstutettavaMetsäHa) << "the planted land takes root";
             EXPECT_EQ(maata(jälkeen), MaataEnintään) << "no land lost or made";
         }},
        {"every stock at its top and little money, each gift of the relatives",
         [](Muuttujat& m) {
             // Money and account under a hundred thousand, or nobody gives.
             m.Raha = 50000;
             m.Tili = 0;
             for (Single& varasto : m.TuoteVarasto)
                 varasto = SingleArvo(välit::TuoteVarasto.ylä);
         },
         [](Peli& p) {
             const auto& ui = static_cast<testi::Kokonaispelaaja&>(p.ui);
             // Every event number of a gift, each through the event's own code. With no free
             // place in the cowshed only the gifts of products give.
             int annettu = 0;
             for (int numero = 1; numero <= 60; ++numero) {
                 if (TapausNumerolle(numero) != Lahja)
                     continue;
                 const std::size_t ennen = ui.Kutsut("Tapahtuma").size();
                 Sattuma s{p, numero, 0};
                 SuoritaSattuma(s);
                 annettu += ui.Kutsut("Tapahtuma").size() > ennen;
             }
             EXPECT_EQ(annettu, 6) << "the gifts of products";
         },
         [](const Muuttujat&, const Muuttujat& jälkeen) {
             for (Single varasto : jälkeen.TuoteVarasto)
                 EXPECT_EQ(varasto, SingleArvo(välit::TuoteVarasto.ylä));
         }},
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
            ui.SuljeRaportti();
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
