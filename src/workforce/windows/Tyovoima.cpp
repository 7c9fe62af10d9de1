#include "workforce/windows/Tyovoima.h"

#include "shell/windows/KuvaNappi.h"

namespace torpi {

Tyovoima::Tyovoima(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Työvoima", 11880, 8520),
      sulje_(Luo<KuvaNappi>("Command1", 9960, 7920, 1695, 495, "Sulje"))
{
    AsetaOtsikko("Työvoima");
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
}

} // namespace torpi
