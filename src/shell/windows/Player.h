#pragma once
// The music player panel `Player` of the main window: the playlist `MidiFile` and the buttons
// "Arvo", "Stop", ">>" and "Piilota soitin". The main window's icon `PlayerLogo` opens it; with
// animations on it slides down from above the window and back up again.
#include <QFrame>
#include <QPixmap>

class QElapsedTimer;
class QLabel;
class QListWidget;

namespace torpi {

struct Peli;
class Musiikki;
class KuvaNappi;

class Player : public QFrame {
    Q_OBJECT
public:
    // The icon's tooltip, and the sentence its MouseMove writes into `Ohje` in help mode.
    static constexpr const char* LogonVihje = "Avaa midi soittolista";
    static constexpr const char* LogonOhje =
        "Valikko avaa midisoittimen, josta voit valita soitettavan kappaleen tai sammuttaa jo soivan.";

    // A hidden panel in `parent` (the main window's surface) at its designed place. The
    // playlist is read from the music folder now.
    Player(Peli& peli, Musiikki& musiikki, QWidget* parent);

    // `PlayerLogo` Click.
    void Avaa();
    // "Piilota soitin" Click, and Esc on the panel or its controls.
    void Piilota();
    // The picture behind the list and the buttons, from the loading run; drawn from the
    // panel's top left, unscaled.
    void AsetaKuva(const QPixmap& kuva);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    // The list shows the songs and the selection the music holds.
    void NäytäLista();
    void NäytäValinta();
    // One step of a slide: a pass of the pending window events, then the rest of the step's
    // time, asleep with light waiting on, else in further passes (a busy pause).
    void Askel(const QElapsedTimer& kello, int askel);

    Peli& peli_;
    Musiikki& musiikki_;
    QLabel* soivaBiisi_;
    QListWidget* midiFile_;
    KuvaNappi* cmdPlayer1_;
    KuvaNappi* stoppi_;
    KuvaNappi* cmdPlayer2_;
    KuvaNappi* cmdPlayer3_;
    QPixmap kuva_;
};

} // namespace torpi
