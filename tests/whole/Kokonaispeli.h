#pragma once
// What the whole-game runs share: a player that closes every window at once and answers by a
// policy, a program folder of the run's own, the program start, the checks a day must pass,
// and the month end's saved game read back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "daycycle/PaivaTesti.h"
#include "gamestate/Asetukset.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Maararajat.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/Tallennus.h"
#include "land/Maakauppa.h"
#include "property/Tarvikelistat.h"
#include "status/Ennatyslistat.h"
#include "support/UusiKansio.h"

namespace torpi::testi {

// The version the start screen gives the record before anything runs.
inline constexpr Single OhjelmanVersio = 1.6f;

// Answers each question by `vastaa`, types by `kirjoita`, closes event windows and the report
// as they open, and counts the error dialogs (a rule that throws in play is a fault).
class Kokonaispelaaja : public PäiväPelaaja {
public:
    std::function<std::string(const std::string&)> vastaa = [](const std::string&) { return "Ei"; };
    std::function<std::string(const std::string&)> kirjoita = [](const std::string&) { return ""; };
    std::vector<std::string> viat;

    std::string Viesti(const std::string& teksti, int laji) override
    {
        kutsut.push_back("Viesti " + std::to_string(laji) + ": " + teksti);
        return laji == 1 ? vastaa(teksti) : "vastattu";
    }
    std::string Syöte(const std::string& kehote, const std::string& otsikko, const std::string& oletus) override
    {
        kutsut.push_back("Syöte " + otsikko + ": " + kehote + " [" + oletus + "]");
        return kirjoita(kehote);
    }
    bool VikaKysymys(const std::string& teksti) override
    {
        viat.push_back(teksti);
        kutsut.push_back("VikaKysymys: " + teksti);
        return true;
    }
    void Tapahtuma(const std::string& kuva, const std::string& teksti, bool odota) override
    {
        PäiväPelaaja::Tapahtuma(kuva, teksti, odota);
        tapahtumaNäkyvissä = false;
    }
    void Raportti(const std::string& otsikko, const std::vector<RaporttiRivi>& rivit) override
    {
        PäiväPelaaja::Raportti(otsikko, rivit);
        raporttiAuki = true;
    }
    // The report's "Sulje".
    void SuljeRaportti()
    {
        if (!raporttiAuki)
            return;
        raporttiAuki = false;
        raporttiNäkyvissä = false;
    }

private:
    bool raporttiAuki = false;
};

// A program folder of the run's own: Data with the settings file (autosave on, no animations,
// no music) and the game's default record lists.
class Kokonaiskansio {
public:
    Kokonaiskansio() : juuri_(UusiKansio("torpi-ura"))
    {
        std::filesystem::create_directories(juuri_ / "Data");
        std::ofstream(juuri_ / "Data" / "Asetukset.dat", std::ios::binary)
            << "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n";
        for (const Listamoodi& moodi : Listamoodit)
            KirjoitaLista(Kansio{juuri_}, moodi, OletusLista(moodi));
    }
    ~Kokonaiskansio()
    {
        std::error_code ec;
        std::filesystem::remove_all(juuri_, ec);
    }
    Kokonaiskansio(const Kokonaiskansio&) = delete;
    Kokonaiskansio& operator=(const Kokonaiskansio&) = delete;

