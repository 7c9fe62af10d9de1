/*
 * Maps window names to functions that return the Pohja's window of one class through
 * `pohja.Ikkuna<T>()`. Name lookups try this table first and fall back to a search by object name.
 * Listing every window walks the same table, so that list keeps the table's order. The two control
 * helpers work on any window that comes back: one finds a child by name, the other gives it a
 * picture by its type.
 */
#include "game/windows/PeliIkkunat.h"

#include <QLabel>

#include "business/windows/Mainonta.h"
#include "business/windows/Pankki.h"
#include "business/windows/Sopimukset.h"
#include "shell/windows/Kuvaruutu.h"
#include "livestock/windows/Elaimet.h"
#include "livestock/windows/Hevostalli.h"
#include "land/windows/Kylvo.h"
#include "land/windows/Nosto.h"
#include "land/windows/Pellot.h"
#include "livestock/windows/Ravit.h"
#include "market/windows/Tuotteet.h"
#include "property/windows/Rakennukset.h"
#include "property/windows/Tarvikkeet.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Kuvalaatikko.h"
#include "shell/windows/Kuvapaneeli.h"
#include "shell/windows/Message.h"
#include "shell/windows/Player.h"
#include "shell/windows/Pohja.h"
#include "shell/windows/RahaKyltti.h"
#include "shell/windows/Raportti.h"
#include "shell/windows/Syotelaatikko.h"
#include "game/windows/Torpi.h"
#include "shell/windows/ikkuna.h"
#include "status/windows/Kayrat.h"
#include "status/windows/Tilanne.h"
#include "status/windows/Topten.h"
#include "workforce/windows/Tyovoima.h"
#include "shell/windows/Asettelu.h"

namespace torpi {

namespace {

template <class T>
PeliIkkuna& Luo(Pohja& pohja)
{
    return pohja.Ikkuna<T>();
}

struct Tehdas {
    std::string_view nimi;
    PeliIkkuna& (*luo)(Pohja&);
};

// Only names in this table go through the factory. Lookup takes the first entry whose name
// matches, so a repeated name would hide the later entry.
constexpr Tehdas Tehtaat[] = {
    {"Torpi", Luo<Torpi>},           {"Eläimet", Luo<Elaimet>},     {"Rakennukset", Luo<Rakennukset>},
    {"Pellot", Luo<Pellot>},         {"Tuotteet", Luo<Tuotteet>},   {"Raportti", Luo<Raportti>},
    {"Pankki", Luo<Pankki>},         {"Tilanne", Luo<Tilanne>},     {"Työvoima", Luo<Tyovoima>},
    {"Hevostalli", Luo<Hevostalli>}, {"Käyrät", Luo<Kayrat>},       {"Tarvikkeet", Luo<Tarvikkeet>},
    {"Sopimukset", Luo<Sopimukset>}, {"Mainonta", Luo<Mainonta>},   {"Message", Luo<Message>},
    {"RahaKyltti", Luo<RahaKyltti>}, {"ikkuna", Luo<ikkuna>},       {"Ravit", Luo<Ravit>},
    {"Kylvö", Luo<Kylvo>},           {"Nosto", Luo<Nosto>},         {"Topten", Luo<Topten>},
    {"Syötelaatikko", Luo<Syotelaatikko>},
};

using asettelu::Q;

} // namespace

PeliIkkuna* KosketaIkkunaa(Pohja& pohja, std::string_view nimi)
{
    for (const Tehdas& t : Tehtaat)
        if (t.nimi == nimi)
            return &t.luo(pohja);
    // A name the table lacks is passed to Pohja's own search after conversion with `Q`, so a
    // window known there by object name is still found.
    return pohja.Etsi(Q(nimi));
}

std::vector<PeliIkkuna*> KaikkiIkkunat(Pohja& pohja)
{
    std::vector<PeliIkkuna*> ikkunat;
    for (const Tehdas& t : Tehtaat)
        ikkunat.push_back(&t.luo(pohja));
    return ikkunat;
}

// `findChild` searches all descendants by default, not just direct children. If several children
// share the name, one of them is returned.
QWidget* EtsiOhjain(PeliIkkuna& ikkuna, std::string_view nimi)
{
    if (nimi.empty())
        return &ikkuna;
    return ikkuna.findChild<QWidget*>(Q(nimi));
}

// The first cast that succeeds decides, so a control of more than one of these classes uses the
// earliest one's setter. A null `ohjain` fails every `qobject_cast` and yields false.
bool AsetaOhjaimenKuva(QWidget* ohjain, const QPixmap& kuva)
{
    if (auto* nappi = qobject_cast<KuvaNappi*>(ohjain)) {
        nappi->AsetaKuva(kuva);
        return true;
    }
    if (auto* ruutu = qobject_cast<Kuvaruutu*>(ohjain)) {
        ruutu->AsetaKuva(kuva);
        return true;
    }
    if (auto* laatikko = qobject_cast<Kuvalaatikko*>(ohjain)) {
        laatikko->AsetaKuva(kuva);
        return true;
    }
    if (auto* paneeli = qobject_cast<Kuvapaneeli*>(ohjain)) {
        paneeli->AsetaKuva(kuva);
        return true;
    }
    if (auto* ikkuna = qobject_cast<PeliIkkuna*>(ohjain)) {
        ikkuna->AsetaTaustakuva(kuva);
        return true;
    }
    if (auto* kuvake = qobject_cast<QLabel*>(ohjain)) {
        kuvake->setPixmap(kuva);
        return true;
    }
    if (auto* soitin = qobject_cast<Player*>(ohjain)) {
        soitin->AsetaKuva(kuva);
        return true;
    }
    return false;
}

} // namespace torpi
