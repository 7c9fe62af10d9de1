// A new game with a working holding played ten years headless, autosave on, and the saved
// game written and read back: the time of a day step, a month end and a save + load.
#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Satunnainen.h"
#include "daycycle/SeuraavaPaiva.h"
#include "gamestate/Asetukset.h"
#include "gamestate/Lataus.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennus.h"
#include "gamestate/UusiPeli.h"
#include "shell/Pelaaja.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;

// Answers questions in turn "Kyllä" and "Ei", goes on after an error and counts the errors.
class Penkkipelaaja : public Pelaaja {
public:
    int virheitä = 0;
    int raportteja = 0;
    std::string Viesti(const std::string&, int laji) override
    {
        if (laji == 0)
            return "vastattu";
        kyllä_ = !kyllä_;
        return kyllä_ ? "Kyllä" : "Ei";
    }
    void Ilmoitus(const std::string&, const std::string&) override {}
    bool VikaKysymys(const std::string&) override
    {
        ++virheitä;
        return true;
    }
    void Tapahtuma(const std::string&, const std::string&, bool) override {}
    void ListaLisää(const std::string&) override {}
    void ListaTyhjennä() override {}
    void ListaPiilota() override {}
    void ListaValitseViimeinen() override {}
    void Raportti(const std::string&, const std::vector<RaporttiRivi>&) override { ++raportteja; }
    void Ääni(const std::string&) override {}

private:
    bool kyllä_ = false;
};

class HiljainenNäyttö : public Latausnäyttö {
public:
    void Palkki(int, const Tauko&) override {}
    void Vaihe(const std::string&) override {}
    void LataaKursorit() override {}
    void LataaNappikuvat() override {}
    void LataaIkkunakuva(const Ikkunakuva&) override {}
    void Tähtikuvat(bool) override {}
    int Musiikkitiedostoja() override { return 0; }
    void SoitaMidi(int) override {}
};

// A program folder of its own under the system's temporary folder.
struct Kansiopaikka {
    fs::path juuri = fs::temp_directory_path() / "torpi-bench";
    Kansiopaikka()
    {
        fs::remove_all(juuri);
        fs::create_directories(juuri / "Data");
    }
    ~Kansiopaikka()
    {
        std::error_code ec;
        fs::remove_all(juuri, ec);
    }
};

struct Ura {
    Penkkipelaaja ui;
    PeliSatunnainen rnd;
    Peli peli;

    explicit Ura(const fs::path& juuri) : peli(ui, rnd, Kansio{juuri})
    {
        HiljainenNäyttö näyttö;
        UusiPeliValinnat valinnat;
        valinnat.nimi = "Penkki";
        valinnat.tehtävä = "Vapaa ura, ei rajoituksia";
        valinnat.vaikeustaso = "Normaali";
        if (!UusiPeli(peli, Alkuasetukset{}, valinnat, näyttö))
            throw std::runtime_error("the new game failed");
        peli.pää.näkyvissä = true;
        peli.ik.Tilanne.Kohde = "Penkki";
        Tila(peli.m);
        peli.m.Autotallennus = true;
        peli.ik.Pellot.Metsitä = 1;
    }

    // Animals, workers, plants and land, with fodder and room for them.
    static void Tila(Muuttujat& m)
    {
        m.Raha = 500000;
        m.NavetanKoko = 400;
        m.SiilonKoko = 20000;
        m.VarastonKoko = 20000;
        m.TuoteVarasto[Tuote::Rehu] = 10000;
        const auto Eläimiä = [&m](Eläinlaji laji, Long naaraat, Long urokset, Long nuoret) {
            m.EläinMäärät[laji][Eläinluokka::Naaras] = naaraat;
            m.EläinMäärät[laji][Eläinluokka::Uros] = urokset;
            m.EläinMäärät[laji][Eläinluokka::Nuori] = nuoret;
        };
        Eläimiä(Eläinlaji::Nauta, 20, 1, 5);
        Eläimiä(Eläinlaji::Sika, 10, 1, 4);
        Eläimiä(Eläinlaji::Lammas, 15, 1, 3);
        Eläimiä(Eläinlaji::Siipikarja, 100, 5, 20);
        Eläimiä(Eläinlaji::Hevonen, 3, 1, 0);
        const auto Palkkaa = [&m](Ammatti a, Long n) { m.Työläiset[a] = n; };
        Palkkaa(Ammatti::Metsuri, 3);
        Palkkaa(Ammatti::Meijerityöntekijä, 2);
        Palkkaa(Ammatti::Leipuri, 1);
        Palkkaa(Ammatti::Siivooja, 2);
        Palkkaa(Ammatti::Kirjanpitäjä, 1);
        Palkkaa(Ammatti::Tallimestari, 1);
        Palkkaa(Ammatti::Varastotyöntekijä, 1);
        for (Rakennuslaji r : {Rakennuslaji::Meijeri, Rakennuslaji::Leipomo, Rakennuslaji::Hevostalli,
                               Rakennuslaji::Pakkaamo, Rakennuslaji::Kasvihuone})
            m.RakennusKoko[LaitosKohta(r)] = 2;
        m.PeltoHa = 20;
        m.MetsäHa = 30;
        m.JoutomaaHa = 10;
        m.LaidunmaaHa = 15;
        m.TarvikeOstettu[Tarvikelaji::Traktori] = true;
        m.TarvikeOstettu[Tarvikelaji::Lypsykone] = true;
    }

    // One day as the player plays it: the report closed when a month end showed it.
    bool Päivä()
    {
        const int raportteja = ui.raportteja;
        SeuraavaPäivä(peli);
        const bool kuunvaihde = ui.raportteja != raportteja;
        if (kuunvaihde)
            peli.m.Liikevaihto = 0;
        return kuunvaihde;
    }
};

using Kello = std::chrono::steady_clock;

void KymmenenVuotta(benchmark::State& state)
{
    Kansiopaikka kansio;
    double päiviä = 0, kuunvaihteita = 0, päivienAika = 0, kuunvaihteidenAika = 0;
    for (auto _ : state) {
        Ura ura(kansio.juuri);
        while (ura.peli.m.Vuosi < 1990 || ura.peli.m.Kuukausi < 6) {
            const auto alku = Kello::now();
            const bool kuunvaihde = ura.Päivä();
            const std::chrono::duration<double> kesto = Kello::now() - alku;
            (kuunvaihde ? kuunvaihteidenAika : päivienAika) += kesto.count();
            (kuunvaihde ? kuunvaihteita : päiviä) += 1;
        }
        if (ura.ui.virheitä > 0)
            state.SkipWithError("an error dialog came up");
        benchmark::DoNotOptimize(ura.peli.m.Raha);
    }
    state.counters["päivä_us"] = päivienAika / päiviä * 1e6;
    state.counters["kuunvaihde_us"] = kuunvaihteidenAika / kuunvaihteita * 1e6;
    state.counters["kuunvaihteita"] = kuunvaihteita / static_cast<double>(state.iterations());
}
BENCHMARK(KymmenenVuotta)->Unit(benchmark::kMillisecond);

void TallennusJaAvaus(benchmark::State& state)
{
    Kansiopaikka kansio;
    Ura ura(kansio.juuri);
    while (ura.peli.m.Vuosi < 1985) // five years of history in the graphs
        ura.Päivä();
    for (auto _ : state) {
        if (!TallennaTilanne(ura.peli) || !AvaaTilanne(ura.peli))
            state.SkipWithError("save or load failed");
    }
}
BENCHMARK(TallennusJaAvaus)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace torpi

BENCHMARK_MAIN();
