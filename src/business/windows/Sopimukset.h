#pragma once
// The contracts window `Sopimukset`: the offers panel `Picture1` with the offer list
// `Sopimuksia`, and the contracts panel `Picture2`.
#include "shell/windows/SiirtymaIkkuna.h"

class QListWidget;

namespace torpi {

class KuvaNappi;
class Kuvaruutu;

class Sopimukset : public SiirtymaIkkuna {
    Q_OBJECT
public:
    static constexpr const char* PuheluKesken =
        "Olet yhteydessä juuri kyseiseen firmaan, sinun on päätettävä hyväksytkö vai hylkäätkö sopimuksen.";

    explicit Sopimukset(Pohja& pohja);

    void EnnenAvausta() override;
    bool EnnenPaluuta() override;
    void PaluunJälkeen() override;

    // `Yhteydessä`: the player is on the phone with the firm whose terms show.
    bool Yhteydessä() const { return yhteydessä_; }
    void AsetaYhteydessä(bool yhteydessä) { yhteydessä_ = yhteydessä; }

protected:
    // Esc closes an open panel first, the window only when none is open.
    void Näppäin(QKeyEvent& e) override;

private:
    Kuvaruutu* ots_;
    Kuvaruutu* picture1_;
    Kuvaruutu* picture2_;
    QListWidget* sopimuksia_;
    KuvaNappi* sulje_;
    bool yhteydessä_ = false;
};

} // namespace torpi
