// Good publicity raises the holding's awareness.
#include <string>
#include <string_view>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "events/Sattuma.h"
#include "events/Tapaukset.h"
#include "gamestate/Peli.h"

namespace torpi {

namespace {

// Story 0 stands alone; the others follow the teller's word.
constexpr Taulu<std::string_view, 0, 5> Jutut{{
    "Tilastasi oli tehty lehtiartikkeli maaseutulehteen. Sait positiivista mainontaa",
    " oli kuullut, että radiossa oli kehuttu maatilaasi. Sait positiivista mainontaa",
    " kertoi, että tilastasi oli puhuttu paikallisessa maatalousnäyttelyssä. Sait positiivista mainontaa",
    " ilmoitti, että oli kuullut kylällä kehuttavan maatilaasi. Sait positiivista mainontaa",
    " soitti sinulle ja juorusi, että tilastasi oli naapurikunnan lehdessä artikkeli. Sait positiivista "
    "mainontaa",
    " tuli käymään luonasi ja kuulit häneltä ohimennen, että tilastasi oli ollut juttua paikallisradiossa. Sait "
    "positiivista mainontaa",
}};
constexpr Taulu<std::string_view, 0, 3> Kertojat{{"Tuttavasi", "Kaverisi", "Sukulaisesi", "Naapurisi"}};

} // namespace

void Julkisuus(Sattuma& s)
{
    Peli& peli = s.peli;
    Muuttujat& m = peli.m;
    const int juttu = Arvo(peli.rnd, 6);
    // The teller is drawn even when story 0 leaves it unused, so each event makes the same draws.
    const std::string_view kertoja = Kertojat[Arvo(peli.rnd, 4)];
    const std::string teksti = juttu == 0 ? std::string(Jutut[0]) : std::string(kertoja) + std::string(Jutut[juttu]);
    // The list gets only a short headline; the full story goes to the event window with the media
    // picture.
    m.Tunnettuus = SingleArvo(m.Tunnettuus + Arvo1(peli.rnd, 10));
    peli.ui.ListaLisää("Sait positiivista mainontaa");
    NäytäSattuma(peli, "media.jpg", teksti);
}

} // namespace torpi
