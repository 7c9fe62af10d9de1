#pragma once
// The window `Tarvikkeet`, reached from the main window.
#include "shell/windows/SiirtymaIkkuna.h"

namespace torpi {

class KuvaNappi;

class Tarvikkeet : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Tarvikkeet(Pohja& pohja);

private:
    KuvaNappi* sulje_;
};

} // namespace torpi
