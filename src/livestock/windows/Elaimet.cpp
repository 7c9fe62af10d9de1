#include "livestock/windows/Elaimet.h"

#include "shell/windows/KuvaNappi.h"

namespace torpi {

Elaimet::Elaimet(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Eläimet", 11880, 8520),
      sulje_(Luo<KuvaNappi>("Command1", 9960, 7920, 1695, 495, "Takaisin"))
{
    AsetaOtsikko("Eläimet");
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
}

} // namespace torpi
