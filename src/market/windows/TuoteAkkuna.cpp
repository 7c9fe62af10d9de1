/*
 * Builds the detail panel's controls inside the given surface, placed in twips, and fills them
 * from a Tuotevalinta. The constructor makes the hidden panel, its title strip, the extra-setting
 * box and the picture. Beside these go a legend and seven value labels stacked one row apart, the
 * demand pair and three buttons. A paint callback draws rules tied to the unit-price and total
 * labels. Näytä only writes texts, the picture, the button caption and the box state; it computes
 * nothing and wires no signals.
 */
#include "market/windows/TuoteAkkuna.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "core/Luvut.h"
#include "market/Tuotepaneeli.h"
#include "shell/windows/Kuvalaatikko.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Asettelu.h"

namespace torpi {

namespace {

using asettelu::Lapsi;
using asettelu::Pikseleinä;
using asettelu::Q;

// The legend `Label2` wraps into one row per value label.
constexpr const char* SeliteRivit[] = {"Laatu:", "Perushinta:", "Pörssikurssi:", "Vuodenaika :",
                                  "Yhteishinta:", "x Tuotteita :", "Yhteensä :"};
// Passed as the QLabel's text, but the overridden paintEvent draws SeliteRivit instead of this
// string.
constexpr const char* SeliteTeksti =
    "Laatu:    Perushinta:  Pörssikurssi: Vuodenaika : Yhteishinta:   x Tuotteita :   Yhteensä : ";
// ArvoX is the value column's left edge, RiviY the first row's top and Rivi each row's height, all
// in twips; row n sits at RiviY + n*Rivi, e.g. row 4 (yhinta) at 840 + 1080 = 1920.
constexpr int ArvoX = 3720;
constexpr int RiviY = 840;
constexpr int Rivi = 270;

// The legend keeps the game's one caption and draws its seven rows level with the values.
class Selite : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        // Each row gets an equal slice of the height, starting at i*height()/7; with the label
        // 7*Rivi high this puts each caption level with its value label.
        for (int i = 0; i < 7; ++i)
            p.drawText(QRect(0, i * height() / 7, width(), height() / 7), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromUtf8(SeliteRivit[i]));
    }
};

QLabel* Arvo(QWidget* akkuna, const char* nimi, int rivi)
{
    auto* l = Lapsi<QLabel>(akkuna, nimi, ArvoX, RiviY + rivi * Rivi, 1455, Rivi, "0");
    l->setFont(PeliFontti("Times New Roman", 12, true, true));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

KuvaNappi* Nappi(QWidget* akkuna, const char* nimi, int vasen, const char* teksti, const char* vihje)
{
    auto* n = Lapsi<KuvaNappi>(akkuna, nimi, vasen, 3195, 1575, 435, teksti);
    n->AsetaFontti("Times New Roman", 12, true, true);
    n->setToolTip(QString::fromUtf8(vihje));
    return n;
}

} // namespace

