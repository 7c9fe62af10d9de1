#pragma once
// The seventeen job kinds as the labour window knows them: picture, description, and which of
// the window's settings a kind has at all.
#include <optional>
#include <string_view>

#include "core/Tyypit.h"
#include "gamestate/Lajit.h"
#include "gamestate/Taulu.h"

namespace torpi {

struct Muuttujat;

struct Työ {
    std::string_view kuva;
    std::string_view kuvaus;
    bool ylityö;   // weekend overtime can be set
    bool mittari;  // the wage slider can move
};

// Indexed by `Ammatti`.
extern const Taulu<Työ, 0, 16> Työt;

// The kind whose name the list shows, compared exactly; none for a machine or an empty text.
std::optional<Ammatti> AmmattiNimellä(std::string_view nimi);

// The base wage the job panel shows: the kind's base wage, but a flat 100 for the dog.
Integer NäytettäväPerusPalkka(const Muuttujat& m, Ammatti a);

} // namespace torpi
