#pragma once
// The window `Pellot`, reached from the main window.
#include "shell/windows/SiirtymaIkkuna.h"

namespace torpi {

class KuvaNappi;

class Pellot : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Pellot(Pohja& pohja);

private:
    KuvaNappi* sulje_;
};

} // namespace torpi
