#include "shell/windows/SiirtymaIkkuna.h"

#include "gamestate/Peli.h"
#include "shell/windows/Pohja.h"
#include "shell/windows/Torpi.h"

namespace torpi {

void SiirtymaIkkuna::KuvanPienennys() {}

void SiirtymaIkkuna::KuvanSuurennus() {}

void AvaaPääikkunasta(Torpi& pää, SiirtymaIkkuna& ikkuna)
{
    Peli& p = ikkuna.peli();
    p.ui.Ääni("klik");
    ikkuna.EnnenAvausta();
    ikkuna.KuvanSuurennus();
    ikkuna.KasvunJälkeen();
    pää.PiilotaIkkuna();
    ikkuna.show();
    ikkuna.AvauksenJälkeen();
}

void PalaaPääikkunaan(SiirtymaIkkuna& ikkuna)
{
    Peli& p = ikkuna.peli();
    p.ui.Ääni("klik");
    if (!ikkuna.EnnenPaluuta())
        return;
    ikkuna.KuvanPienennys();
    Torpi& pää = ikkuna.pohja().Ikkuna<Torpi>();
    pää.show();
    ikkuna.hide();
    ikkuna.PaluunJälkeen();
}

void VaihdaIkkunaa(SiirtymaIkkuna& lähtevä, SiirtymaIkkuna& tuleva)
{
    lähtevä.KuvanPienennys();
    tuleva.show();
    lähtevä.hide();
    tuleva.KuvanSuurennus();
}

} // namespace torpi
