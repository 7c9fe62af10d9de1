#include "market/windows/AutomaattiTaulu.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>

#include "gamestate/Peli.h"
#include "market/Automaattiasetukset.h"
#include "shell/windows/Kuvalaatikko.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Asettelu.h"
#include "shell/windows/Fokusmerkki.h"
#include "shell/windows/Liukusaadin.h"

namespace torpi {

namespace {

using asettelu::Lapsi;
using asettelu::Pikseleinä;
using asettelu::Q;

// The rows' captions and style buttons in the panel's order (`AutomaattiRivit`).
struct Rivinimet {
    const char* otsikko;
    const char* nappi;
};
constexpr TuoteTaulu<Rivinimet> Nimet = Tuotteittain<Rivinimet>({
    {"Muna", "Command5"},      {"Maito", "Command7"},     {"Liha", "Command8"},     {"Villa", "Command9"},
    {"Turkki", "Command10"},   {"Osta Rehua", "Command11"}, {"RaakaPuu", "Command12"}, {"Vihannes", "Command13"},
    {"Vilja", "Command14"},    {"Lanta", "Command15"},    {"Juusto", "Command16"},  {"Makkara", "Command17"},
    {"Vaate", "Command18"},    {"Leivos", "Command19"},   {"Lauta", "Command20"},   {"Leipä", "Command21"},
    {"Jauho", "Command22"},    {"Marja", "Command23"},    {"Viini", "Command24"},   {"Hunaja", "Command25"},
});

constexpr int Alku = 360;
constexpr int Väli = 360;
constexpr int Viiva = 7560;

QFont Rivinfontti()
{
    return PeliFontti("Tahoma", 8.25, true);
}

void NäytäTyyli(QLabel& tyyli, const std::string& teksti)
{
    tyyli.setFont(Kavennettu(Rivinfontti(), Q(teksti), tyyli.width()));
    tyyli.setText(Q(teksti));
}

std::string Nimi(int rivi, const char* lisä)
{
    return std::string(AutomaattiRivit[rivi].nimi) + lisä;
}

} // namespace

AutomaattiTaulu::AutomaattiTaulu(QWidget* pinta, Peli& peli)
    : taulu(Lapsi<Kuvalaatikko>(pinta, "taulu", 4200, 120, 4335, 8655)), peli_(peli)
{
    taulu->AsetaTausta(QColor(0xee, 0xe8, 0xd2));
    QPalette muste = taulu->palette();
    muste.setColor(QPalette::WindowText, QColor(0x2a, 0x1e, 0x10));
    muste.setColor(QPalette::Text, QColor(0x2a, 0x1e, 0x10));
    taulu->setPalette(muste);
    // The panel takes the pointer for itself: under it the window's hover does not run.
    taulu->setAttribute(Qt::WA_NoMousePropagation);
    taulu->setMouseTracking(true);
    taulu->hide();

    // It ends above the gold of the first amount box's focus mark.
    auto* otsikko = Lapsi<QLabel>(taulu, "Label3", 0, 0, 4335, 285, "Myy/Osta    automaattisesti:");
    otsikko->setFont(PeliFontti("Tahoma", 8.25, true));
    otsikko->setAutoFillBackground(true);
    QPalette op = otsikko->palette();
    op.setColor(QPalette::Window, QColor(44, 92, 124));
    op.setColor(QPalette::WindowText, Qt::white);
    otsikko->setPalette(op);
    otsikko->setIndent(Pikseleinä(120));

    const QFont lihava = Rivinfontti();
    auto* kelpaava = new QRegularExpressionValidator(QRegularExpression("[0-9]{0,9}"), taulu);
    for (int i = 0; i < Tuotteita; ++i) {
        const int y = Alku + i * Väli;
        Rivi& r = rivit[i];
        // A row high, so its square lies inside the focus mark's band; level with the row.
        r.valinta = Lapsi<QCheckBox>(taulu, Nimi(i, "").c_str(), 120, y - 45, 1320, Väli,
                                     QString::fromUtf8(Nimet[i].otsikko));
        // The longest names drawn narrower.
        Fokusmerkki::SovitaTeksti(*r.valinta, lihava);
        r.nappi = Lapsi<KuvaNappi>(taulu, Nimet[i].nappi, 1440, y, 615, 255, "< >");
        r.nappi->AsetaFontti("Tahoma", 8.25, true);
        // The style's label stands a few pixels clear of the "< >" button and ends short of
        // the amount box's mark, the box being a few pixels wider than designed so six digits
        // show whole; a style too long for it is drawn narrower.
        r.tyyli = Lapsi<QLabel>(taulu, Nimi(i, "Tyyli").c_str(), 2145, y, 1185, 255);
        r.tyyli->setFont(lihava);
        r.tyyli->setAlignment(Qt::AlignCenter);
        r.määrä = Lapsi<QLineEdit>(taulu, Nimi(i, "Määrä").c_str(), 3420, y - 15, 825, 285);
        r.määrä->setAlignment(Qt::AlignCenter);
        r.määrä->setValidator(kelpaava);
        r.määrä->hide();

        QObject::connect(r.valinta, &QCheckBox::clicked, taulu, [this, i](bool päällä) {
            tila::Automaattimyynti& asetus = peli_.ik.Tuotteet.rivit[i];
            asetus.Value = päällä ? 1 : 0;
            if (!peli_.m.LatausKäynnissä)
                peli_.ui.Ääni("siirto");
        });
        QObject::connect(r.nappi, &QPushButton::clicked, taulu, [this, i] { Tyylinappi(i); });
        QObject::connect(r.määrä, &QLineEdit::textEdited, taulu,
                         [this, i](const QString& t) { peli_.ik.Tuotteet.rivit[i].Määrä = t.toStdString(); });
        // A box left empty keeps nothing, and says so.
        QObject::connect(r.määrä, &QLineEdit::editingFinished, taulu, [this, i] {
            Rivi& rivi = rivit[i];
            if (rivi.määrä->text().isEmpty()) {
                rivi.määrä->setText("0");
                peli_.ik.Tuotteet.rivit[i].Määrä = "0";
            }
        });
    }
    // The fodder row buys; its style never changes.
    rivit[OstaRehuRivi].nappi->setEnabled(false);

    MyyntiAika = Lapsi<QLabel>(taulu, "MyyntiAika", 240, 7680, 1800, 285, "joka viikko");
    MyyntiAika->setFont(lihava);
    rulla = Lapsi<Liukusaadin>(taulu, "rulla", 2160, 7680, 1920, 255);
    rulla->setRange(0, 1);
    rulla->setPageStep(1);
    rulla->setValue(1);
    QObject::connect(rulla, &QScrollBar::valueChanged, taulu, [this](int arvo) {
        peli_.ik.Tuotteet.rulla = static_cast<Integer>(arvo);
        MyyntiAika->setText(Q(MyyntiAikaTeksti(peli_.ik.Tuotteet.rulla)));
    });

    Command4 = Lapsi<KuvaNappi>(taulu, "Command4", 1320, 8160, 1455, 375, "Sulje");
    Command4->AsetaFontti("Tahoma", 8.25, true);
    Command4->setToolTip("Sulje valikko");

    taulu->AsetaPiirros([](QPainter& p) {
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.drawLine(Pikseleinä(120), Pikseleinä(Viiva), Pikseleinä(4335 - 120), Pikseleinä(Viiva));
    });
    Näytä();
}

void AutomaattiTaulu::Näytä()
{
    const tila::Tuotteet& asetukset = peli_.ik.Tuotteet;
    for (int i = 0; i < Tuotteita; ++i) {
        const tila::Automaattimyynti& a = asetukset.rivit[i];
        Rivi& r = rivit[i];
        const QSignalBlocker b1(r.valinta), b2(r.määrä);
        r.valinta->setChecked(a.Value == 1);
        NäytäTyyli(*r.tyyli, a.Tyyli);
        if (r.määrä->text() != Q(a.Määrä))
            r.määrä->setText(Q(a.Määrä));
        // The fodder row's box stays hidden whatever it holds.
        r.määrä->setVisible(i != OstaRehuRivi && a.Tyyli == TyyliEnemmänKuin);
    }
    const QSignalBlocker b(rulla);
    rulla->setValue(asetukset.rulla == 0 ? 0 : 1);
    MyyntiAika->setText(Q(MyyntiAikaTeksti(asetukset.rulla)));
}

void AutomaattiTaulu::Tyylinappi(int i)
{
    peli_.ui.Ääni("siirto");
    tila::Automaattimyynti& a = peli_.ik.Tuotteet.rivit[i];
    const std::string_view uusi = SeuraavaTyyli(a.Tyyli);
    if (uusi == a.Tyyli)
        return;
    a.Tyyli = std::string(uusi);
    NäytäTyyli(*rivit[i].tyyli, a.Tyyli);
    rivit[i].määrä->setVisible(a.Tyyli == TyyliEnemmänKuin);
}

} // namespace torpi
