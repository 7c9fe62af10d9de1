#include "business/windows/Mainonta.h"

#include <QKeyEvent>
#include <QLabel>

#include <string>

#include "core/Luvut.h"
#include "gamestate/Lajit.h"
#include "gamestate/Peli.h"
#include "gamestate/windows/Kuvaruutu.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/KuvaNappi.h"

namespace torpi {

namespace {

constexpr int Px = PeliIkkuna::Twip; // the window is laid out in pixels

struct Päivärivi {
    const char* rivi;   // the line's label
    const char* määrä;  // the count laid into its gap
    int ylä, määräVasen, väli;
};

constexpr Päivärivi Rivit[] = {
    {"Label5", "Julistemainos", 88, 360, 29},
    {"Label6", "Lehtimainos", 104, 352, 31},
    {"Label8", "Radiomainos", 120, 352, 30},
    {"Label9", "TVMainos", 136, 352, 25},
};

QLabel* Valkoinen(QLabel* l)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

} // namespace

Mainonta::Mainonta(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Mainonta", 800 * Px, 600 * Px, Reuna::Ei),
      ots_(Luo<Kuvaruutu>("ots(0)", 0, 0, 441 * Px, 33 * Px, true))
{
    auto* otsikko = Valkoinen(Luo<QLabel>("otsikko", 24 * Px, 0, 345 * Px, 25 * Px, "Sopimukset:"));
    otsikko->setFont(PeliFontti("MS Sans Serif", 13.5, true));
    auto* markkinointi = Valkoinen(Luo<QLabel>("Label2", 264 * Px, 64 * Px, 200 * Px, 21 * Px, "Markkinointi : "));
    markkinointi->setFont(PeliFontti("Arial", 12));

    for (int i = 0; i < 4; ++i) {
        const Päivärivi& r = Rivit[i];
        const std::string teksti = std::string(MainosNimi[i]) + " :" + std::string(r.väli, ' ') + "päivää";
        auto* rivi = Valkoinen(Luo<QLabel>(r.rivi, 264 * Px, r.ylä * Px, 280 * Px, 16 * Px, QString::fromStdString(teksti)));
        rivi->setFont(PeliFontti("Arial", 8.25));
        päivät_[i] = Valkoinen(Luo<QLabel>(r.määrä, r.määräVasen * Px, r.ylä * Px, 40 * Px, 16 * Px, "0"));
        päivät_[i]->setFont(PeliFontti("Arial", 8.25));
        päivät_[i]->setAlignment(Qt::AlignCenter);
    }

    akkuna_ = Luo<Kuvaruutu>("akkuna", 256 * Px, 240 * Px, 369 * Px, 241 * Px, true);
    akkuna_->hide();

    sulje_ = Luo<KuvaNappi>("Command1", 336 * Px, 544 * Px, 137 * Px, 33 * Px, "Takaisin");
    sulje_->setToolTip("Palaa takaisin päävalikkoon");
    sulje_->AsetaFontti("Times New Roman", 12, true, true);
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });

    Otsikkokuva({ots_});
}

void Mainonta::EnnenAvausta()
{
    Paneelitausta(akkuna_); // on every opening, whatever the panel held
}

void Mainonta::AvauksenJälkeen()
{
    Mainospäivitys();
}

bool Mainonta::EnnenPaluuta()
{
    akkuna_->hide();
    return true;
}

void Mainonta::Mainospäivitys()
{
    for (int i = 0; i < 4; ++i)
        päivät_[i]->setText(QString::fromStdString(Teksti(peli().m.MainosPäivät[i])));
}

void Mainonta::Näppäin(QKeyEvent& e)
{
    if (e.key() != Qt::Key_Escape)
        return;
    akkuna_->hide();
    PalaaPääikkunaan(*this);
}

} // namespace torpi
