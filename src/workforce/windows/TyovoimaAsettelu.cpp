// The labour window's layout: the readouts on their plate and the job panel's controls,
// placed from the window's control tables.
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>
#include <QTextEdit>

#include <string_view>
#include <utility>

#include "shell/windows/Kuvaruutu.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Liukusaadin.h"
#include "shell/windows/Kuvalaatikko.h"
#include "workforce/windows/Tyovoima.h"
#include "shell/windows/Asettelu.h"

namespace torpi {

namespace {

// The dark ink every label made by Teksti is drawn in.
const QColor Muste(0x1c, 0x2a, 0x1c);

// A named label: its object name, its first text, and left, top, width and height, handed to Lapsi
// unchanged.
struct Rivi {
    const char* nimi;
    const char* teksti;
    int vasen, ylä, leveys, korkeus;
};

// The readout lines: each frame's gap holds its value label, laid over it.
constexpr Rivi Tekstit[] = {
    {"Label3", "Työvoima", 480, 0, 3495, 375},
    {"Label10", "Työntekijöitä kaikkiaan :                työläistä", 120, 720, 3855, 255},
    {"Työläisiä", "0", 2400, 720, 495, 255},
    {"Label7", "Palkat yhteensä :                              / Kuukausi", 120, 960, 3855, 255},
    {"yhtpalk", "0", 1800, 960, 1095, 255},
    {"Label8", "Työntekijöiden keskiarvo työmotivaatiosta :", 120, 1200, 3975, 255},
    {"Moti", "Normaali", 4080, 1200, 1335, 255},
    {"Label9", "Työntekijöiden keskiarvo stressistä :", 120, 1440, 3255, 255},
    {"Stres", "Normaali", 3360, 1440, 1575, 255},
};

// The job panel's captions and values, in twips of the panel.
constexpr Rivi Paneelitekstit[] = {
    {"Label2", "Peruspalkka/kk", 360, 960, 1695, 255},
    {"palkka", "0", 2040, 960, 495, 255},
    {"Label1", "Työntekijöitä", 480, 1320, 1455, 255},
    {"työmies", "0", 1920, 1320, 375, 255},
    {"Label4", "Maksettava palkka kyseisille työntekijöille", 4920, 840, 2175, 495},
    {"palk", "0", 5040, 1440, 735, 255},
    {"Label6", "/   Kuukausi", 5880, 1440, 1095, 255},
    {"Label5", "Tehdäänkö ylitöitä?", 5040, 2520, 1935, 255},
    {"YliTyö", "Ei", 5040, 2760, 1935, 255},
};

using asettelu::Lapsi;
using asettelu::Sijoita;

// The name matters: the windows find these labels again with findChild, so a name here must match
// the lookup. The ink is set through the palette's WindowText role.
QLabel* Teksti(QWidget* vanhempi, const Rivi& r, const QFont& fontti)
{
    auto* l = Lapsi<QLabel>(vanhempi, r.nimi, r.vasen, r.ylä, r.leveys, r.korkeus, QString::fromUtf8(r.teksti));
    l->setFont(fontti);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Muste);
    l->setPalette(p);
    return l;
}

// A value on the field picture sits on a pale plate of its own.
void Laatta(QLabel* l)
{
    l->setAlignment(Qt::AlignCenter);
    // Translucent, so the field picture still shows faintly through the plate.
    l->setStyleSheet("QLabel { background: rgba(255, 252, 236, 215); border: 1px solid rgba(60, 48, 30, 110); }");
}

// A button with the bold italic Times New Roman face at the given size; a null vihje leaves it
// without a tooltip.
KuvaNappi* Nappi(QWidget* vanhempi, const char* nimi, const char* teksti, const char* vihje, int vasen, int ylä,
                 int leveys, int korkeus, double koko)
{
    auto* n = Lapsi<KuvaNappi>(vanhempi, nimi, vasen, ylä, leveys, korkeus, QString::fromUtf8(teksti));
    n->AsetaFontti("Times New Roman", koko, true, true);
    if (vihje)
        n->setToolTip(QString::fromUtf8(vihje));
    return n;
}

// Vertical when x1 equals x2, horizontal otherwise. It is three pixels thick and starts one pixel
// before the line so that it centres on it. Line1, for example, runs down at x 4800 for a height
// of 3600 - 360. It expects y2 > y1 or x2 > x1, as both callers give.
void Viiva(QWidget* vanhempi, const char* nimi, int x1, int y1, int x2, int y2)
{
    // Owned by its parent, so it goes when the panel goes.
    auto* v = new QFrame(vanhempi);
    v->setObjectName(QString::fromUtf8(nimi));
    v->setFrameShape(x1 == x2 ? QFrame::VLine : QFrame::HLine);
    v->setFrameShadow(QFrame::Sunken);
    using asettelu::Pikseleinä;
    if (x1 == x2)
        v->setGeometry(Pikseleinä(x1) - 1, Pikseleinä(y1), 3, Pikseleinä(y2 - y1));
    else
        v->setGeometry(Pikseleinä(x1), Pikseleinä(y1) - 1, Pikseleinä(x2 - x1), 3);
}

} // namespace

