// Soak: ten years of a game whose player answers every question at random and presses random
// buttons of every window (buy, sell, slaughter, build, equip, hire, fire, borrow, deposit,
// insure, advertise, take and cancel contracts, sow, harvest, trade products). Every day must
// keep the rules' invariants and the saved items' ranges, so a game saved by hand on any day
// opens again; every month end's saved game must read back equal and match the autosave on
// disk; no rule may reach the error dialog. A second holding starts at the limits of play (the
// largest herd, land, staff, plants and capacities), where every purchase, birth, gift and
// order meets its bound, and its player keeps it there for thirty years. Longer by hand:
//   TORPI_KESTO_SIEMENET=20 TORPI_KESTO_VUODET=30 torpi_core_tests --gtest_filter='*/Kesto.*'
//   TORPI_KESTO_RAJAVUODET=60 torpi_core_tests --gtest_filter='*/KestoRajoilla.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "daycycle/SeuraavaPaiva.h"
#include "game/LatausNayttoTesti.h"
#include "game/Avaus.h"
#include "gamestate/TallennusTestitila.h"
#include "game/UusiPeli.h"
#include "gamestate/Maararajat.h"
#include "status/Listat.h"
#include "status/Tilannetoimet.h"
#include "whole/Kokonaispeli.h"
#include "whole/Torppari.h"

namespace torpi {
namespace {

int Ympäristöstä(const char* nimi, int oletus)
{
    const char* arvo = std::getenv(nimi);
    return arvo && std::atoi(arvo) > 0 ? std::atoi(arvo) : oletus;
}

class Satunnaispelaaja {
public:
    // At the limits the player sells, slaughters and dismisses nothing, so the holding stays
    // where every addition meets its bound.
    Satunnaispelaaja(Peli& peli, unsigned siemen, bool rajoilla = false)
        : peli_(peli), k_(peli), arpa_(siemen), rajoilla_(rajoilla)
    {
    }

    int Luku(int n) { return static_cast<int>(arpa_() % static_cast<unsigned>(n)); }

    std::string Vastaus() { return Luku(2) ? "Kyllä" : "Ei"; }
    std::string Nimi()
    {
        static const char* const nimet[] = {"", "Testaaja", "   ", "Äänekäs Öljynen Åkerblom ja kumppanit"};
        return nimet[Luku(4)];
    }

    // In debt the player lets someone go now and then, so the holding lives on.
    void Säästä()
    {
        if (rajoilla_ || peli_.m.Raha >= 0 || Luku(4) != 0)
            return;
        for (int a = 0; a < 17; ++a)
            if (peli_.m.Työläiset[a] > 0 && Luku(2) == 0) {
                k_.Erota(static_cast<Ammatti>(a));
                return;
            }
    }

