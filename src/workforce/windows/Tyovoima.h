#pragma once
// The labour window `Työvoima`: the readouts of the workforce and the list of jobs the
// holding may hire, rebuilt on every opening so a star gained shows at once.
#include "shell/windows/SiirtymaIkkuna.h"
#include "workforce/Tyovoimalukemat.h"

class QLabel;
class QListWidget;

namespace torpi {

class KuvaNappi;
class Kuvaruutu;

class Tyovoima : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Tyovoima(Pohja& pohja);

    void AvauksenJälkeen() override;
    void PaluunJälkeen() override;

    // The three readouts; the ratings read the total, so `Lasketyöläiset` comes first.
    void Lasketyöläiset();
    void Motilasku();
    void Stressilasku();

private:
    void NäytäLukemat();

    Kuvaruutu* ots_;
    Kuvaruutu* akkuna_;
    Kuvaruutu* otsikko_;
    QLabel* työläisiä_;
    QLabel* moti_;
    QLabel* stres_;
    QListWidget* lista_;
    KuvaNappi* sulje_;
    Työvoimalukemat lukemat_;
};

} // namespace torpi
