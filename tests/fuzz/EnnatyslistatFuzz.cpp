// Fuzz target of the record lists: any bytes, as a mode's list file, are shown, take a finished
// career's rank, and are written back on closing; what is written reads back whole and as the
// window showed it. Nothing escapes.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "fuzz/FuzzTuki.h"
#include "gamestate/Peli.h"
#include "status/Ennatyslistat.h"
#include "status/Listat.h"

using namespace torpi::fuzz;

namespace {

void Pelaa(const torpi::Listamoodi& moodi, const std::string& tavut)
{
    const std::string tiedosto(moodi.tiedosto.substr(moodi.tiedosto.rfind('\\') + 1));
    Kirjoita(Kansio() / "Data" / tiedosto, tavut);

    HiljainenPelaaja ui;
    Satunnainen rnd;
    torpi::Peli peli(ui, rnd, torpi::Kansio(Kansio()));
    torpi::Muuttujat& m = peli.m;
    m.Tavoite = torpi::String(moodi.tavoite);
    m.PelaajanNimi = "Fuzz";
    // A career whose score depends on the input, so ranks all down the list are taken.
    m.Päivä = 1;
    m.Kuukausi = 6;
    m.Vuosi = static_cast<torpi::Integer>(1980 + tavut.size() % 12);
    m.Raha = static_cast<torpi::Single>((tavut.size() * 7919) % 3000000);
    m.Tili = 1000000;

    (void)torpi::NäytäListat(peli);
    const torpi::ListanLataus l = torpi::LaskeListat(peli);
    if (l.sija && l.lista.nimet[static_cast<std::size_t>(*l.sija - 1)] != "Fuzz")
        Vika("The career's rank does not hold its name");

    peli.ik.Tilanne.Tarina = true;
    torpi::SuljeListat(peli, l.lista);
    const torpi::LuettuLista takaisin = torpi::LueLista(peli.kansio, moodi);
    if (!takaisin.ehjä || takaisin.lista != l.lista)
        Vika("The written list does not read back as shown");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t koko)
{
    const std::string tavut(reinterpret_cast<const char*>(data), koko);
    try {
        for (const torpi::Listamoodi& moodi : torpi::Listamoodit)
            Pelaa(moodi, tavut);
    } catch (const std::exception& e) {
        Vika(std::string("An error escaped the record lists: ") + e.what());
    }
    return 0;
}
