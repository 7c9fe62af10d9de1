#include "business/windows/Sopimukset.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include "gamestate/Peli.h"
#include "gamestate/windows/Kuvaruutu.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/KuvaNappi.h"

namespace torpi {

Sopimukset::Sopimukset(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Sopimukset", 12000, 9000, Reuna::Ei),
      ots_(Luo<Kuvaruutu>("ots(0)", 0, 0, 4695, 495, true))
{
    auto* otsikko = Luo<QLabel>("otsikko", 360, 0, 3495, 495, "Sopimukset:");
    otsikko->setFont(PeliFontti("MS Sans Serif", 13.5, true));

    picture1_ = Luo<Kuvaruutu>("Picture1", 600, 1200, 5175, 5655, true);
    auto* otsake = new QLabel("Sopimukset seuraavista tuotteista :", picture1_);
    otsake->setObjectName("Label1");
    otsake->setFont(PeliFontti("Tahoma", 9.75, true));
    otsake->setGeometry(16, 16, 300, 20);
    sopimuksia_ = new QListWidget(picture1_);
    sopimuksia_->setObjectName("Sopimuksia");
    sopimuksia_->setToolTip("Saamasi sopimustarjoukset tuotteista");
    sopimuksia_->setGeometry(16, 40, 160, 200);
    picture1_->hide();

    picture2_ = Luo<Kuvaruutu>("Picture2", 6000, 1200, 5415, 5655, true);
    picture2_->hide();

    sulje_ = Luo<KuvaNappi>("Command1", 9960, 8160, 1695, 495, "Sulje");
    sulje_->setToolTip("Palaa takaisin alkuvalikkoon");
    sulje_->AsetaFontti("Times New Roman", 12, true, true);
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });

    Otsikkokuva({ots_});
}

void Sopimukset::EnnenAvausta()
{
    KuvaKerran(picture2_, "\\Kuvat\\Ohrapelto2.jpg");
    KuvaKerran(picture1_, "\\Kuvat\\Tuotteet.jpg");
}

bool Sopimukset::EnnenPaluuta()
{
    // A call in progress must end in an answer to the firm before the window goes.
    if (!yhteydessä_ || !sopimuksia_->currentItem() || !sopimuksia_->currentItem()->isSelected())
        return true;
    peli().ui.Ääni("virhe");
    peli().ui.Viesti(PuheluKesken, 0);
    return false;
}

void Sopimukset::PaluunJälkeen()
{
    picture1_->hide();
    picture2_->hide();
    sopimuksia_->clearSelection();
    sopimuksia_->setCurrentRow(-1);
}

void Sopimukset::Näppäin(QKeyEvent& e)
{
    if (e.key() != Qt::Key_Escape)
        return;
    if (picture1_->isVisible() || picture2_->isVisible()) {
        picture1_->hide();
        picture2_->hide();
        return;
    }
    PalaaPääikkunaan(*this);
}

} // namespace torpi
