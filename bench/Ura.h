#pragma once
// A career played headless with every part of the holding at work: animals, land and sowing,
// buildings, equipment, workers and the accountant's sales, contracts, a loan, insurance,
// advertising, the random events of the days, and the monthly autosave into a folder of its
// own. Shared by the timed benchmark and the instruction count.
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "business/Mainoskampanjat.h"
#include "business/Pankkiasiat.h"
#include "business/Sopimuspuhelut.h"
#include "business/Vakuutus.h"
#include "core/Satunnainen.h"
#include "daycycle/SeuraavaPaiva.h"
#include "gamestate/Asetukset.h"
#include "game/Lataus.h"
#include "gamestate/Peli.h"
#include "game/UusiPeli.h"
#include "land/Kylvosuunnitelma.h"
#include "land/Maakauppa.h"
#include "land/Sadonkorjuu.h"
#include "property/Rakennustilaus.h"
#include "property/Rakennusvalinta.h"
#include "property/Tarvikekauppa.h"
#include "core/Pelaaja.h"
#include "workforce/Palkkaus.h"

namespace torpi::penkki {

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
    fs::path juuri;
    explicit Kansiopaikka(const char* nimi = "torpi-bench") : juuri(fs::temp_directory_path() / nimi)
    {
        fs::remove_all(juuri);
        fs::create_directories(juuri / "Data");
    }
    ~Kansiopaikka()
    {
        std::error_code ec;
        fs::remove_all(juuri, ec);
    }
    Kansiopaikka(const Kansiopaikka&) = delete;
    Kansiopaikka& operator=(const Kansiopaikka&) = delete;
};

