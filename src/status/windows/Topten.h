#pragma once
// The record-list window `Topten`: the ten best careers of the game mode in play. Opened for
// viewing from the status window, or after a retirement to rank the career; after a
// retirement its "Sulje" writes the list and ends the program.
#include <array>

#include "shell/windows/PeliIkkuna.h"
#include "status/Ennatyslistat.h"

class QLabel;

namespace torpi {

struct ListanLataus;

class Topten : public PeliIkkuna {
    Q_OBJECT
public:
    explicit Topten(Pohja& pohja);

    // `NäytäListat`: the mode's list, caption and picture. The caller shows the window.
    void NäytäListat();
    // `LaskeListat`: the list with the finished career ranked in it.
    void LaskeListat();
    // The list as its labels show it: what "Sulje" writes after a retirement.
    Ennätyslista Näkyvä() const;

protected:
    void Piirrä(QPainter& p) override;
    // "Sulje", not "Tyhjennä listat", where a key meant to close the list would empty it.
    QWidget* OletusOhjain() const override;

private:
    bool LataaTausta();
    void Näytä(const ListanLataus& lataus);
    void Command1_Click();
    void Command2_Click();

    std::array<QLabel*, ListanPaikat> n_{};
    std::array<QLabel*, ListanPaikat> p_{};
    KuvaNappi* command2_;
    KuvaNappi* command1_;
    bool kuvallinen_ = false; // a picture loaded once stays; else the list lies on black
};

} // namespace torpi
