// Fuzz target of the saved-game reader: any bytes, as a `.sav` content, are refused with a
// notice or taken into a game that then runs. Taken in, the game is opened as the save panel
// opens it (prices, season, weather, readouts) and plays several days; nothing may escape, crash
// or misbehave on the way, the record must lie within the saved items' ranges, and no error may
// come from a value play could never have given it, nor come back on every day played.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "core/Virhe.h"
#include "status/Paivitalukemat.h"
#include "daycycle/SeuraavaPaiva.h"
#include "fuzz/FuzzTuki.h"
#include "game/Avaus.h"
#include "gamestate/Ikkunatila.h"
#include "gamestate/Muuttujat.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/Tallennenimi.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"

namespace {

using namespace torpi::fuzz;

// Days a taken-in game plays. A played game can meet an error on one day, as when a number
// passes its field or the player made a zero to divide by; the same error on each of these days
// comes from a value the reader should have refused.
constexpr int Päiviä = 4;

// The error number of a fault dialog's text.
std::string VianNumero(const std::string& teksti)
{
    const std::size_t kohta = teksti.find("vikanro.");
    if (kohta == std::string::npos)
        return "?";
    const std::size_t alku = kohta + 8;
    return teksti.substr(alku, teksti.find(' ', alku) - alku);
}

// Errors a game can meet with values play gives it: a number past its field, and a division
// by a zero the player made. Any other error of a taken-in game is a reader's fault.
bool PelinRaja(const std::string& numero)
{
    return numero == "6" || numero == "11";
}

class Pelaaja final : public HiljainenPelaaja {
public:
    bool otettu = false; // the game has been read; errors from now on count
    std::set<std::string> tänään; // the error numbers of the day being played
    bool VikaKysymys(const std::string& teksti) override
    {
        if (!otettu)
            return true;
        const std::string numero = VianNumero(teksti);
        if (!PelinRaja(numero))
            Vika("A game taken in fails where no played game could:\n" + teksti);
        tänään.insert(numero);
        return true;
    }
};

// Refused, or opened and played for some days.
void Pelaa(const std::string& sav)
{
    Kirjoita(Kansio() / "Data" / "Fuzz.sav", sav);
    Kirjoita(Kansio() / "Data" / "Fuzz.fxf", torpi::Tarkiste(sav) + "\r\n");

    Pelaaja ui;
    Satunnainen rnd;
    torpi::Peli peli(ui, rnd, torpi::Kansio(Kansio()));
    peli.m.OhjelmaVersio = 1.6f;
    peli.pää.näkyvissä = true;
    peli.ik.Tilanne.Kohde = "Fuzz";
    try {
        if (!torpi::PaneeliAvaa(peli))
            return;
        if (const torpi::Kohde* k = torpi::RajanYlittäväKohde(peli.m, peli.ik))
            Vika("A game taken in holds " + std::string(k->nimi) + " outside its range");
        ui.otettu = true;
        torpi::Päivitälukemat(peli);
        std::set<std::string> jokaPäivä;
        for (int päivä = 0; päivä < Päiviä; ++päivä) {
            ui.tänään.clear();
            torpi::PäiväAskel(peli);
            if (päivä == 0)
                jokaPäivä = ui.tänään;
            else
                std::erase_if(jokaPäivä, [&](const std::string& n) { return !ui.tänään.contains(n); });
        }
        if (!jokaPäivä.empty())
            Vika("A game taken in fails with error " + *jokaPäivä.begin() + " on every day it plays");
    } catch (const std::exception& e) {
        Vika(std::string("An error escaped a taken-in game: ") + e.what());
    }
}

void Lue(const std::string& sav)
{
    (void)torpi::Tarkiste(sav);
    torpi::Muuttujat m;
    torpi::Ikkunatila ik;
    try {
        torpi::LueTallenne(sav, m, ik);
    } catch (const torpi::Virhe&) {
        return; // refused: the game's own error
    }
    Pelaa(sav);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t koko)
{
    const std::string tavut(reinterpret_cast<const char*>(data), koko);
    Lue(tavut);
    // The same bytes taken as plain lines and scrambled here, so the search also reaches the
    // number forms behind the scrambling.
    std::string sekoitettu = tavut;
    for (char& c : sekoitettu)
        if (c != '\r' && c != '\n')
            c = static_cast<char>(static_cast<unsigned char>(c) + torpi::SekoitusSiirto);
    Lue(sekoitettu);
    return 0;
}
