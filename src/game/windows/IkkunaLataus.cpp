#include "game/windows/IkkunaLataus.h"

#include "gamestate/Peli.h"
#include "game/windows/Kursorit.h"
#include "game/windows/Latauspaneeli.h"
#include "game/windows/Nappikuvat.h"
#include "game/windows/PeliIkkunat.h"
#include "platform/qt/Kuvat.h"
#include "shell/windows/Odottaminen.h"
#include "shell/Musiikki.h"
#include "shell/windows/Pohja.h"
#include "game/windows/Torpi.h"

namespace torpi {

void IkkunaLataus::Palkki(int leveys, const Tauko& tauko)
{
    paneeli_.AsetaPalkki(leveys);
    Tauota(tauko);
}

void IkkunaLataus::Vaihe(const std::string& teksti)
{
    paneeli_.AsetaTeksti(QString::fromStdString(teksti));
}

void IkkunaLataus::LataaKursorit()
{
    torpi::LataaKursorit(pohja_);
}

void IkkunaLataus::LataaNappikuvat()
{
    torpi::LataaNappikuvat(pohja_);
}

void IkkunaLataus::LataaIkkunakuva(const Ikkunakuva& kuva)
{
    // The main window follows the season picture the rules choose.
    if (kuva.ikkuna == "Torpi" && kuva.kohde.empty())
        return;
    // Loading a window's picture creates the window, hidden, so it opens with its picture.
    PeliIkkuna* ikkuna = KosketaIkkunaa(pohja_, kuva.ikkuna);
    QWidget* kohde = ikkuna ? EtsiOhjain(*ikkuna, kuva.kohde) : nullptr;
    if (!kohde)
        return; // not built into the program: nothing takes the picture
    AsetaOhjaimenKuva(kohde, LataaKuva(pohja_.peli().kansio, std::string(kuva.polku)));
}

void IkkunaLataus::Tähtikuvat(bool käytössä)
{
    pohja_.Ikkuna<Torpi>().Tähtikuvat(käytössä);
}

int IkkunaLataus::Musiikkitiedostoja()
{
    Musiikki& musiikki = pohja_.Taustamusiikki();
    // The main window's player reads the list when it is built; until then it is read here.
    if (musiikki.Lista().biisit.empty())
        musiikki.LueSoittolista();
    return static_cast<int>(musiikki.Lista().biisit.size());
}

void IkkunaLataus::SoitaMidi(int indeksi)
{
    Musiikki& musiikki = pohja_.Taustamusiikki();
    // Set up on the first song when nothing has tried before; a failed set-up has told the
    // player already, and `SoitaMidi` would only tell it again.
    if (!musiikki.Alustettu() && !musiikki.AlustusVirhe() && !musiikki.AlustaMidit())
        return;
    musiikki.Valitse(indeksi);
    musiikki.SoitaMidi();
}

} // namespace torpi
