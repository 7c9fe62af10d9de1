#pragma once
// The window `Käyrät`, reached from the main window.
#include "shell/windows/SiirtymaIkkuna.h"

namespace torpi {

class KuvaNappi;

class Kayrat : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Kayrat(Pohja& pohja);

private:
    KuvaNappi* sulje_;
};

} // namespace torpi
