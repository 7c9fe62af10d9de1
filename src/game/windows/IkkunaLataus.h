#pragma once
// The windows' side of the loading runs of a new game and of a continuation: the loading
// panel's bar and phase text, the cursor, the button pictures, the stars and the first song.
#include "game/Lataus.h"

namespace torpi {

class Pohja;
class Latauspaneeli;

class IkkunaLataus : public Latausnäyttö {
public:
    IkkunaLataus(Pohja& pohja, Latauspaneeli& paneeli) : pohja_(pohja), paneeli_(paneeli) {}

    void Palkki(int leveys, const Tauko& tauko) override;
    void Vaihe(const std::string& teksti) override;
    void LataaKursorit() override;
    void LataaNappikuvat() override;
    // The windows of the picture table are not on the screen yet; the main window shows the
    // season's picture the rules choose.
    void LataaIkkunakuva(const Ikkunakuva& kuva) override;
    void Tähtikuvat(bool käytössä) override;
    int Musiikkitiedostoja() override;
    void SoitaMidi(int indeksi) override;

private:
    Pohja& pohja_;
    Latauspaneeli& paneeli_;
};

} // namespace torpi
