#include "shell/windows/Sovellus.h"

#include <QEvent>
#include <QWidget>

#include "shell/windows/PeliIkkuna.h"
#include "shell/windows/Pohja.h"

namespace torpi {

Sovellus::Sovellus(int& argc, char** argv) : QApplication(argc, argv) {}

bool Sovellus::Syöte(const QEvent& e)
{
    switch (e.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

PeliIkkuna* Sovellus::Ikkunasta(QObject* kohde)
{
    QObject* o = kohde;
    while (o && !o->isWidgetType())
        o = o->parent();
    for (auto* w = static_cast<QWidget*>(o); w; w = w->parentWidget()) {
        if (auto* ikkuna = qobject_cast<PeliIkkuna*>(w); ikkuna && qobject_cast<Pohja*>(ikkuna->parentWidget()))
            return ikkuna;
        // A window of its own (a menu, a box of the platform) is no part of the game window
        // under it.
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

bool Sovellus::notify(QObject* kohde, QEvent* e)
{
    const QEvent::Type laji = e->type();
    const bool syöte = Syöte(*e);
    // The native window passes input on to its widgets, which are judged one by one.
    if (!syöte && laji != QEvent::Timer && laji != QEvent::MetaCall)
        return QApplication::notify(kohde, e);
    if (syöte && kohde->isWindowType())
        return QApplication::notify(kohde, e);
    PeliIkkuna* ikkuna = Ikkunasta(kohde);
    if (syöte && ikkuna && !ikkuna->pohja().Päästää(*ikkuna)) {
        e->accept();
        return true;
    }
    const PeliIkkuna::Käytössä käytössä(ikkuna);
    return QApplication::notify(kohde, e);
}

} // namespace torpi