struct Ura {
    Penkkipelaaja ui;
    PeliSatunnainen rnd;
    Peli peli;
    int kuukausia = 0;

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
        Tila(peli.m, peli.ik);
        peli.m.Autotallennus = true;
        peli.ik.Pellot.Metsitä = 1;
        // Every policy in force from the first day, so the events' damages are paid.
        for (const Vakuutuslaji& v : Vakuutuslajit)
            peli.ik.Pankki.*v.valittu = 1;
        VakuutusMuuttui(peli);
    }

    // Animals, workers, plants and land, with fodder and room for them; the accountant
    // sells the products by the week and buys fodder.
    static void Tila(Muuttujat& m, Ikkunatila& ik)
    {
        m.Raha = 30000000;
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

        const std::tuple<Tuote, std::string_view, const char*> myytävät[] = {
            {Tuote::Maito, TyyliKaikki, "0"},        {Tuote::Kananmuna, TyyliPuolet, "0"},
            {Tuote::Villa, TyyliEnemmänKuin, "40"},  {Tuote::Juusto, TyyliKaikki, "0"},
            {Tuote::Leipä, TyyliPuolet, "0"},        {Tuote::Puu, TyyliEnemmänKuin, "100"},
            {Tuote::Vihannes, TyyliKaikki, "0"},     {Tuote::Liha, TyyliKaikki, "0"},
        };
        for (const auto& [tuote, tyyli, määrä] : myytävät) {
            tila::Automaattimyynti& rivi = ik.Tuotteet.Rivi(tuote);
            rivi.Value = 1;
            rivi.Tyyli = std::string(tyyli);
            rivi.Määrä = määrä;
        }
        ik.Tuotteet.OstaRehu().Value = 1;
    }

    // One day as the player plays it; true when a month end showed its report, after which
    // the player does the month's business the next morning.
    bool Päivä()
    {
        const int raportteja = ui.raportteja;
        SeuraavaPäivä(peli);
        return ui.raportteja != raportteja;
    }

    // What the player does between days: contract offers answered at once, and at the start
    // of each month the bank, the advertising, the shops, the builders, the labour office,
    // the sowing in spring and its harvest in the autumn.
    void Asioi(bool kuunvaihde)
    {
        Sopimukset();
        if (!kuunvaihde)
            return;
        ++kuukausia;
        Pankki();
        Mainos();
        if (kuukausia % 3 == 0)
            Tarvike();
        if (kuukausia % 4 == 0)
            Rakenna();
        if (kuukausia % 12 == 6)
            Työvoima();
        if (peli.m.Kuukausi == 5)
            Kylvä();
        if (peli.m.Kuukausi == 10 && peli.m.KylvettyAla > 0)
            KorjaaSato(peli);
        if (kuukausia % 12 == 9)
            (void)OstaMaata(peli, Maalaji::Pelto, 1, static_cast<double>(MaanHinta(peli.m, Maalaji::Pelto)));
    }

    void Sopimukset()
    {
        if (peli.ik.Sopimukset.Sopimuksia.empty())
            return;
        (void)SoitaTarjoukseen(peli, 0);
        if (!HyväksySopimus(peli, 0))
            HylkääSopimus(peli, 0);
    }

    // A two-year loan whenever none runs.
    void Pankki()
    {
        if (peli.m.Laina > 0)
            return;
        Pankkilappu lappu;
        if (!AvaaLainalappu(peli, lappu))
            return;
        PidennäMaksuaikaa(peli, lappu);
        PidennäMaksuaikaa(peli, lappu);
        lappu.Summa = "20000";
        LappuValmis(peli, lappu);
    }

    // Posters and the newspaper, a week at a time, whenever they have run out.
    void Mainos()
    {
        for (int laji : {0, 1}) {
            if (peli.m.MainosPäivät[laji] > 0)
                continue;
            Mainosvalinta v;
            ValitseMainos(peli, v, laji);
            LaskeMainoshinta(peli, v);
            (void)TilaaMainos(peli, v);
        }
    }

    // The first piece of a shop page, the pages in turn.
    void Tarvike()
    {
        NäytäKauppasivu(peli, kuukausia % 2 == 0 ? Kauppasivu::Tarvikkeet : Kauppasivu::Lisälaitteet);
        ValitseTarvike(peli, 0);
        TarvikeKauppa(peli);
    }

    void Rakenna()
    {
        static constexpr std::array lajit{
            Rakennuslaji::Siilo,      Rakennuslaji::Saha,       Rakennuslaji::Meijeri, Rakennuslaji::Varasto,
            Rakennuslaji::Mylly,      Rakennuslaji::Navetta,    Rakennuslaji::Ompelimo, Rakennuslaji::Rehuntuotanto,
            Rakennuslaji::Marjatarha, Rakennuslaji::Teurastamo,
        };
        ValitseRakennus(peli, lajit[static_cast<std::size_t>(kuukausia / 4) % lajit.size()]);
        TilaaRakennus(peli);
    }

    // A worker hired where the buildings give room, and a cleaner let go.
    void Työvoima()
    {
        static constexpr std::array ammatit{Ammatti::Metsuri, Ammatti::Kirvesmies, Ammatti::Mylläri,
                                            Ammatti::Ompelija, Ammatti::Puutarhuri};
        const Ammatti a = ammatit[static_cast<std::size_t>(kuukausia / 12) % ammatit.size()];
        (void)Palkkaa(peli, AmmattiNimi[a]);
        if (peli.m.Työläiset[Ammatti::Siivooja] > 1)
            (void)Erota(peli, AmmattiNimi[Ammatti::Siivooja], peli.m.Työläiset[Ammatti::Siivooja]);
    }

    // Potatoes and strawberries on the fields, fertilised.
    void Kylvä()
    {
        if (peli.m.KylvettyAla > 0)
            return;
        tila::Kylvö& k = peli.ik.Kylvö;
        PeruutaKylvö(k);
        k.Lannoitetaan = 1;
        const Long ala = static_cast<Long>(peli.m.PeltoHa) / 2;
        HyväksyMäärä(k, Kasvilaji::Peruna, ala);
        HyväksyMäärä(k, Kasvilaji::Mansikka, ala / 2);
        Tuloste tuloste;
        (void)AloitaKylvö(peli, tuloste);
    }

    bool Kesken(Integer vuosi) const { return peli.m.Vuosi < vuosi || peli.m.Kuukausi < 6; }

    // Ten years from 1.6.1980, the player's business included; returns the days played. Kept
    // out of line so that the instruction count can collect exactly this call.
    [[gnu::noinline]] long KymmenenVuotta()
    {
        long päiviä = 0;
        while (Kesken(1990)) {
            Asioi(Päivä());
            ++päiviä;
        }
        return päiviä;
    }
};

} // namespace torpi::penkki
