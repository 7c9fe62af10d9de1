#include "shell/windows/Fokusmerkki.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QStyleOption>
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

// Lies over its control as a child of it, so it moves, hides and is cut with the control,
// and lets the pointer through to it.
class Merkki : public QWidget {
public:
    explicit Merkki(QWidget* ohjain) : QWidget(ohjain)
    {
        setObjectName("Fokusmerkki");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    // A disabled control (its window locked under a report or a box) takes no keys and
    // shows no mark; it comes back with the control.
    void paintEvent(QPaintEvent*) override
    {
        if (!isEnabled() || kuvataan)
            return;
        QPainter p(this);
        Piirrä(p, rect());
    }
};

using asettelu::TabinTavoitettava;

// What a list or a text field holds is laid inside the mark's band: a list's frame counts as
// wide as the band, though drawn as thin as before, so its rows and its scroll bars lie inside
// it, and a text field's text and cursor stand inside it. A field that never takes the keys
// never wears the mark and keeps its whole room.
class Kaistatyyli : public QProxyStyle {
public:
    QRect subElementRect(SubElement osa, const QStyleOption* valinta, const QWidget* w) const override
    {
        const QRect r = QProxyStyle::subElementRect(osa, valinta, w);
        const bool kentässä = osa == SE_LineEditContents && w && TabinTavoitettava(w);
        if (osa != SE_ShapedFrameContents && !kentässä)
            return r;
        const int l = Fokusmerkki::Leveys;
        return r & valinta->rect.adjusted(l, l, -l, -l);
    }
};

QStyle* Kaista()
{
    return asettelu::JaettuTyyli<Kaistatyyli>();
}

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
    if (merkki_ && kohde == merkki_->parentWidget() && e->type() == QEvent::Resize)
        merkki_->setGeometry(static_cast<QWidget*>(kohde)->rect());
    return QObject::eventFilter(kohde, e);
}

void Fokusmerkki::VäistäRivit(QAbstractScrollArea& lista)
{
    lista.setStyle(Kaista());
    // The band between the frame and the rows in the rows' own colour.
    lista.setBackgroundRole(lista.viewport()->backgroundRole());
    lista.setAutoFillBackground(true);
}

void Fokusmerkki::VäistäTeksti(QLineEdit& kenttä)
{
    if (kenttä.style() != Kaista())
        kenttä.setStyle(Kaista());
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
    if (!merkki_) {
        merkki_ = new Merkki(ohjain);
    } else if (merkki_->parentWidget() != ohjain) {
        if (QWidget* vanha = merkki_->parentWidget())
            vanha->removeEventFilter(this);
        merkki_->setParent(ohjain);
    }
    ohjain->installEventFilter(this);
    merkki_->setGeometry(ohjain->rect());
    merkki_->raise();
    merkki_->show();
}

QPixmap Fokusmerkki::IlmanMerkkiä(QWidget& w)
{
    const QScopedValueRollback ohitus(kuvataan, true);
    return w.grab();
}

} // namespace torpi
