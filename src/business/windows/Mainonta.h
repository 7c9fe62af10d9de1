#pragma once
// The window `Mainonta`, reached from the main window.
#include "shell/windows/SiirtymaIkkuna.h"

namespace torpi {

class KuvaNappi;

class Mainonta : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Mainonta(Pohja& pohja);

private:
    KuvaNappi* sulje_;
};

} // namespace torpi
