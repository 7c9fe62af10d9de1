#include "gamestate/windows/IkkunaLataus.h"

#include "gamestate/Peli.h"
#include "gamestate/windows/Kursorit.h"
#include "gamestate/windows/Latauspaneeli.h"
#include "livestock/windows/Elaimet.h"
#include "platform/qt/Kuvat.h"
#include "platform/qt/Odottaminen.h"
#include "shell/Musiikki.h"
#include "shell/windows/Pohja.h"
#include "shell/windows/RahaKyltti.h"
#include "shell/windows/Raportti.h"
#include "shell/windows/Torpi.h"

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
    pohja_.Ikkuna<Torpi>().LataaNappikuvat();
    pohja_.Ikkuna<RahaKyltti>().AsetaTaustakuva(LataaKuva(pohja_.peli().kansio, "\\kuvat\\rahakyltti.jpg"));
}

void IkkunaLataus::LataaIkkunakuva(const Ikkunakuva& kuva)
{
    // The animal window is made here, as the game touches it for its pictures.
    if (kuva.ikkuna == "Eläimet") {
        Elaimet& eläimet = pohja_.Ikkuna<Elaimet>();
        const QPixmap kuvana = LataaKuva(pohja_.peli().kansio, std::string(kuva.polku));
        if (kuva.kohde.empty())
            eläimet.AsetaTaustakuva(kuvana);
        else
            eläimet.AsetaEläinkuva(kuva.kohde, kuvana);
        return;
    }
    // The main window follows its season picture and the player panel draws its own; the
    // other windows that exist get their backgrounds now. The report window is made here so
    // its first report is printed on its paper.
    if (!kuva.kohde.empty() || kuva.ikkuna == "Torpi")
        return;
    const QString nimi = QString::fromUtf8(kuva.ikkuna.data(), static_cast<int>(kuva.ikkuna.size()));
    PeliIkkuna* ikkuna = kuva.ikkuna == "Raportti" ? &pohja_.Ikkuna<Raportti>() : pohja_.Etsi(nimi);
    if (ikkuna)
        ikkuna->AsetaTaustakuva(LataaKuva(pohja_.peli().kansio, std::string(kuva.polku)));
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
