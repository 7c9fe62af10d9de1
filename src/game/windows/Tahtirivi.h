#pragma once
// The five star images `TP_Kuva(0)` … `TP_Kuva(4)` of the main window: an earned star yellow,
// a missing one dark, the one under the pointer a tenth larger.
#include <QPixmap>

#include <array>

class QLabel;
class QWidget;

namespace torpi {

struct Peli;
class Torpi;

class Tähtirivi {
public:
    static constexpr int Tähtiä = 5;

    explicit Tähtirivi(Torpi& torpi);

    // Load: the images side by side from the first one, and their tooltips.
    void Asettele();
    void AsetaVihjeet();

    // The earned and the missing star's pictures (`TP_Keltainen`, `TP_Musta`).
    void AsetaKuvat(const QPixmap& keltainen, const QPixmap& musta);
    // The stars as the game has them; without the star system the row is hidden.
    void Näytä(const Peli& peli);

    // The star image `w` is, or −1.
    int Indeksi(const QWidget* w) const;
    // The pointer over star k: it grows, the others go back to their pictures' size.
    void Hiiri(int k);
    // The pointer over the bare window.
    void Palauta();
    QLabel* Kuva(int k) const { return kuvat_[k]; }

private:
    void Venytä(int k, bool venytä);

    std::array<QLabel*, Tähtiä> kuvat_{};
    std::array<bool, Tähtiä> venytetty_{};
    QPixmap keltainen_;
    QPixmap musta_;
};

} // namespace torpi
