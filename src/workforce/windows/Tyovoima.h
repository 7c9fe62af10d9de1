#pragma once
// The labour window `Työvoima`: the readouts of the workforce, the list of jobs the holding may
// hire, and the job panel where workers are hired and dismissed, overtime set and the wage
// moved with a slider.
#include <array>

#include "shell/windows/SiirtymaIkkuna.h"
#include "workforce/Tyovoimalukemat.h"

class QLabel;
class QListWidget;
class QScrollBar;
class QTextEdit;

namespace torpi {

class KuvaNappi;
class Kuvalaatikko;
class Kuvaruutu;

class Tyovoima : public SiirtymaIkkuna {
    Q_OBJECT
public:
    explicit Tyovoima(Pohja& pohja);

    void AvauksenJälkeen() override;
    void PaluunJälkeen() override;
    void HiiriNapilla(KuvaNappi& nappi) override;
    void HiiriPinnalla() override;

    // The three readouts; the ratings read the total, so `Lasketyöläiset` comes first.
    void Lasketyöläiset();
    void Motilasku();
    void Stressilasku();

protected:
    // No Esc: only "Sulje" leaves the window.
    void Näppäin(QKeyEvent& /*e*/) override {}
    void Piirrä(QPainter& p) override;
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    void LuoLukemat();
    void LuoPaneeli();
    void Kytke();

    void Lista_Click();
    void Palkkaa();
    void Erota();
    void Ylityö(bool päällä);
    void Mittari_Change(int arvo);
    void Listaksi(const char* const* nimet, int määrä);
    void PäivitäPalkkasumma();
    void NäytäLukemat();
    void Korosta(KuvaNappi* nappi, double koko);

    Kuvaruutu* ots_;
    QLabel* työläisiä_;
    QLabel* yhtpalk_;
    QLabel* moti_;
    QLabel* stres_;
    QListWidget* lista_;
    KuvaNappi* sulje_;      // Command1
    KuvaNappi* työvoima_;   // Command2
    KuvaNappi* koneistus_;  // Command4

    // The job panel.
    Kuvaruutu* akkuna_;
    Kuvaruutu* otsikko_;
    QLabel* työ_;
    Kuvalaatikko* kuva_;
    QLabel* palkka_;
    QLabel* työmies_;
    QTextEdit* info_;
    KuvaNappi* erota_;      // Command5
    KuvaNappi* otaTöihin_;  // Command3
    QLabel* palk_;
    QScrollBar* mittari_;
    QLabel* yliTyö_;
    KuvaNappi* ei_;         // Command6
    KuvaNappi* kyllä_;      // Command7

    Työvoimalukemat lukemat_;
};

} // namespace torpi
