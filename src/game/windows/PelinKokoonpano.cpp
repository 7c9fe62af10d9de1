#include "game/windows/PelinKokoonpano.h"

#include "game/Avaus.h"
#include "game/Nollaus.h"
#include "game/windows/Alku.h"
#include "game/windows/Torpi.h"
#include "shell/windows/Pohja.h"

namespace torpi {

Paaikkuna& PelinKokoonpano::Pää()
{
    return pohja_.Ikkuna<Torpi>();
}

bool PelinKokoonpano::AvaaTallenne(Peli& peli)
{
    return PaneeliAvaa(peli);
}

bool PelinKokoonpano::AloitaAlusta(Peli& peli)
{
    return torpi::AloitaAlusta(peli);
}

void PelinKokoonpano::AvaaAlku(Alkuavaus avaus)
{
    Alku::Avaa(pohja_, avaus);
}

} // namespace torpi
