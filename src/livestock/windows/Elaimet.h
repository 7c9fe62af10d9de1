#pragma once
// The window `Eläimet`, reached from the main window.
#include "shell/windows/SiirtymaIkkuna.h"

namespace torpi {

class KuvaNappi;

class Elaimet : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Elaimet(Pohja& pohja);

private:
    KuvaNappi* sulje_;
};

} // namespace torpi
