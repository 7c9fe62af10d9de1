/*
 * Runs the land window. It shows a picture for each of four kinds of land with area readouts
 * beside them, a land panel for buying and selling, a lumberjack panel, and two pictures that open
 * the sowing and harvest windows. The constructor builds all widgets first and then loads their
 * pictures. Clicking a land picture fills the land panel through `ValitseMaa`. Later steps get
 * their inputs back from label texts: `Kauppa` and `PäivitäMaavero` recover the land kind by
 * parsing the panel title, and the amount and total from their labels. The lumberjack list mirrors
 * `peli().ik.Pellot.Metsuri_Prioriteetti` and is rebuilt from it after each change.
 */
#include "land/windows/Pellot.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "land/Maakauppa.h"
#include "shell/windows/Asettelu.h"
#include "shell/windows/Kuvalaatikko.h"
#include "shell/windows/Kuvapaneeli.h"
#include "land/windows/Kylvo.h"
#include "land/windows/Nosto.h"
#include "platform/Aineistot.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Pohja.h"
#include "status/windows/Tilanne.h"

namespace torpi {

using namespace asettelu;

namespace {

// Height of one readout line; the four forest lines therefore start at y = 52, 71, 90 and 109.
constexpr int Rivinkorkeus = 19;
const QColor Lukematausta(0xf4, 0xf0, 0xe0);

QFont Lukemafontti()
{
    return PeliFontti("MS Sans Serif", 9.75, true);
}

QString Luku(double x)
{
    return Q(Teksti(x));
}

// What the picture's pointer shows in the title line.
struct Maakuva {
    const char* nimi;
    const char* polku;
};
// Loaded in this order into `maat_[0..3]` in the constructor, so the order must match the land
// pictures and `Maalaji`.
constexpr Maakuva Maakuvat[] = {
    {"Image1", "\\kuvat\\maat\\metsä.jpg"},  {"Image2", "\\kuvat\\maat\\pelto.jpg"},
    {"Image3", "\\kuvat\\maat\\jouto.jpg"},  {"Image6", "\\kuvat\\maat\\laidun.jpg"},
};

} // namespace

Pellot::Pellot(Pohja& pohja) : SiirtymaIkkuna(pohja, "Pellot", 11940, 8940)
{
    AsetaOtsikko("Pellot");
    Väri(this, QPalette::WindowText, Qt::black);
    setMouseTracking(true);
    LuoMaat();
    LuoLukemat();
    LuoMetsuripaneeli();
    LuoMaapaneeli();

    takaisin_ = Lapsi<KuvaNappi>(Pinta(), "Command1", QRect(672, 554, 114, 33), "Takaisin");
    connect(takaisin_, &QPushButton::clicked, this, [this] { Palaa(); });

    // Load: the title pictures, the lumberjack and the land pictures, the task list.
    QPixmap kuva;
    // One title picture is drawn at random and set on all three `ots_` strips. That only works
    // because the three `Luo*` calls above have already created every strip.
    const int n = Arvo1(peli().rnd, 3);
    LataaKuva(kuva, aineistot::Otsikko(n));
    for (Kuvalaatikko* o : ots_)
        o->AsetaKuva(kuva);
    if (LataaKuva(kuva, "\\kuvat\\ihmiset\\metsuri.jpg"))
        metsuriKuva_->AsetaKuva(kuva);
    for (int i = 0; i < 4; ++i)
        if (LataaKuva(kuva, Maakuvat[i].polku))
            maat_[static_cast<std::size_t>(i)]->AsetaKuva(kuva);
    if (LataaKuva(kuva, "\\kuvat\\maat\\kylvä.jpg"))
        kylvö_->AsetaKuva(kuva);
    if (LataaKuva(kuva, "\\kuvat\\maat\\korjaa.jpg"))
        nosto_->AsetaKuva(kuva);
    if (LataaKuva(kuva, "\\Kuvat\\Metsä.jpg"))
        AsetaTaustakuva(kuva);
    QPixmap nappi;
    // If the button picture fails to load, all five buttons keep their plain look.
    if (LataaKuva(nappi, "\\kuvat\\Buttons\\nappi2.jpg"))
        for (KuvaNappi* b : {takaisin_, plus_, miinus_, osta_, myy_})
            b->AsetaKuva(nappi);
    // Fills the priority list and the check box from saved state before the window is first shown.
    PäivitäMetsurit();
}

void Pellot::LuoMaat()
{
    ots_[0] = Lapsi<Kuvalaatikko>(Pinta(), "ots(0)", QRect(8, 6, 360, 33), true);
    otsikko_ = Teksti(Pinta(), "otsikko", QRect(20, 6, 340, 33), "", PeliFontti("Times New Roman", 15.75, true));
    Nauhaotsikko(ots_[0], otsikko_);
    ots_[0]->setCursor(Qt::ArrowCursor);

    // Six pictures are stacked 90 px apart (y = 48, 138, …, 498). The first four are the land
    // kinds; the last two are the sowing and harvest pictures. Each hover text goes to the title
    // line through `Merkitse`.
    const char* nimet[] = {"Image1", "Image2", "Image3", "Image6", "Image4", "Image5"};
    const char* hover[] = {"Maa-alue : Metsä",    "Maa-alue : Pelto", "Maa-alue : Joutomaa",
                           "Maa-alue : Laidunmaa", "Kylvää pellot",    "Korjaa sato pelloilta"};
    std::array<Kuvalaatikko*, 6> kuvat{};
    for (int i = 0; i < 6; ++i) {
        kuvat[static_cast<std::size_t>(i)] =
            Lapsi<Kuvalaatikko>(Pinta(), nimet[i], QRect(14, 48 + 90 * i, 118, 84), true);
        Kuvalaatikko* k = kuvat[static_cast<std::size_t>(i)];
        const char* otsikko = hover[i];
        connect(k, &Kuvalaatikko::HiiriPaalla, this, [this, k, otsikko] { Merkitse(k, otsikko); });
    }
    // Only the land pictures select a kind; index i becomes a `Maalaji` in `ValitseMaa`.
    for (int i = 0; i < 4; ++i) {
        maat_[static_cast<std::size_t>(i)] = kuvat[static_cast<std::size_t>(i)];
        connect(kuvat[static_cast<std::size_t>(i)], &Kuvalaatikko::Napsautettu, this, [this, i] { ValitseMaa(i); });
    }
    kylvö_ = kuvat[4];
    nosto_ = kuvat[5];
    // Both start hidden, and only `KylvöAloitettu` and `SatoKorjattu` show one of them.
    kylvö_->hide();
    nosto_->hide();
    connect(kylvö_, &Kuvalaatikko::Napsautettu, this, [this] { AvaaKylvö(); });
    connect(nosto_, &Kuvalaatikko::Napsautettu, this, [this] { AvaaNosto(); });

    // Hidden until `Aktivoitu` decides otherwise. Its hover frame is not cleared by `Merkitse`,
    // only by `HiiriPinnalla`.
    metsuriKuva_ = Lapsi<Kuvalaatikko>(Pinta(), "MetsuriKuva", QRect(704, 6, 81, 97), true);
    metsuriKuva_->hide();
    connect(metsuriKuva_, &Kuvalaatikko::HiiriPaalla, this, [this] {
        metsuriKuva_->AsetaKehys(true);
        otsikko_->setText("Metsurin toimet");
    });
    connect(metsuriKuva_, &Kuvalaatikko::Napsautettu, this, [this] { MetsuriKuva_Click(); });
}

void Pellot::LuoLukemat()
{
    const QFont f = Lukemafontti();
    struct Lukema {
        int rivi;
        const char* kehys;
        const char* teksti;
        const char* arvo;
        const char* yksikkö;
        const char* vihje;
        QLabel** kohde;
    };
    const Lukema lukemat[] = {
        {0, "Label5", "Metsää :", "metsäz", "hehtaaria", "Kuinka monta hehtaaria sinulla on täysikasvuista metsää",
         &metsäz_},
        {1, "Label2", "Hakkuualueella puita :", "puutaz", "%",
         "Kun metsää raivataan hakataan aina yhtä kohdetta kerrallaan, joka on hehtaarin. Tämä lukema ilmoittaa "
         "paljonko tästä hehtaarista on vielä metsää jäljellä.",
         &puutaz_},
        {2, "Label9", "Metsää istutettavana:", "taimiaz", "hehtaaria", "Paljonko metsureilla on metsää istutettavana",
         &taimiaz_},
        {3, "Label8", "Metsää kasvamassa :", "kasvamassaz", "hehtaaria", "Paljonko istutettua metsää on kasvamassa",
         &kasvamassaz_},
        {5, "", "Peltoa :", "Peltoz", "hehtaaria", "Kuinka monta hehtaaria omistat peltoa", &peltoz_},
        {10, "", "Joutomaata :", "joutoz", "hehtaaria", "Kuinka monta hehtaaria omistat joutomaata", &joutoz_},
        {15, "", "Laidunmaata :", "Laidunz", "hehtaaria", "Kuinka monta hehtaaria omistat laidunmaata", &laidunz_},
    };
    // Four lines beside the forest, one beside each of the other kinds.
    for (const Lukema& l : lukemat) {
        // Rows below 4 belong to the forest picture (0); the others map 5→1, 10→2, 15→3. That
        // gives y = 52 + 19·row for forest lines, and 48 + 90·picture + 32 (170, 260, 350) for the
        // single lines.
        const int kuva = l.rivi < 4 ? 0 : l.rivi / 5;
        const int y = kuva == 0 ? 52 + Rivinkorkeus * l.rivi : 48 + 90 * kuva + 32;
        Teksti(Pinta(), l.kehys, QRect(142, y, 160, Rivinkorkeus), Q(l.teksti), f);
        *l.kohde = Teksti(Pinta(), l.arvo, QRect(302, y + 1, 56, Rivinkorkeus - 2), "0", f, Qt::AlignCenter,
                          Lukematausta);
        (*l.kohde)->setToolTip(Q(l.vihje));
        Teksti(Pinta(), "", QRect(362, y, 80, Rivinkorkeus), Q(l.yksikkö), f);
    }
    // The clearing-plot readout shows 100 until `Päivitälukemat` writes the real figure.
    puutaz_->setText("100");
}

void Pellot::LuoMaapaneeli()
{
    const QFont f = Lukemafontti();
    akkuna_ = Lapsi<Kuvapaneeli>(Pinta(), "akkuna", QRect(446, 254, 340, 292));
    ots_[1] = Lapsi<Kuvalaatikko>(akkuna_, "ots(1)", QRect(2, 2, 336, 30), true);
    otsikko2_ = Teksti(akkuna_, "otsikko2", QRect(10, 2, 320, 30), "Otsikko2", PeliFontti("Times New Roman", 14.25, true));
    Nauhaotsikko(ots_[1], otsikko2_);
    info_ = Lapsi<QTextEdit>(akkuna_, "Info", QRect(8, 38, 190, 104));
    info_->setReadOnly(true);
    info_->setFont(PeliFontti("MS Sans Serif", 8.25));
    kuva_ = Lapsi<Kuvalaatikko>(akkuna_, "kuva", QRect(206, 38, 126, 104), true);
    kuva_->setCursor(Qt::ArrowCursor);

    const char* otsikot[] = {"Määrä :", "Kpl Hinta :", "Yhteensä :", "Maavero/kk :", "Tuotteita tässä kk :"};
    // Captions step 24 px from y = 150, lining up with the amount, price, total, tax and
    // monthly-yield labels below.
    for (int i = 0; i < 5; ++i)
        Teksti(akkuna_, "", QRect(8, 150 + 24 * i, 140, 22), Q(otsikot[i]), f);
    miinus_ = Lapsi<KuvaNappi>(akkuna_, "miinus", QRect(148, 150, 24, 22), "-");
    // The amount starts at 1 and is kept when another land kind is picked.
    määrä_ = Teksti(akkuna_, "Määrä", QRect(174, 151, 48, 20), "1", f, Qt::AlignCenter, Lukematausta);
    plus_ = Lapsi<KuvaNappi>(akkuna_, "plus", QRect(224, 150, 24, 22), "+");
    hinta_ = Teksti(akkuna_, "Hinta", QRect(148, 175, 100, 20), "0", f, Qt::AlignCenter, Lukematausta);
    hinta_->setToolTip("Yhten yksikön hinta");
    yhteensä_ = Teksti(akkuna_, "Yhteensä", QRect(148, 199, 100, 20), "0", f, Qt::AlignCenter, Lukematausta);
    yhteensä_->setToolTip("Yhteishinta = valittu määrä * yksiköt");
    maavero_ = Teksti(akkuna_, "Maavero", QRect(148, 223, 100, 20), "0", f, Qt::AlignCenter, Lukematausta);
    maavero_->setToolTip("Vetotus, joka peritään kuukausittain tästä määrästä maata");
    kkTuotto_ = Teksti(akkuna_, "KK_Tuotto", QRect(148, 247, 100, 20), "-", f, Qt::AlignCenter, Lukematausta);
    lisäkäyttö_ = Lapsi<Kuvalaatikko>(akkuna_, "Lisäkäyttö", QRect(268, 150, 48, 48), true);
    lisäkäyttö_->setCursor(Qt::ArrowCursor);
    lisäkäyttö_->hide();
    osta_ = Lapsi<KuvaNappi>(akkuna_, "Command7", QRect(256, 212, 76, 30), "Osta");
    myy_ = Lapsi<KuvaNappi>(akkuna_, "Command8", QRect(256, 250, 76, 30), "Myy");
    for (KuvaNappi* b : {plus_, miinus_, osta_, myy_})
        b->AsetaFontti("MS Sans Serif", 10, true);
    // The label text is parsed, stepped by `SeuraavaMäärä`, and written back through `AsetaMäärä`,
    // which also recomputes the total.
    connect(plus_, &QPushButton::clicked, this, [this] {
        peli().ui.Ääni("siirto");
        AsetaMäärä(SeuraavaMäärä(LongArvo(LueLuku(määrä_->text().toStdString())), true));
    });
    connect(miinus_, &QPushButton::clicked, this, [this] {
        peli().ui.Ääni("siirto");
        AsetaMäärä(SeuraavaMäärä(LongArvo(LueLuku(määrä_->text().toStdString())), false));
    });
    connect(osta_, &QPushButton::clicked, this, [this] { Osta(); });
    connect(myy_, &QPushButton::clicked, this, [this] { Myy(); });
    akkuna_->hide();
}

void Pellot::LuoMetsuripaneeli()
{
    metsuriValikko_ = Lapsi<Kuvapaneeli>(Pinta(), "MetsuriValikko", QRect(446, 40, 250, 206));
    ots_[2] = Lapsi<Kuvalaatikko>(metsuriValikko_, "ots(2)", QRect(2, 2, 246, 26), true);
    Nauhaotsikko(ots_[2], Teksti(metsuriValikko_, "MetsuriOtsikko", QRect(10, 2, 236, 26), "Metsurin tehtävät :",
                                 PeliFontti("Times New Roman", 12, true)));
    Teksti(metsuriValikko_, "Label10", QRect(8, 32, 120, 18), "Prioriteettilista :", PeliFontti("MS Sans Serif", 8.25, true));
    metsuriLista_ = Lapsi<QListWidget>(metsuriValikko_, "Metsuri_Prioriteetti", QRect(8, 50, 112, 76));
    metsuriLista_->setFont(PeliFontti("MS Sans Serif", 8.25));
    metsuriLista_->setToolTip("Klikkaa vaihtoehtoihin, jotka haluat listalta vaihtaa");
    info2_ = Lapsi<QTextEdit>(metsuriValikko_, "info2", QRect(126, 32, 116, 140), "Info ruutu");
    info2_->setReadOnly(true);
    info2_->setFont(PeliFontti("MS Sans Serif", 6.75));
    info2_->setAlignment(Qt::AlignCenter);
    metsitä_ = Lapsi<QCheckBox>(metsuriValikko_, "Metsitä", QRect(8, 177, 230, 24), "Istuta automaattisesti");
    metsitä_->setFont(PeliFontti("MS Sans Serif", 8.25, true));
    connect(metsuriLista_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Metsuri_Prioriteetti_Click(metsuriLista_->row(item)); });
    // Stores 1 or 0 in saved state and then lets `MetsitäMuuttui` react to the change.
    connect(metsitä_, &QCheckBox::clicked, this, [this](bool päällä) {
        Yritä(peli(), "Pellot. Metsitys kohdassa.", [&] {
            peli().ik.Pellot.Metsitä = päällä ? 1 : 0;
            MetsitäMuuttui(peli());
        });
    });
    metsuriValikko_->hide();
}

