#include "status/windows/Kayrat.h"

#include <QKeyEvent>
#include <QLabel>

#include "gamestate/Lajit.h"
#include "gamestate/Peli.h"
#include "gamestate/windows/Kuvaruutu.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/KuvaNappi.h"
#include "status/Aikaakseli.h"

namespace torpi {

namespace {

struct Nappi {
    const char* nimi;
    const char* teksti;
    const char* vihje; // "" for none
    int vasen, ylä;
};

constexpr Nappi Graafinapit[] = {
    {"Command4", "Brutto liikevaihto", "Tulot ilman maksuja", 1920, 6480},
    {"Command5", "Netto liikevaihto", "Tulot joista on maksettu palkat ja muut laskut", 3360, 6480},
    {"Command6", "   Raha   tilanne  ", "Rahatilanteesi", 4800, 6480},
    {"Command1", "Palkka maksut", "Kuinka paljon rahaa kuluu palkkojen maksamiseen", 6240, 6480},
    {"Command3", "Kaikki eläimet", "Eläinten määrä", 7680, 6480},
    {"Command7", "Kaikki rakennukset", "Rakennusten yhteis neliöt", 9120, 6480},
    {"Command8", "Tuotteiden brutto", "", 1920, 7200},
    {"Command9", "Tuotteiden netto", "", 3360, 7200},
    {"Command10", "Kuukauden vaihde", "Näyttää sinulle viime kuukaudenvaihteen kuukausiraportin", 4800, 7200},
};

struct Akselinimi {
    const char* nimi;
    const char* teksti;
    const char* vihje;
    int vasen, ylä, leveys;
};

constexpr Akselinimi Arvoakseli[] = {
    {"Maximi", "Maximi", "Kyseisen ominaisuuden korkein arvo", 0, 0, 1335},
    {"Puoli", "Puoliväli", "Kyseisen ominaisuuden keskiarvo", 0, 2040, 1335},
    {"Minimi", "Minimi", "Kyseisen ominaisuuden alhaisin arvo", 0, 3960, 1335},
};

constexpr Akselinimi Aikarivit[] = {
    {"aika1", "1980", "Vuosi jolloin aloitit pelin", 0, 0, 1095},
    {"aika2", "Aikaväli", "Puoliväli ajankulussa", 3480, 0, 1455},
    {"aika3", "Nykyhetki", "Tämänhetkinen päivämäärä", 6840, 0, 1455},
};

QWidget* Alue(QWidget* w, const QColor& väri)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, väri);
    w->setPalette(p);
    w->setEnabled(false); // the graph areas take no input
    return w;
}

QLabel* Akselille(QWidget* alue, const Akselinimi& a, double pt)
{
    auto* l = new QLabel(QString::fromUtf8(a.teksti), alue);
    l->setObjectName(QString::fromUtf8(a.nimi));
    l->setToolTip(QString::fromUtf8(a.vihje));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(PeliFontti("Tahoma", pt, true));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    l->setPalette(p);
    l->setGeometry(a.vasen / 15, a.ylä / 15, a.leveys / 15, 255 / 15);
    return l;
}

} // namespace

Kayrat::Kayrat(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Käyrät", 12000, 9000, Reuna::Ei),
      ots_(Luo<Kuvaruutu>("ots", 0, 0, 5175, 375, true))
{
    AsetaTaustaväri(QColor(0x80, 0x80, 0x80));
    setFont(PeliFontti("Times New Roman", 12, true, true));

    auto* otsikko = Luo<QLabel>("Label1", 480, 0, 3735, 375, "Statistiikka");
    otsikko->setFont(PeliFontti("Tahoma", 14.25, true));
    otsikko->setAlignment(Qt::AlignCenter);

    auto* taulu = Luo<Kuvaruutu>("Taulu", 1920, 1560, 8295, 4395, true);
    Alue(taulu, QColor(0xe0, 0xe0, 0xe0));
    taulu->setToolTip("Valitun sektorin statistiikka käyrä");
    QPixmap paperi;
    LataaKuva(paperi, "\\Kuvat\\ikkunat\\Taulu.jpg");
    taulu->AsetaKuva(paperi);

    QWidget* vasen = Alue(Luo<QWidget>("vasen", 600, 1560, 1335, 4380), QColor(0xc0, 0xc0, 0xc0));
    vasen->setToolTip("Arvo");
    for (const Akselinimi& a : Arvoakseli)
        Akselille(vasen, a, 9);
    QWidget* ala = Alue(Luo<QWidget>("ala", 1920, 5925, 8295, 300), QColor(0xc0, 0xc0, 0xc0));
    ala->setToolTip("Aikaväli");
    for (int i = 0; i < 3; ++i)
        aika_[i] = Akselille(ala, Aikarivit[i], 9.75);

    // The graphs themselves come with the history series; until then the buttons only
    // stand in their places.
    for (const Nappi& n : Graafinapit) {
        auto* b = Luo<KuvaNappi>(n.nimi, n.vasen, n.ylä, 1215, 495, QString::fromUtf8(n.teksti));
        b->AsetaFontti("Tahoma", 8.25, true);
        if (*n.vihje)
            b->setToolTip(QString::fromUtf8(n.vihje));
    }
    netto_ = findChild<KuvaNappi*>("Command5");
    kuukaudenvaihde_ = findChild<KuvaNappi*>("Command10");

    sulje_ = Luo<KuvaNappi>("Command2", 9120, 8280, 1575, 375, "Sulje");
    sulje_->AsetaFontti("Times New Roman", 12, true, true);
    sulje_->setDefault(true);
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });

    Otsikkokuva({ots_});
}

void Kayrat::AvauksenJälkeen()
{
    const Aikaakseli a = AikaakselinPäivät(peli().m);
    aika_[0]->setText(QString::fromStdString(a.aika1));
    aika_[1]->setText(QString::fromStdString(a.aika2));
    aika_[2]->setText(QString::fromStdString(a.aika3));
    const bool kirjanpitäjä = peli().m.Työläiset[static_cast<int>(Ammatti::Kirjanpitäjä)] >= 1;
    if (netto_->isEnabled() != kirjanpitäjä)
        netto_->setEnabled(kirjanpitäjä);
}

void Kayrat::Näppäin(QKeyEvent& e)
{
    // "Kuukauden vaihde" has no key handling of its own.
    if (e.key() == Qt::Key_Escape && focusWidget() != kuukaudenvaihde_)
        PalaaPääikkunaan(*this);
}

} // namespace torpi
