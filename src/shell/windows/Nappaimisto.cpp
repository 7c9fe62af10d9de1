#include "shell/windows/Nappaimisto.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace torpi {

namespace {

// The events this watcher sends on itself, while they are on their way: every watcher lets
// them pass, also one of another backdrop.
std::vector<const QEvent*>& Omat()
{
    static std::vector<const QEvent*> omat;
    return omat;
}

bool Oma(const QEvent* e)
{
    const auto& omat = Omat();
    return std::find(omat.begin(), omat.end(), e) != omat.end();
}

void Lähetä(QObject* kohde, QKeyEvent& e)
{
    Omat().push_back(&e);
    QCoreApplication::sendEvent(kohde, &e);
    Omat().erase(std::find(Omat().begin(), Omat().end(), &e));
}

// The key itself, not the character it gives: the scan code from a keyboard; a key made by a
// program has none and is told by its code.
std::uint64_t Avain(const QKeyEvent& e)
{
    if (e.nativeScanCode() != 0)
        return e.nativeScanCode();
    return (std::uint64_t{1} << 32) | static_cast<std::uint32_t>(e.key());
}

std::unique_ptr<QKeyEvent> Kopio(const QKeyEvent& e, bool toisto)
{
    auto kopio = std::make_unique<QKeyEvent>(e.type(), e.key(), e.modifiers(), e.nativeScanCode(),
                                             e.nativeVirtualKey(), e.nativeModifiers(), e.text(), toisto,
                                             static_cast<quint16>(e.count()), e.device());
    kopio->setTimestamp(e.timestamp());
    return kopio;
}

} // namespace

Näppäimistö::Näppäimistö(QObject* parent) : QObject(parent)
{
    if (QCoreApplication* sovellus = QCoreApplication::instance())
        sovellus->installEventFilter(this);
    // Another of the program's own windows (the platform's message box) took the keys, or the
    // game's window has them again.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::focusWindowChanged, this, [this] { UusiEdessä(); });
}

Näppäimistö::~Näppäimistö() = default;

void Näppäimistö::UusiEdessä()
{
    ++edessä_;
}

bool Näppäimistö::Tuore(std::uint64_t avain) const
{
    const auto it = alhaalla_.find(avain);
    return it != alhaalla_.end() && it->second.edessä == edessä_;
}

bool Näppäimistö::PainettuOhjaimella(const QKeyEvent& e, const QObject* ohjain) const
{
    if (!e.isAutoRepeat())
        return true;
    const auto it = alhaalla_.find(Avain(e));
    return it != alhaalla_.end() && it->second.edessä == edessä_ && it->second.ohjain == ohjain;
}

bool Näppäimistö::eventFilter(QObject* kohde, QEvent* e)
{
    // Judged once, where the key enters: at the native window, before the window hands it to
    // its focused control and that control's parents.
    const QEvent::Type laji = e->type();
    if ((laji != QEvent::KeyPress && laji != QEvent::KeyRelease) || !kohde->isWindowType() || Oma(e))
        return false;
    auto& näppäin = static_cast<QKeyEvent&>(*e);
    const std::uint64_t avain = Avain(näppäin);
    ToimitaMuut(avain);
    return laji == QEvent::KeyPress ? Painui(kohde, näppäin, avain) : Nousi(kohde, näppäin, avain);
}

bool Näppäimistö::Painui(QObject* kohde, QKeyEvent& e, std::uint64_t avain)
{
    if (const auto nousu = nousut_.find(avain); nousu != nousut_.end()) {
        // A press at the very moment of the release: the desktop's repeat of a held key.
        if (e.nativeScanCode() != 0 && e.timestamp() == nousu->second.kopio->timestamp()) {
            nousut_.erase(nousu);
            return Jatkuu(kohde, e, avain);
        }
        Toimita(avain);
    }
    if (e.isAutoRepeat())
        return !Tuore(avain);
    auto* ikkuna = static_cast<QWindow*>(kohde);
    alhaalla_[avain] = {edessä_, ikkuna->focusObject(), e.timestamp()};
    return false;
}

bool Näppäimistö::Jatkuu(QObject* kohde, const QKeyEvent& e, std::uint64_t avain)
{
    if (Tuore(avain)) {
        auto toisto = Kopio(e, true);
        Lähetä(kohde, *toisto);
    }
    return true;
}

bool Näppäimistö::Nousi(QObject* kohde, QKeyEvent& e, std::uint64_t avain)
{
    if (e.isAutoRepeat())
        return !Tuore(avain);
    const auto alas = alhaalla_.find(avain);
    const bool napautus = alas != alhaalla_.end() && e.timestamp() >= alas->second.aika &&
                          e.timestamp() - alas->second.aika < NapautusMs;
    if (e.nativeScanCode() == 0 || napautus) {
        alhaalla_.erase(avain);
        return false;
    }
    const std::uint64_t sarja = ++sarjat_;
    nousut_[avain] = {Kopio(e, false), kohde, sarja};
    Odota(avain, sarja, false);
    return true;
}

void Näppäimistö::Odota(std::uint64_t avain, std::uint64_t sarja, bool toinen)
{
    // Two steps: after the wait, one more pass of the events, so that a press the system
    // already had goes through before the release is let go.
    QTimer::singleShot(toinen ? 0 : OdotusMs, this, [this, avain, sarja, toinen] {
        const auto nousu = nousut_.find(avain);
        if (nousu == nousut_.end() || nousu->second.sarja != sarja)
            return;
        if (!toinen)
            Odota(avain, sarja, true);
        else
            Toimita(avain);
    });
}

void Näppäimistö::Toimita(std::uint64_t avain)
{
    const auto nousu = nousut_.find(avain);
    if (nousu == nousut_.end())
        return;
    Nousu n = std::move(nousu->second);
    nousut_.erase(nousu);
    alhaalla_.erase(avain);
    if (n.kohde)
        Lähetä(n.kohde, *n.kopio);
}

void Näppäimistö::ToimitaMuut(std::uint64_t avain)
{
    // Each delivery may run the event loop and change the list.
    for (;;) {
        auto it = std::find_if(nousut_.begin(), nousut_.end(), [avain](const auto& n) { return n.first != avain; });
        if (it == nousut_.end())
            return;
        Toimita(it->first);
    }
}

} // namespace torpi
