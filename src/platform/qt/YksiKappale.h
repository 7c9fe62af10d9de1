#pragma once
// One running copy of the game per program folder: a lock file in its `Data` folder. A copy
// that crashed leaves its file behind, and the next start takes it over, since the lock
// knows the process that made it.
#include <QLockFile>

#include <memory>

#include "platform/Kansio.h"

namespace torpi {

class YksiKappale {
public:
    // The lock's place in the program folder.
    static constexpr const char* Lukkotiedosto = "\\Data\\Torpi.lock";

    explicit YksiKappale(const Kansio& kansio);
    ~YksiKappale();
    YksiKappale(const YksiKappale&) = delete;
    YksiKappale& operator=(const YksiKappale&) = delete;

    // False only when another running copy holds the lock. A folder where no lock can be
    // written (read-only, missing) does not keep the game from starting.
    bool Varaa();
    // Lets go of the lock now: the program ends without its destructors.
    void Vapauta();

private:
    std::unique_ptr<QLockFile> lukko_;
};

} // namespace torpi
