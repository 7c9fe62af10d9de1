#include "livestock/windows/Hevostalli.h"

#include "shell/windows/KuvaNappi.h"

namespace torpi {

Hevostalli::Hevostalli(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Hevostalli", 11880, 8520),
      sulje_(Luo<KuvaNappi>("Command1", 9960, 7920, 1695, 495, "Sulje"))
{
    AsetaOtsikko("Hevostalli");
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
}

} // namespace torpi
