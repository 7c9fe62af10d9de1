#include "shell/windows/Pohja.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPalette>
#include <QWindow>

#include <algorithm>
#include <stdexcept>

#include "shell/windows/Aanikortti.h"
#include "shell/windows/Fokusmerkki.h"
#include "shell/windows/Nappaimisto.h"
#include "shell/windows/Nayttotila.h"
#include "shell/windows/Odottaminen.h"
#include "shell/Musiikki.h"
#include "shell/windows/PeliIkkuna.h"
#include "shell/windows/RahaKyltti.h"

namespace torpi {

Pohja::Pohja(QWidget* parent)
    : QWidget(parent), fokusmerkki_(new Fokusmerkki(*this)), näppäimet_(new Näppäimistö(this))
{
    setObjectName("Pohja");
    setWindowTitle("Torpi");
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    setFixedSize(Leveys, Korkeus);
    if (auto* sovellus = qobject_cast<QApplication*>(QCoreApplication::instance()))
        fokusvahti_ = connect(sovellus, &QApplication::focusChanged, this, [this] { FokusSiirtyi(); });
}

void Pohja::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The application tells the focus moves only inside the active window; the native
    // window tells them also while the desktop leaves it inactive (no window manager).
    if (QWindow* natiivi = windowHandle(); natiivi && natiivi != natiivi_) {
        natiivi_ = natiivi;
        connect(natiivi, &QWindow::focusObjectChanged, this, [this] { FokusSiirtyi(); });
    }
}

void Pohja::FokusSiirtyi()
{
    fokusmerkki_->Seuraa();
    // Each window remembers the control that had its focus last. The move Qt makes by itself
    // while a focused window hides lands on whatever comes next, so it does not count.
    if (piilotuksia_ > 0)
        return;
    QWidget* uusi = focusWidget();
    for (QWidget* w = uusi; w; w = w->parentWidget())
        if (auto* ikkuna = qobject_cast<PeliIkkuna*>(w); ikkuna && ikkuna->parentWidget() == this) {
            ikkuna->MuistaFokus(uusi);
            break;
        }
    // Keys handed to a control off the screen (of a window gone, or hidden itself) go back to
    // the window in front, which the player sees.
    if (uusi && uusi != this && !uusi->isVisible() && aktiivinen_ && aktiivinen_->isVisible() &&
        aktiivinen_->isEnabled())
        aktiivinen_->AnnaFokus();
}

Pohja::~Pohja()
{
    // Handed back by the full-screen view before anything else goes.
    kokonäyttö_.reset();
    musiikki_.reset();
    äänikortti_.reset();
    // Hidden while still whole: hiding moves the focus, and the windows' focus watchers ask
    // the backdrop which window is active.
    hide();
    // The windows die after this body, each handing its focus on; by then this is no Pohja.
    disconnect(fokusvahti_);
    if (natiivi_)
        disconnect(natiivi_, nullptr, this, nullptr);
    delete fokusmerkki_;
    fokusmerkki_ = nullptr;
    delete näppäimet_;
    näppäimet_ = nullptr;
}

Äänikortti& Pohja::Äänet()
{
    if (!äänikortti_)
        äänikortti_ = std::make_unique<Äänikortti>();
    return *äänikortti_;
}

Musiikki& Pohja::Taustamusiikki()
{
    if (!musiikki_)
        musiikki_ = std::make_unique<Musiikki>(peli(), Äänet());
    return *musiikki_;
}

Kokonäyttö& Pohja::Kokoruutu()
{
    if (!kokonäyttö_)
        kokonäyttö_ = std::make_unique<Kokonäyttö>(*this);
    return *kokonäyttö_;
}

Peli& Pohja::peli() const
{
    if (!peli_)
        throw std::logic_error("Pohja: no game attached");
    return *peli_;
}

Kokoonpano& Pohja::kokoonpano() const
{
    if (!kokoonpano_)
        throw std::logic_error("Pohja: no composition given");
    return *kokoonpano_;
}

PeliIkkuna* Pohja::Etsi(const QString& nimi) const
{
    for (PeliIkkuna* ikkuna : findChildren<PeliIkkuna*>(nimi, Qt::FindDirectChildrenOnly))
        if (!ikkuna->Poistuu())
            return ikkuna;
    return nullptr;
}

