#include "market/windows/Tuotteet.h"

#include "shell/windows/KuvaNappi.h"

namespace torpi {

Tuotteet::Tuotteet(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Tuotteet", 11880, 8520),
      sulje_(Luo<KuvaNappi>("Command1", 9960, 7920, 1695, 495, "Takaisin"))
{
    AsetaOtsikko("Tuotteet");
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
}

} // namespace torpi