    // One press of a random control of a random window.
    void Toimi()
    {
        Muuttujat& m = peli_.m;
        const int määrät[] = {1, 10, 100};
        const Maalaji maat[] = {Maalaji::Metsä, Maalaji::Pelto, Maalaji::Joutomaa, Maalaji::Laidunmaa};
        const int painike = Luku(27);
        if (rajoilla_ && (painike == 1 || painike == 2 || painike == 4 || painike == 9))
            return;
        switch (painike) {
        case 0: k_.OstaEläimiä(Luku(Kauppaeläimiä), määrät[Luku(3)]); break;
        case 1: k_.MyyEläimiä(Luku(Kauppaeläimiä), määrät[Luku(3)]); break;
        case 2: k_.Teurasta(Luku(Kauppaeläimiä), määrät[Luku(2)]); break;
        case 3: k_.OstaMaata(maat[Luku(4)], määrät[Luku(2)]); break;
        case 4: k_.MyyMaata(maat[Luku(4)], määrät[Luku(2)]); break;
        case 5: k_.Rakenna(static_cast<Rakennuslaji>(Luku(16)), Luku(3)); break;
        case 6: k_.OstaTarvike(static_cast<Tarvikelaji>(1 + Luku(34))); break;
        case 7: k_.MyyTarvike(Luku(6)); break;
        case 8:
            // Wages are what sinks a careless holding: hires come only with money in hand.
            if (m.Raha > 50000)
                k_.Palkkaa(static_cast<Ammatti>(Luku(17)));
            break;
        case 9: k_.Erota(static_cast<Ammatti>(Luku(17))); break;
        case 10: k_.Ylityö(static_cast<Ammatti>(Luku(17)), Luku(2)); break;
        case 11: k_.Lainaa(1000 * (1 + Luku(200)), Luku(5)); break;
        case 12: k_.MaksaLainat(); break;
        case 13: k_.Talleta(1000 * (1 + Luku(100))); break;
        case 14: k_.NostaTalletukset(); break;
        case 15: k_.Vakuuta(Vakuutukset[static_cast<std::size_t>(Luku(5))], Luku(2)); break;
        case 16: k_.Mainosta(Luku(4), Luku(4)); break;
        case 17: k_.PuraMainos(Luku(4)); break;
        case 18: k_.OtaSopimus(Luku(4)); break;
        case 19: k_.HylkääSopimus(Luku(4)); break;
        case 20: k_.PeruSopimus(1 + Luku(3)); break;
        case 21: k_.Kylvä(static_cast<Kasvilaji>(1 + Luku(3)), Luku(1 + static_cast<int>(m.PeltoHa) + 2), Luku(2));
            break;
        case 22: k_.KorjaaSato(); break;
        case 23: k_.MyyTuote(static_cast<Tuote>(Luku(Tuotteita)), Luku(2)); break;
        case 24: k_.OstaRehua(); break;
        case 25: k_.Lahjoita(static_cast<Tuote>(Luku(Tuotteita))); break;
        case 26: {
            tila::Automaattimyynti& rivi = peli_.ik.Tuotteet.rivit[Luku(Tuotteita)];
            const std::string_view tyylit[] = {TyyliKaikki, TyyliPuolet, TyyliEnemmänKuin};
            rivi.Value = Luku(2);
            rivi.Tyyli = std::string(tyylit[Luku(3)]);
            rivi.Määrä = std::to_string(Luku(500));
            break;
        }
        }
    }

private:
    Peli& peli_;
    testi::Torppari k_;
    std::mt19937 arpa_;
    bool rajoilla_;
};

// Days of play, each day checked, each month end's save read back and the autosave opened;
// then the career ends on the record list.
void Pelaa(Peli& peli, testi::Kokonaispelaaja& ui, Satunnaispelaaja& pelaaja, int vuodet)
{
    const int päiviä = 365 * vuodet;
    for (int d = 0; d < päiviä && !::testing::Test::HasFailure() && !peli.ik.Tilanne.Tarina; ++d) {
        for (int n = pelaaja.Luku(4); n > 0; --n)
            pelaaja.Toimi();
        pelaaja.Säästä();
        ASSERT_TRUE(testi::PäivänViat(peli).empty())
            << "after the player on day " << d << ": " << ::testing::PrintToString(testi::PäivänViat(peli));
        const Kohde* ohi = RajanYlittäväKohde(peli.m, peli.ik);
        ASSERT_EQ(ohi, nullptr) << "after the player on day " << d << ": " << ohi->nimi << " outside what a saved game may hold";
        const int kuukausi = peli.m.Kuukausi;
        ASSERT_TRUE(SeuraavaPäivä(peli)) << "day " << d;
        ASSERT_TRUE(testi::PäivänViat(peli).empty())
            << "day " << d << ": " << ::testing::PrintToString(testi::PäivänViat(peli));
        ASSERT_TRUE(ui.viat.empty()) << "day " << d << ": " << ui.viat.front();
        ohi = RajanYlittäväKohde(peli.m, peli.ik);
        ASSERT_EQ(ohi, nullptr) << "day " << d << ": " << ohi->nimi << " outside what a saved game may hold";
        ui.kutsut.clear();
        if (peli.m.Kuukausi == kuukausi)
            continue;
        ui.SuljeRaportti();
        ASSERT_EQ(testi::TallenneTakaisin(peli), "") << "month end before day " << d + 1;
        // The autosave on disk opens as a game of its own.
        testi::FakePelaaja toinenUi;
        testi::TasainenSatunnainen toinenRnd;
        Peli toinen{toinenUi, toinenRnd, peli.kansio};
        toinen.m.OhjelmaVersio = peli.m.OhjelmaVersio;
        toinen.ik.Tilanne.Kohde = String(AutosaveNimi);
        ASSERT_TRUE(AvaaTilanne(toinen)) << "autosave before day " << d + 1 << ": "
                                         << ::testing::PrintToString(toinenUi.kutsut);
    }
    if (::testing::Test::HasFailure())
        return;

    // The career ends on the record list, whatever the player typed.
    if (!peli.ik.Tilanne.Tarina) {
        ui.vastaa = [](const std::string&) { return "Kyllä"; };
        ASSERT_TRUE(JääEläkkeelle(peli));
    }
    const ListanLataus lataus = LaskeListat(peli);
    EXPECT_TRUE(SuljeListat(peli, lataus.lista));
    EXPECT_TRUE(ui.viat.empty());
}

// A program started in a folder of its own, with a random player answering its questions.
struct Ura {
    Ura(unsigned siemen, bool rajoilla)
    {
        testi::OhjelmanAlku(peli, alku);
        pelaaja.emplace(peli, siemen, rajoilla);
        ui.vastaa = [this](const std::string&) { return pelaaja->Vastaus(); };
        ui.kirjoita = [this](const std::string&) { return pelaaja->Nimi(); };
    }
    testi::Kokonaiskansio kansio;
    testi::Kokonaispelaaja ui;
    PeliSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{kansio.Polku()}};
    Alkuasetukset alku;
    std::optional<Satunnaispelaaja> pelaaja;
};

class Kesto : public ::testing::TestWithParam<unsigned> {};

TEST_P(Kesto, RandomPlayKeepsTheGameWhole)
{
    const unsigned siemen = GetParam();
    const int vuodet = Ympäristöstä("TORPI_KESTO_VUODET", 10);
    Ura ura(siemen, false);
    Peli& peli = ura.peli;

    // Every third seed plays the rich start, where sums run large.
    testi::KirjaavaNäyttö näyttö;
    UusiPeliValinnat valinnat;
    valinnat.nimi = siemen % 3 == 2 ? "kuplavene" : "Eero";
    valinnat.tehtävä = Tehtävät[static_cast<int>((siemen + 1) % 3)].listateksti;
    valinnat.vaikeustaso = std::string(VaikeustasoNimi[static_cast<int>(siemen % 3)]);
    valinnat.tähtiJärjestelmä = siemen % 2 == 0;
    ASSERT_TRUE(UusiPeli(peli, ura.alku, valinnat, näyttö));
    peli.pää.näkyvissä = true;

    Pelaa(peli, ura.ui, *ura.pelaaja, vuodet);
}

// A holding at the limits of play: the largest herd spread over every class, all the land a
// holding may own, every plant at its top level, every job kind at its most, every piece of
// equipment bought, and capacities at the tops of their ranges; its money poor or rich.
void Rajoille(Peli& peli, bool rikas)
{
    Muuttujat& m = peli.m;
    m.Raha = 1e9;
    testi::Torppari k(peli);
    for (int t = 1; t <= 34; ++t)
        k.OstaTarvike(static_cast<Tarvikelaji>(t));
    // Poor, the holding sinks into debt under its wages; rich, it stays far above them.
    m.Raha = rikas ? 5e11 : 1e8;
    m.NavetanKoko = static_cast<Single>(välit::NavetanKoko.ylä);
    m.SiilonKoko = static_cast<Single>(välit::SiilonKoko.ylä);
    m.VarastonKoko = static_cast<Single>(välit::VarastonKoko.ylä);
    Long eläimiä = 0;
    for (int laji = 0; laji < 6; ++laji)
        for (int luokka = 0; luokka < 4; ++luokka) {
            m.EläinMäärät[laji][luokka] = EläimiäEnintään / 24;
            eläimiä += EläimiäEnintään / 24;
        }
    m.EläinMäärät[0][0] += EläimiäEnintään - eläimiä;
    for (int a = 0; a < 17; ++a)
        m.Työläiset[a] = TyöläisiäEnintään;
    for (int r = 0; r < 13; ++r)
        m.RakennusKoko[r] = 5;
    m.PeltoHa = 40000;
    m.MetsäHa = 30000;
    m.JoutomaaHa = 10000;
    m.LaidunmaaHa = MaataEnintään - 80000;
    m.TuoteVarasto[Tuote::Rehu] = 1e6;
    // Rain times sunshine makes the growth: the rich holding starts under the wettest, sunniest
    // sky a saved game may hold; the poor one with every stock at its top, sold off as it goes.
    if (rikas) {
        m.Auringonpaiste = static_cast<Single>(välit::Auringonpaiste.ylä);
        m.Sademäärä = static_cast<Single>(välit::Sademäärä.ylä);
    } else {
        for (Single& varasto : m.TuoteVarasto)
            varasto = static_cast<Single>(välit::TuoteVarasto.ylä);
    }
}

class KestoRajoilla : public ::testing::TestWithParam<unsigned> {};

TEST_P(KestoRajoilla, PlayAtTheLimitsKeepsTheGameWhole)
{
    const unsigned siemen = GetParam();
    const int vuodet = Ympäristöstä("TORPI_KESTO_RAJAVUODET", 30);
    Ura ura(siemen, true);
    Peli& peli = ura.peli;

    testi::KirjaavaNäyttö näyttö;
    UusiPeliValinnat valinnat;
    valinnat.nimi = "Eero";
    valinnat.tehtävä = Tehtävät[0].listateksti; // a free career, which no goal ends
    valinnat.vaikeustaso = std::string(VaikeustasoNimi[static_cast<int>(siemen % 3)]);
    ASSERT_TRUE(UusiPeli(peli, ura.alku, valinnat, näyttö));
    peli.pää.näkyvissä = true;
    Rajoille(peli, siemen % 2 == 0);
    ASSERT_EQ(RajanYlittäväKohde(peli.m, peli.ik), nullptr);

    Pelaa(peli, ura.ui, *ura.pelaaja, vuodet);
}

INSTANTIATE_TEST_SUITE_P(Siemenet, KestoRajoilla, ::testing::Values(1u, 2u));

std::vector<unsigned> Siemenet()
{
    std::vector<unsigned> s;
    for (int i = 1; i <= Ympäristöstä("TORPI_KESTO_SIEMENET", 4); ++i)
        s.push_back(static_cast<unsigned>(i));
    return s;
}

INSTANTIATE_TEST_SUITE_P(Siemenet, Kesto, ::testing::ValuesIn(Siemenet()));

} // namespace
} // namespace torpi