QList<PeliIkkuna*> Pohja::Ikkunat() const
{
    QList<PeliIkkuna*> ikkunat = findChildren<PeliIkkuna*>(QString(), Qt::FindDirectChildrenOnly);
    ikkunat.removeIf([](const PeliIkkuna* ikkuna) { return ikkuna->Poistuu(); });
    return ikkunat;
}

bool Pohja::Päästää(const PeliIkkuna& ikkuna) const
{
    const int syvyys = Silmukkasyvyys();
    if (syvyys == 0)
        return true;
    return !ikkuna.KäytössäSyvemmältä(syvyys) && &ikkuna == Edessä() && ikkuna.isVisible() && ikkuna.isEnabled();
}

PeliIkkuna* Pohja::Edessä() const
{
    const QObjectList& lapset = children(); // in stacking order, the topmost last
    for (auto it = lapset.crbegin(); it != lapset.crend(); ++it) {
        auto* ikkuna = qobject_cast<PeliIkkuna*>(*it);
        if (ikkuna && !ikkuna->isHidden() && ikkuna->Aktivoituva())
            return ikkuna;
    }
    return nullptr;
}

void Pohja::IkkunaMuuttui(PeliIkkuna* ikkuna, bool näkyviin)
{
    if (näkyviin) {
        ikkuna->raise();
        // Windows of a higher layer (the money sign, the message box) stay above.
        QList<PeliIkkuna*> ylemmät;
        for (PeliIkkuna* muu : Ikkunat())
            if (muu != ikkuna && !muu->isHidden() && muu->Kerros() > ikkuna->Kerros())
                ylemmät.append(muu);
        std::stable_sort(ylemmät.begin(), ylemmät.end(),
                         [](const PeliIkkuna* a, const PeliIkkuna* b) { return a->Kerros() < b->Kerros(); });
        for (PeliIkkuna* muu : ylemmät)
            muu->raise();
    }
    PinoaRahakyltti();
    PeliIkkuna* ylin = Edessä();
    if (ylin == aktiivinen_)
        return;
    // Set before Activate runs, so a window that Activate shows is judged against this one.
    if (aktiivinen_)
        aktiivinen_->update(); // its title bar turns inactive
    aktiivinen_ = ylin;
    if (näppäimet_)
        näppäimet_->UusiEdessä();
    if (ylin) {
        ylin->update();
        ylin->AnnaFokus();
        ylin->Aktivoitu();
    }
}

void Pohja::IkkunaSiirtyi(PeliIkkuna* ikkuna)
{
    // The main window grows from height 0: shown that small it lies under no corner, so the
    // sign has to be placed again as the window reaches it.
    if (!ikkuna->isHidden() && ikkuna->Kerros() == 0)
        PinoaRahakyltti();
}

void Pohja::PinoaRahakyltti()
{
    PeliIkkuna* kyltti = Tehty<RahaKyltti>();
    if (!kyltti || kyltti->isHidden())
        return;
    // Every restack decides again: a window shown twice (the main window's grow after its
    // return) would otherwise lift the sign over the readout it repeats. The sign lies on the
    // topmost window under its corner; a small box over the main window leaves that corner
    // to the main window.
    const QObjectList& lapset = children(); // in stacking order, the topmost last
    for (auto it = lapset.crbegin(); it != lapset.crend(); ++it) {
        auto* alla = qobject_cast<PeliIkkuna*>(*it);
        if (!alla || alla == kyltti || alla->isHidden() || alla->Kerros() != 0 ||
            !alla->geometry().intersects(kyltti->geometry()))
            continue;
        if (alla->PeittääRahakyltin()) {
            kyltti->stackUnder(alla);
            return;
        }
        break;
    }
    kyltti->raise();
    for (PeliIkkuna* muu : Ikkunat())
        if (!muu->isHidden() && muu->Kerros() > kyltti->Kerros())
            muu->raise();
}

void Pohja::keyPressEvent(QKeyEvent* e)
{
    // Keys that reach the bare backdrop belong to the active window, while the player sees it.
    if (aktiivinen_ && aktiivinen_->isVisible() && aktiivinen_->isEnabled())
        QCoreApplication::sendEvent(aktiivinen_, e);
    else
        QWidget::keyPressEvent(e);
}

void Pohja::closeEvent(QCloseEvent* e)
{
    // Closing the one window of the program ends the game; every wait in progress lets go.
    AloitaSulkeminen();
    QCoreApplication::quit();
    e->accept();
}

} // namespace torpi
