#include "property/windows/Rakennukset.h"

#include "shell/windows/KuvaNappi.h"

namespace torpi {

Rakennukset::Rakennukset(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Rakennukset", 11880, 8520),
      sulje_(Luo<KuvaNappi>("Command1", 9960, 7920, 1695, 495, "Takaisin"))
{
    AsetaOtsikko("Rakennukset");
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
}

} // namespace torpi