void Pellot::Piirrä(QPainter& p)
{
    // One 84 px block behind the four forest lines, then a 28 px strip at y = 166, 256 and 346
    // behind each single readout.
    Pohjustus(p, QRect(138, 48, 302, 84));
    for (int kuva = 1; kuva < 4; ++kuva)
        Pohjustus(p, QRect(138, 48 + 90 * kuva + 28, 302, 28));
}

void Pellot::PäivitäMetsurit()
{
    const tila::Pellot& t = peli().ik.Pellot;
    QStringList tekstit;
    for (const String& s : t.Metsuri_Prioriteetti)
        tekstit << Q(s);
    QStringList nyt;
    for (int i = 0; i < metsuriLista_->count(); ++i)
        nyt << metsuriLista_->item(i)->text();
    // The list is rebuilt only when its texts differ from state, so an unchanged list keeps its
    // current row.
    if (nyt != tekstit) {
        metsuriLista_->clear();
        metsuriLista_->addItems(tekstit);
    }
    // Signals from the box are blocked while its check mark is set from saved state.
    const QSignalBlocker hiljaa(metsitä_);
    metsitä_->setChecked(t.Metsitä == 1);
}

void Pellot::Päivitälukemat()
{
    const Muuttujat& m = peli().m;
    metsäz_->setText(Q(Teksti(m.MetsäHa)));
    puutaz_->setText(Q(Teksti(m.PuitaJäljellä)));
    taimiaz_->setText(Q(Teksti(m.IstutettavaMetsäHa)));
    kasvamassaz_->setText(Q(Teksti(m.KasvavaMetsäHa)));
    peltoz_->setText(Q(Teksti(m.PeltoHa)));
    joutoz_->setText(Q(Teksti(m.JoutomaaHa)));
    laidunz_->setText(Q(Teksti(m.LaidunmaaHa)));
    PäivitäMaavero();
}

