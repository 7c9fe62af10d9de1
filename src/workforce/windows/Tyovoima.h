#pragma once
// The window `Työvoima`, reached from the main window.
#include "shell/windows/SiirtymaIkkuna.h"

namespace torpi {

class KuvaNappi;

class Tyovoima : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Tyovoima(Pohja& pohja);

private:
    KuvaNappi* sulje_;
};

} // namespace torpi
