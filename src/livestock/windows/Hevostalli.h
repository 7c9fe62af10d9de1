#pragma once
// The horse stable `Hevostalli`: the month's riding income day by day, how crowded the
// pasture is, the price list of a riding lesson, and the hidden entry to the races.
#include "shell/windows/SiirtymaIkkuna.h"

class QLabel;
class QListWidget;
class QScrollBar;

namespace torpi {

class KuvaNappi;
class Kuvalaatikko;
class Kuvapaneeli;
class Tulostealue;

class Hevostalli : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Hevostalli(Pohja& pohja);

    void AvauksenJälkeen() override;
    void PaluunJälkeen() override;
    void Aktivoitu() override;
    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;

    // The pasture readouts: hectares, horses and the load with its colour.
    void PäivitäLaidun();

private:
    void Hinnasto_Click();
    void Ravit_Click();
    void PäivitäHinta();

    QListWidget* ratsastus_;
    QLabel* tunnitz_;
    QLabel* laidunz_;
    QLabel* hevonenz_;
    QLabel* kapasiteettiZ_;
    Kuvapaneeli* hinnasto_;
    Kuvalaatikko* kuva1_;
    Kuvalaatikko* kuva2_;
    QLabel* summa_;
    QScrollBar* rulla_;
    KuvaNappi* sulje_;
    KuvaNappi* ravit_;
    KuvaNappi* hinnastoNappi_;
    Tulostealue* ravikustannus_;
};

} // namespace torpi
