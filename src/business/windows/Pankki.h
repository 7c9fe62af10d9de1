#pragma once
// The bank window `Pankki`: the loan, the deposit and the months left to repay, with the loan
// and deposit sheet `Lappu` and the insurance sheet `VakuLappu` that open over it.
#include "shell/windows/SiirtymaIkkuna.h"

class QLabel;

namespace torpi {

class KuvaNappi;
class Kuvaruutu;

class Pankki : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Pankki(Pohja& pohja);

    void AvauksenJälkeen() override;
    void KasvunJälkeen() override;
    bool EnnenPaluuta() override;
    void PaluunJälkeen() override;

protected:
    // Esc closes an open sheet first, the window only when none is open.
    void Näppäin(QKeyEvent& e) override;

private:
    Kuvaruutu* ots_;
    Kuvaruutu* lappu_;
    Kuvaruutu* vakuLappu_;
    QLabel* lainaz_;
    QLabel* tiliz_;
    QLabel* maksuaikaz_;
    KuvaNappi* sulje_;
};

} // namespace torpi
