#pragma once
// The statistics window `Käyrät`: the graph paper with its value and time axes and the graph
// buttons. Each opening dates the time axis and lets the net-turnover graph open only with
// an accountant on the payroll.
#include "shell/windows/SiirtymaIkkuna.h"

class QLabel;

namespace torpi {

class KuvaNappi;
class Kuvaruutu;

class Kayrat : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Kayrat(Pohja& pohja);

    void AvauksenJälkeen() override;

protected:
    void Näppäin(QKeyEvent& e) override;

private:
    Kuvaruutu* ots_;
    KuvaNappi* netto_;
    KuvaNappi* sulje_;
    KuvaNappi* kuukaudenvaihde_;
    QLabel* aika_[3];
};

} // namespace torpi
