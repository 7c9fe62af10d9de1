#include "business/windows/Mainonta.h"

#include "shell/windows/KuvaNappi.h"

namespace torpi {

Mainonta::Mainonta(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Mainonta", 11880, 8520),
      sulje_(Luo<KuvaNappi>("Command1", 9960, 7920, 1695, 495, "Takaisin"))
{
    AsetaOtsikko("Mainonta");
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
}

} // namespace torpi
