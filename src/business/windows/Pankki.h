#pragma once
// The window `Pankki`, reached from the main window.
#include "shell/windows/SiirtymaIkkuna.h"

namespace torpi {

class KuvaNappi;

class Pankki : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Pankki(Pohja& pohja);

private:
    KuvaNappi* sulje_;
};

} // namespace torpi
