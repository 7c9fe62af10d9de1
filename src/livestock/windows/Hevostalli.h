#pragma once
// The window `Hevostalli`, reached from the main window.
#include "shell/windows/SiirtymaIkkuna.h"

namespace torpi {

class KuvaNappi;

class Hevostalli : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Hevostalli(Pohja& pohja);

private:
    KuvaNappi* sulje_;
};

} // namespace torpi
