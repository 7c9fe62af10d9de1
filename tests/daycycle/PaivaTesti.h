#pragma once
// A holding to run days on: a player that also tracks which of the list, the event window and
// the report are showing, and a random source that never runs out.
#include <functional>
#include <string>

#include "core/Satunnainen.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"

namespace torpi::testi {

class PäiväPelaaja : public FakePelaaja {
public:
    bool listaNäkyvissä = false;
    bool tapahtumaNäkyvissä = false;
    bool raporttiNäkyvissä = false;
    // Runs while the event window shows, as a press of the player's would.
    std::function<void()> tapahtumanAikana;

    void ListaLisää(const std::string& rivi) override
    {
        listaNäkyvissä = true;
        FakePelaaja::ListaLisää(rivi);
    }
    void ListaLisääHiljaa(const std::string& rivi) override
    {
        lista.push_back(rivi);
        kutsut.push_back("Lista hiljaa: " + rivi);
    }
    void ListaPiilota() override
    {
        listaNäkyvissä = false;
        FakePelaaja::ListaPiilota();
    }
    void ListaValitseViimeinen() override { kutsut.push_back("Lista valitse viimeinen"); }
    void Tapahtuma(const std::string& kuva, const std::string& teksti, bool odota) override
    {
        tapahtumaNäkyvissä = true;
        FakePelaaja::Tapahtuma(kuva, teksti, odota);
        if (tapahtumanAikana)
            tapahtumanAikana();
    }
    void TapahtumaPiilota() override
    {
        tapahtumaNäkyvissä = false;
        kutsut.push_back("Tapahtuma piilota");
    }
    void Raportti(const std::string& otsikko, const std::vector<RaporttiRivi>& rivit) override
    {
        raporttiNäkyvissä = true;
        FakePelaaja::Raportti(otsikko, rivit);
    }
    bool IkkunaNäkyvissä() const override
    {
        return ikkunaNäkyvissä || tapahtumaNäkyvissä || raporttiNäkyvissä;
    }
};

// Every draw the same value: day-step tests do not depend on how many draws the day makes.
class TasainenSatunnainen : public Satunnainen {
public:
    double arvo = 0.5;
    int nostot = 0;
    double Rnd() override
    {
        ++nostot;
        return arvo;
    }
};

// A small holding without animals or workers, with fodder in the silo, shown in the window.
inline void PerusTila(Peli& peli, int päivä, int kuukausi, int vuosi = 1980)
{
    Muuttujat& m = peli.m;
    m.Päivä = static_cast<Byte>(päivä);
    m.Kuukausi = static_cast<Byte>(kuukausi);
    m.Vuosi = static_cast<Integer>(vuosi);
    m.Vuodenaika = std::string(KuukaudenVuodenaika(kuukausi));
    m.Raha = 10000;
    m.Lämpötila = 10;
    m.NavetanKoko = 6;
    m.SiilonKoko = 100;
    m.VarastonKoko = 100;
    m.TuoteVarasto[Tuote::Rehu] = 40;
    m.Hygienia = 100;
    peli.pää.näkyvissä = true;
}

} // namespace torpi::testi
