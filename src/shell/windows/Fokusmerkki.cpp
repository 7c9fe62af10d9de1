#include "shell/windows/Fokusmerkki.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>
#include <vector>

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

// Paints `w` where it lies in `ikkuna`, only within `alue` (in the window's coordinates), on
// `kuva`, whose top left corner lies at `kulma` of the window. Qt places the bounding rect of
// what it paints at the offset it is given, so the offset follows what is left of `alue`.
void Maalaa(QImage& kuva, QPoint kulma, QWidget& w, const QWidget& ikkuna, const QRegion& alue,
            QWidget::RenderFlags liput)
{
    const QPoint paikka = w.mapTo(&ikkuna, QPoint(0, 0));
    QRegion oma = alue.translated(-paikka) & w.rect();
    if (!w.mask().isEmpty())
        oma &= w.mask();
    if (oma.isEmpty())
        return;
    w.render(&kuva, paikka + oma.boundingRect().topLeft() - kulma, oma, liput);
}

QRect Paikka(const QWidget& w, const QWidget& ikkuna)
{
    return {w.mapTo(&ikkuna, QPoint(0, 0)), w.size()};
}

// Lies over its control, a child of it or round it beside it, so it moves, hides and is cut
// with the control, and lets the pointer through to what lies under it.
class Merkki : public QWidget {
public:
    Merkki(QWidget* vanhempi, const QWidget& ruutu, QPointer<QWidget>& viite)
        : QWidget(vanhempi), ruutu_(ruutu), viite_(viite)
    {
        setObjectName("Fokusmerkki");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    // The owner's hold lets go here, before the widget's own teardown sends its last events:
    // an application-wide filter must not take a half-gone widget for a mark.
    ~Merkki() override { viite_ = nullptr; }
    Merkki(const Merkki&) = delete;
    Merkki& operator=(const Merkki&) = delete;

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
        } else {
            const int l = Fokusmerkki::Leveys;
            setGeometry(ohjain_->geometry().adjusted(-l, -l, l, l) & parentWidget()->rect());
        }
        Laske();
    }

    // The game window the control stands in: a child of the screen.
    QWidget* Ikkuna() const
    {
        QWidget* ikkuna = ohjain_;
        while (ikkuna && ikkuna->parentWidget() && ikkuna->parentWidget() != &ruutu_)
            ikkuna = ikkuna->parentWidget();
        return ikkuna;
    }

    // Something changed within the mark's reach: it looks again once the change is drawn.
    void Myöhemmin()
    {
        if (jonossa_)
            return;
        jonossa_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                jonossa_ = false;
                Laske();
            },
            Qt::QueuedConnection);
    }

    // Where the mark may paint: its band less every pixel the player sees of a neighbour there.
    // The window drawn without the mark is set against a picture of only what the control
    // lies on (the window's and its parents' own paint, every backdrop under the control's
    // whole rect without what stands on it) and the control itself: where the two differ, a
    // neighbour shows. An empty or covered part of a neighbour's rect, or a widget hidden
    // under another, draws nothing there, so the mark keeps it.
    void Laske()
    {
        QWidget* ikkuna = ohjain_ ? Ikkuna() : nullptr;
        if (!ikkuna || !ikkuna->isAncestorOf(this)) {
            // Outside every game window there is no neighbour to give way to.
            Aseta(QRegion(rect()));
            return;
        }
        const QRect oma = Paikka(*this, *ikkuna);
        const int l = Fokusmerkki::Leveys;
        const QRegion kaista = QRegion(oma) - QRegion(oma.adjusted(l, l, -l, -l));
        QImage kaikki(oma.size(), QImage::Format_ARGB32_Premultiplied);
        kaikki.fill(Qt::transparent);
        QImage alla = kaikki;
        {
            const QScopedValueRollback ohitus(kuvataan, true);
            Maalaa(kaikki, oma.topLeft(), *ikkuna, *ikkuna, kaista,
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);

            const QRect ohjain = Paikka(*ohjain_, *ikkuna);
            std::vector<QWidget*> ketju;
            for (QWidget* v = ohjain_; v != ikkuna; v = v->parentWidget())
                ketju.push_back(v);
            std::reverse(ketju.begin(), ketju.end());
            Maalaa(alla, oma.topLeft(), *ikkuna, *ikkuna, kaista, QWidget::DrawWindowBackground);
            QRegion näkyvä = kaista;
            const QWidget* ylempi = ikkuna;
            for (QWidget* seuraava : ketju) {
                for (QObject* o : ylempi->children()) {
                    if (o == seuraava)
                        break;
                    auto* w = qobject_cast<QWidget*>(o);
                    if (w && !w->isHidden() && !w->isWindow() && Paikka(*w, *ikkuna).contains(ohjain))
                        Maalaa(alla, oma.topLeft(), *w, *ikkuna, näkyvä, {});
                }
                näkyvä &= Paikka(*seuraava, *ikkuna);
                Maalaa(alla, oma.topLeft(), *seuraava, *ikkuna, näkyvä,
                       seuraava == ohjain_ ? QWidget::DrawChildren : QWidget::RenderFlags());
                ylempi = seuraava;
            }
        }
        // The free pixels, row by row in runs, as the region wants them: sorted and apart.
        std::vector<QRect> vapaat;
        for (int y = 0; y < kaikki.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(kaikki.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(alla.constScanLine(y));
            const bool reuna = y < l || y >= kaikki.height() - l;
            int alku = -1;
            for (int x = 0; x <= kaikki.width(); ++x) {
                const bool vapaa = x < kaikki.width() && (reuna || x < l || x >= kaikki.width() - l) && a[x] == b[x];
                if (vapaa && alku < 0)
                    alku = x;
                else if (!vapaa && alku >= 0) {
                    vapaat.emplace_back(alku, y, x - alku, 1);
                    alku = -1;
                }
            }
        }
        QRegion vapaa;
        vapaa.setRects(vapaat.data(), static_cast<int>(vapaat.size()));
        Aseta(vapaa);
    }

protected:
    // A disabled control (its window locked under a report or a box) takes no keys and
    // shows no mark; it comes back with the control.
    void paintEvent(QPaintEvent*) override
    {
        if (!isEnabled() || !ohjain_ || !ohjain_->isEnabled() || kuvataan)
            return;
        QPainter p(this);
        p.setClipRegion(vapaa_);
        Piirrä(p, rect());
    }

private:
    // Repainted only when the free pixels change: the repaint reaches the neighbours under the
    // mark, whose paint asks the mark to look again.
    void Aseta(const QRegion& vapaa)
    {
        if (vapaa != vapaa_) {
            vapaa_ = vapaa;
            update();
        }
    }

    const QWidget& ruutu_;
    QPointer<QWidget>& viite_;
    QPointer<QWidget> ohjain_;
    QRegion vapaa_;
    bool jonossa_ = false;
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

Fokusmerkki::Fokusmerkki(QWidget& ikkuna) : QObject(&ikkuna), ikkuna_(ikkuna)
{
    // A neighbour's text or picture may change within the mark's reach at any time: every
    // widget's paint passes here, and the few near the mark make it look again.
    QCoreApplication::instance()->installEventFilter(this);
}

Fokusmerkki::~Fokusmerkki()
{
    // The filter goes first: the mark's teardown sends events of its own.
    if (QCoreApplication* sovellus = QCoreApplication::instance())
        sovellus->removeEventFilter(this);
    delete merkki_.data();
}

bool Fokusmerkki::eventFilter(QObject* kohde, QEvent* e)
{
    auto* merkki = static_cast<Merkki*>(merkki_.data());
    if (!merkki || kuvataan || kohde == merkki)
        return QObject::eventFilter(kohde, e);
    if (kohde == merkki->Ohjain()) {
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
                merkki->Myöhemmin();
            }
            break;
        case QEvent::Hide:
            merkki->hide();
            break;
        default:
            break;
        }
        return QObject::eventFilter(kohde, e);
    }
    switch (e->type()) {
    case QEvent::Paint:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
        if (merkki->isVisible() && kohde->isWidgetType()) {
            auto* w = static_cast<QWidget*>(kohde);
            // What the control lies on and the control itself draw alike with or without a
            // neighbour: their paint (a blinking cursor, a hover) changes nothing for the mark.
            const QWidget* ohjain = merkki->Ohjain();
            if (e->type() == QEvent::Paint && ohjain &&
                (w == ohjain || w->isAncestorOf(ohjain) || ohjain->isAncestorOf(w)))
                break;
            QWidget* ikkuna = merkki->Ikkuna();
            if (ikkuna && ikkuna->isAncestorOf(merkki) && (w == ikkuna || ikkuna->isAncestorOf(w)) &&
                Paikka(*w, *ikkuna).intersects(Paikka(*merkki, *ikkuna)))
                merkki->Myöhemmin();
        }
        break;
    default:
        break;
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
        merkki_ = merkki = new Merkki(vanhempi, ikkuna_, merkki_);
    merkki->Seuraa(*ohjain);
    if (merkki->parentWidget() != vanhempi)
        merkki->setParent(vanhempi);
    merkki->raise();
    merkki->show();
    merkki->Sijoita();
}

bool Fokusmerkki::OnMerkki(const QWidget* w)
{
    return dynamic_cast<const Merkki*>(w) != nullptr;
}

QPixmap Fokusmerkki::IlmanMerkkiä(QWidget& w, const QRect& alue)
{
    const QScopedValueRollback ohitus(kuvataan, true);
    return w.grab(alue);
}

} // namespace torpi