TuoteAkkuna::TuoteAkkuna(QWidget* pinta)
    : akkuna(Lapsi<Kuvalaatikko>(pinta, "akkuna", 6480, 3000, 5295, 3735))
{
    akkuna->AsetaTausta(QColor(0xff, 0xff, 0xc0));
    // Dark ink on the light panel, whatever the window around it uses.
    QPalette muste = akkuna->palette();
    muste.setColor(QPalette::WindowText, QColor(0x2a, 0x1e, 0x10));
    akkuna->setPalette(muste);
    // Starts hidden; the products window shows it when a catalogue picture is clicked.
    akkuna->hide();

    ots = Lapsi<Kuvalaatikko>(akkuna, "ots(1)", 0, 0, 5295, 375);
    tuote = Lapsi<QLabel>(akkuna, "tuote", 120, 0, 5055, 375, "Tuote");
    tuote->setFont(PeliFontti("Times New Roman", 12, true, true));
    asettelu::Nauhaotsikko(ots, tuote);

    // Tall enough for its square inside the focus mark's band.
    Tuotelisäasetus = Lapsi<QCheckBox>(akkuna, "Tuotelisäasetus", 360, 405, 4575, 360, "Tuotteiden lisäasetusvalikko");
    Tuotelisäasetus->setFont(PeliFontti("Tahoma", 8.25, true));
    Tuotelisäasetus->hide();

    kuva = Lapsi<Kuvalaatikko>(akkuna, "kuva", 240, 840, 2055, 1935);
    kuva->setToolTip("Kuva kyseisestä tuotteesta");

    // The legend ends where the value column starts, its rows narrowed to keep their colons.
    auto* selite = Lapsi<Selite>(akkuna, "Label2", 2400, RiviY, ArvoX - 2400 - 60, 7 * Rivi, QString::fromUtf8(SeliteTeksti));
    QFont seliteFontti = PeliFontti("Times New Roman", 11.25, true);
    // Keeps the smallest stretch that Kavennettu gives for any row at the legend's width, so one
    // common stretch fits the longest row and all rows share one letter width.
    int venytys = 100;
    for (const char* rivi : SeliteRivit)
        venytys = std::min(venytys, Kavennettu(seliteFontti, QString::fromUtf8(rivi), selite->width()).stretch());
    seliteFontti.setStretch(venytys);
    selite->setFont(seliteFontti);

    laatu = Arvo(akkuna, "laatu", 0);
    Hinta = Arvo(akkuna, "Hinta", 1);
    kurssi = Arvo(akkuna, "kurssi", 2);
    vAika = Arvo(akkuna, "vAika", 3);
    yhinta = Arvo(akkuna, "yhinta", 4);
    kpl = Arvo(akkuna, "kpl", 5);
    Yhthinta = Arvo(akkuna, "Yhthinta", 6);

    Kysyntäteksti = Lapsi<QLabel>(akkuna, "Kysyntäteksti", 360, 2820, 3360, 285, "Tuotteen kysyntä markkinoilla : ");
    Kysyntäteksti->setFont(PeliFontti("Times New Roman", 9.75, true));
    // Made as a row-0 value label to get the same font, size and alignment, then moved down level
    // with the demand caption.
    Kysyntä_määrä = Arvo(akkuna, "Kysyntä_määrä", 0);
    Kysyntä_määrä->move(Pikseleinä(ArvoX), Pikseleinä(2790));
    Kysyntä_määrä->setToolTip("Kuinka paljon tukku on valmis ottaan vastaan kyseistä tuotetta");

    Command3 = Nappi(akkuna, "Command3", 180, "Osta", "");
    Command2 = Nappi(akkuna, "Command2", 1860, "Myy", "Myy kaikki tuotteet");
    Command6 = Nappi(akkuna, "Command6", 3540, "Myy 1/2", "Myy puolet valitsemastasi tuotteista");

    // The dashed rule under the unit price and the sum line above the total.
    akkuna->AsetaPiirros([this](QPainter& p) {
        // Both rules span the value column less 120 twips on each side, and their heights are read
        // from the labels' geometry at every paint, so they follow yhinta and Yhthinta if those
        // move.
        const int x1 = Pikseleinä(ArvoX + 120), x2 = Pikseleinä(ArvoX + 1455 - 120);
        QPen viiva(QColor(0x30, 0x28, 0x18), 1, Qt::DashLine);
        p.setPen(viiva);
        const int y = yhinta->geometry().bottom();
        p.drawLine(x1, y, x2, y);
        viiva.setStyle(Qt::SolidLine);
        p.setPen(viiva);
        const int y2 = Yhthinta->geometry().top();
        p.drawLine(x1, y2, x2, y2);
    });
}

void TuoteAkkuna::Näytä(const Tuotevalinta& v, const QPixmap& tuotekuva)
{
    // With no product the title falls back to "Tuote"; an empty quality string shows "0", like the
    // other labels' defaults.
    tuote->setText(v.tuote ? Q(TuoteNimi[*v.tuote]) : QString("Tuote"));
    kuva->AsetaKuva(tuotekuva);
    laatu->setText(Q(v.laatu.empty() ? "0" : v.laatu));
    Hinta->setText(Q(Teksti(v.hinta)));
    kurssi->setText(Q(Teksti(v.kurssi)));
    // Kausiteksti gives the season's term a sign, so it reads as an addition to the base price.
    vAika->setText(Q(Kausiteksti(v.vAika)));
    yhinta->setText(Q(Teksti(v.yhinta)));
    kpl->setText(Q(Lukuteksti(v.kpl)));
    Yhthinta->setText(Q(Lukuteksti(v.yhthinta)));
    Kysyntä_määrä->setText(Q(Lukuteksti(v.kysyntä)));
    // Command3 donates for any picked product except fodder, and buys for fodder and when no
    // product is picked.
    if (v.Lahjoitus()) {
        Command3->setText("Lahjoita");
        Command3->setToolTip("Lahjoittamalla tuotteita hyväntekeväisyyteen, saat tuotteista positiivista mainetta.");
    } else {
        Command3->setText("Osta");
        Command3->setToolTip("Osta rehusäiliö täyteen, tai niin paljon rehua, kuin rahalla saadaan");
    }
    // The caption goes first: a tick set by the selection must name this product's option.
    const bool lisä = !v.lisäasetus.empty();
    // An empty caption hides the box and leaves its previous text and tick untouched.
    Tuotelisäasetus->setVisible(lisä);
    if (lisä) {
        Tuotelisäasetus->setText(Q(v.lisäasetus));
        Tuotelisäasetus->setChecked(v.lisäasetusPäällä);
    }
}

} // namespace torpi
