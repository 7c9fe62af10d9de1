#pragma once
// A loading display that writes every call down as a line and can fail chosen pictures.
#include <set>
#include <string>
#include <vector>

#include "core/Virhe.h"
#include "game/Lataus.h"

namespace torpi::testi {

class KirjaavaNäyttö : public Latausnäyttö {
public:
    std::vector<std::string> kutsut;
    std::vector<int> leveydet;
    std::set<std::string> puuttuvatKuvat; // these throw error 53
    int midejä = 0;

    void Palkki(int leveys, const Tauko& tauko) override
    {
        leveydet.push_back(leveys);
        viimeTauko = tauko;
        kutsut.push_back("Palkki");
    }
    void Vaihe(const std::string& teksti) override { kutsut.push_back("Vaihe: " + teksti); }
    void LataaKursorit() override { kutsut.push_back("LataaKursorit"); }
    void LataaNappikuvat() override { kutsut.push_back("LataaNappikuvat"); }
    void LataaIkkunakuva(const Ikkunakuva& kuva) override
    {
        // The throw comes before the log line, so a missing picture never appears among the
        // recorded ones.
        if (puuttuvatKuvat.contains(std::string(kuva.polku)))
            Heitä(virhe::EiTiedostoa);
        kutsut.push_back("Kuva: " + std::string(kuva.polku));
    }
    void Tähtikuvat(bool käytössä) override { kutsut.push_back(käytössä ? "Tähdet" : "Ei tähtiä"); }
    // Reports midejä as the number of music files, which is the range the song draw works over.
    int Musiikkitiedostoja() override { return midejä; }
    void SoitaMidi(int indeksi) override { kutsut.push_back("SoitaMidi " + std::to_string(indeksi)); }

    Tauko viimeTauko;

    // The calls that are neither bar steps nor pictures, in order.
    std::vector<std::string> Muut() const
    {
        std::vector<std::string> out;
        for (const auto& k : kutsut)
            if (k != "Palkki" && k.rfind("Kuva: ", 0) != 0)
                out.push_back(k);
        return out;
    }
    int Määrä(const std::string& alku) const
    {
        int n = 0;
        for (const auto& k : kutsut)
            n += k.rfind(alku, 0) == 0;
        return n;
    }
};

} // namespace torpi::testi
