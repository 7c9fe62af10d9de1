#pragma once
// The land window `Pellot`: the four kinds of land with their readouts, the land panel where
// land is bought and sold, the lumberjack panel, and the pictures that open the sowing and
// the harvest.
#include <QPixmap>

#include <array>

#include "core/Tyypit.h"
#include "land/Metsurit.h"
#include "shell/windows/SiirtymaIkkuna.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QTextEdit;

namespace torpi {

class KuvaNappi;
class Kuvalaatikko;
class Kuvapaneeli;

class Pellot : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Pellot(Pohja& pohja);

    // Refreshes the readouts and the land tax figure.
    void Päivitälukemat();
    // The sowing and harvest pictures swap only here: a sowing begun offers its harvest, and
    // a harvest the next sowing. Nothing else shows them, so in play they stay hidden.
    void KylvöAloitettu();
    void SatoKorjattu();

    void AvauksenJälkeen() override;
    void PaluunJälkeen() override;
    void Aktivoitu() override;
    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;

protected:
    void Näppäin(QKeyEvent& e) override;
    void Piirrä(QPainter& p) override;

private:
    void LuoMaat();
    void LuoLukemat();
    void LuoMaapaneeli();
    void LuoMetsuripaneeli();

    void ValitseMaa(int maa);
    void AsetaMäärä(Long määrä);
    void PäivitäYhteensä();
    void PäivitäMaavero();
    void Osta();
    void Myy();
    // The selected kind and amount bought or sold at the shown total.
    void Kauppa(const char* paikka, bool osto);
    void PiilotaKylvökuvat();
    void AvaaKylvö();
    void AvaaNosto();
    void Merkitse(Kuvalaatikko* kuva, const char* otsikko);
    void MetsuriKuva_Click();
    void Metsuri_Prioriteetti_Click(int rivi);
    void PäivitäMetsurit();
    void Palaa();

    // The land pictures in the order of `Maalaji`.
    std::array<Kuvalaatikko*, 4> maat_{};
    Kuvalaatikko* kylvö_;   // Image4
    Kuvalaatikko* nosto_;   // Image5
    Kuvalaatikko* metsuriKuva_;
    QLabel* otsikko_;
    std::array<Kuvalaatikko*, 3> ots_{};

    QLabel* metsäz_;
    QLabel* puutaz_;
    QLabel* taimiaz_;
    QLabel* kasvamassaz_;
    QLabel* peltoz_;
    QLabel* joutoz_;
    QLabel* laidunz_;

    Kuvapaneeli* akkuna_;
    QLabel* otsikko2_;
    QTextEdit* info_;
    Kuvalaatikko* kuva_;
    QLabel* määrä_;
    QLabel* hinta_;
    QLabel* yhteensä_;
    QLabel* maavero_;
    QLabel* kkTuotto_;
    Kuvalaatikko* lisäkäyttö_;
    KuvaNappi* plus_;
    KuvaNappi* miinus_;
    KuvaNappi* osta_;
    KuvaNappi* myy_;

    Kuvapaneeli* metsuriValikko_;
    QListWidget* metsuriLista_;
    QTextEdit* info2_;
    QCheckBox* metsitä_;
    Metsurivalinta valinta_;

    KuvaNappi* takaisin_;
    QPixmap lanta_;
};

} // namespace torpi
