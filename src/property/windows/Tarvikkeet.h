#pragma once
// The equipment shop `Tarvikkeet`: three page buttons, and the panel `akkuna` with the page's
// list, the chosen piece's name, description and price, and the buy or sell button. It shows
// `peli.ik.Tarvikkeet` and turns clicks into the rules' calls. It has no keys of its own.
#include <array>
#include <functional>

#include "shell/windows/SiirtymaIkkuna.h"

class QLabel;
class QListWidget;

namespace torpi {

class KuvaNappi;
class Kuvaruutu;

class Tarvikkeet : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Tarvikkeet(Pohja& pohja);

    void EnnenAvausta() override;
    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;
    void setVisible(bool näkyvä) override;

    // Shows what the rules left in the shop state.
    void Näytä();

protected:
    // No Esc: only "Sulje" leaves the window.
    void Näppäin(QKeyEvent& /*e*/) override {}
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    void LuoPaneeli();
    void Aja(const std::function<void()>& teko);
    void Sulje();

    std::array<Kuvaruutu*, 2> ots_{};
    KuvaNappi* command1_;
    KuvaNappi* command2_;
    KuvaNappi* command3_;
    KuvaNappi* command4_;
    KuvaNappi* command6_;
    Kuvaruutu* akkuna_ = nullptr;
    QLabel* otsikko_ = nullptr;
    QListWidget* lista_ = nullptr;
    QLabel* tn_ = nullptr;
    std::array<QLabel*, 2> info_{};       // the text and its white twin
    std::array<QLabel*, 2> textihinta_{};
    std::array<QLabel*, 2> hinta_{};
    KuvaNappi* command5_ = nullptr;
};

} // namespace torpi