void Pellot::PäivitäMaavero()
{
    // When the panel title names no land kind, the tax label keeps its old text.
    if (const auto laji = MaalajiNimestä(otsikko2_->text().toStdString()))
        maavero_->setText(Luku(Maavero(peli().m, *laji)));
}

void Pellot::KylvöAloitettu()
{
    // A started sowing swaps the sowing picture for the harvest picture; `SatoKorjattu` does the
    // reverse.
    kylvö_->hide();
    nosto_->show();
}

void Pellot::SatoKorjattu()
{
    nosto_->hide();
    kylvö_->show();
}

void Pellot::PiilotaKylvökuvat()
{
    kylvö_->hide();
    nosto_->hide();
}

void Pellot::ValitseMaa(int maa)
{
    Yritä(peli(), "Pellot. Maalajin valinta kohdassa.", [&] {
        Peli& p = peli();
        // The index is cast straight to `Maalaji`, relying on `maat_` being in that order.
        const Maalaji laji = static_cast<Maalaji>(maa);
        const Maatieto& t = Maa(laji);
        p.ui.Ääni("siirto");
        otsikko2_->setText(Q(t.nimi));
        info_->setPlainText(Q(t.kuvaus));
        // The panel reuses the picture of the clicked land kind.
        kuva_->AsetaKuva(maat_[static_cast<std::size_t>(maa)]->Kuva());
        hinta_->setText(Q(Teksti(MaanHinta(p.m, laji))));
        // Multiplies the new unit price by the amount left from earlier use of the panel.
        PäivitäYhteensä();
        PäivitäMaavero();
        const Kuukaudentuotto tuotto = KuukaudenTuotto(p.m, laji);
        kkTuotto_->setText(Q(tuotto.teksti));
        kkTuotto_->setToolTip(Q(tuotto.vihje));
        // The manure icon shows only for field land while `Lannoitus` is nonzero. Its picture is
        // loaded once and kept in `lanta_`.
        if (laji == Maalaji::Pelto && p.m.Lannoitus) {
            if (lanta_.isNull())
                LataaKuva(lanta_, "\\Kuvat\\tuotteet\\lanta.gif");
            lisäkäyttö_->AsetaKuva(lanta_);
            lisäkäyttö_->setToolTip("Peltosi kasvuun käytetään lantaan. Voit säätää lannan käyttöä tuotteet valikosta.");
            lisäkäyttö_->show();
        } else {
            lisäkäyttö_->hide();
        }
        akkuna_->show();
    });
}

