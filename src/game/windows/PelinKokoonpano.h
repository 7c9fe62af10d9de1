#pragma once
// The composition as the windows below it reach it: the main window is `Torpi`, a saved game
// opens with the reactions of the whole game, and starting over shows the start screen `Alku`.
#include "shell/windows/Kokoonpano.h"

namespace torpi {

class Pohja;

class PelinKokoonpano : public Kokoonpano {
public:
    explicit PelinKokoonpano(Pohja& pohja) : pohja_(pohja) {}

    Paaikkuna& Pää() override;
    bool AvaaTallenne(Peli& peli) override;
    bool AloitaAlusta(Peli& peli) override;
    void AvaaAlku(Alkuavaus avaus) override;
    void PuraUudelleenladattavat() override;

private:
    Pohja& pohja_;
};

} // namespace torpi
