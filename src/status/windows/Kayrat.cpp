#include "status/windows/Kayrat.h"

#include "shell/windows/KuvaNappi.h"

namespace torpi {

Kayrat::Kayrat(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Käyrät", 11880, 8520),
      sulje_(Luo<KuvaNappi>("Command2", 9960, 7920, 1695, 495, "Sulje"))
{
    AsetaOtsikko("Käyrät");
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
}

} // namespace torpi