void Pellot::AsetaMäärä(Long määrä)
{
    määrä_->setText(Q(Teksti(määrä)));
    PäivitäYhteensä();
}

void Pellot::PäivitäYhteensä()
{
    // Price times amount, both parsed from label texts: price 1200 and amount 5 give 6000.
    yhteensä_->setText(Luku(LueLuku(hinta_->text().toStdString()) * LueLuku(määrä_->text().toStdString())));
}

void Pellot::Osta()
{
    Kauppa("Pellot. Maan osto kohdassa.", true);
}

void Pellot::Myy()
{
    Kauppa("Pellot. Maan myynti kohdassa.", false);
}

void Pellot::Kauppa(const char* paikka, bool osto)
{
    Yritä(peli(), paikka, [&] {
        // The kind comes from the panel title, so nothing happens until a land kind has been
        // picked.
        const auto laji = MaalajiNimestä(otsikko2_->text().toStdString());
        if (!laji)
            return;
        // The shown total is passed as the price; when `teko` reports failure, the readouts are
        // left unchanged.
        const Long määrä = LongArvo(Int(LueLuku(määrä_->text().toStdString())));
        const auto teko = osto ? OstaMaata : MyyMaata;
        if (!teko(peli(), *laji, määrä, LueLuku(yhteensä_->text().toStdString())))
            return;
        // With no field land left, neither sowing nor harvest can be opened.
        if (!(peli().m.PeltoHa > 0))
            PiilotaKylvökuvat();
        Päivitälukemat();
    });
}

