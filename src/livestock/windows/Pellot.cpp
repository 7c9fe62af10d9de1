/*
 * Builds the Pellot window with its title and one Takaisin button that returns to the main window.
 */
#include "livestock/windows/Pellot.h"

#include "shell/windows/KuvaNappi.h"

namespace torpi {

Pellot::Pellot(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Pellot", 11880, 8520),
      sulje_(Luo<KuvaNappi>("Command1", 9960, 7920, 1695, 495, "Takaisin"))
{
    AsetaOtsikko("Pellot");
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
}

} // namespace torpi
