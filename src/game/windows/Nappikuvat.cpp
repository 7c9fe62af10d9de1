/*
 * Builds a fixed table of (window, control, file) rows once, on first use, and applies it to the
 * game windows. `LataaNappikuvat` walks the rows in order, reads each distinct file once and hands
 * the picture to the named control, except the main window's season buttons, which go to the main
 * window's own store. Row order fixes the load order, and so where a file that does not load stops
 * the walk.
 */
#include "game/windows/Nappikuvat.h"

#include <QPixmap>

#include <initializer_list>
#include <map>
#include <string>

#include "gamestate/Peli.h"
#include "game/windows/PeliIkkunat.h"
#include "platform/qt/Kuvat.h"
#include "shell/windows/Pohja.h"
#include "game/windows/Torpi.h"

namespace torpi {

namespace {

constexpr std::string_view Nappi2 = "\\kuvat\\Buttons\\nappi2.jpg";
constexpr std::string_view Nappi3 = "\\kuvat\\Buttons\\nappi3.jpg";

// "Command1" … "Command9" and the like, as static names the rows can point at.
std::string_view Nimi(std::string nimi)
{
    // The map owns the strings and lives for the program, and its nodes never move, so every view
    // handed out stays valid; a name asked for again returns the entry already there.
    static std::map<std::string, std::string> nimet;
    return nimet.emplace(nimi, nimi).first->second;
}

struct Rakentaja {
    std::vector<Nappikuva> rivit;

    // One row per control, all sharing the window and the file.
    void Rivi(std::string_view ikkuna, std::initializer_list<std::string_view> ohjaimet, std::string_view polku)
    {
        for (std::string_view o : ohjaimet)
            rivit.push_back({ikkuna, o, polku});
    }
    // `CommandA` to `CommandB`.
    void Komennot(std::string_view ikkuna, int a, int b, std::string_view polku)
    {
        // Inclusive at both ends: `Komennot("Tuotteet", 1, 25, …)` adds `Command1` … `Command25`,
        // 25 rows; with `a > b` it adds none.
        for (int i = a; i <= b; ++i)
            rivit.push_back({ikkuna, Nimi("Command" + std::to_string(i)), polku});
    }
};

std::vector<Nappikuva> Rivit()
{
    Rakentaja r;
    r.Rivi("Torpi", {"Nappi_Kesä"}, "\\kuvat\\Buttons\\Nappi_Kesa.gif");
    r.Rivi("Torpi", {"Nappi_Syksy"}, "\\kuvat\\Buttons\\Nappi_Syksy.gif");
    r.Rivi("Torpi", {"Nappi_Talvi"}, "\\kuvat\\Buttons\\Nappi_Talvi.gif");
    r.Rivi("Torpi", {"Nappi_Kevät"}, "\\kuvat\\Buttons\\Nappi_Kevat.gif");
    r.Rivi("Torpi", {"Nappi_Kesä2"}, "\\kuvat\\Buttons\\Nappi_Kesa2.gif");
    r.Rivi("Torpi", {"Nappi_Syksy2"}, "\\kuvat\\Buttons\\Nappi_Syksy2.gif");
    r.Rivi("Torpi", {"Nappi_Talvi2"}, "\\kuvat\\Buttons\\Nappi_Talvi2.gif");
    r.Rivi("Torpi", {"Nappi_Kevät2"}, "\\kuvat\\Buttons\\Nappi_Kevat2.gif");
    r.Rivi("RahaKyltti", {""}, "\\kuvat\\rahakyltti.jpg");
    r.Rivi("Torpi", {"cmdPlayer1", "cmdPlayer2", "cmdPlayer3", "stoppi"}, Nappi2);
    r.Komennot("Tuotteet", 1, 25, Nappi2);
    r.Rivi("Sopimukset", {"Command1", "Command2", "Command3"}, Nappi2);
    // Together with the row before, `Sopimukset` skins `Command1`–`Command3` and
    // `Command5`–`Command9`; `Command4` gets none.
    r.Komennot("Sopimukset", 5, 9, Nappi2);
    r.Komennot("Eläimet", 1, 6, Nappi2);
    r.Rivi("Eläimet", {"määrämiinus", "määräplus"}, Nappi2);
    r.Komennot("Hevostalli", 1, 3, Nappi2);
    r.Komennot("Pankki", 1, 8, Nappi2);
    r.Rivi("Pankki", {"Command11", "vaku"}, Nappi2);
    r.Komennot("Raportti", 1, 1, Nappi2);
    r.Komennot("Tilanne", 1, 10, Nappi2);
    r.Komennot("Työvoima", 1, 7, Nappi2);
    r.Rivi("Käyrät", {"Command2"}, Nappi2);
    // In `Käyrät`, `Command2` wears `nappi2` while `Command1` and `Command3`–`Command10` wear
    // `nappi3`.
    r.Rivi("Käyrät", {"Command1"}, Nappi3);
    r.Komennot("Käyrät", 3, 10, Nappi3);
    r.Rivi("Pellot", {"Command1", "Command7", "Command8", "plus", "miinus"}, Nappi2);
    r.Rivi("Kylvö", {"Command1", "Command2", "Command3", "plus", "miinus"}, Nappi2);
    r.Rivi("Rakennukset", {"Command1", "Command2", "määrämiinus", "määräplus"}, Nappi2);
    r.Komennot("Tarvikkeet", 1, 6, Nappi2);
    r.Rivi("Mainonta", {"Command1", "Command7", "Command8", "plus", "miinus"}, Nappi2);
    r.Rivi("Topten", {"Command1", "Command2"}, Nappi2);
    return r.rivit;
}

} // namespace

const std::vector<Nappikuva>& NappikuvaTaulu()
{
    // Built on the first call only; the rows' views point at string literals and at `Nimi`'s map,
    // both lasting for the program.
    static const std::vector<Nappikuva> taulu = Rivit();
    return taulu;
}

void LataaNappikuvat(Pohja& pohja)
{
    const Kansio& kansio = pohja.peli().kansio;
    // Each file is read once and shared by its controls; the first row that needs a file
    // that does not load stops the walk there.
    std::map<std::string_view, QPixmap> luetut;
    for (const Nappikuva& rivi : NappikuvaTaulu()) {
        // Keyed by the path's text, so rows naming the same file share one read.
        auto it = luetut.find(rivi.polku);
        if (it == luetut.end())
            it = luetut.emplace(rivi.polku, LataaKuva(kansio, std::string(rivi.polku))).first;
        PeliIkkuna* ikkuna = KosketaIkkunaa(pohja, rivi.ikkuna);
        if (!ikkuna)
            continue;
        // Season rows keep their picture in the main window under its path rather than on a
        // control.
        if (rivi.ikkuna == "Torpi" && rivi.ohjain.starts_with("Nappi_")) {
            static_cast<Torpi*>(ikkuna)->AsetaNappikuva(std::string(rivi.polku), it->second);
            continue;
        }
        // An empty control name, as on the `RahaKyltti` row, asks for the window's own background.
        AsetaOhjaimenKuva(EtsiOhjain(*ikkuna, rivi.ohjain), it->second);
    }
}

} // namespace torpi
