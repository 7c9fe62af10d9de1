#pragma once
// The slaughterer's and the tanner's standing-order panels of the animal window: a box per
// species and its two limit boxes, which show and set `peli.ik.Eläimet`.
#include <array>

#include "core/Tyypit.h"
#include "gamestate/Ikkunatila.h"

class QCheckBox;
class QColor;
class QLineEdit;
class QWidget;

namespace torpi {

class Elaimet;
class KuvaNappi;
class Kuvapaneeli;

class Teuraspaneelit {
public:
    // Builds `Nylky` and then `Teuras` on the window's surface, both hidden.
    explicit Teuraspaneelit(Elaimet& ikkuna);

    Kuvapaneeli* Teuras() const { return teuras_; }
    Kuvapaneeli* Nylky() const { return nylky_; }
    KuvaNappi* Command5() const { return command5_; }
    KuvaNappi* Command6() const { return command6_; }

    // The boxes as the game state holds them now (a loaded game, a new one).
    void Näytä();
    // The order box's colour: the warning after a purchase, or the normal light grey.
    void Varoita(Integer tila::Eläimet::* ruutu);
    void Palauta();

private:
    struct Rivi {
        Integer tila::Eläimet::* ruutu;
        QCheckBox* laatikko;
    };
    struct Raja {
        String tila::Eläimet::* raja;
        QLineEdit* ruutu;
    };
    QCheckBox* Laatikko(QWidget* paneeli, const char* nimi, int ylä, const char* teksti, const char* vihje,
                        Integer tila::Eläimet::* ruutu);
    QLineEdit* Rajaruutu(QWidget* paneeli, const char* nimi, int vasen, int ylä, int leveys,
                         String tila::Eläimet::* raja);
    void Värjää(QCheckBox* laatikko, const QColor& väri);

    Elaimet& ikkuna_;
    Kuvapaneeli* nylky_;
    Kuvapaneeli* teuras_;
    KuvaNappi* command5_ = nullptr;
    KuvaNappi* command6_ = nullptr;
    std::array<Rivi, 5> rivit_{};
    std::array<Raja, 10> rajat_{};
    int rivejä_ = 0;
    int rajoja_ = 0;
};

} // namespace torpi