    const std::filesystem::path& Polku() const { return juuri_; }

private:
    std::filesystem::path juuri_;
};

// What the start screen does to the record before the player picks anything.
inline void OhjelmanAlku(Peli& peli, Alkuasetukset& alku)
{
    peli.m.KysyntäLaki = true;
    peli.m.OhjelmaVersio = OhjelmanVersio;
    LueAsetukset(peli, alku);
}

// The rules' invariants a finished day must keep; each broken one as a line.
inline std::vector<std::string> PäivänViat(const Peli& peli)
{
    const Muuttujat& m = peli.m;
    std::vector<std::string> v;
    const auto vaadi = [&](bool ehto, const std::string& mikä) {
        if (!ehto)
            v.push_back(mikä);
    };
    for (int laji = 0; laji < 6; ++laji)
        for (int luokka = 0; luokka < 4; ++luokka)
            vaadi(m.EläinMäärät[laji][luokka] >= 0,
                  "EläinMäärät(" + std::to_string(laji) + "," + std::to_string(luokka) + ") " +
                      std::to_string(m.EläinMäärät[laji][luokka]));
    for (int a = 0; a < 17; ++a)
        vaadi(m.Työläiset[a] >= 0, "Työläiset(" + std::to_string(a) + ") " + std::to_string(m.Työläiset[a]));
    for (int t = 0; t < Tuotteita; ++t)
        vaadi(m.TuoteVarasto[t] >= 0 && std::isfinite(m.TuoteVarasto[t]),
              "TuoteVarasto(" + std::to_string(t) + ") " + std::to_string(m.TuoteVarasto[t]));
    for (int i = 0; i < 4; ++i)
        vaadi(m.MainosPäivät[i] >= 0, "MainosPäivät(" + std::to_string(i) + ")");
    for (Maalaji laji : {Maalaji::Metsä, Maalaji::Pelto, Maalaji::Joutomaa, Maalaji::Laidunmaa})
        vaadi(MaanAla(m, laji) >= 0, "maa " + std::string(MaaNimi[static_cast<int>(laji)]) + " " +
                                         std::to_string(MaanAla(m, laji)));
    // A felling lumberjack's share can take a hectare below nothing, which counts as cleared.
    vaadi(m.PuitaJäljellä >= PuitaVähintään, "PuitaJäljellä " + std::to_string(m.PuitaJäljellä));
    for (int k = 0; k < 13; ++k)
        vaadi(m.RakennusKoko[k] <= 5, "RakennusKoko(" + std::to_string(k) + ")");
    for (int i = 0; i < 32; ++i)
        vaadi(m.RakennusMääräys[i] >= 0, "RakennusMääräys(" + std::to_string(i) + ")");
    vaadi(m.NavetanKoko > 0 && m.SiilonKoko > 0 && m.VarastonKoko > 0, "kapasiteetti");
    for (const Sopimus& s : m.SopimusPaikka)
        vaadi(s.SopimusJäljellä >= 0 && s.SopimusMäärä >= 0, "sopimus " + s.SopimusTuote);
    for (Single x : {m.Raha, m.Laina, m.Tili, m.Tunnettuus, m.Karisma, m.Liikevaihto, m.PalkatYhteensä})
        vaadi(std::isfinite(x), "raha ei ole luku");
    vaadi(m.Laina >= 0, "Laina " + std::to_string(m.Laina));
    vaadi(m.Tili >= 0, "Tili " + std::to_string(m.Tili));
    vaadi(m.Kuukausi >= 1 && m.Kuukausi <= 12 && m.Päivä >= 1 && m.Päivä <= KuukaudenPituus(m.Kuukausi) &&
              m.Vuosi >= 1980,
          "kalenteri " + std::to_string(m.Päivä) + "." + std::to_string(m.Kuukausi) + "." + std::to_string(m.Vuosi));
    vaadi(m.Vuodenaika == KuukaudenVuodenaika(m.Kuukausi), "vuodenaika " + m.Vuodenaika);
    if (const std::string lista = TarvikelistaVirhe(peli); !lista.empty())
        v.push_back("tarvikelistat: " + lista);
    return v;
}

// The game written as the month end writes it and read back into a copy of itself: every
// saved item comes back (a Single to the seven digits the file keeps) and nothing else moves.
// "" when it does, else the first item that differs. The writer must not have had anything to
// bring back within the reader's rules first: a path of play that needs it is a fault.
inline std::string TallenneTakaisin(const Peli& peli)
{
    {
        Muuttujat m = peli.m;
        Ikkunatila ik = peli.ik;
        if (const std::vector<std::string> tuodut = TuoRajoihin(m, ik); !tuodut.empty())
            return "the writer had to bring back " + std::to_string(tuodut.size()) + " values, first " + tuodut.front();
    }
    const std::string sav = KirjoitaTallenne(peli.m, peli.ik);
    Muuttujat luettuM = peli.m;
    Ikkunatila luettuIk = peli.ik;
    try {
        LueTallenne(sav, luettuM, luettuIk);
    } catch (const Virhe& v) {
        return std::string("read failed: ") + v.what();
    }
    Muuttujat odotettuM = peli.m;
    odotettuM.TallenneVersio = peli.m.OhjelmaVersio;
    Ikkunatila odotettuIk = peli.ik;
    std::string ero;
    for (auto taulu : {Kohteet(), Lisäkohteet()})
        for (const Kohde& k : taulu)
            for (int i = 0; i < k.määrä; ++i) {
                Paikka a = k.paikka(odotettuM, odotettuIk, i);
                const Paikka b = k.paikka(luettuM, luettuIk, i);
                if (Single* const* x = std::get_if<Single*>(&a)) {
                    const Single y = *std::get<Single*>(b);
                    if (std::fabs(static_cast<double>(**x) - y) <= 1e-6 * std::fabs(static_cast<double>(**x)))
                        **x = y;
                }
                const bool sama = std::visit(
                    [&](auto* p) {
                        using T = std::remove_cvref_t<decltype(*p)>;
                        return *p == *std::get<T*>(b);
                    },
                    a);
                if (!sama && ero.empty())
                    ero = std::string(k.nimi) + "(" + std::to_string(i) + ")";
            }
    if (!ero.empty())
        return "item " + ero + " differs";
    if (!(odotettuM == luettuM))
        return "a field no item holds changed in the record";
    if (!(odotettuIk == luettuIk))
        return "a field no item holds changed in the window-held state";
    return "";
}

} // namespace torpi::testi
