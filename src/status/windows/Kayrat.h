#pragma once
// The statistics window `Käyrät`: the graph paper `Taulu` with its value and time axes, the six
// graph buttons, last month's gross and net tables per product, and the picture of the last
// monthly report. Each opening dates the time axis and lets the net-turnover graph open only
// with an accountant on the payroll. What the paper shows comes from the rules
// (`status/Kayragraafi.h`, `status/Tuotetilasto.h`).
#include <QPixmap>

#include <memory>
#include <vector>

#include "shell/windows/SiirtymaIkkuna.h"

class QLabel;

namespace torpi {

class KuvaNappi;
class Kuvalaatikko;
class Kuvaruutu;
struct Käyränappi;
struct Käyränpiste;
struct Tilastorivi;

class Kayrat : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Kayrat(Pohja& pohja);
    ~Kayrat() override;

    void AvauksenJälkeen() override;
    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;

    // The month end's picture of its finished report; an empty one leaves the box without.
    void AsetaKuukaudenvaihdeKuva(const QPixmap& kuva);
    const QPixmap& KuukaudenvaihdeKuva() const;

protected:
    void Näppäin(QKeyEvent& e) override;

private:
    void PiirräKäyrä(const Käyränappi& nappi);
    void Taulukko(bool netto);
    void Otsikoksi(const QString& teksti);
    void NäytäRaportti();
    // The paper within its 2-pixel edge: the graphs' and tables' own pixels.
    static constexpr int Reunus = 2;
    QRect Sisäpaperi() const;
    void PiirräPaperi(QPainter& p) const;
    void Korosta(KuvaNappi& nappi);

    Kuvaruutu* ots_;
    Kuvalaatikko* taulu_;
    QPixmap paperi_;
    QLabel* otsikko_;
    QLabel* asteikko_[3];
    KuvaNappi* netto_;
    KuvaNappi* sulje_;
    KuvaNappi* kuukaudenvaihde_;
    QLabel* aika_[3];
    Kuvalaatikko* raportti_;
    QLabel* ilmoitus_;
    // The paper shows one thing at a time: the last graph's line or the last table's rows.
    std::vector<Käyränpiste> viiva_;
    std::vector<Tilastorivi> rivit_;
};

} // namespace torpi
