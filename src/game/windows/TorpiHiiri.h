#pragma once
// The pointer over the main window's pictures and readouts: the phone and the music player's
// icon grow a little, and in help mode the gauges, the date line, the cash, the turnover and
// the icons write their sentences into the help line.
#include <QPoint>

class QLabel;
class QWidget;

namespace torpi {

class Lukemat;
class Torpi;
class Tähtirivi;

class TorpiHiiri {
public:
    // `Image1` and `Image2`, the bare hover areas over the gauges and the date line (under
    // every other control), the phone `Puhelin` and the player's icon `PlayerLogo`.
    TorpiHiiri(Torpi& torpi, const Lukemat& lukemat, Tähtirivi& tähdet);

    QLabel* Puhelin() const { return puhelin_; }
    QLabel* PlayerLogo() const { return playerLogo_; }

    // The pointer moved to `kohta` on the window's surface: true when a picture or a readout
    // took it, false for the bare window and the buttons.
    bool Liike(const QPoint& kohta);
    // The bare window: the icons and the stars take their pictures' size back.
    void Palauta();

private:
    Torpi& torpi_;
    const Lukemat& lukemat_;
    Tähtirivi& tähdet_;
    QWidget* image1_;
    QWidget* image2_;
    QLabel* puhelin_;
    QLabel* playerLogo_;
};

} // namespace torpi
