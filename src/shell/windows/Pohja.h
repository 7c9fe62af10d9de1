#pragma once
// The black backdrop: the program's only top-level window, a logical 800 × 600 screen on
// which every game window is a child widget. It creates each game window on its first touch
// and keeps them for the whole run, stacks them, and tells a window when it has become the
// active one (the topmost shown) again.
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <memory>

#include "shell/windows/PeliIkkuna.h"

namespace torpi {

struct Peli;
class Kokonäyttö;
class Kokoonpano;
class Musiikki;
class Äänikortti;
class Fokusmerkki;
class Näppäimistö;

class Pohja : public QWidget {
    Q_OBJECT
public:
    static constexpr int Leveys = 800;
    static constexpr int Korkeus = 600;

    explicit Pohja(QWidget* parent = nullptr);
    ~Pohja() override;

    // The game the windows show; set once, before the first window is touched.
    void Kiinnitä(Peli& peli) { peli_ = &peli; }
    Peli& peli() const;

    // The composition above the windows, given once by the game before the windows are used.
    void Kokoa(Kokoonpano& kokoonpano) { kokoonpano_ = &kokoonpano; }
    Kokoonpano& kokoonpano() const;

    // The game window of that class, created hidden on its first touch (its Load runs then).
    template <class T>
    T& Ikkuna()
    {
        if (T* olemassa = Tehty<T>())
            return *olemassa;
        return *new T(*this);
    }
    // The game window of that class when it has been made and is not on its way out, else nullptr.
    template <class T>
    T* Tehty() const
    {
        for (T* ikkuna : findChildren<T*>(QString(), Qt::FindDirectChildrenOnly))
            if (!ikkuna->Poistuu())
                return ikkuna;
        return nullptr;
    }
    // The game window of that name, when it has been created.
    PeliIkkuna* Etsi(const QString& nimi) const;
    QList<PeliIkkuna*> Ikkunat() const;
    // The window whose Activate ran last and that is still the topmost shown one.
    PeliIkkuna* Aktiivinen() const { return aktiivinen_; }
    // The topmost shown window that takes part in activation: the one the player has in front.
    PeliIkkuna* Edessä() const;

    // Whether the player's input `e` may reach `ikkuna` now. In the program's own loop Qt's
    // rules hold; inside a pass of events that a handler runs (a transition, a fade, a wait, a
    // day run, a box waiting for its answer) only the window in front takes input, shown and
    // enabled, and only when none of its own handlers waits further down the stack.
    bool Päästää(const PeliIkkuna& ikkuna) const;

    // A window was shown, hidden or raised: restack, and activate the new topmost window.
    void IkkunaMuuttui(PeliIkkuna* ikkuna, bool näkyviin);
    // A shown window moved or changed its size (a shrink or grow step).
    void IkkunaSiirtyi(PeliIkkuna* ikkuna);
    // Around a window's hiding: the focus moves meanwhile are Qt's, not the player's.
    void Piilotus(bool alkaa) { piilotuksia_ += alkaa ? 1 : -1; }

    // The program's audio device, the background music with its playlist, and the display
    // mode: made on first use (the music once the game is attached), kept to the end.
    Äänikortti& Äänet();
    Musiikki& Taustamusiikki();
    Kokonäyttö& Kokoruutu();
    // The keys that are down, and since which window in front.
    Näppäimistö& Näppäimet() const { return *näppäimet_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void FokusSiirtyi();
    // The money sign above the windows in use, but beneath a window that shows the cash.
    void PinoaRahakyltti();

    Peli* peli_ = nullptr;
    Kokoonpano* kokoonpano_ = nullptr;
    QPointer<PeliIkkuna> aktiivinen_;
    int piilotuksia_ = 0;
    QMetaObject::Connection fokusvahti_;
    Fokusmerkki* fokusmerkki_;
    Näppäimistö* näppäimet_;
    QPointer<QWindow> natiivi_;
    std::unique_ptr<Kokonäyttö> kokonäyttö_;
    std::unique_ptr<Äänikortti> äänikortti_;
    std::unique_ptr<Musiikki> musiikki_;
};

} // namespace torpi