void Tyovoima::LuoLukemat()
{
    for (const Rivi& t : Tekstit) {
        // Only the title is bigger, 14.25 against 8.25, and white on its header picture.
        const bool otsikko = t.nimi == std::string_view("Label3");
        QLabel* l = Teksti(Pinta(), t, PeliFontti("Tahoma", otsikko ? 14.25 : 8.25, true));
        // The pointer over a readout is over the window's surface.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The title sits on its header picture; the readouts on sky and cloud want dark ink.
        if (otsikko) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, Qt::white);
            l->setPalette(p);
        }
    }
    // Only these two values sit inside a caption's gap; Moti and Stres follow their captions and
    // are placed by the table alone.
    for (const auto& [kehys, arvo] : {std::pair{"Label10", "Työläisiä"}, std::pair{"Label7", "yhtpalk"}})
        Väliin(findChild<QLabel*>(kehys), findChild<QLabel*>(arvo));
    // Looked up by the names in Tekstit; findChild searches the window recursively, so labels on
    // Pinta() are found. A renamed row gives a null pointer here.
    työläisiä_ = findChild<QLabel*>("Työläisiä");
    yhtpalk_ = findChild<QLabel*>("yhtpalk");
    moti_ = findChild<QLabel*>("Moti");
    stres_ = findChild<QLabel*>("Stres");
}

void Tyovoima::LuoPaneeli()
{
    // The panel is made through Luo like the window's controls; everything below is made with
    // akkuna_ as its parent and moves and hides with it.
    akkuna_ = Luo<Kuvaruutu>("akkuna", 1680, 1920, 7335, 3615, true);
    otsikko_ = new Kuvaruutu(true, akkuna_);
    otsikko_->setObjectName("otsikko");
    Sijoita(otsikko_, 0, 0, 7335, 375);

    työ_ = Teksti(akkuna_, {"työ", "Työntekijä", 2160, 0, 2895, 375}, PeliFontti("Times New Roman", 14.25, true));
    // The same header-and-title pairing the constructor applies to the window's own title.
    asettelu::Nauhaotsikko(otsikko_, työ_);

    kuva_ = new Kuvalaatikko(true, akkuna_);
    kuva_->setObjectName("kuva");
    Sijoita(kuva_, 3120, 600, 1215, 1455);
    kuva_->AsetaKehys(true);

    for (const Rivi& r : Paneelitekstit) {
        QLabel* l = Teksti(akkuna_, r, PeliFontti("MS Sans Serif", 8.25, true));
        // Wrapping matters for Label4, whose caption needs its two-line height.
        l->setWordWrap(true);
    }
    palkka_ = akkuna_->findChild<QLabel*>("palkka");
    työmies_ = akkuna_->findChild<QLabel*>("työmies");
    palk_ = akkuna_->findChild<QLabel*>("palk");
    yliTyö_ = akkuna_->findChild<QLabel*>("YliTyö");
    // Only the three numbers get a plate; the overtime answer is just centred.
    for (QLabel* arvo : {palkka_, työmies_, palk_})
        Laatta(arvo);
    yliTyö_->setAlignment(Qt::AlignCenter);

    info_ = new QTextEdit(akkuna_);
    info_->setObjectName("info");
    Sijoita(info_, 360, 1800, 2175, 1455);
    info_->setReadOnly(true);
    info_->setFont(PeliFontti("MS Sans Serif", 8.25));
    info_->setStyleSheet("QTextEdit { background: rgb(192, 192, 192); color: black; }");

    erota_ = Nappi(akkuna_, "Command5", "Erota", "Erottaa yhden työntekijän", 3000, 2280, 1575, 375, 11.25);
    otaTöihin_ = Nappi(akkuna_, "Command3", "Ota töihin", "Ottaa yhden työntekijän töihin", 3000, 2880, 1575, 375,
                       11.25);
    Viiva(akkuna_, "Line1", 4800, 360, 4800, 3600);
    Viiva(akkuna_, "Line2", 4800, 2160, 7320, 2160);

    // Built before Kytke connects valueChanged, so the range and setValue(0) here run no wage
    // change.
    mittari_ = new Liukusaadin(akkuna_);
    mittari_->setObjectName("mittari");
    Sijoita(mittari_, 5160, 1800, 1695, 255);
    // The slider runs from -1000 to 1000, moving 10 per arrow step and 100 per page.
    mittari_->setRange(-1000, 1000);
    mittari_->setSingleStep(10);
    mittari_->setPageStep(100);
    mittari_->setValue(0);

    // Tall enough for their captions inside the focus mark's band.
    ei_ = Nappi(akkuna_, "Command6", "Ei", "Poistaa ylityöt käytöstä", 5160, 2955, 855, 390, 8.25);
    kyllä_ = Nappi(akkuna_, "Command7", "Kyllä", "Asettaa ylityöt päälle", 6120, 2955, 855, 390, 8.25);

    // Hidden until a row is chosen.
    akkuna_->hide();
}


// Draws under the readout labels, which are children of the surface.
void Tyovoima::Piirrä(QPainter& p)
{
    // A pale plate under the readouts, so they read over sky and cloud alike.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Translucent pen and fill, so the sky still shows through.
    p.setPen(QColor(60, 48, 30, 90));
    p.setBrush(QColor(255, 252, 240, 200));
    p.drawRoundedRect(QRectF(-8.5, 43.5, 377, 74), 6, 6); // open to the left edge, as the first line is
    p.restore();
}


} // namespace torpi
