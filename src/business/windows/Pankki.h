#pragma once
// The bank window `Pankki`: the loan, the deposit and the months left to repay, the buttons
// down its left side, the loan and deposit sheet `Lappu` and the insurance sheet `VakuLappu`
// that open over its right side, and the market printout on the report window.
#include <array>
#include <functional>

#include "business/Pankkiasiat.h"
#include "shell/windows/SiirtymaIkkuna.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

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
    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;

    // `lainaz`, `tiliz` and `Maksuaikaz` from the record.
    void PäivitäLainat();

protected:
    // Esc closes an open sheet first, the window only when none is open.
    void Näppäin(QKeyEvent& e) override;
    // The insurance boxes' info texts follow the pointer; Return in the amount box is "Valmis".
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    void LuoLappu();
    void LuoVakuLappu();
    void NäytäLappu();
    void NäytäVakuutukset();
    // A sheet opened with the keys on `ohjain`; when it closes the window gives them back to
    // the button that opened it.
    void AvaaArkki(Kuvaruutu* arkki, QWidget* ohjain);
    void SuljeArkki(Kuvaruutu* arkki);
    // `Vakuinfo`: the text of the box under the pointer, or none.
    void Vakuinfo();
    // Runs a press of the window under the error handler, then shows what it changed.
    void Toimi(const char* paikka, const std::function<void()>& teko);

    Kuvaruutu* lappu_;
    Kuvaruutu* vakuLappu_;
    Kuvaruutu* ots_;
    QLabel* otsikko_;
    QPlainTextEdit* info_;
    QLabel* aika_;
    QLabel* prossa_;
    QLineEdit* summa_;
    std::array<QWidget*, 6> lainaosat_{};
    QLabel* lainaz_;
    QLabel* tiliz_;
    QLabel* maksuaikaz_;
    std::array<KuvaNappi*, 9> napit_{}; // Command1 to Command8, then vaku
    KuvaNappi* valmis_;
    KuvaNappi* vakuSulje_;
    std::array<QCheckBox*, 5> ruudut_{};
    std::array<QLabel*, 5> hinnat_{};
    QLabel* vakuinfo_;
    QLabel* vakusummaz_;
    Pankkilappu lappu;
};

} // namespace torpi
