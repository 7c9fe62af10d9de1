#pragma once
// A scripted player: answers questions from a queue, records every call in order, and fails
// the test at once on a question it has no answer for.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/Pelaaja.h"

namespace torpi::testi {

class FakePelaaja : public Pelaaja {
public:
    // Answers for questions (`Viesti` kind 1: "Kyllä"/"Ei") and the error dialog (true = Yes).
    std::deque<std::string> vastaukset;
    std::deque<bool> vikaVastaukset;
    // Every call as a line: "Viesti 1: ...", "Ilmoitus: ...", "Ääni: klik", ...
    std::vector<std::string> kutsut;
    std::vector<std::string> lista;
    std::vector<RaporttiRivi> raportti;
    std::string raporttiOtsikko;
    bool ikkunaNäkyvissä = false;

    std::string Viesti(const std::string& teksti, int laji) override
    {
        kutsut.push_back("Viesti " + std::to_string(laji) + ": " + teksti);
        if (laji == 0)
            return "vastattu";
        if (vastaukset.empty()) {
            ADD_FAILURE() << "unexpected question: " << teksti;
            return "Ei";
        }
        std::string v = vastaukset.front();
        vastaukset.pop_front();
        return v;
    }
    void Ilmoitus(const std::string& teksti, const std::string& otsikko) override
    {
        kutsut.push_back("Ilmoitus " + otsikko + ": " + teksti);
    }
    bool VikaKysymys(const std::string& teksti) override
    {
        kutsut.push_back("VikaKysymys: " + teksti);
        if (vikaVastaukset.empty()) {
            ADD_FAILURE() << "unexpected error dialog: " << teksti;
            return false;
        }
        bool v = vikaVastaukset.front();
        vikaVastaukset.pop_front();
        return v;
    }
    void Tapahtuma(const std::string& kuva, const std::string& teksti, bool odota) override
    {
        kutsut.push_back(std::string(odota ? "Tapahtuma odota " : "Tapahtuma ") + kuva + ": " + teksti);
    }
    void ListaLisää(const std::string& rivi) override
    {
        lista.push_back(rivi);
        kutsut.push_back("Lista: " + rivi);
    }
    void ListaTyhjennä() override
    {
        lista.clear();
        kutsut.push_back("Lista tyhjennä");
    }
    void ListaPiilota() override { kutsut.push_back("Lista piilota"); }
    void ListaValitseViimeinen() override {}
    void Raportti(const std::string& otsikko, const std::vector<RaporttiRivi>& rivit) override
    {
        raporttiOtsikko = otsikko;
        raportti = rivit;
        kutsut.push_back("Raportti: " + otsikko);
    }
    void Ääni(const std::string& nimi) override { kutsut.push_back("Ääni: " + nimi); }
    void Rahakyltti(const std::string& teksti, bool näytä) override
    {
        kutsut.push_back(std::string(näytä ? "Rahakyltti näytä: " : "Rahakyltti: ") + teksti);
    }
    bool IkkunaNäkyvissä() const override { return ikkunaNäkyvissä; }
    // Answers for the input box, in order.
    std::deque<std::string> syötteet;
    std::string Syöte(const std::string& kehote, const std::string& otsikko, const std::string& oletus) override
    {
        kutsut.push_back("Syöte " + otsikko + ": " + kehote + " [" + oletus + "]");
        if (syötteet.empty()) {
            ADD_FAILURE() << "unexpected input box: " << kehote;
            return "";
        }
        std::string v = syötteet.front();
        syötteet.pop_front();
        return v;
    }
    void NäytäTarina() override { kutsut.push_back("NäytäTarina"); }
    void LopetaPeli() override { kutsut.push_back("LopetaPeli"); }
    void Puhelin(bool näkyvä) override { kutsut.push_back(näkyvä ? "Puhelin näytä" : "Puhelin piilota"); }

    // The save writer's log: a line there means play left a value that a saved game cannot
    // hold, which is a fault, unless the test brought it about on purpose.
    bool lokiOdotettu = false;
    void Loki(const std::string& rivi) override
    {
        kutsut.push_back("Loki: " + rivi);
        if (!lokiOdotettu)
            ADD_FAILURE() << "the save writer had to bring a value back: " << rivi;
    }

    // The calls whose line starts with `alku`.
    std::vector<std::string> Kutsut(const std::string& alku) const
    {
        std::vector<std::string> out;
        for (const auto& k : kutsut)
            if (k.rfind(alku, 0) == 0)
                out.push_back(k);
        return out;
    }
};

} // namespace torpi::testi
