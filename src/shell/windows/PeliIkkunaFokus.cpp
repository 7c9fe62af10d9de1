// Where a window's keys rest: the control they come to, the Tab ring, the sub-windows that
// give them back as they close, and the controls a picture or panel lies over.
#include "shell/windows/PeliIkkuna.h"

#include <QPointer>

#include <algorithm>

#include "shell/windows/Asettelu.h"
#include "shell/windows/Pohja.h"

namespace torpi {

void PeliIkkuna::AnnaFokus()
{
    // Qt moves the focus on by itself when a focused window hides, so `focusWidget` may name a
    // control the player never chose: it counts only when nothing was remembered.
    const auto käy = [this](QWidget* f) {
        return f && f != this && isAncestorOf(f) && f->isVisibleTo(this) && f->isEnabled() && !Peitetty(f);
    };
    QWidget* f = KotiOletus() ? nullptr : viimeisin_ ? viimeisin_.data() : focusWidget();
    if (!käy(f))
        f = OletusOhjain();
    // Else the first control Tab reaches: keys resting on the bare window show no mark.
    if (!käy(f)) {
        const QList<QWidget*> ketju = Tabketju();
        f = ketju.isEmpty() ? this : ketju.front();
    }
    f->setFocus(Qt::OtherFocusReason);
}

namespace {

// A sub-window holds controls the keys go round, or is one itself (the statistics' picture).
bool OttaaNäppäimiä(const QWidget* w)
{
    if (asettelu::TabinTavoitettava(w))
        return true;
    const QList<QWidget*> lapset = w->findChildren<QWidget*>();
    return std::any_of(lapset.begin(), lapset.end(), asettelu::TabinTavoitettava);
}

} // namespace

bool PeliIkkuna::Peitetty(const QWidget* ohjain) const
{
    const QWidget* osa = ohjain;
    while (osa && osa->parentWidget() != pinta_)
        osa = osa->parentWidget();
    if (!osa)
        return false;
    const QRect alue(ohjain->mapTo(pinta_, QPoint(0, 0)), ohjain->size());
    bool yllä = false;
    for (const QObject* o : pinta_->children()) { // in stacking order, the topmost last
        if (o == osa) {
            yllä = true;
            continue;
        }
        const auto* päällä = qobject_cast<const QWidget*>(o);
        // A part that lets the pointer through is drawn on, not laid over.
        if (yllä && päällä && !päällä->isHidden() && !päällä->testAttribute(Qt::WA_TransparentForMouseEvents) &&
            päällä->geometry().contains(alue))
            return true;
    }
    return false;
}

bool PeliIkkuna::Saatavilla(const QWidget* ohjain) const
{
    return ohjain->isVisible() && ohjain->isEnabled() && !Peitetty(ohjain);
}

void PeliIkkuna::Peittyi(QWidget* päällä)
{
    QWidget* fokus = pohja_.focusWidget();
    if (päällä->parentWidget() != pinta_ || isHidden() || !fokus || !isAncestorOf(fokus) || !Peitetty(fokus))
        return;
    // Into what now lies over the keys, where it takes them, else on round the window.
    const QList<QWidget*> ketju = Tabketju();
    const auto sisään = std::find_if(ketju.begin(), ketju.end(),
                                     [päällä](QWidget* w) { return w == päällä || päällä->isAncestorOf(w); });
    if (sisään != ketju.end())
        (*sisään)->setFocus(Qt::OtherFocusReason);
    else if (!focusNextPrevChild(true))
        setFocus(Qt::OtherFocusReason);
}

void PeliIkkuna::AlaikkunaAukesi(QWidget* ali)
{
    std::erase_if(avaajat_, [](const auto& a) { return !a.first || !a.second; });
    // Only what the player opens from the window in use: a control with the keys outside it.
    // Shown again while it holds the keys, it keeps the control it first opened from.
    QWidget* avaaja = pohja_.focusWidget();
    if (ali == pinta_ || isHidden() || !isVisible() || !avaaja || !isAncestorOf(avaaja) || avaaja == ali ||
        ali->isAncestorOf(avaaja) || !OttaaNäppäimiä(ali))
        return;
    std::erase_if(avaajat_, [ali](const auto& a) { return a.first == ali; });
    avaajat_.emplace_back(ali, avaaja);
}

void PeliIkkuna::AlaikkunaSulkeutui(QWidget* ali)
{
    const auto it = std::find_if(avaajat_.begin(), avaajat_.end(), [ali](const auto& a) { return a.first == ali; });
    if (it == avaajat_.end())
        return;
    QPointer<QWidget> avaaja = it->second;
    avaajat_.erase(it);
    // A window that goes takes its sub-windows with it; so do the keys.
    QWidget* fokus = pohja_.focusWidget();
    if (isHidden() || !avaaja || avaaja->isHidden() || !fokus || (fokus != ali && !ali->isAncestorOf(fokus)))
        return;
    // Given now when the window can take them, else as soon as it is enabled in front again.
    viimeisin_ = avaaja;
    if (pohja_.Aktiivinen() == this && avaaja->isVisible() && avaaja->isEnabled())
        avaaja->setFocus(Qt::OtherFocusReason);
}

void PeliIkkuna::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::EnabledChange || !isEnabled() || pohja_.Aktiivinen() != this)
        return;
    // The window came to the front while it was locked (a list or sheet closed before it was
    // enabled again) and could not take the keys then.
    QWidget* f = pohja_.focusWidget();
    if (f == this || (f && isAncestorOf(f) && Saatavilla(f)))
        return;
    AnnaFokus();
}

QList<QWidget*> PeliIkkuna::Tabketju() const
{
    // This window's own controls only: the windows under it, still shown on the backdrop,
    // are out of the keys' reach.
    QList<QWidget*> ketju;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && asettelu::TabinTavoitettava(w) && Saatavilla(w))
            ketju.append(w);
    return ketju;
}

QWidget* PeliIkkuna::Seuraaja(const QList<QWidget*>& ketju, QWidget* nyt, bool seuraava) const
{
    if (!nyt || !pinta_->isAncestorOf(nyt))
        return seuraava ? ketju.front() : ketju.back();
    // The sheet or panel of the surface that holds it.
    QWidget* osa = nyt;
    while (osa->parentWidget() != pinta_)
        osa = osa->parentWidget();
    QWidget* ensimmäinen = nullptr;
    for (QWidget* w = nyt; (w = seuraava ? w->nextInFocusChain() : w->previousInFocusChain()) != nyt;) {
        if (!ketju.contains(w))
            continue;
        if (osa->isAncestorOf(w))
            return w;
        if (!ensimmäinen)
            ensimmäinen = w;
    }
    return ensimmäinen ? ensimmäinen : ketju.front();
}

bool PeliIkkuna::focusNextPrevChild(bool seuraava)
{
    const QList<QWidget*> ketju = Tabketju();
    if (ketju.isEmpty())
        return false;
    QWidget* nyt = focusWidget();
    const qsizetype kohta = ketju.indexOf(nyt);
    const qsizetype n = ketju.size();
    // A control that has just gone grey, hidden or covered is out of the ring: the keys go to
    // the one after it, in its own sheet while that is open.
    QWidget* uusi = kohta < 0 ? Seuraaja(ketju, nyt, seuraava) : ketju[(kohta + (seuraava ? 1 : n - 1)) % n];
    uusi->setFocus(seuraava ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace torpi
