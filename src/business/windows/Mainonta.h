#pragma once
// The advertising window `Mainonta`: the days left of each medium's campaign, and the
// detail panel `akkuna` that takes a fresh background on every opening.
#include "shell/windows/SiirtymaIkkuna.h"

class QLabel;

namespace torpi {

class KuvaNappi;
class Kuvaruutu;

class Mainonta : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Mainonta(Pohja& pohja);

    void EnnenAvausta() override;
    void AvauksenJälkeen() override;
    bool EnnenPaluuta() override;

    // `Mainospäivitys`: the days left of the four media into their labels.
    void Mainospäivitys();

protected:
    // Esc hides the panel and closes the window.
    void Näppäin(QKeyEvent& e) override;

private:
    Kuvaruutu* ots_;
    Kuvaruutu* akkuna_;
    QLabel* päivät_[4];
    KuvaNappi* sulje_;
};

} // namespace torpi
