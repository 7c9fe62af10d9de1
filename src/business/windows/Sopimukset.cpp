#include "business/windows/Sopimukset.h"

#include "shell/windows/KuvaNappi.h"

namespace torpi {

Sopimukset::Sopimukset(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Sopimukset", 11880, 8520),
      sulje_(Luo<KuvaNappi>("Command1", 9960, 7920, 1695, 495, "Sulje"))
{
    AsetaOtsikko("Sopimukset");
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
}

} // namespace torpi
