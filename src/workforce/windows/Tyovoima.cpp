#include "workforce/windows/Tyovoima.h"

#include <QLabel>
#include <QListWidget>

#include <string_view>
#include <utility>

#include "gamestate/Peli.h"
#include "gamestate/windows/Kuvaruutu.h"
#include "livestock/Hygienia.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/KuvaNappi.h"
#include "workforce/Tyolista.h"

namespace torpi {

namespace {

struct Rivi {
    const char* nimi;
    const char* teksti;
    int vasen, ylä, leveys, korkeus;
};

// The readout lines: each frame's gap holds its value label, laid over it.
constexpr Rivi Tekstit[] = {
    {"Label3", "Työvoima", 480, 0, 3495, 375},
    {"Label10", "Työntekijöitä kaikkiaan :                työläistä", 0, 720, 3975, 255},
    {"Työläisiä", "0", 2400, 720, 495, 255},
    {"Label7", "Palkat yhteensä :                              / Kuukausi", 120, 960, 3855, 255},
    {"yhtpalk", "0", 1800, 960, 1095, 255},
    {"Label8", "Työntekijöiden keskiarvo työmotivaatiosta :", 120, 1200, 3975, 255},
    {"Moti", "Normaali", 4080, 1200, 1335, 255},
    {"Label9", "Työntekijöiden keskiarvo stressistä :", 120, 1440, 3255, 255},
    {"Stres", "Normaali", 3360, 1440, 1575, 255},
};

} // namespace

Tyovoima::Tyovoima(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Työvoima", 12000, 9000, Reuna::Ei),
      ots_(Luo<Kuvaruutu>("ots", 0, 0, 4695, 495, true))
{
    for (const Rivi& t : Tekstit) {
        auto* l = Luo<QLabel>(t.nimi, t.vasen, t.ylä, t.leveys, t.korkeus, QString::fromUtf8(t.teksti));
        l->setFont(PeliFontti("Tahoma", t.nimi == std::string_view("Label3") ? 14.25 : 8.25, true));
        QPalette p = l->palette();
        // The title sits on its header picture; the readouts on sky and cloud want dark ink.
        p.setColor(QPalette::WindowText, t.nimi == std::string_view("Label3") ? QColor(Qt::white) : QColor(0x1c, 0x2a, 0x1c));
        l->setPalette(p);
    }
    for (const auto& [kehys, arvo] : {std::pair{"Label10", "Työläisiä"}, std::pair{"Label7", "yhtpalk"}})
        Väliin(findChild<QLabel*>(kehys), findChild<QLabel*>(arvo));
    työläisiä_ = findChild<QLabel*>("Työläisiä");
    moti_ = findChild<QLabel*>("Moti");
    stres_ = findChild<QLabel*>("Stres");
    työläisiä_->setAlignment(Qt::AlignCenter);

    akkuna_ = Luo<Kuvaruutu>("akkuna", 1680, 1920, 7335, 3615, true);
    otsikko_ = new Kuvaruutu(true, akkuna_);
    otsikko_->setObjectName("otsikko");
    Sijoita(otsikko_, 0, 0, 7335, 375);
    akkuna_->hide();

    lista_ = Luo<QListWidget>("Lista", 4200, 5880, 2655, 2910);
    lista_->setFont(PeliFontti("Tahoma", 9.75, true));

    sulje_ = Luo<KuvaNappi>("Command1", 9600, 8160, 2055, 495, "Sulje");
    sulje_->setToolTip("Palaa takaisin päävalikkoon");
    sulje_->AsetaFontti("Times New Roman", 12, true, true);
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });

    Otsikkokuva({ots_, otsikko_});
}

void Tyovoima::AvauksenJälkeen()
{
    akkuna_->hide();
    KuvaKerran(akkuna_, "\\Kuvat\\Ohrapelto2.jpg");
    lista_->clear();
    for (const std::string& työ : PalkattavatTyöt(peli().m))
        lista_->addItem(QString::fromStdString(työ));
    Lasketyöläiset();
    Motilasku();
    Stressilasku();
}

void Tyovoima::PaluunJälkeen()
{
    akkuna_->hide();
    EläintenKunto(peli()); // hygiene follows the cleaners now employed
}

void Tyovoima::Lasketyöläiset()
{
    torpi::Lasketyöläiset(peli(), lukemat_);
    NäytäLukemat();
}

void Tyovoima::Motilasku()
{
    torpi::Motilasku(peli(), lukemat_);
    NäytäLukemat();
}

void Tyovoima::Stressilasku()
{
    torpi::Stressilasku(peli(), lukemat_);
    NäytäLukemat();
}

void Tyovoima::NäytäLukemat()
{
    työläisiä_->setText(QString::fromStdString(lukemat_.Työläisiä));
    moti_->setText(QString::fromStdString(lukemat_.Moti));
    stres_->setText(QString::fromStdString(lukemat_.Stres));
}

} // namespace torpi
