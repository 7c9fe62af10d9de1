#pragma once
// The racing window `Ravit`: a betting coupon on a race card dealt from the player's list of
// horse names, and the simulated result of the pool. Reached from the stable and back.
#include <array>
#include <memory>
#include <string_view>

#include "core/Tyypit.h"
#include "shell/windows/SiirtymaIkkuna.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace torpi {

class Kuvapaneeli;
class Tulostealue;
struct Ravitila;

class Ravit : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Ravit(Pohja& pohja);
    ~Ravit() override;

    const Ravitila& Tila() const { return *tila_; }

protected:
    void Näppäin(QKeyEvent& e) override;
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    void Vetolaji(std::string_view laji);
    void NäytäRivi(int lähtö);
    void NäytäRuudut();
    void Hyväksy();
    void AsetaPanos(Long panos);

    static constexpr int Rivejä = 10;
    std::unique_ptr<Ravitila> tila_;
    Kuvapaneeli* picture1_;
    QLabel* otsikko_;
    QWidget* valintaBoxi_;
    std::array<QLabel*, Rivejä> nimet_{};
    std::array<QLabel*, Rivejä> kertoimet_{};
    std::array<QLineEdit*, Rivejä> ruudut_{};
    QLineEdit* panosz_;
    Kuvapaneeli* tulos_;
    Tulostealue* tulostus_;
};

} // namespace torpi
