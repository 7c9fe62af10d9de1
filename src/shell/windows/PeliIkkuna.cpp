#include "shell/windows/PeliIkkuna.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QChildEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>

#include <algorithm>

#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "platform/qt/Fontit.h"
#include "platform/qt/Kuvat.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/Asettelu.h"
#include "shell/windows/Fokusmerkki.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Odottaminen.h"
#include "shell/windows/Pohja.h"

namespace torpi {

namespace {

using asettelu::Pikseleinä;

constexpr int kReunus = 2;
constexpr int kOtsikko = 20;

int Kehys(PeliIkkuna::Reuna reuna)
{
    return reuna == PeliIkkuna::Reuna::Ei ? 0 : kReunus;
}

int OtsikonKorkeus(PeliIkkuna::Reuna reuna)
{
    return reuna == PeliIkkuna::Reuna::Otsikollinen ? kOtsikko : 0;
}

// The message box and the report disable the windows under them; a picture that greyed out
// with its window would read as lost (an earned star as a missing one). A check box's square
// and caption stand in from its left edge, clear of the focus mark's band.
class OhjaintenTyyli : public QProxyStyle {
public:
    QPixmap generatedIconPixmap(QIcon::Mode tila, const QPixmap& kuva, const QStyleOption* valinta) const override
    {
        if (tila == QIcon::Disabled)
            return kuva;
        return QProxyStyle::generatedIconPixmap(tila, kuva, valinta);
    }
    // The game's own mark shows the keys; the style's dotted frame would be a second one.
    void drawPrimitive(PrimitiveElement osa, const QStyleOption* valinta, QPainter* p, const QWidget* w) const override
    {
        if (osa != PE_FrameFocusRect)
            QProxyStyle::drawPrimitive(osa, valinta, p, w);
    }
    void drawControl(ControlElement osa, const QStyleOption* valinta, QPainter* p, const QWidget* w) const override
    {
        const auto* ruutu = osa == CE_CheckBox ? qstyleoption_cast<const QStyleOptionButton*>(valinta) : nullptr;
        if (!ruutu) {
            QProxyStyle::drawControl(osa, valinta, p, w);
            return;
        }
        QStyleOptionButton sisempi = *ruutu;
        sisempi.rect.setLeft(sisempi.rect.left() + Fokusmerkki::Leveys);
        QProxyStyle::drawControl(osa, &sisempi, p, w);
    }
    // The click lands where the square and the caption are drawn.
    QRect subElementRect(SubElement osa, const QStyleOption* valinta, const QWidget* w) const override
    {
        const QRect r = QProxyStyle::subElementRect(osa, valinta, w);
        return osa == SE_CheckBoxClickRect ? r.translated(Fokusmerkki::Leveys, 0) : r;
    }
    QSize sizeFromContents(ContentsType laji, const QStyleOption* valinta, const QSize& koko,
                           const QWidget* w) const override
    {
        QSize s = QProxyStyle::sizeFromContents(laji, valinta, koko, w);
        if (laji == CT_CheckBox)
            s.rwidth() += Fokusmerkki::Leveys;
        return s;
    }
};

QStyle* YhteinenTyyli()
{
    return asettelu::JaettuTyyli<OhjaintenTyyli>();
}

} // namespace

// The client area: draws the window's background and tells the window where the pointer
// moves over it and which of its controls and panels open and close. The controls made on it
// are prepared as they are polished (Valmistele).
class IkkunanPinta : public QWidget {
public:
    explicit IkkunanPinta(PeliIkkuna& ikkuna) : QWidget(&ikkuna), ikkuna_(ikkuna)
    {
        setObjectName("Pinta");
        setMouseTracking(true);
        installEventFilter(this);
    }

