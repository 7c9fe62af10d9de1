#include "shell/windows/Fokusmerkki.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>

namespace torpi {

namespace {

// Dark, gold, dark along the control's edge, inside `alue`.
void Piirrä(QPainter& p, const QRect& alue)
{
    if (alue.width() < 8 || alue.height() < 8)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    QPainterPath reuna;
    // On pixel middles, so the gold keeps a clean line of its own colour.
    reuna.addRoundedRect(QRectF(alue).adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
    // A dark bed, then the straw gold along its middle: dark, gold, dark.
    p.setPen(QPen(QColor(0x2a, 0x1a, 0x08, 230), 4));
    p.drawPath(reuna);
    p.setPen(QPen(QColor(0xf4, 0xc4, 0x3c), 2));
    p.drawPath(reuna);
    p.restore();
}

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
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        Piirrä(p, rect());
    }
};

bool TabinTavoitettava(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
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

void Fokusmerkki::Seuraa()
{
    QWidget* ohjain = ikkuna_.focusWidget();
    if (!Merkittävä(ohjain, ikkuna_)) {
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

} // namespace torpi
