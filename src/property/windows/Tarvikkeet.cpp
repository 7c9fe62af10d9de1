#include "property/windows/Tarvikkeet.h"

#include "shell/windows/KuvaNappi.h"

namespace torpi {

Tarvikkeet::Tarvikkeet(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Tarvikkeet", 11880, 8520),
      sulje_(Luo<KuvaNappi>("Command1", 9960, 7920, 1695, 495, "Sulje"))
{
    AsetaOtsikko("Tarvikkeet");
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
}

} // namespace torpi
