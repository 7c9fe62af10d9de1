#pragma once
// The window `Rakennukset`, reached from the main window.
#include "shell/windows/SiirtymaIkkuna.h"

namespace torpi {

class KuvaNappi;

class Rakennukset : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Rakennukset(Pohja& pohja);

private:
    KuvaNappi* sulje_;
};

} // namespace torpi
