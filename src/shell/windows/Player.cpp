/*
 * Builds the music player panel inside the main window and connects its list and four buttons to
 * the shared `Musiikki`, which holds the playlist and the chosen song. The list only mirrors
 * `Musiikki`: `NäytäLista` refills it and `NäytäValinta` moves its current row, both with the
 * list's signals blocked so the mirroring never calls `Valitse` again. `Avaa` and `Piilota` slide
 * the panel one pixel per step, and `Askel` runs pending events between steps, so clicks and Esc
 * still work during a slide. Esc is caught on the panel itself and, through an event filter, on
 * each of its controls.
 */
#include "shell/windows/Player.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>

#include <cmath>

#include "gamestate/Peli.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/Odottaminen.h"
#include "shell/Musiikki.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/PeliIkkuna.h"
#include "shell/windows/Asettelu.h"

namespace torpi {

namespace {

// The slide's pace: a pixel in this many milliseconds, on any machine (about 0.8 s in).
constexpr int kAskelMs = 2;

// Every button lies on the same row (top 2760, height 375 in the layout's units); only its left
// edge and width differ.
KuvaNappi* Nappi(QWidget* isä, const char* nimi, const char* teksti, const char* vihje, int vasen, int leveys)
{
    auto* nappi = asettelu::Lapsi<KuvaNappi>(isä, nimi, vasen, 2760, leveys, 375, QString::fromUtf8(teksti));
    nappi->setToolTip(QString::fromUtf8(vihje));
    return nappi;
}

} // namespace

Player::Player(Peli& peli, Musiikki& musiikki, QWidget* parent)
    : QFrame(parent), peli_(peli), musiikki_(musiikki),
      soivaBiisi_(asettelu::Lapsi<QLabel>(this, "SoivaBiisi", 0, 0, 4455, 255, QString("Torpi Midi player"))),
      midiFile_(asettelu::Lapsi<QListWidget>(this, "MidiFile", 120, 240, 4095, 2430)),
      cmdPlayer1_(Nappi(this, "cmdPlayer1", "Arvo", "Arvotaan seuraava kappale", 240, 615)),
      stoppi_(Nappi(this, "stoppi", "Stop", "Play/Stop", 960, 735)),
      cmdPlayer2_(Nappi(this, "cmdPlayer2", ">>", "Seuraava kappale", 1800, 495)),
      cmdPlayer3_(Nappi(this, "cmdPlayer3", "Piilota soitin", "Sulje soitin", 2400, 1815))
{
    setObjectName("Player");
    asettelu::Sijoita(this, 4440, 2040, 4455, 3255);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xd4, 0xd0, 0xc8));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    // The panel itself takes no keys: a click on its face leaves them where they are, and when
    // it opens they go to its list, which wears the mark and answers the keys at once.
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(midiFile_);

    soivaBiisi_->setAlignment(Qt::AlignCenter);
    soivaBiisi_->setFont(PeliFontti("MS Sans Serif", 9.75, true));
    soivaBiisi_->setAttribute(Qt::WA_TranslucentBackground);
    midiFile_->setFont(PeliFontti("MS Sans Serif", 8.25));
    midiFile_->setSelectionMode(QAbstractItemView::SingleSelection);

    // Only a row the player picks reaches the music, because rows set by `NäytäLista` and
    // `NäytäValinta` are set under a `QSignalBlocker`.
    connect(midiFile_, &QListWidget::currentRowChanged, this, [this](int rivi) { musiikki_.Valitse(rivi); });
    connect(cmdPlayer1_, &QPushButton::clicked, this, [this] {
        peli_.ui.Ääni("siirto");
        musiikki_.ArvoJaSoita();
    });
    connect(cmdPlayer2_, &QPushButton::clicked, this, [this] {
        peli_.ui.Ääni("siirto");
        musiikki_.SeuraavaJaSoita();
    });
    connect(stoppi_, &QPushButton::clicked, this, [this] {
        peli_.ui.Ääni("siirto");
        musiikki_.PysäytäMidi();
    });
    connect(cmdPlayer3_, &QPushButton::clicked, this, &Player::Piilota);
    // Key events go to the focused child first, so without this filter Esc would hide the panel
    // only while the frame itself had the keys.
    for (QWidget* w : {static_cast<QWidget*>(midiFile_), static_cast<QWidget*>(cmdPlayer1_),
                       static_cast<QWidget*>(stoppi_), static_cast<QWidget*>(cmdPlayer2_),
                       static_cast<QWidget*>(cmdPlayer3_)})
        w->installEventFilter(this);

    // The callback holds a `QPointer`, so a change reported after the panel is gone does nothing
    // instead of touching a deleted widget.
    musiikki_.KunValintaMuuttuu([panel = QPointer<Player>(this)] {
        if (panel)
            panel->NäytäValinta();
    });
    // The playlist is read and put in the list before the panel hides, so the list is already full
    // when `Avaa` first shows it.
    musiikki_.LueSoittolista();
    NäytäLista();
    hide();
}