    // A control of the window and everything on it: a control that ignores a bare mouse move
    // (a label, a picture, a gauge, a button) gets the moves and so hands them on to the
    // surface, where the window's hover reactions are; a label's picture keeps its colours, a
    // check box's square stands clear of the mark.
    // Lists and text boxes keep the moves they use; they are watched only as they show and hide.
    void Valmistele(QWidget* w)
    {
        w->installEventFilter(this); // for the controls put on it later
        // The keys rest only where Tab reaches and the mark shows: a panel that a click alone
        // would give them to takes none, and they stay on the control that had them.
        if (w->focusPolicy() == Qt::ClickFocus)
            w->setFocusPolicy(Qt::NoFocus);
        if (qobject_cast<QAbstractScrollArea*>(w))
            return;
        w->setMouseTracking(true);
        if ((qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w)) && w->style() != YhteinenTyyli())
            w->setStyle(YhteinenTyyli());
        for (QObject* lapsi : w->children())
            if (lapsi->isWidgetType())
                Valmistele(static_cast<QWidget*>(lapsi));
    }

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::ChildPolished:
            // A control is polished before it first shows, its own children before it.
            if (QObject* lapsi = static_cast<QChildEvent*>(e)->child();
                lapsi && lapsi->isWidgetType() && !qobject_cast<QAbstractScrollArea*>(kohde))
                Valmistele(static_cast<QWidget*>(lapsi));
            break;
        case QEvent::ShowToParent: // shown by itself, not with its parent
            ikkuna_.AlaikkunaAukesi(static_cast<QWidget*>(kohde));
            ikkuna_.Peittyi(static_cast<QWidget*>(kohde));
            break;
        case QEvent::ZOrderChange:
            ikkuna_.Peittyi(static_cast<QWidget*>(kohde));
            break;
        case QEvent::Hide:
            // Hidden by itself; still holding the keys, which Qt moves on after this.
            if (static_cast<QWidget*>(kohde)->isHidden())
                ikkuna_.AlaikkunaSulkeutui(static_cast<QWidget*>(kohde));
            break;
        default:
            break;
        }
        return QWidget::eventFilter(kohde, e);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        ikkuna_.PiirräPinta(p);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        ikkuna_.PintaHiiri(e->position().toPoint());
        QWidget::mouseMoveEvent(e);
    }

private:
    PeliIkkuna& ikkuna_;
};

PeliIkkuna::PeliIkkuna(Pohja& pohja, const QString& nimi, int leveys, int korkeus, Reuna reuna)
    : QWidget(&pohja), pohja_(pohja), reuna_(reuna), pinta_(new IkkunanPinta(*this)),
      tausta_(QColor(0xc0, 0xc0, 0xc0)), asiakas_(Pikseleinä(leveys), Pikseleinä(korkeus))
{
    setObjectName(nimi);
    // No focus by a click: a click on the window's surface or a picture on it leaves the keys
    // on the control that has them.
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    const int kehys = Kehys(reuna);
    leveys_ = static_cast<Single>(leveys + 2 * kehys * Twip);
    korkeus_ = static_cast<Single>(korkeus + (2 * kehys + OtsikonKorkeus(reuna)) * Twip);
    hide();
    Keskitä();
}

Peli& PeliIkkuna::peli() const
{
    return pohja_.peli();
}

void PeliIkkuna::AsetaVasen(Single twipit)
{
    vasen_ = twipit;
    Sovita();
}

void PeliIkkuna::AsetaYlä(Single twipit)
{
    ylä_ = twipit;
    Sovita();
}

void PeliIkkuna::AsetaKorkeus(Single twipit)
{
    if (!(twipit >= 0))
        Heitä(virhe::Ominaisuus);
    korkeus_ = twipit;
    Sovita();
}

void PeliIkkuna::Keskitä()
{
    vasen_ = (Pohja::Leveys * Twip - leveys_) / 2;
    ylä_ = (Pohja::Korkeus * Twip - korkeus_) / 2;
    Sovita();
}

int PeliIkkuna::SisäLeveys() const
{
    return pinta_->width();
}

int PeliIkkuna::SisäKorkeus() const
{
    return pinta_->height();
}

QRect PeliIkkuna::Sisus() const
{
    const int kehys = Kehys(reuna_);
    const int ylä = kehys + OtsikonKorkeus(reuna_);
    return QRect(kehys, ylä, std::max(0, width() - 2 * kehys), std::max(0, height() - ylä - kehys));
}

void PeliIkkuna::Sovita()
{
    setGeometry(Pikseleinä(vasen_), Pikseleinä(ylä_), std::max(0, Pikseleinä(leveys_)),
                std::max(0, Pikseleinä(korkeus_)));
    pinta_->setGeometry(Sisus());
    pohja_.IkkunaSiirtyi(this);
}

void PeliIkkuna::AsetaOtsikko(const QString& otsikko)
{
    otsikko_ = otsikko;
    update();
}

void PeliIkkuna::AsetaTaustaväri(const QColor& väri)
{
    tausta_ = väri;
    pinta_->update();
}

void PeliIkkuna::AsetaTaustakuva(const QPixmap& kuva)
{
    taustakuva_ = kuva;
    pinta_->update();
}

PeliIkkuna::Käytössä::Käytössä(PeliIkkuna* ikkuna) : ikkuna_(ikkuna)
{
    if (!ikkuna)
        return;
    if (ikkuna->käyttöjä_++ == 0)
        ikkuna->käytönSyvyys_ = Silmukkasyvyys();
}

