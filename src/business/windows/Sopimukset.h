#pragma once
// The window `Sopimukset`, reached from the main window.
#include "shell/windows/SiirtymaIkkuna.h"

namespace torpi {

class KuvaNappi;

class Sopimukset : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Sopimukset(Pohja& pohja);

private:
    KuvaNappi* sulje_;
};

} // namespace torpi
