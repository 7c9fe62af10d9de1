// Ten years of a working holding played headless by the game's own rules, the player answering
// every question at random: the events never throw and never break the record's invariants.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>

#include "daycycle/PaivaTesti.h"
#include "daycycle/SeuraavaPaiva.h"
#include "gamestate/Asetukset.h"
#include "game/LatausNayttoTesti.h"
#include "gamestate/Peli.h"
#include "game/UusiPeli.h"
#include "property/Tarvikelistat.h"

namespace torpi {
namespace {

class SattumanvarainenPelaaja : public testi::PäiväPelaaja {
public:
    explicit SattumanvarainenPelaaja(unsigned siemen) : arpa(siemen) {}
    std::mt19937 arpa;
    int virheitä = 0;
    // The event pictures shown since the last look, up to the day's feeding: the starvation
    // fine that may follow the day's event is no event of its own.
    std::vector<std::string> kuvat;
    bool ruokittu = false;

    void ListaLisää(const std::string& rivi) override
    {
        if (rivi.find("kuoli nälkään") != std::string::npos)
            ruokittu = true;
        testi::PäiväPelaaja::ListaLisää(rivi);
    }

    std::string Viesti(const std::string& teksti, int laji) override
    {
        kutsut.push_back("Viesti " + std::to_string(laji) + ": " + teksti);
        if (laji != 1)
            return "vastattu";
        return arpa() % 2 ? "Kyllä" : "Ei";
    }
    bool VikaKysymys(const std::string& teksti) override
    {
        ++virheitä;
        ADD_FAILURE() << "error dialog: " << teksti;
        return true;
    }
    void Tapahtuma(const std::string& kuva, const std::string& teksti, bool odota) override
    {
        if (!ruokittu)
            kuvat.push_back(kuva);
        // Closed at once, so a multi-day run would not stop; the record is what is checked.
        testi::PäiväPelaaja::Tapahtuma(kuva, teksti, odota);
        tapahtumaNäkyvissä = false;
    }
};

void PerustaTila(Peli& peli, Single raha)
{
    Muuttujat& m = peli.m;
    using L = Eläinlaji;
    const std::pair<L, Taulu<Long, 0, 3>> eläimet[] = {
        {L::Nauta, {{12, 3, 1, 2}}},  {L::Sika, {{8, 2, 0, 1}}},       {L::Lammas, {{10, 0, 0, 6}}},
        {L::Siipikarja, {{40, 5, 5, 7}}}, {L::Kettu, {{9, 1, 1, 1}}}, {L::Hevonen, {{12, 0, 0, 6}}},
    };
    for (const auto& [laji, määrät] : eläimet)
        m.EläinMäärät[laji] = määrät;
    m.NavetanKoko = 300;
    m.SiilonKoko = 5000;
    m.VarastonKoko = 5000;
    m.TuoteVarasto[Tuote::Rehu] = 4000;
    m.Raha = raha;
    m.LaidunmaaHa = 10;
    m.MetsäHa = 10;
    m.PuitaJäljellä = 100;
    for (Ammatti a : {Ammatti::Vahtikoira, Ammatti::Siivooja, Ammatti::Metsuri, Ammatti::Leipuri,
                      Ammatti::Teurastaja, Ammatti::Ompelija, Ammatti::Puutarhuri, Ammatti::Viinimestari})
        m.Työläiset[a] = 1;
    for (Tarvikelaji t : {Tarvikelaji::Palohälyttimet, Tarvikelaji::Kaivo, Tarvikelaji::Lypsykone})
        m.TarvikeOstettu[t] = true;
    TäytäTarvikelistat(peli);
    peli.ik.Pankki.VakuutusPalo = 1;
    peli.ik.Pankki.VakuutusTyö = 1;
    peli.ik.Pankki.VakuutusTarvike = 1;
    m.Tavoite = "Vapaa";
}

int Omistettuja(const Muuttujat& m)
{
    int n = 0;
    for (Boolean b : m.TarvikeOstettu)
        n += b ? 1 : 0;
    return n;
}

// One day's event pictures are at most one, or the protection money's and then the fire's.
// (Christmas, the stars and the market news have pictures of their own in the same folder.)
bool YksiSattuma(const std::vector<std::string>& kuvat)
{
    static const std::set<std::string> sattumat = {
        "pilaantunut.jpg", "suku.jpg",     "suku2.jpg",  "Metsästäjä.jpg", "varkaita.jpg",   "varkaita2.jpg",
        "tulipalo.jpg",    "tulipalo2.jpg", "aktivisti.jpg", "tuomari.jpg", "lakimies.jpg",   "Tauti.jpg",
        "Tauti2.jpg",      "tapaturma.jpg", "alamaailma.jpg", "myrsky.jpg", "korjaaja.jpg",   "pako.jpg",
        "media.jpg",
    };
    const std::string kansio = "\\Kuvat\\sattumat\\";
    std::vector<std::string> eri;
    for (const std::string& k : kuvat) {
        if (k.rfind(kansio, 0) != 0)
            continue;
        const std::string nimi = k.substr(kansio.size());
        if (sattumat.contains(nimi) && (eri.empty() || eri.back() != nimi))
            eri.push_back(nimi);
    }
    if (eri.size() <= 1)
        return true;
    return eri.size() == 2 && eri[0] == "alamaailma.jpg" && eri[1].rfind("tulipalo", 0) == 0;
}

// A poor holding meets the gifts, the staff and the hygiene; a rich one the thieves, the
// racketeer, the tax claim and the agencies.
struct Alku {
    Single raha;
    unsigned siemen;
};

class KymmenenVuotta : public ::testing::TestWithParam<Alku> {};

TEST_P(KymmenenVuotta, EventsKeepTheRecordWhole)
{
    SattumanvarainenPelaaja ui(GetParam().siemen);
    PeliSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    testi::KirjaavaNäyttö näyttö;
    UusiPeliValinnat valinnat;
    valinnat.nimi = "Eero";
    valinnat.tehtävä = "Vapaa ura, ei rajoituksia";
    valinnat.vaikeustaso = "Normaali";
    ASSERT_TRUE(UusiPeli(peli, Alkuasetukset{}, valinnat, näyttö));
    PerustaTila(peli, GetParam().raha);
    peli.pää.näkyvissä = true;
    // The owned list is checked once the shop keeps it; before that it is always empty.
    const bool listaElää = static_cast<int>(Tavarat(peli).size()) == Omistettuja(peli.m);

    const Muuttujat& m = peli.m;
    int tapahtumapäiviä = 0;
    for (int päivä = 0; päivä < 3653 && !HasFailure(); ++päivä) {
        ui.kuvat.clear();
        ui.ruokittu = false;
        ASSERT_TRUE(SeuraavaPäivä(peli)) << "day " << päivä;
        tapahtumapäiviä += ui.kuvat.empty() ? 0 : 1;
        EXPECT_TRUE(YksiSattuma(ui.kuvat)) << "day " << päivä << ": " << ::testing::PrintToString(ui.kuvat);
        for (const auto& laji : m.EläinMäärät)
            for (Long n : laji)
                EXPECT_GE(n, 0) << "day " << päivä;
        for (Long n : m.Työläiset)
            EXPECT_GE(n, 0) << "day " << päivä;
        for (Single määrä : m.TuoteVarasto)
            EXPECT_GE(määrä, 0) << "day " << päivä;
        for (Integer päivät : m.MainosPäivät)
            EXPECT_GE(päivät, 0) << "day " << päivä;
        EXPECT_GT(m.NavetanKoko, 0);
        EXPECT_GT(m.SiilonKoko, 0);
        EXPECT_GT(m.VarastonKoko, 0);
        EXPECT_TRUE(std::isfinite(m.Raha));
        if (listaElää)
            EXPECT_EQ(static_cast<int>(Tavarat(peli).size()), Omistettuja(m)) << "day " << päivä;
    }
    EXPECT_EQ(ui.virheitä, 0);
    EXPECT_GT(tapahtumapäiviä, 50);
}

INSTANTIATE_TEST_SUITE_P(Tilat, KymmenenVuotta, ::testing::Values(Alku{30000, 1}, Alku{5000000, 2}),
                         [](const auto& tieto) { return tieto.param.raha < 100000 ? "Niukka" : "Varakas"; });

} // namespace
} // namespace torpi
