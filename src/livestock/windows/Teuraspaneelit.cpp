/*
 * Builds the two standing-order panels on the animal window. Each check box is bound to an Integer
 * member of peli().ik.Eläimet and each limit box to a String member, through member pointers.
 * Every binding is recorded in rivit_ and rajat_, so Näytä can later refresh all of them from the
 * state, and Varoita and Palauta can recolour a box found by its member. Edits flow the other way:
 * a click writes 1 or 0, and a limit edit writes its cleaned text.
 */
#include "livestock/windows/Teuraspaneelit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <tuple>

#include "gamestate/Peli.h"
#include "livestock/Teurasrajat.h"
#include "livestock/windows/Elaimet.h"
#include "shell/windows/Kuvapaneeli.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Asettelu.h"
#include "shell/windows/Fokusmerkki.h"

namespace torpi {

namespace {

// Harmaa is a box's normal background; Varoitus is the shade Varoita gives it.
const QColor Harmaa(224, 224, 224);
const QColor Varoitus(180, 100, 100);

QLabel* Otsake(QWidget* paneeli, const char* nimi, int vasen, int ylä, int leveys, int korkeus, const char* teksti,
               double pt)
{
    auto* l = asettelu::Lapsi<QLabel>(paneeli, nimi, vasen, ylä, leveys, korkeus, QString::fromUtf8(teksti));
    l->setFont(PeliFontti("MS Sans Serif", pt, true));
    QPalette väri = l->palette();
    // Headings above 10 pt get a dark blue, and the smaller column captions get black.
    väri.setColor(QPalette::WindowText, pt > 10 ? QColor(24, 32, 64) : QColor(Qt::black));
    l->setPalette(väri);
    return l;
}

KuvaNappi* Sulje(QWidget* paneeli, const char* nimi, int vasen, int ylä)
{
    // Both panels' close buttons share this size and the Times New Roman face.
    auto* n = asettelu::Lapsi<KuvaNappi>(paneeli, nimi, vasen, ylä, 1335, 375, QString("Sulje"));
    n->AsetaFontti("Times New Roman", 9.75, true, true);
    return n;
}

} // namespace

Teuraspaneelit::Teuraspaneelit(Elaimet& ikkuna)
    : ikkuna_(ikkuna), nylky_(ikkuna.LuoPaneeli("Nylky", 5880, 840, 5535, 1335)),
      teuras_(ikkuna.LuoPaneeli("Teuras", 5880, 2040, 5535, 2535))
{
    using E = tila::Eläimet;
    Otsake(teuras_, "otsi", 720, 0, 3855, 375, "Teurastajan tehtävät :", 12);
    Otsake(teuras_, "Label10", 4200, 360, 735, 255, "Naaras", 8.25);
    Otsake(teuras_, "Label11", 4920, 360, 615, 255, "Uros", 8.25);
    // One entry per species: its order box with caption, tooltip and state member, then the object
    // names and state members of its female and male limit boxes.
    struct {
        const char* nimi;
        const char* teksti;
        const char* vihje;
        Integer E::* ruutu;
        const char* naaras;
        String E::* naarasRaja;
        const char* uros;
        String E::* urosRaja;
    } const rivit[] = {
        {"TeurasLehmä", "Teurasta lehmä aina, kun lehmiä on enemmän, kuin ",
         "Antaa käskyn teurastaa lehmä kun raja on ylittynyt", &E::TeurasLehmä, "TeurasLehmäRaja",
         &E::TeurasLehmäRaja, "TeurasSonniRaja", &E::TeurasSonniRaja},
        {"TeurasLammas", "Teurasta lammas aina, kun lampaita on enemmän, kuin",
         "Antaa käskyn teurastaa lammas kun raja on ylittynyt", &E::TeurasLammas, "TeurasLammasRaja",
         &E::TeurasLammasRaja, "TeurasPässiRaja", &E::TeurasPässiRaja},
        {"TeurasSika", "Teurasta sika aina, kun sikoja on enemmän, kuin", "Antaa käskyn teurastaa sika jos raja ylittyy",
         &E::TeurasSika, "TeurasSikaRaja", &E::TeurasSikaRaja, "TeurasKarjuRaja", &E::TeurasKarjuRaja},
        {"TeurasKana", "Teurasta kana aina, kun kanoja on enemmän, kuin", "Antaa käskyn teurastaa kana kun raja ylittyy",
         &E::TeurasKana, "TeurasKanaRaja", &E::TeurasKanaRaja, "TeurasKukkoRaja", &E::TeurasKukkoRaja},
    };
    // Rows start 600 down and step 360, so the fourth row sits at 600 + 3·360 = 1680, above the
    // close button at 2040.
    int ylä = 600;
    for (const auto& r : rivit) {
        Laatikko(teuras_, r.nimi, ylä, r.teksti, r.vihje, r.ruutu);
        Rajaruutu(teuras_, r.naaras, 4320, ylä, 495, r.naarasRaja);
        Rajaruutu(teuras_, r.uros, 4920, ylä, 495, r.urosRaja);
        ylä += 360;
    }
    command5_ = Sulje(teuras_, "Command5", 4080, 2040);

    Otsake(nylky_, "Label9", 720, 0, 3855, 375, "Nahkurin tehtävät :", 12);
    Otsake(nylky_, "Label12", 3960, 240, 615, 255, "Naaras", 8.25);
    Otsake(nylky_, "Label13", 4680, 240, 615, 255, "Uros", 8.25);
    Laatikko(nylky_, "TeurasKettu", 480, "Nylje kettu aina, kun kettuja on enemmän, kuin",
             "Valinta antaa käskyn nahkurille nylkeä kettu, kun raja on ylittynyt", &E::TeurasKettu);
    // Both fox limit boxes share row 480 and one tooltip, at the columns of the Naaras and Uros
    // captions.
    for (auto [nimi, vasen, raja] : {std::tuple{"TeurasKettuRaja", 3960, &E::TeurasKettuRaja},
                                     std::tuple{"TeurasKettuUrosRaja", 4680, &E::TeurasKettuUrosRaja}})
        Rajaruutu(nylky_, nimi, vasen, 480, 615, raja)
            ->setToolTip(QString::fromUtf8("Voit määritellä rajan missä kettuja aletaan nylkeen"));
    command6_ = Sulje(nylky_, "Command6", 3960, 840);

    Näytä();
}

QCheckBox* Teuraspaneelit::Laatikko(QWidget* paneeli, const char* nimi, int ylä, const char* teksti,
                                    const char* vihje, Integer tila::Eläimet::* ruutu)
{
    // A row high, so its square lies inside the focus mark's band; level with the limit boxes.
    auto* l = asettelu::Lapsi<QCheckBox>(paneeli, nimi, 120, ylä - 45, 4335, 360, QString::fromUtf8(teksti));
    l->setToolTip(QString::fromUtf8(vihje));
    // Up to the limit boxes, the caption drawn narrower where our face runs wide.
    l->resize(asettelu::Pikseleinä((paneeli == teuras_ ? 4320 : 3960) - 120) - 4, l->height());
    Fokusmerkki::SovitaTeksti(*l, PeliFontti("MS Sans Serif", 8.25, true));
    l->setBackgroundRole(QPalette::Window);
    l->setAutoFillBackground(true);
    Värjää(l, Harmaa);
    // The constructor calls this five times (four species in Teuras and the fox in Nylky), filling
    // every slot of rivit_; another box would need a larger array.
    rivit_[static_cast<std::size_t>(rivejä_++)] = {ruutu, l};
    // Only the player's click: a loaded game sets the state without a sound.
    QObject::connect(l, &QCheckBox::clicked, &ikkuna_, [this, ruutu](bool päällä) {
        Peli& p = ikkuna_.peli();
        // A ticked box stores 1 and an unticked box 0; Näytä counts only 1 as ticked.
        p.ik.Eläimet.*ruutu = päällä ? 1 : 0;
        if (!p.m.LatausKäynnissä)
            p.ui.Ääni("siirto");
    });
    return l;
}

QLineEdit* Teuraspaneelit::Rajaruutu(QWidget* paneeli, const char* nimi, int vasen, int ylä, int leveys,
                                     String tila::Eläimet::* raja)
{
    auto* r = asettelu::Lapsi<QLineEdit>(paneeli, nimi, vasen, ylä, leveys, 285);
    r->setFont(PeliFontti("MS Sans Serif", 8.25));
    // Eight limit boxes in Teuras and two in Nylky fill all ten slots of rajat_.
    rajat_[static_cast<std::size_t>(rajoja_++)] = {raja, r};
    // Every change keeps a whole number of 0 or more: the rewrite comes back here once and
    // then stands.
    QObject::connect(r, &QLineEdit::textChanged, &ikkuna_, [this, r, raja](const QString& teksti) {
        const String sääntö = TeurasRajaSyöte(teksti.toStdString());
        if (teksti.toStdString() != sääntö) {
            r->setText(QString::fromStdString(sääntö));
            return;
        }
        // Only text that already equals its cleaned form reaches the state.
        ikkuna_.peli().ik.Eläimet.*raja = sääntö;
    });
    return r;
}

void Teuraspaneelit::Näytä()
{
    const tila::Eläimet& ik = ikkuna_.peli().ik.Eläimet;
    // setChecked does not emit clicked, so refreshing the boxes writes nothing back and plays no
    // sound.
    for (const Rivi& r : rivit_)
        r.laatikko->setChecked(ik.*r.ruutu == 1);
    // setText does emit textChanged, so each shown limit passes through the cleaning handler and
    // is stored back in its cleaned form.
    for (const Raja& r : rajat_)
        r.ruutu->setText(QString::fromStdString(ik.*r.raja));
}

void Teuraspaneelit::Varoita(Integer tila::Eläimet::* ruutu)
{
    // Colours every row bound to that member; a member with no box changes nothing.
    for (const Rivi& r : rivit_)
        if (r.ruutu == ruutu)
            Värjää(r.laatikko, Varoitus);
}

void Teuraspaneelit::Palauta()
{
    for (const Rivi& r : rivit_)
        Värjää(r.laatikko, Harmaa);
}

void Teuraspaneelit::Värjää(QCheckBox* laatikko, const QColor& väri)
{
    // Edits a copy of the box's palette, so its other roles stay as they were.
    QPalette p = laatikko->palette();
    p.setColor(QPalette::Window, väri);
    p.setColor(QPalette::WindowText, Qt::black);
    laatikko->setPalette(p);
}

} // namespace torpi
