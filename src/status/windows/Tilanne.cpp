#include "status/windows/Tilanne.h"

#include "shell/windows/KuvaNappi.h"

namespace torpi {

Tilanne::Tilanne(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Tilanne", 11880, 8520),
      sulje_(Luo<KuvaNappi>("Command3", 9960, 7920, 1695, 495, "Sulje"))
{
    AsetaOtsikko("Tilanne");
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
}

} // namespace torpi