PeliIkkuna::Käytössä::~Käytössä()
{
    if (ikkuna_ && --ikkuna_->käyttöjä_ == 0 && ikkuna_->poistuu_)
        ikkuna_->deleteLater();
}

void PeliIkkuna::Poista()
{
    if (käyttöjä_ == 0) {
        delete this;
        return;
    }
    hide();
    poistuu_ = true;
}

void PeliIkkuna::setVisible(bool näkyvä)
{
    // A window on its way out finishes what runs on it unseen.
    if (näkyvä && poistuu_)
        return;
    const bool muuttui = näkyvä == isHidden();
    if (!näkyvä)
        pohja_.Piilotus(true);
    QWidget::setVisible(näkyvä);
    if (!näkyvä)
        pohja_.Piilotus(false);
    // Show on a window already shown still brings it to the front.
    if (muuttui || näkyvä)
        pohja_.IkkunaMuuttui(this, näkyvä);
}

bool PeliIkkuna::LataaKuva(QPixmap& kohde, const std::string& pelipolku)
{
    try {
        kohde = torpi::LataaKuva(peli().kansio, pelipolku);
        return true;
    } catch (const Virhe& v) {
        kohde = QPixmap();
        IlmoitaJaJatka(peli(), v);
        return false;
    }
}

void PeliIkkuna::PiirräPinta(QPainter& p)
{
    const QRect alue(QPoint(0, 0), asiakas_);
    if (tausta_.isValid())
        p.fillRect(pinta_->rect(), tausta_);
    // Drawn at the window's full size from the top, so a window in a transition is cut, not squeezed.
    if (!taustakuva_.isNull())
        p.drawPixmap(alue, taustakuva_);
    Piirrä(p);
}

void PeliIkkuna::PintaHiiri(const QPoint& kohta)
{
    for (QWidget* w = pinta_->childAt(kohta); w && w != pinta_; w = w->parentWidget())
        if (qobject_cast<KuvaNappi*>(w))
            return;
    HiiriPinnalla();
}

void PeliIkkuna::paintEvent(QPaintEvent*)
{
    if (reuna_ == Reuna::Ei)
        return;
    QPainter p(this);
    const QRect r = rect();
    // A raised edge: light above and to the left, dark below and to the right.
    p.setPen(QColor(0xe8, 0xe2, 0xcc));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(0x1a, 0x16, 0x10));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const QRect sisä = r.adjusted(1, 1, -1, -1);
    p.setPen(QColor(0xb0, 0xa6, 0x8a));
    p.drawLine(sisä.topLeft(), sisä.topRight());
    p.drawLine(sisä.topLeft(), sisä.bottomLeft());
    p.setPen(QColor(0x5a, 0x50, 0x3e));
    p.drawLine(sisä.bottomLeft(), sisä.bottomRight());
    p.drawLine(sisä.topRight(), sisä.bottomRight());

    if (reuna_ == Reuna::Otsikollinen) {
        const QRect otsikko(kReunus, kReunus, width() - 2 * kReunus, kOtsikko);
        QLinearGradient liuku(otsikko.topLeft(), otsikko.topRight());
        const bool aktiivinen = pohja_.Aktiivinen() == this;
        liuku.setColorAt(0, aktiivinen ? QColor(0x3b, 0x55, 0x2a) : QColor(0x6e, 0x6a, 0x60));
        liuku.setColorAt(1, aktiivinen ? QColor(0x9c, 0xb4, 0x6c) : QColor(0xb4, 0xae, 0xa0));
        p.fillRect(otsikko, liuku);
        p.setPen(Qt::white);
        p.setFont(PeliFontti("Tahoma", 8.25, true));
        p.drawText(otsikko.adjusted(5, 0, -5, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   p.fontMetrics().elidedText(otsikko_, Qt::ElideRight, otsikko.width() - 10));
    }
}

bool PeliIkkuna::Siirtonäppäin(const QKeyEvent& e)
{
    switch (e.key()) {
    case Qt::Key_Shift: // on its way to Shift+Tab
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // As Qt itself reads them before a control's own key handler; with Ctrl or Alt they
        // are the control's.
        return !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    default:
        return false;
    }
}

void PeliIkkuna::keyPressEvent(QKeyEvent* e)
{
    Näppäin(*e);
    // Keys stop at the window: the backdrop hands its own keys to the active window.
    e->accept();
}

} // namespace torpi
