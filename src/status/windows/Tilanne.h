#pragma once
// The window `Tilanne`, reached from the main window.
#include "shell/windows/SiirtymaIkkuna.h"

namespace torpi {

class KuvaNappi;

class Tilanne : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Tilanne(Pohja& pohja);

private:
    KuvaNappi* sulje_;
};

} // namespace torpi
