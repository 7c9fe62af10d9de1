#pragma once
// The player as the rules core reaches it, through the game's own windows on the backdrop
// and the platform's message boxes.
#include <string>
#include <vector>

#include "core/Pelaaja.h"
#include "game/windows/PelinKokoonpano.h"

class QListWidget;

namespace torpi {

class Pohja;

class IkkunaPelaaja : public Pelaaja {
public:
    // Also hands the backdrop the composition, so the windows below reach the main window.
    explicit IkkunaPelaaja(Pohja& pohja);

    std::string Viesti(const std::string& teksti, int laji) override;
    void Ilmoitus(const std::string& teksti, const std::string& otsikko) override;
    bool VikaKysymys(const std::string& teksti) override;
    void Tapahtuma(const std::string& kuva, const std::string& teksti, bool odota) override;
    void TapahtumaPiilota() override;
    void ListaLisää(const std::string& rivi) override;
    void ListaLisääHiljaa(const std::string& rivi) override;
    void ListaTyhjennä() override;
    void ListaPiilota() override;
    void ListaValitseViimeinen() override;
    void Raportti(const std::string& otsikko, const std::vector<RaporttiRivi>& rivit) override;
    void Pörssikurssit(const std::string& otsikko, const std::vector<RaporttiRivi>& rivit) override;
    void Ääni(const std::string& nimi) override;
    void Rahakyltti(const std::string& teksti, bool näytä) override;
    bool IkkunaNäkyvissä() const override;
    void LopetaPeli() override;
    void Loki(const std::string& rivi) override;
    std::string Syöte(const std::string& kehote, const std::string& otsikko, const std::string& oletus) override;
    void NäytäTarina() override;
    void Puhelin(bool näkyvä) override;

private:
    // The main window's headline list, once the main window exists.
    QListWidget* Lista() const;

    Pohja& pohja_;
    PelinKokoonpano kokoonpano_;
};

} // namespace torpi
