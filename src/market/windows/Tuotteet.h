#pragma once
// The window `Tuotteet`, reached from the main window.
#include "shell/windows/SiirtymaIkkuna.h"

namespace torpi {

class KuvaNappi;

class Tuotteet : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Tuotteet(Pohja& pohja);

private:
    KuvaNappi* sulje_;
};

} // namespace torpi
