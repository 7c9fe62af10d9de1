#include "shell/windows/Fokusmerkki.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>

#include "platform/qt/Fontit.h"
#include "shell/windows/Asettelu.h"

namespace torpi {

namespace {

// The frame's middle line, on pixel middles so the gold keeps a clean line of its own colour,
// and the width of its dark bed.
constexpr double Sisennys = 2.5;
constexpr int Peti = 4;
static_assert(Sisennys + Peti / 2.0 <= Fokusmerkki::Leveys);

// Dark, gold, dark along the control's edge, inside `alue`.
void Piirrä(QPainter& p, const QRect& alue)
{
    if (alue.width() < 8 || alue.height() < 8)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    QPainterPath reuna;
    reuna.addRoundedRect(QRectF(alue).adjusted(Sisennys, Sisennys, -Sisennys, -Sisennys), 3, 3);
    // A dark bed, then the straw gold along its middle: dark, gold, dark.
    p.setPen(QPen(QColor(0x2a, 0x1a, 0x08, 230), Peti));
    p.drawPath(reuna);
    p.setPen(QPen(QColor(0xf4, 0xc4, 0x3c), 2));
    p.drawPath(reuna);
    p.restore();
}

// While a picture is taken, no mark is drawn.
bool kuvataan = false;

using asettelu::TabinTavoitettava;

// A list, a text field and a slider show what they hold to their very edge (rows, digits,
// arrows): their mark lies round them, outside what they draw. A button or a check box wears it
// on its own edge, clear of its caption and square.
bool Ympärillä(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSlider*>(w);
}

// Lies over its control, a child of it or round it beside it, so it moves, hides and is cut
// with the control, and lets the pointer through to what lies under it.
class Merkki : public QWidget {
public:
    Merkki(QWidget* vanhempi, const QWidget& ruutu) : QWidget(vanhempi), ruutu_(ruutu)
    {
        setObjectName("Fokusmerkki");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    QWidget* Ohjain() const { return ohjain_; }
    void Seuraa(QWidget& ohjain) { ohjain_ = &ohjain; }

    // Where the mark lies in its parent: the control's own rect, or round the control as far
    // as the parent shows.
    void Sijoita()
    {
        if (!ohjain_)
            return;
        if (parentWidget() == ohjain_) {
            setGeometry(ohjain_->rect());
            return;
        }
        const int l = Fokusmerkki::Leveys;
        setGeometry(ohjain_->geometry().adjusted(-l, -l, l, l) & parentWidget()->rect());
    }

protected:
    // A disabled control (its window locked under a report or a box) takes no keys and
    // shows no mark; it comes back with the control.
    void paintEvent(QPaintEvent*) override
    {
        if (!isEnabled() || !ohjain_ || !ohjain_->isEnabled() || kuvataan)
            return;
        QPainter p(this);
        p.setClipRegion(Vapaa());
        Piirrä(p, rect());
    }

private:
    // The mark's rect less every control shown beside its control in its window: a neighbour
    // within the mark's reach keeps its pixels, and the mark gives way on that side. What the
    // control lies on (a parent, a backdrop under its whole rect) is no neighbour.
    QRegion Vapaa() const
    {
        const QWidget* ikkuna = ohjain_;
        while (ikkuna->parentWidget() && ikkuna->parentWidget() != &ruutu_)
            ikkuna = ikkuna->parentWidget();
        const QRect oma(ohjain_->mapTo(ikkuna, QPoint(0, 0)), ohjain_->size());
        const QRect minun(mapTo(ikkuna, QPoint(0, 0)), size());
        QRegion alue(rect());
        for (const QWidget* n : ikkuna->findChildren<QWidget*>()) {
            if (n == this || n == ohjain_ || !n->isVisible() || ohjain_->isAncestorOf(n) || n->isAncestorOf(ohjain_))
                continue;
            const QRect r(n->mapTo(ikkuna, QPoint(0, 0)), n->size());
            if (r.intersects(minun) && !r.contains(oma))
                alue -= r.translated(-minun.topLeft());
        }
        return alue;
    }

    const QWidget& ruutu_;
    QPointer<QWidget> ohjain_;
};

// Only a control the Tab key can reach: the keys resting on a window, or on a panel that holds
// controls of its own (the music player), show nothing.
bool Merkittävä(const QWidget* w, const QWidget& ikkuna)
{
    if (!w || w == &ikkuna || !TabinTavoitettava(w))
        return false;
    const QList<QWidget*> lapset = w->findChildren<QWidget*>();
    return std::none_of(lapset.begin(), lapset.end(), TabinTavoitettava);
}

} // namespace

Fokusmerkki::Fokusmerkki(QWidget& ikkuna) : QObject(&ikkuna), ikkuna_(ikkuna) {}

Fokusmerkki::~Fokusmerkki()
{
    delete merkki_.data();
}


bool Fokusmerkki::eventFilter(QObject* kohde, QEvent* e)
{
    auto* merkki = static_cast<Merkki*>(merkki_.data());
    if (merkki && kohde == merkki->Ohjain()) {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            merkki->Sijoita();
            break;
        case QEvent::Show:
            // Only while it still has the keys: they may have moved on to what wears no mark.
            if (ikkuna_.focusWidget() == kohde) {
                merkki->show();
                merkki->raise();
            }
            break;
        case QEvent::Hide:
            merkki->hide();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(kohde, e);
}

void Fokusmerkki::SovitaTeksti(QCheckBox& ruutu, const QFont& fontti)
{
    ruutu.setFont(fontti);
    // The square and its spacing as the style draws them, not a guess, the step in from the
    // band, and a pixel for the narrowed face's rounding.
    const int muu = ruutu.sizeHint().width() - QFontMetrics(fontti).horizontalAdvance(ruutu.text()) + Leveys + 1;
    ruutu.setFont(Kavennettu(fontti, ruutu.text(), ruutu.width() - muu));
}

void Fokusmerkki::Seuraa()
{
    QWidget* ohjain = ikkuna_.focusWidget();
    // A box of the platform over the game has the keys, not the control left under it.
    const QWidget* laatikko = QApplication::activeModalWidget();
    const bool muualla = laatikko && laatikko != &ikkuna_ && !laatikko->isAncestorOf(&ikkuna_);
    if (muualla || !Merkittävä(ohjain, ikkuna_)) {
        if (merkki_)
            merkki_->hide();
        return;
    }
    QWidget* vanhempi = Ympärillä(ohjain) && ohjain->parentWidget() ? ohjain->parentWidget() : ohjain;
    // One mark, moved from control to control: what walks a window's widgets never meets a
    // mark deleted under it.
    auto* merkki = static_cast<Merkki*>(merkki_.data());
    if (!merkki)
        merkki_ = merkki = new Merkki(vanhempi, ikkuna_);
    if (merkki->Ohjain() != ohjain) {
        if (QWidget* vanha = merkki->Ohjain())
            vanha->removeEventFilter(this);
        merkki->Seuraa(*ohjain);
        ohjain->installEventFilter(this);
    }
    if (merkki->parentWidget() != vanhempi)
        merkki->setParent(vanhempi);
    merkki->Sijoita();
    merkki->raise();
    merkki->show();
}

QPixmap Fokusmerkki::IlmanMerkkiä(QWidget& w)
{
    const QScopedValueRollback ohitus(kuvataan, true);
    return w.grab();
}

} // namespace torpi
