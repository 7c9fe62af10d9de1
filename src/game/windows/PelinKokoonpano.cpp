#include "game/windows/PelinKokoonpano.h"

#include "business/windows/Sopimukset.h"
#include "game/Avaus.h"
#include "game/Nollaus.h"
#include "game/windows/Alku.h"
#include "game/windows/Torpi.h"
#include "livestock/windows/Elaimet.h"
#include "market/windows/Tuotteet.h"
#include "property/windows/Rakennukset.h"
#include "property/windows/Tarvikkeet.h"
#include "shell/windows/Pohja.h"
#include "status/windows/Kayrat.h"
#include "workforce/windows/Tyovoima.h"

namespace torpi {

namespace {

// Each window of these classes that has been made, deleted in the order given (once nothing
// of it runs any more).
template <class... T>
void Pura(Pohja& pohja)
{
    const auto pura = [](PeliIkkuna* ikkuna) {
        if (ikkuna)
            ikkuna->Poista();
    };
    (pura(pohja.Tehty<T>()), ...);
}

} // namespace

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

void PelinKokoonpano::PuraUudelleenladattavat()
{
    Pura<Tarvikkeet, Elaimet, Kayrat, Rakennukset, Sopimukset, Tuotteet, Tyovoima>(pohja_);
}

} // namespace torpi
