/*
 * Builds the start screen's loading panel: a raised frame with a centred phase label and, below
 * it, a sunken frame whose inner rectangle holds a green surface as wide as the bar value. The
 * constructor makes the label, the sunken frame and the bar surface, then sizes the bar from its
 * starting value. AsetaTeksti and AsetaPalkki repaint at once so progress shows while long steps
 * hold the event loop. paintEvent lays the picture, or a plain fill, under the frame's own border.
 */
#include "game/windows/Latauspaneeli.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "platform/qt/Fontit.h"
#include "shell/windows/Asettelu.h"

namespace torpi {

namespace {

using asettelu::Pikseleinä;
using asettelu::Twipeistä;

constexpr int PohjanKorkeus = 330; // twips

QFrame* Palkinpohja(QWidget* isä)
{
    auto* pohja = new QFrame(isä);
    pohja->setObjectName("palkkipohja");
    pohja->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pohja->setLineWidth(1);
    pohja->setAutoFillBackground(true);
    QPalette p = pohja->palette();
    p.setColor(QPalette::Window, QColor(0xf4, 0xf6, 0xee));
    pohja->setPalette(p);
    // Centred across the panel: (4800 - 3135) / 2 = 832 twips from the left, 900 down, 330 high.
    pohja->setGeometry(Twipeistä((Latauspaneeli::Leveys - Latauspaneeli::PohjanLeveys) / 2, 900,
                                 Latauspaneeli::PohjanLeveys, PohjanKorkeus));
    return pohja;
}

} // namespace

// The bar surface is parented to `pohja_`, which works because `pohja_` is declared before
// `palkkiPinta_` and so is built first.
Latauspaneeli::Latauspaneeli(QWidget* parent)
    : QFrame(parent), texti_(new QLabel(QString::fromUtf8(Alkuteksti), this)), pohja_(Palkinpohja(this)),
      palkkiPinta_(new QFrame(pohja_))
{
    setObjectName("Lataus");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    resize(Pikseleinä(Leveys), Pikseleinä(Korkeus));

    texti_->setObjectName("Texti");
    texti_->setFont(PeliFontti("Tahoma", 11.25, true));
    texti_->setAlignment(Qt::AlignCenter);
    QPalette tp = texti_->palette();
    tp.setColor(QPalette::WindowText, QColor(0x1e, 0x2a, 0x1a));
    texti_->setPalette(tp);
    texti_->setGeometry(0, Pikseleinä(330), width(), Pikseleinä(390));

    palkkiPinta_->setObjectName("palkki");
    palkkiPinta_->setAutoFillBackground(true);
    QPalette pp = palkkiPinta_->palette();
    pp.setColor(QPalette::Window, QColor(0x2e, 0xa0, 0x3c));
    palkkiPinta_->setPalette(pp);
    // Gives the bar its starting width, 50 twips from the member's initializer.
    AsetaPalkki(palkki_);
}

void Latauspaneeli::AsetaKuva(const QPixmap& kuva)
{
    kuva_ = kuva;
    update();
}

void Latauspaneeli::AsetaTeksti(const QString& teksti)
{
    texti_->setText(teksti);
    // Painted now: the long steps between the phases let no window events run.
    texti_->repaint();
}

QString Latauspaneeli::Teksti() const
{
    return texti_->text();
}

void Latauspaneeli::AsetaPalkki(int twipit)
{
    palkki_ = twipit;
    const QRect sisus = pohja_->contentsRect();
    // Clamped to the frame's inner rectangle: a value past its width shows a full bar, a negative
    // one shows none, while `palkki_` keeps the unclamped twips.
    palkkiPinta_->setGeometry(sisus.left(), sisus.top(), std::clamp(Pikseleinä(twipit), 0, sisus.width()),
                              sisus.height());
    palkkiPinta_->repaint();
}

int Latauspaneeli::PalkinLeveys() const
{
    // Measured after clamping, so this can differ from what `Palkki()` reports.
    return palkkiPinta_->width();
}

void Latauspaneeli::paintEvent(QPaintEvent* e)
{
    {
        // The painter lives in its own block so it has ended before the base class paints the
        // border on the same widget.
        QPainter p(this);
        if (kuva_.isNull())
            p.fillRect(rect(), QColor(0xdc, 0xe8, 0xf4));
        else
            p.drawPixmap(0, 0, kuva_); // from the top left corner, as a picture box draws it
    }
    QFrame::paintEvent(e);
}

} // namespace torpi
