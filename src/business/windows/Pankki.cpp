#include "business/windows/Pankki.h"

#include "shell/windows/KuvaNappi.h"

namespace torpi {

Pankki::Pankki(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Pankki", 11880, 8520),
      sulje_(Luo<KuvaNappi>("Command1", 9960, 7920, 1695, 495, "Sulje"))
{
    AsetaOtsikko("Pankki");
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
}

} // namespace torpi
