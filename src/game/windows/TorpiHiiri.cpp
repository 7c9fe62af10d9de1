/*
 * Turns a pointer position on the main window's surface into a reaction: the star row, the phone
 * and player icon, the cash and turnover readouts, and two bare areas over the gauges and the date
 * line. The phone and icon grow through a scaled-contents flag that `Palauta` clears. Every help
 * sentence goes to `Torpi::Ohjeeksi`. The constructor keeps references to the readouts and the
 * star row, so both must already exist and outlive this object.
 */
#include "game/windows/TorpiHiiri.h"

#include <QLabel>

#include <cmath>

#include "game/windows/Lukemat.h"
#include "game/windows/Tahtirivi.h"
#include "gamestate/Peli.h"
#include "platform/qt/Kuvat.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Player.h"
#include "game/windows/Torpi.h"

namespace torpi {

namespace {

constexpr const char* OhjeMittarit =
    "Mittarit kertovat sinulle rehutilanteen, varastossa olevat tuotteet, eläinten määrän navetassa sekä tilan "
    "hygienian. Näitä mittareita tarkkaillessa on helppo pysyä mukana rehun kulutuksessa, tuotteiden myynneissä "
    "tai eläinten lisääntymisessä.";
constexpr const char* OhjePäivämäärä =
    "Päivämäärästä näet milloin kuukauden päätös on tulossa sekä näet vuodenajan. Vuodenaika vaikuttaa "
    "tuotteiden tuotantoon joko positiivisessa tai negatiivisessä mielessä.";
constexpr const char* OhjeLiikevaihto =
    "Liike vaihto kertoo sinulle kyseisen kuukauden kulut ja menot. Liikevaihdosta näet todellisen kuukauden "
    "tuoton ja voit varautua paremmin kuukauden vaihteen laskuihin ja muihin menoihin.";
constexpr const char* OhjeRaha = "Tästä näet käteismäärän. Palkkaamalla kirjanpitäjän näet myös liikevaihdon.";
constexpr const char* OhjePuhelin =
    "Puhelin ilmoittaa sinulle, jos joku on jättänyt puhelinvastaajaasi kyselyn mahdollisesta sopimuksesta eri "
    "tuotteiden kanssa.";

// An icon grows once under the pointer, and takes its picture's size back on the bare window.
void Kasvata(QLabel* kuva, double kerroin)
{
    // The scaled-contents flag marks an icon as already grown, so repeated move events over it
    // grow it only once; for example, a 40-pixel-wide icon at 1.1 becomes 44 and then stays at 44.
    if (kuva->hasScaledContents())
        return;
    kuva->setScaledContents(true);
    kuva->resize(static_cast<int>(std::lround(kuva->width() * kerroin)),
                 static_cast<int>(std::lround(kuva->height() * kerroin)));
}

void Luonnolliseksi(QLabel* kuva)
{
    // Only a grown icon is reset; with no picture set, it keeps its grown size because there is no
    // natural size to return to.
    if (!kuva->hasScaledContents())
        return;
    kuva->setScaledContents(false);
    if (!kuva->pixmap().isNull())
        kuva->resize(kuva->pixmap().size());
}

} // namespace

TorpiHiiri::TorpiHiiri(Torpi& torpi, const Lukemat& lukemat, Tähtirivi& tähdet)
    : torpi_(torpi), lukemat_(lukemat), tähdet_(tähdet),
      image1_(torpi.LuoOsa<QWidget>("Image1", 10080, 6240, 1935, 1455)),
      image2_(torpi.LuoOsa<QWidget>("Image2", 1320, 0, 4575, 495)),
      puhelin_(torpi.LuoOsa<QLabel>("Puhelin", 9480, 6960, 600, 600)),
      playerLogo_(torpi.LuoOsa<QLabel>("PlayerLogo", 9240, 240, 480, 480))
{
    image1_->setToolTip("Tilanne mittarit");
    image1_->lower();
    image2_->lower();

    puhelin_->setToolTip("Sinulle on jätetty soittopyyntö sopimuksesta");
    puhelin_->setPixmap(KuvaJosOn(torpi.peli().kansio, "\\Kuvat\\ikkunat\\Puhelin.gif"));
    puhelin_->hide(); // until a contract offer waits
    playerLogo_->setToolTip(Player::LogonVihje);
    playerLogo_->setPixmap(KuvaJosOn(torpi.peli().kansio, "\\Kuvat\\ikkunat\\Soitin.gif"));
}

bool TorpiHiiri::Liike(const QPoint& kohta)
{
    // childAt gives the deepest widget, and climbing to the surface's direct child makes a point
    // over a label inside a group count as the group.
    QWidget* w = torpi_.Pinta()->childAt(kohta);
    while (w && w->parentWidget() != torpi_.Pinta())
        w = w->parentWidget();
    // Nothing under the point, or one of the picture buttons, counts as not taken.
    if (!w || qobject_cast<KuvaNappi*>(w))
        return false;
    if (const int k = tähdet_.Indeksi(w); k >= 0) {
        tähdet_.Hiiri(k);
        return true;
    }
    const char* ohje = nullptr;
    if (w == puhelin_) {
        Kasvata(puhelin_, 1.1);
        ohje = OhjePuhelin;
    } else if (w == playerLogo_) {
        Kasvata(playerLogo_, 1.2);
        ohje = Player::LogonOhje;
    } else if (w == lukemat_.Rahaz()) {
        ohje = OhjeRaha;
    } else if (w == lukemat_.liikevaihtoz()) {
        ohje = OhjeLiikevaihto;
    } else if (image1_->geometry().contains(kohta)) {
        ohje = OhjeMittarit;
    } else if (image2_->geometry().contains(kohta)) {
        ohje = OhjePäivämäärä;
    } else {
        return false;
    }
    torpi_.Ohjeeksi(ohje);
    return true;
}

void TorpiHiiri::Palauta()
{
    Luonnolliseksi(playerLogo_);
    Luonnolliseksi(puhelin_);
    tähdet_.Palauta();
}

} // namespace torpi
