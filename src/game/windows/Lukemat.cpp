/*
 * Creates the main window's readouts through `Torpi::LuoOsa` at fixed twip places, each with its
 * font, alignment and tool tip, and the four gauges from the `Mittarit` table, all sharing one
 * frame picture. `LataaKelikuva` fills the weather pictures one entry at a time, and `Näytä` only
 * copies the formatted strings, the turnover's visibility, the gauge percentages, the weather
 * picture and the temperature colour from `peli.pää` onto these widgets. An entry `LataaKelikuva`
 * has not filled is an empty pixmap when `Näytä` shows it.
 */
#include "game/windows/Lukemat.h"

#include <QLabel>

#include "events/Keli.h"
#include "gamestate/Paanakyma.h"
#include "game/windows/Mittarikehys.h"
#include "gamestate/Peli.h"
#include "platform/Kansio.h"
#include "platform/qt/Fontit.h"
#include "platform/qt/Kuvat.h"
#include "game/windows/Torpi.h"

namespace torpi {

namespace {

constexpr const char* kKehyskuva = "\\Kuvat\\ikkunat\\Mittari.gif";

// Applies the font and alignment, adds a tip only when `vihje` is not empty, and returns the same
// label so it can be used inside the member initializers.
QLabel* Lukema(QLabel* l, const char* perhe, double pt, bool lihava, bool kursiivi, const char* vihje,
               Qt::Alignment tasaus = Qt::AlignCenter)
{
    l->setFont(PeliFontti(perhe, pt, lihava, kursiivi));
    l->setAlignment(tasaus);
    if (*vihje)
        l->setToolTip(QString::fromUtf8(vihje));
    return l;
}

// Every date field shares one face: Times New Roman 9.75 bold italic.
QLabel* Päivämäärä(QLabel* l, const char* vihje = "")
{
    return Lukema(l, "Times New Roman", 9.75, true, true, vihje);
}

// One gauge: frame and bar object names, left edge in twips, the two tips and the bar colour as
// 0xRRGGBB.
struct Mittarinkuvaus {
    const char* kehys;
    const char* palkki;
    int vasen;
    const char* kehysvihje;
    const char* palkkivihje;
    QRgb väri;
};
// Silo, store, cowshed, hygiene, side by side.
constexpr Mittarinkuvaus Mittarit[4] = {
    {"mit1", "Mittari1", 10440, "Siilon koko", "Rehun määrä suhteessa siilon kokoon", 0xc0c000},
    {"mit2", "Mittari2", 10800, "Varaston koko", "Tuotteiden määrä suhteessa varaston kokoon", 0x804000},
    {"mit3", "Mittari3", 11160, "Navetan koko", "Eläinten määrä suhteessa navetan kokoon", 0x008000},
    {"mit4", "Mittari4", 11520, "Maksimi hygienia", "Tilan hygienia", 0xff0000},
};

} // namespace

// Captions get their text here; the value labels stay empty until `Näytä` fills them.
Lukemat::Lukemat(Torpi& t)
    : label2_(Päivämäärä(t.LuoOsa<QLabel>("Label2", 1680, 120, 1335, 255, "Päivämäärä :"))),
      päiväz_(Päivämäärä(t.LuoOsa<QLabel>("Päiväz", 3015, 120, 360, 255), "Päivä")),
      kuukausiz_(Päivämäärä(t.LuoOsa<QLabel>("Kuukausiz", 3465, 120, 360, 255), "Kuukausi")),
      vuosiz_(Päivämäärä(t.LuoOsa<QLabel>("Vuosiz", 3915, 120, 600, 255), "Vuosi")),
      vuodenaikaz_(Päivämäärä(t.LuoOsa<QLabel>("Vuodenaikaz", 4560, 120, 1095, 255), "Vuodenaika")),
      label1_(Lukema(t.LuoOsa<QLabel>("Label1", 2400, 960, 1335, 375, "Raha:"), "MS Sans Serif", 13.5, true,
                     false, "")),
      rahaz_(Lukema(t.LuoOsa<QLabel>("Rahaz", 3840, 960, 2535, 375), "MS Sans Serif", 13.5, true, false,
                    "Netto Käteinen", Qt::AlignLeft | Qt::AlignVCenter)),
      liikevaihtozz_(Lukema(t.LuoOsa<QLabel>("liikevaihtozz", 2520, 1320, 1335, 330, "Liikevaihto :"),
                            "MS Sans Serif", 12, true, false, "")),
      liikevaihtoz_(Lukema(t.LuoOsa<QLabel>("liikevaihtoz", 3960, 1320, 2055, 330), "MS Sans Serif", 12, true,
                           false, "Kuukauden tämänhetkinen liikevaihto")),
      asteLuku_(Lukema(t.LuoOsa<QLabel>("AsteLuku", 6960, 240, 1095, 375), "Arial", 14.25, false, true,
                       "Tämän päivän lämpötila")),
      sää_(t.LuoOsa<QLabel>("Sää", 6240, 120, 720, 660))
{
    // The dots between day, month and year.
    for (const auto& [nimi, vasen] : {std::pair{"Piste1", 3375}, std::pair{"Piste2", 3825}})
        Päivämäärä(t.LuoOsa<QLabel>(nimi, vasen, 120, 90, 255, "."));
    // Our bold face runs wider than the caption's box: narrowed, not clipped at both ends.
    liikevaihtozz_->setFont(Kavennettu(liikevaihtozz_->font(), liikevaihtozz_->text(), liikevaihtozz_->width() - 2));
    // The turnover pair stays hidden until `Näytä` finds `liikevaihtoNäkyvissä` set.
    liikevaihtozz_->hide();
    liikevaihtoz_->hide();
    // The picture is stretched to the 720 × 660 twip box whatever its own size.
    sää_->setScaledContents(true);

    // Read once and shared by the four gauges; if it is a null pixmap, each gauge paints its plain
    // grey frame and dark well instead.
    const QPixmap kehys = KuvaJosOn(t.peli().kansio, kKehyskuva);
    for (int i = 0; i < 4; ++i) {
        const Mittarinkuvaus& k = Mittarit[i];
        // All gauges stand at 6360 twips down, 315 wide and 1260 high, their left edges 360 apart,
        // so 45 twips separate them.
        auto* m = t.LuoOsa<Mittarikehys>(k.kehys, k.vasen, 6360, 315, 1260, kehys, QColor::fromRgb(k.väri));
        m->setToolTip(QString::fromUtf8(k.kehysvihje));
        m->Palkki()->setObjectName(QString::fromUtf8(k.palkki));
        m->Palkki()->setToolTip(QString::fromUtf8(k.palkkivihje));
        mittarit_[i] = m;
    }
}

void Lukemat::LataaKelikuva(const Kansio& kansio, int n)
{
    // The entry is assigned only if `LataaKuva` returns, so a load that throws leaves the earlier
    // picture in place.
    keliKuvat_[n] = LataaKuva(kansio, std::string(KeliKuvat[n].tiedosto));
}

void Lukemat::Näytä(const Peli& peli)
{
    const Päänäkymä& pää = peli.pää;
    rahaz_->setText(QString::fromStdString(pää.Rahaz));
    päiväz_->setText(QString::fromStdString(pää.Päiväz));
    kuukausiz_->setText(QString::fromStdString(pää.Kuukausiz));
    vuosiz_->setText(QString::fromStdString(pää.Vuosiz));
    vuodenaikaz_->setText(QString::fromStdString(pää.Vuodenaikaz));

    liikevaihtozz_->setVisible(pää.liikevaihtoNäkyvissä);
    liikevaihtoz_->setVisible(pää.liikevaihtoNäkyvissä);
    liikevaihtoz_->setText(QString::fromStdString(pää.liikevaihtoz));

    // The rules number the gauges from 1: frame `mit1` shows `pää.mittarit[1]`, `mit4` shows
    // `pää.mittarit[4]`.
    for (int i = 0; i < 4; ++i)
        mittarit_[i]->AsetaProsentti(pää.mittarit[i + 1]);

    // An index outside the table keeps the previous picture and tip rather than reading past
    // `keliKuvat_`.
    if (KeliKuvat.Sisältää(pää.SääKuva)) {
        sää_->setPixmap(keliKuvat_[pää.SääKuva]);
        // `selite` is a string view with no guaranteed terminator, so its length is passed
        // explicitly.
        sää_->setToolTip(QString::fromUtf8(KeliKuvat[pää.SääKuva].selite.data(),
                                           static_cast<qsizetype>(KeliKuvat[pää.SääKuva].selite.size())));
    }
    asteLuku_->setText(QString::fromStdString(pää.AsteLuku));
    QPalette p = asteLuku_->palette();
    // Only the low 24 bits are kept, read as 0xRRGGBB: 0xff0000 shows red; `QColor::fromRgb` makes
    // the colour opaque.
    p.setColor(QPalette::WindowText, QColor::fromRgb(static_cast<QRgb>(pää.AsteLukuVäri & 0xffffff)));
    asteLuku_->setPalette(p);
}

} // namespace torpi
