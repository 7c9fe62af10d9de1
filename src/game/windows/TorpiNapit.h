#pragma once
// The main window's fourteen buttons: their captions, tooltips and places, the season's
// pictures they wear, the hover highlight and its help sentences, the feature locks, and
// the Clicks that open the other windows.
#include <QPixmap>

#include <array>
#include <string_view>

class QWidget;

namespace torpi {

class KuvaNappi;
class Torpi;

// In the order the window's hover reset walks them.
enum class Päänappi : int {
    Command1, Command2, Command3, Command4, Command5, Command6, Command7,
    Command8, Command9, Command10, Command11, Hepotalli, Lopetus, Stat,
};
inline constexpr int PäänappejaYhteensä = 14;

class TorpiNapit {
public:
    static constexpr double Perus = 12;    // points at rest
    static constexpr double Korostus = 14; // points under the pointer

    explicit TorpiNapit(Torpi& torpi);

    KuvaNappi& operator[](Päänappi n) const { return *napit_[static_cast<int>(n)]; }
    // The button among the fourteen that `w` is, or nullptr.
    KuvaNappi* Etsi(const QObject* w) const;
    Päänappi Mikä(const KuvaNappi& nappi) const;

    // The season's normal and highlighted picture (`Nappi_Valittu1`, `Nappi_Valittu2`); with
    // `pue` every button wears the normal one.
    void AsetaKuvat(const QPixmap& normaali, const QPixmap& korostettu, bool pue);

    // The pointer came over a button: its highlight, its neighbours back to rest, its help.
    void Hiiri(KuvaNappi& nappi);
    // The pointer over the bare window: every highlight off.
    void Palauta();

    // Activate's locks: land, equipment and advertising wait for the first star under the
    // star system; advertising shows only under the law of supply and demand.
    void Lukitse(bool lisäpalvelutAuki, bool mainontaNäkyvissä);

    // Tab goes over the buttons and the headline list `lista` row by row, as they stand on
    // the screen.
    void JärjestäTab(QWidget* lista) const;

    // The Click of a window button (or of the phone, as "Sopimukset"): its window opens
    // through the transitions, under the error handler of the button's place.
    void Avaa(Päänappi n);

private:
    void Lepoon(Päänappi n, bool kuva);
    void Korosta(KuvaNappi& nappi);
    void PiilotaPuhelin();

    Torpi& torpi_;
    std::array<KuvaNappi*, PäänappejaYhteensä> napit_{};
    QPixmap normaali_;
    QPixmap korostettu_;
};

} // namespace torpi