void Pellot::AvaaKylvö()
{
    Yritä(peli(), "Pellot. Kylvön avaus kohdassa.", [&] {
        peli().ui.Ääni("siirto");
        akkuna_->hide();
        Kylvo& kylvö = pohja().Ikkuna<Kylvo>();
        // The sowing window refreshes its amounts before it is shown.
        kylvö.PäivitäMäärät();
        hide();
        kylvö.show();
    });
}

void Pellot::AvaaNosto()
{
    Yritä(peli(), "Pellot. Sadonkorjuun avaus kohdassa.", [&] {
        peli().ui.Ääni("siirto");
        akkuna_->hide();
        Nosto& nosto = pohja().Ikkuna<Nosto>();
        hide();
        nosto.show();
        // Fills the harvest window only after it is shown, through its own `Yritä` calls.
        nosto.LaskeNosto();
    });
}

void Pellot::Merkitse(Kuvalaatikko* kuva, const char* otsikko)
{
    otsikko_->setText(QString::fromUtf8(otsikko));
    // Frames only the hovered picture among the six; the lumberjack picture is not part of this
    // group.
    for (Kuvalaatikko* k : {maat_[0], maat_[1], maat_[2], maat_[3], kylvö_, nosto_})
        k->AsetaKehys(k == kuva);
}

