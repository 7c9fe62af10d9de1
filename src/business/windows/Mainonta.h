#pragma once
// The advertising window `Mainonta`: the four media by their pictures, locked by stars with
// the star system, the days left of each medium's campaign, and the detail panel `akkuna`
// where a campaign is priced, ordered and cancelled.
#include <array>
#include <functional>

#include "business/Mainoskampanjat.h"
#include "shell/windows/SiirtymaIkkuna.h"

class QLabel;
class QTextEdit;

namespace torpi {

class KuvaNappi;
class Kuvalaatikko;
class Kuvaruutu;

class Mainonta : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Mainonta(Pohja& pohja);

    void EnnenAvausta() override;
    void AvauksenJälkeen() override;
    bool EnnenPaluuta() override;
    void Aktivoitu() override;
    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;

    // `Mainospäivitys`: the days left of the four media into their labels.
    void Mainospäivitys();

protected:
    // Esc hides the panel and closes the window.
    void Näppäin(QKeyEvent& e) override;
    void Piirrä(QPainter& p) override;

private:
    void Toimi(const char* paikka, const std::function<void()>& teko);
    void NäytäValinta();
    void Kehykset(int laji);

    Kuvaruutu* ots_;
    Kuvaruutu* ots1_;
    QLabel* otsikko_;
    std::array<Kuvalaatikko*, 4> kuvat_{};
    std::array<QLabel*, 4> päivät_{};
    QPixmap lukko_;
    Kuvaruutu* akkuna_;
    QLabel* otsikko2_;
    QTextEdit* info_;
    Kuvalaatikko* kuva_;
    QLabel* määrä_;
    QLabel* hinta_;
    QLabel* yhteensä_;
    QLabel* mainosta_;
    KuvaNappi* sulje_;
    KuvaNappi* tilaa_;
    KuvaNappi* pura_;
    KuvaNappi* plus_;
    KuvaNappi* miinus_;
    Mainosvalinta v_;
};

} // namespace torpi
