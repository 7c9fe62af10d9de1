#include "daycycle/Autotallennus.h"

#include <string>
#include <utility>

#include "gamestate/Peli.h"
#include "gamestate/Tallennus.h"

namespace torpi {

namespace {

// A field holds another value for one scope and gets its own back however the scope ends.
template <typename T>
class Lainassa {
public:
    Lainassa(T& kenttä, T arvo) : kenttä_(kenttä), oma_(std::exchange(kenttä, std::move(arvo))) {}
    ~Lainassa() { kenttä_ = std::move(oma_); }
    Lainassa(const Lainassa&) = delete;
    Lainassa& operator=(const Lainassa&) = delete;

private:
    T& kenttä_;
    T oma_;
};

} // namespace

bool Autotallenna(Peli& peli)
{
    bool tallennettu = false;
    try {
        Lainassa<String> kohde(peli.ik.Tilanne.Kohde, String(AutosaveNimi));
        tallennettu = TallennaTilanne(peli);
    } catch (...) {
        peli.ui.ListaLisää(std::string(AutotallennusEpäonnistui));
        throw;
    }
    if (!tallennettu)
        peli.ui.ListaLisää(std::string(AutotallennusEpäonnistui));
    return tallennettu;
}

} // namespace torpi