void Pellot::HiiriPinnalla()
{
    for (Kuvalaatikko* k : {maat_[0], maat_[1], maat_[2], maat_[3], kylvö_, nosto_, metsuriKuva_})
        k->AsetaKehys(false);
    otsikko_->setText("");
    // Any button font size above 10 drops back to 10; `HiiriNapilla` raises the hovered button to
    // at least 12.
    for (KuvaNappi* b : {takaisin_, plus_, miinus_, osta_, myy_})
        if (b->Koko() > 10)
            b->AsetaKoko(10);
}

void Pellot::HiiriNapilla(KuvaNappi& nappi)
{
    if (nappi.Koko() < 12)
        nappi.AsetaKoko(12);
}

void Pellot::MetsuriKuva_Click()
{
    // Toggles the panel, and each click also resets the info text to `IstutusTeksti`.
    metsuriValikko_->setVisible(metsuriValikko_->isHidden());
    info2_->setPlainText(Q(IstutusTeksti));
    info2_->setAlignment(Qt::AlignCenter);
}

void Pellot::Metsuri_Prioriteetti_Click(int rivi)
{
    // Writing a saved game never goes through the list here, but a click while the status
    // window shows or this one is hidden is not the player's.
    if (isHidden())
        return;
    // The status window counts only if it has been created and is visible.
    if (Tilanne* tilanne = pohja().Tehty<Tilanne>(); tilanne && !tilanne->isHidden())
        return;
    Yritä(peli(), "Pellot. Metsurin tehtävät kohdassa.", [&] {
        std::vector<String>& lista = peli().ik.Pellot.Metsuri_Prioriteetti;
        // Clicks outside the saved list are ignored.
        if (rivi < 0 || rivi >= static_cast<int>(lista.size()))
            return;
        const std::string teksti = TehtävänTeksti(lista[static_cast<std::size_t>(rivi)]);
        // An empty task text leaves the previous info text in place.
        if (!teksti.empty()) {
            info2_->setPlainText(Q(teksti));
            info2_->setAlignment(Qt::AlignCenter);
        }
        // `valinta_` carries the selection from one click to the next. The list is then rebuilt
        // from state and the clicked row selected again.
        ValitseTehtävä(peli(), lista, valinta_, rivi);
        PäivitäMetsurit();
        metsuriLista_->setCurrentRow(rivi);
    });
}

