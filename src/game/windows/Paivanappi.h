#pragma once
// "Seuraava päivä" (`Command4`) and its menu `Päivävalikko`: Space, Enter or a press of the
// mouse steps a day, a right press opens the menu of a week or a month of days. The days run
// through the day cycle's rules and their step guard; afterwards the window shows the new
// state, and a finished month leaves the picture of its report for the statistics window.
#include <QString>

class QKeyEvent;
class QListWidget;
class QMouseEvent;

namespace torpi {

class KuvaNappi;
class Torpi;

class Päivänappi {
public:
    Päivänappi(Torpi& torpi, KuvaNappi& nappi);

    QListWidget* Valikko() const { return valikko_; }

    // Load: the menu's entries, hidden, over the button.
    void AsetaValikko();
    void PiilotaValikko();

    // KeyDown and MouseDown of the button, KeyPress of the menu: true when handled.
    bool Näppäin(QKeyEvent& e);
    bool Painallus(QMouseEvent& e);
    bool ValikonNäppäin(QKeyEvent& e);

    // One day; the menu's entry by its text.
    void Askel();
    void Valitse(const QString& valinta);

private:
    template <class F>
    void Aja(F&& päivät);

    Torpi& torpi_;
    KuvaNappi& nappi_;
    QListWidget* valikko_;
};

} // namespace torpi