void Player::NäytäLista()
{
    const QSignalBlocker hiljaa(midiFile_);
    midiFile_->clear();
    for (const std::string& biisi : musiikki_.Lista().biisit)
        midiFile_->addItem(QString::fromStdString(biisi));
    NäytäValinta();
}

void Player::NäytäValinta()
{
    // A count that differs from the playlist means the songs themselves changed. `NäytäLista`
    // refills the list and calls back here, where the counts now match, so the recursion ends
    // after one round.
    if (midiFile_->count() != static_cast<int>(musiikki_.Lista().biisit.size())) {
        NäytäLista();
        return;
    }
    const QSignalBlocker hiljaa(midiFile_);
    midiFile_->setCurrentRow(musiikki_.Lista().valittu);
}

void Player::Askel(const QElapsedTimer& kello, int askel)
{
    Tapahtumakierros();
    // Step n ends once n × kAskelMs ms have passed since the slide began, so slow steps are made
    // up by later ones. If step 50 finishes at 150 ms, steps 51 to 75 each run a single event
    // pass, and step 100 still ends at about 200 ms.
    while (kello.elapsed() < askel * kAskelMs && !OhjelmaSulkeutuu()) {
        // With light waiting on, the step sleeps a millisecond between checks instead of running
        // pass after pass.
        if (peli_.m.KevytOdotus)
            Nuku(1);
        else
            Tapahtumakierros();
    }
}

void Player::Avaa()
{
    peli_.ui.Ääni("siirto");
    const QWidget* isä = parentWidget();
    // The panel is placed at a third of the parent's width and height: with an 800 × 600 parent
    // that is 267 across (266.67 rounded) and 200 down.
    const int vasen = static_cast<int>(std::lround(isä->width() / 3.0));
    const double kolmannes = isä->height() / 3.0;
    if (!peli_.m.Animaatiot) {
        move(vasen, static_cast<int>(std::lround(kolmannes)));
        show();
        raise();
    } else if (isHidden()) {
        // The slide starts 200 px above the parent's top edge and moves one pixel per step down to
        // a third of the height: 400 steps with a 600-high parent.
        move(vasen, -200);
        show();
        raise();
        // A click on "Piilota soitin" during the slide ends it.
        QElapsedTimer kello;
        kello.start();
        // The loop also stops when the program starts closing, which leaves the panel wherever it
        // has got to.
        for (int askel = 1; y() < kolmannes && !isHidden() && !OhjelmaSulkeutuu(); ++askel) {
            move(x(), y() + 1);
            Askel(kello, askel);
        }
    }
    // The click's own reason: the list takes the keys without making its first song the
    // chosen one, as a list given the keys otherwise would.
    midiFile_->setFocus(Qt::MouseFocusReason);
}

void Player::Piilota()
{
    peli_.ui.Ääni("siirto");
    if (peli_.m.Animaatiot) {
        QElapsedTimer kello;
        kello.start();
        // From a top at 200 the slide runs 301 one-pixel steps, until the top passes −100. With
        // animations off the panel hides at once.
        for (int askel = 1; y() >= -100 && !isHidden() && !OhjelmaSulkeutuu(); ++askel) {
            move(x(), y() - 1);
            Askel(kello, askel);
        }
    }
    // The panel ends hidden whether the slide finished or was broken off.
    hide();
}

void Player::AsetaKuva(const QPixmap& kuva)
{
    kuva_ = kuva;
    update();
}

void Player::paintEvent(QPaintEvent* e)
{
    // Until a picture is given, only the palette's grey fill shows.
    if (!kuva_.isNull())
        QPainter(this).drawPixmap(0, 0, kuva_);
    QFrame::paintEvent(e); // the sunken frame over the picture's edge
}

void Player::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        Piilota();
    else
        QFrame::keyPressEvent(e);
}

bool Player::eventFilter(QObject* kohde, QEvent* e)
{
    // The Esc press is consumed here, so the control it was meant for never sees it.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        Piilota();
        return true;
    }
    return QFrame::eventFilter(kohde, e);
}

} // namespace torpi