void Pellot::AvauksenJälkeen()
{
    Yritä(peli(), "Pellot. Avaus kohdassa.", [&] {
        Peli& p = peli();
        otsikko_->setText("Maa-alueet");
        // Outside the sowing season, both the sowing and the harvest picture are hidden.
        if (!KylvönKausi(p.m))
            PiilotaKylvökuvat();
        QPixmap tausta;
        // The two panel backgrounds are drawn separately, so they can differ.
        if (LataaKuva(tausta, aineistot::Valotausta(Arvo1(p.rnd, 5))))
            akkuna_->AsetaKuva(tausta);
        if (LataaKuva(tausta, aineistot::Valotausta(Arvo1(p.rnd, 5))))
            metsuriValikko_->AsetaKuva(tausta);
        PäivitäMetsurit();
        Päivitälukemat();
    });
}

void Pellot::Aktivoitu()
{
    // Lumberjack visibility is recomputed on every activation.
    metsuriKuva_->setVisible(MetsuriKuvaNäkyy(peli().m));
    PäivitäMetsurit();
}

void Pellot::Palaa()
{
    PalaaPääikkunaan(*this);
}

void Pellot::PaluunJälkeen()
{
    akkuna_->hide();
    metsuriValikko_->hide();
}

void Pellot::Näppäin(QKeyEvent& e)
{
    if (e.key() != Qt::Key_Escape)
        return;
    // The first Escape closes any open panel; Escape with both panels closed leaves the window.
    if (!akkuna_->isHidden() || !metsuriValikko_->isHidden()) {
        akkuna_->hide();
        metsuriValikko_->hide();
    } else {
        Palaa();
    }
}

} // namespace torpi
