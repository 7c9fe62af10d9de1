#pragma once
// The program's application object. Every event passes here before any window sees it: the
// player's input is held to the window in front while a handler runs a pass of events of its
// own, and each window is marked in use for as long as a handler of it runs, so none of its
// handlers runs again from inside itself and it is not deleted under them.
#include <QApplication>

namespace torpi {

class PeliIkkuna;

class Sovellus : public QApplication {
    Q_OBJECT
public:
    Sovellus(int& argc, char** argv);

    bool notify(QObject* kohde, QEvent* e) override;

    // The game window `kohde` belongs to: itself, or the window its widget (or the widget a
    // timer or shortcut of it hangs on) stands in; nullptr outside every game window, as in a
    // box or menu of the platform.
    static PeliIkkuna* Ikkunasta(QObject* kohde);
    // Input from the player: keys, buttons, the wheel, touches, shortcuts.
    static bool Syöte(const QEvent& e);
};

} // namespace torpi
