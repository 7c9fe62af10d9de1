#include "shell/windows/KuvaNappi.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "platform/qt/Fontit.h"
#include "shell/windows/PeliIkkuna.h"

namespace torpi {

namespace {
constexpr int Kehysväli = 4; // how far in from the edge the focus mark reaches
constexpr int Sivuvara = Kehysväli + 2;
} // namespace

KuvaNappi::KuvaNappi(const QString& teksti, QWidget* parent) : QPushButton(teksti, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    AsetaKoko(koko_);
}

void KuvaNappi::AsetaKuva(const QPixmap& kuva)
{
    kuva_ = kuva;
    update();
}

void KuvaNappi::AsetaFontti(std::string_view perhe, double pt, bool lihava, bool kursiivi)
{
    perhe_ = std::string(perhe);
    lihava_ = lihava;
    kursiivi_ = kursiivi;
    AsetaKoko(pt);
}

void KuvaNappi::AsetaKoko(double pt)
{
    koko_ = pt;
    setFont(PeliFontti(perhe_, pt, lihava_, kursiivi_));
    update();
}

KuvaNappi::Kuvateksti KuvaNappi::Asettele(const QString& teksti, const QFont& fontti, QSize tila)
{
    const QFontMetrics mitat(fontti);
    const int leveys = mitat.horizontalAdvance(teksti);
    const bool rivinvaihto = teksti.contains(QLatin1Char('\n'));
    if (!rivinvaihto && leveys <= tila.width())
        return {teksti, fontti, Qt::AlignCenter | Qt::TextSingleLine};

    // Wrapped at the spaces as a command button wraps its caption; the blanks that pad a
    // one-line caption would only push the wrapped lines off the middle.
    QStringList rivit = teksti.split(QLatin1Char('\n'));
    for (QString& rivi : rivit)
        rivi = rivi.simplified();
    const QString rivitetty = rivit.join(QLatin1Char('\n'));
    constexpr int Rivitys = Qt::AlignCenter | Qt::TextWordWrap;
    const QRect tarve = mitat.boundingRect(QRect(QPoint(0, 0), tila), Rivitys, rivitetty);
    if (tarve.width() <= tila.width() && (tarve.height() <= tila.height() || rivinvaihto))
        return {rivitetty, fontti, Rivitys};

    // A word longer than the button: the wrapped lines narrowed until the longest fits, so
    // the caption still wraps as its neighbours do.
    const bool sanoja = rivitetty.contains(QLatin1Char(' ')) && tarve.height() <= tila.height();
    for (int venytys = 95; sanoja && venytys >= 50; venytys -= 5) {
        QFont kapea = fontti;
        kapea.setStretch(venytys);
        const QRect r = QFontMetrics(kapea).boundingRect(QRect(QPoint(0, 0), tila), Rivitys, rivitetty);
        if (r.width() <= tila.width() && (r.height() <= tila.height() || rivinvaihto))
            return {rivitetty, kapea, Rivitys};
    }

    // A caption that does not fit even wrapped (the highlight's larger size on a short
    // button) is drawn narrower, not cut.
    QFont kapea = fontti;
    int levein = 0;
    for (const QString& rivi : rivinvaihto ? rivit : QStringList{teksti})
        levein = std::max(levein, mitat.horizontalAdvance(rivi));
    if (levein > tila.width() && levein > 0)
        kapea.setStretch(std::max(50, tila.width() * 100 / levein));
    if (rivinvaihto)
        return {rivitetty, kapea, Qt::AlignCenter};
    return {teksti, kapea, Qt::AlignCenter | Qt::TextSingleLine};
}

void KuvaNappi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    const bool alas = isDown();
    if (!kuva_.isNull())
        p.drawPixmap(r, kuva_);
    else
        p.fillRect(r, QColor(0xd8, 0xcf, 0xb4));

    // The edge: raised at rest, sunk while pressed.
    const QColor vaalea(255, 255, 255, 170), tumma(0, 0, 0, 150), musta(0, 0, 0, 220);
    p.setPen(alas ? musta : vaalea);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(alas ? vaalea : musta);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (!alas) {
        p.setPen(tumma);
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }

    // Sideways the caption keeps clear of the edge and of the focus mark.
    QRect tekstille = r.adjusted(Sivuvara, 2, -Sivuvara, -2);
    if (alas)
        tekstille.translate(1, 1);
    QFont fontti = font();
    const Kuvateksti teksti = Asettele(text(), fontti, tekstille.size());
    p.setFont(teksti.fontti);
    if (isEnabled()) {
        p.setPen(Qt::black);
        p.drawText(tekstille, teksti.liput, teksti.teksti);
    } else {
        p.setPen(QColor(255, 255, 255, 200));
        p.drawText(tekstille.translated(1, 1), teksti.liput, teksti.teksti);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawText(tekstille, teksti.liput, teksti.teksti);
    }
}

void KuvaNappi::keyPressEvent(QKeyEvent* e)
{
    // Return and Enter press the button with the keys, as Space does. The button has them
    // whenever it is its window's focus, also when the desktop has not made the game's window
    // active and so no widget "has focus". A repeat is a key held since before the button
    // came to the front: it goes on to the window, which lets it pass.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        if (e->isAutoRepeat()) {
            e->ignore();
            return;
        }
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void KuvaNappi::enterEvent(QEnterEvent* e)
{
    QPushButton::enterEvent(e);
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* ikkuna = qobject_cast<PeliIkkuna*>(w)) {
            if (ikkuna->isEnabled())
                ikkuna->HiiriNapilla(*this);
            return;
        }
    }
}

} // namespace torpi
