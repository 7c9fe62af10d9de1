/*
 * Builds and runs the animals window: a herd table of pictures and counts for each trading class,
 * a trade panel for the chosen class, and the slaughter and skinning order panels of
 * Teuraspaneelit. Controls are created in the order they should stack, because a later sibling
 * widget lies over an earlier one. The chosen class and its texts live in valinta_. ValitseEläin,
 * the trade calls and the amount steps change it, and NäytäValinta copies its strings into the
 * panel's labels. Every trade runs through Kauppa.
 */
#include "livestock/windows/Elaimet.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "livestock/Elainkauppa.h"
#include "livestock/Elainlajit.h"
#include "livestock/Hygienia.h"
#include "livestock/windows/Elainkuvat.h"
#include "livestock/windows/Kuvalappu.h"
#include "shell/windows/Kuvapaneeli.h"
#include "livestock/windows/Teuraspaneelit.h"
#include "platform/Aineistot.h"
#include "platform/qt/Fontit.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Asettelu.h"

namespace torpi {

namespace {

using asettelu::Q;

// The background is set only for a valid colour. The default QColor() is invalid, so a plain call
// recolours only the text. Filling the background is switched on because a QLabel draws no Window
// colour otherwise.
void Väritä(QLabel* l, const QColor& teksti, const QColor& tausta = QColor())
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, teksti);
    if (tausta.isValid()) {
        p.setColor(QPalette::Window, tausta);
        l->setAutoFillBackground(true);
    }
    l->setPalette(p);
}

// Our serif face runs wider than the one the panel was laid out with: a caption is drawn
// narrower rather than run into the figure beside it.
void Kavenna(QLabel* l)
{
    // The italic colon leans past its advance; a few pixels keep it off the value beside it.
    l->setFont(Kavennettu(l->font(), l->text(), l->width() - 4));
}

} // namespace

// kuvat_ and luvut_ are sized by Lajeja but filled and read with k up to Kauppaeläimiä, so the two
// counts must agree.
static_assert(Elaimet::Lajeja == Kauppaeläimiä);

// valinta_ exists before the body runs, because the trade buttons and NäytäValinta dereference it.
Elaimet::Elaimet(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Eläimet", 12000, 9000, Reuna::Ei), valinta_(std::make_unique<Eläinvalinta>())
{
    AsetaOtsikko("Eläimet");
    // Pictures and labels lie under the panels and the buttons, as drawn controls do.
    LuoTaulukko();
    LuoMuut();
    // The order panels come after the table and before the trade window, so they lie over the
    // pictures and under the trade panel.
    määräykset_ = std::make_unique<Teuraspaneelit>(*this);
    LuoAkkuna();
    command1_ = Luo<KuvaNappi>("Command1", 9840, 8400, 1935, 495, QString("Takaisin"));
    command1_->setToolTip(Q("Palaa takaisin päävalikkoon"));
    command1_->AsetaFontti("Times New Roman", 9.75, true, true);
    connect(command1_, &QPushButton::clicked, this, [this] { Takaisin(); });

    // command2_ to command4_, miinus_ and plus_ are created in LuoAkkuna, so this loop must follow
    // that call.
    for (KuvaNappi* n : {command1_, command2_, command3_, command4_, miinus_, plus_})
        n->installEventFilter(this);
    connect(määräykset_->Command5(), &QPushButton::clicked, this, [this] {
        peli().ui.Ääni("klik");
        määräykset_->Teuras()->hide();
    });
    connect(määräykset_->Command6(), &QPushButton::clicked, this, [this] {
        peli().ui.Ääni("klik");
        määräykset_->Nylky()->hide();
    });
    Pinta()->installEventFilter(this);
    // Comes last: it sizes the focus mark from kuvat_[0] and fills labels that must already exist.
    Lataa();
}

Elaimet::~Elaimet() = default;

// Panels start hidden. Valitse shows the trade window when a class is picked.
Kuvapaneeli* Elaimet::LuoPaneeli(const char* nimi, int vasen, int ylä, int leveys, int korkeus)
{
    auto* p = Luo<Kuvapaneeli>(nimi, vasen, ylä, leveys, korkeus);
    p->hide();
    return p;
}

// Mouse tracking delivers move events without a pressed button, and the filter hands them to this
// window.
void Elaimet::Seuraa(QWidget* w)
{
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

void Elaimet::LuoTaulukko()
{
    ots0_ = Luo<Kuvalappu>("ots(0)", 0, 0, 3735, 495);
    ots0_->setScaledContents(true);
    aihe_ = Luo<QLabel>("aihe", 0, 0, 3615, 375, Q("Eläimet :"));
    aihe_->setFont(PeliFontti("MS Sans Serif", 13.5, true));
    asettelu::Nauhaotsikko(ots0_, aihe_);

    const QFont otsake = PeliFontti("MS Sans Serif", 8.25, true);
    // Every heading label is 255 twips high, bold, and black on the window's background.
    const auto teksti = [&](const char* nimi, int vasen, int ylä, int leveys, const char* t) {
        auto* l = Luo<QLabel>(nimi, vasen, ylä, leveys, 255, Q(t));
        l->setFont(otsake);
        Väritä(l, Qt::black);
        return l;
    };
    teksti("Label8", 120, 480, 3495, "Täysi-ikäiset eläimet");
    aikuisia_ = teksti("Aikuisia_Eläimiä", 2760, 480, 855, "0");
    teksti("Label1", 240, 720, 1455, "Naaras");
    teksti("Label3", 1920, 720, 1575, "Uros");
    // Narrowed to end before its count, which stands at the column's edge.
    QLabel* keskenkasvuiset = teksti("Label16", 3600, 720, 2100, "Keskenkasvuiset eläimet");
    keskenkasvuiset->setFont(Kavennettu(otsake, keskenkasvuiset->text(), keskenkasvuiset->width() - 4));
    pienet_ = teksti("Pienet_Eläimet", 5760, 720, 495, "0");
    teksti("Label6", 3840, 960, 975, "Nuori");
    teksti("Label7", 4800, 960, 975, "Poikanen");

    for (int k = 0; k < Kauppaeläimiä; ++k) {
        const Eläinkuva& e = Eläinkuvat[static_cast<std::size_t>(k)];
        const bool uros = Kauppaeläimet[static_cast<std::size_t>(k)].luokka == Eläinluokka::Uros;
        // Each species row holds two trading classes, so k = 4 and k = 5 both take Lajirivit[2].
        // The male picture sits at 1800 and the female at 120.
        const int ylä = Lajirivit[static_cast<std::size_t>(k / 2)].ylä;
        // Width: 1515 for class 1, 1485 for the other males, 1575 for every female.
        QLabel* kuva = Luo<Kuvalappu>(e.kuva.data(), uros ? 1800 : 120, ylä, uros ? (k == 1 ? 1515 : 1485) : 1575, 1335);
        kuva->setScaledContents(true);
        kuva->setToolTip(Q(e.vihje));
        Seuraa(kuva);
        kuvat_[static_cast<std::size_t>(k)] = kuva;
    }
    // Over the pictures, under their counts.
    kohdistin_ = Luo<Kuvalappu>("Kohdistin", 5400, 120, 735, 495);
    kohdistin_->setScaledContents(true);
    Seuraa(kohdistin_);
    for (int k = 0; k < Kauppaeläimiä; ++k) {
        const bool uros = Kauppaeläimet[static_cast<std::size_t>(k)].luokka == Eläinluokka::Uros;
        // The count sits 960 twips below the row top, inside the lower part of its 1335-twip
        // picture.
        const int ylä = Lajirivit[static_cast<std::size_t>(k / 2)].ylä + 960;
        QLabel* luku = Luo<QLabel>(Eläinkuvat[static_cast<std::size_t>(k)].luku.data(), uros ? 2880 : 960, ylä,
                                   uros ? 735 : 855, 375, QString("0"));
        luku->setFont(PeliFontti("MS Sans Serif", 13.5, true));
        luku->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        luku->setToolTip(Q(uros ? "Valitsee uroksen kohteeksi" : "Valitsee naaraan kohteeksi"));
        // A translucent dark backing, alpha 150, keeps the white digits readable over any picture.
        Väritä(luku, Qt::white, QColor(40, 30, 20, 150));
        Seuraa(luku);
        luvut_[static_cast<std::size_t>(k)] = luku;
    }
    // One pair per species row: [0] is the juvenile count and [1] the newborn count. NäytäMäärät
    // reads species s for row s, so Lajirivit must follow the species numbering.
    for (std::size_t s = 0; s < Lajirivit.size(); ++s) {
        const Lajirivi& r = Lajirivit[s];
        nuoret_[s][0] = Luo<QLabel>(r.nuori.data(), 3960, r.nuoriYlä, 735, 300, QString("0"));
        nuoret_[s][0]->setFont(PeliFontti("MS Sans Serif", 12, true));
        nuoret_[s][1] = Luo<QLabel>(r.poikanen.data(), 4920, r.poikanenYlä, 735, 255, QString("0"));
        nuoret_[s][1]->setFont(PeliFontti("MS Sans Serif", 9.75, true));
        for (QLabel* l : nuoret_[s])
            Väritä(l, Qt::black);
    }
}

void Elaimet::LuoMuut()
{
    image7_ = Luo<QLabel>("Image7", 4200, 120, 735, 375);
    image8_ = Luo<QLabel>("Image8", 3960, 1080, 1695, 7695);
    Seuraa(image7_);
    Seuraa(image8_);

    // Below the tanner's and the slaughterer's pictures, which would cover its first lines.
    ohje_ = Luo<QLabel>("Ohje", 6000, 1380, 5895, 1815);
    ohje_->setFont(PeliFontti("MS Sans Serif", 9.75, true));
    ohje_->setWordWrap(true);
    ohje_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ohje_->setMargin(4);
    Väritä(ohje_, Qt::black, Qt::white);
    // Stays hidden until Aktivoitu finds OhjeTila set.
    ohje_->hide();

    nahkurikuva_ = Luo<Kuvalappu>("NahkuriKuva", 9480, 240, 1095, 1095);
    teuraskuva_ = Luo<Kuvalappu>("Teuraskuva", 10680, 240, 1095, 1095);
    for (QLabel* l : {nahkurikuva_, teuraskuva_}) {
        l->setScaledContents(true);
        Seuraa(l);
    }
}

void Elaimet::LuoAkkuna()
{
    akkuna_ = LuoPaneeli("akkuna", 6000, 4560, 5295, 3735);
    Seuraa(akkuna_);
    QWidget* a = akkuna_;

    // Children of the panel, so their positions count from its corner and they hide with it.
    ots1_ = asettelu::Lapsi<Kuvalappu>(a, "ots(1)", 0, 0, 5295, 375);
    ots1_->setScaledContents(true);
    otsikko_ = asettelu::Lapsi<QLabel>(a, "otsikko", 1200, 0, 3135, 375, Q("Eläin"));
    otsikko_->setFont(PeliFontti("MS Sans Serif", 13.5, true));
    asettelu::Nauhaotsikko(ots1_, otsikko_);

    // Read-only. NäytäValinta rewrites it only when the text differs.
    info_ = asettelu::Lapsi<QPlainTextEdit>(a, "Info", 120, 480, 2535, 1455);
    info_->setFont(PeliFontti("Arial", 6.75, true));
    info_->setReadOnly(true);
    info_->setFrameShape(QFrame::Box);
    elukka_ = asettelu::Lapsi<Kuvalappu>(a, "Elukka", 2760, 480, 2415, 2055);
    elukka_->setScaledContents(true);

    const QFont kursiivi = PeliFontti("Times New Roman", 12, true, true);
    // Kavenna is called after the font and text are set, because it fits that text to the label's
    // own width less 4.
    const auto rivi = [&](const char* nimi, int vasen, int ylä, int leveys, const QString& t) {
        auto* l = asettelu::Lapsi<QLabel>(a, nimi, vasen, ylä, leveys, 255, t);
        l->setFont(kursiivi);
        Väritä(l, Qt::black);
        Kavenna(l);
        return l;
    };
    rivi("Label2", 480, 1920, 1320, Q("Ostohinta :"));
    ostohinta_ = rivi("ostohinta", 1800, 1920, 915, "0");
    rivi("Label4", 480, 2160, 1320, Q("Myyntihinta :"));
    myyntihinta_ = rivi("myyntihinta", 1800, 2160, 915, "0");
    rivi("Label5", 480, 2400, 1320, Q("Lihaa/Eläin:"));
    lihaa_ = rivi("lihaa", 1800, 2400, 915, "0");
    rivi("Label14", 2400, 2640, 1440, Q("Yht. Osto :"));
    yhtosto_ = rivi("yhtosto", 3840, 2640, 1335, "0");
    rivi("Label15", 2520, 2880, 1320, Q("Yht. Myynti :"));
    yhtmyynti_ = rivi("yhtmyynti", 3840, 2880, 1335, "0");

    const auto nappi = [&](const char* nimi, int vasen, int ylä, int leveys, int korkeus, const char* t,
                           double pt) {
        auto* n = asettelu::Lapsi<KuvaNappi>(a, nimi, vasen, ylä, leveys, korkeus, Q(t));
        n->AsetaFontti("Times New Roman", pt, true, true);
        return n;
    };
    // The signs stand inside the focus mark's band, level with the count between them.
    miinus_ = nappi("määrämiinus", 360, 2715, 615, 360, "-", 12);
    miinus_->setToolTip(Q("Vähentää urakan määrää"));
    // Starts at 1, like a fresh selection's amount, until NäytäValinta replaces it.
    määrä_ = asettelu::Lapsi<QLabel>(a, "Määrä", 1080, 2760, 495, 255, QString("1"));
    määrä_->setFont(PeliFontti("MS Sans Serif", 9.75, true));
    määrä_->setAlignment(Qt::AlignCenter);
    Väritä(määrä_, Qt::black);
    Seuraa(määrä_);
    plus_ = nappi("määräplus", 1680, 2715, 615, 360, "+", 12);
    plus_->setToolTip(Q("Lisää urakan määrää"));

    command2_ = nappi("Command2", 360, 3240, 1335, 375, "Teurasta", 9.75);
    command2_->setToolTip(Q("Teurastaa kyseisen eläimen saaden näytetyn lihamäärän"));
    command3_ = nappi("Command3", 2160, 3240, 1335, 375, "Myy", 9.75);
    command3_->setToolTip(Q("Myy kyseisen eläimen näytettyyn hintaan"));
    command4_ = nappi("Command4", 3720, 3240, 1335, 375, "Osta", 9.75);
    command4_->setToolTip(Q("Ostaa kyseisen eläimen näytettyyn hintaan"));

    connect(miinus_, &QPushButton::clicked, this, [this] { Askel(false); });
    connect(plus_, &QPushButton::clicked, this, [this] { Askel(true); });
    connect(command2_, &QPushButton::clicked, this, [this] { Teurasta(); });
    connect(command3_, &QPushButton::clicked, this, [this] { Myy(); });
    connect(command4_, &QPushButton::clicked, this, [this] { Osta(); });
}

void Elaimet::Lataa()
{
    Peli& p = peli();
    // One random heading picture serves both bands. The single QPixmap is reused, and each label
    // keeps its own copy from setPixmap, so later loads leave earlier labels unchanged.
    const int n = Arvo1(p.rnd, aineistot::Otsikoita);
    QPixmap kuva;
    LataaKuva(kuva, aineistot::Otsikko(n));
    ots0_->setPixmap(kuva);
    ots1_->setPixmap(kuva);
    LataaKuva(kuva, "\\kuvat\\ihmiset\\teurastaja.jpg");
    teuraskuva_->setPixmap(kuva);
    LataaKuva(kuva, "\\kuvat\\ihmiset\\nahkuri.jpg");
    nahkurikuva_->setPixmap(kuva);
    LataaKuva(kuva, "\\kuvat\\Kohdistin.gif");
    kohdistin_->setPixmap(kuva);
    // The mark takes the first picture's size. Female and male pictures differ in width, so it
    // fits the females exactly.
    kohdistin_->resize(kuvat_[0]->size());
    KohdistinPois();
}

// Matches by object name, which is the picture name from Eläinkuvat. A name that matches none
// changes nothing.
void Elaimet::AsetaEläinkuva(std::string_view kuva, const QPixmap& kuvana)
{
    for (QLabel* l : kuvat_)
        if (l->objectName() == Q(kuva))
            l->setPixmap(kuvana);
}

void Elaimet::EnnenAvausta()
{
    // The pointer comes in from the main window, over no animal yet.
    KohdistinPois();
    // Each of the three panels draws its own random light background at every opening.
    for (Kuvapaneeli* paneeli : {akkuna_, määräykset_->Teuras(), määräykset_->Nylky()}) {
        QPixmap kuva;
        LataaKuva(kuva, aineistot::Valotausta(Arvo1(peli().rnd, aineistot::Valotaustoja)));
        paneeli->AsetaKuva(kuva);
    }
}

void Elaimet::AvauksenJälkeen()
{
    const Muuttujat& m = peli().m;
    // Hides the trade panel and clears its picture, so an earlier choice does not show on
    // reopening.
    akkuna_->hide();
    elukka_->setPixmap(QPixmap());
    // The butcher's picture needs both a slaughterhouse and a butcher. The tanner's picture needs
    // only a tanner.
    teuraskuva_->setVisible(m.RakennusKoko[LaitosKohta(Rakennuslaji::Teurastamo)] > 0 &&
                            m.Työläiset[Ammatti::Teurastaja] > 0);
    nahkurikuva_->setVisible(m.Työläiset[Ammatti::Nahkuri] > 0);
    NäytäMäärät();
    // The orders live in the game state, which a loaded or a new game has replaced.
    määräykset_->Näytä();
}

void Elaimet::PaluunJälkeen()
{
    // The order panels are restored first and hidden after, so they are closed on the next opening
    // until a purchase shows them.
    määräykset_->Palauta();
    määräykset_->Teuras()->hide();
    määräykset_->Nylky()->hide();
    akkuna_->hide();
    EläintenKunto(peli());
}

void Elaimet::Aktivoitu()
{
    // Shown only with OhjeTila and never hidden here. Its text is reset on every activation either
    // way.
    if (peli().m.OhjeTila)
        ohje_->show();
    ohje_->setText(Q(Tervetuloa));
    NäytäAikuiset();
    pienet_->setText(QString::number(NuoriaYhteensä(peli().m)));
}

void Elaimet::NäytäMäärät()
{
    const Muuttujat& m = peli().m;
    for (int k = 0; k < Kauppaeläimiä; ++k)
        luvut_[static_cast<std::size_t>(k)]->setText(
            QString::number(Määrä(m, Kauppaeläimet[static_cast<std::size_t>(k)])));
    for (std::size_t s = 0; s < nuoret_.size(); ++s) {
        // The species row index doubles as the Eläinlaji index into EläinMäärät.
        const auto& luokat = m.EläinMäärät[static_cast<int>(s)];
        nuoret_[s][0]->setText(QString::number(luokat[Eläinluokka::Nuori]));
        nuoret_[s][1]->setText(QString::number(luokat[Eläinluokka::Vastasyntynyt]));
    }
}

void Elaimet::NäytäAikuiset()
{
    aikuisia_->setText(QString::number(AikuisiaYhteensä(peli().m)));
}

void Elaimet::NäytäValinta()
{
    otsikko_->setText(Q(valinta_->otsikko));
    ostohinta_->setText(Q(valinta_->ostohinta));
    myyntihinta_->setText(Q(valinta_->myyntihinta));
    lihaa_->setText(Q(valinta_->lihaa));
    määrä_->setText(Q(valinta_->Määrä));
    yhtosto_->setText(Q(valinta_->yhtosto));
    yhtmyynti_->setText(Q(valinta_->yhtmyynti));
    // setPlainText replaces the whole document and returns the view to the top, so an unchanged
    // text is left as it is.
    if (info_->toPlainText() != Q(valinta_->Info))
        info_->setPlainText(Q(valinta_->Info));
}

void Elaimet::Kauppa(const std::function<void()>& teko)
{
    // Every trade runs under Yritä with the trade error place, so a failing trade is reported
    // there and the caller goes on to refresh.
    Yritä(peli(), std::string(KaupanPaikka), teko);
}

void Elaimet::Valitse(int kauppaeläin)
{
    // The selection is filled first; the panel then shows, takes the clicked class's picture, and
    // copies valinta_'s texts.
    Kauppa([&] { ValitseEläin(peli(), *valinta_, kauppaeläin); });
    akkuna_->show();
    elukka_->setPixmap(kuvat_[static_cast<std::size_t>(kauppaeläin)]->pixmap());
    NäytäValinta();
}

void Elaimet::Osta()
{
    // Keeps its default values unless OstaEläimiä returns normally inside Kauppa.
    Ostojälki jälki;
    Kauppa([&] {
        jälki = OstaEläimiä(peli(), *valinta_, [this](int k, Long n) {
            // The figure runs up while the purchase goes on.
            QLabel* l = luvut_[static_cast<std::size_t>(k)];
            l->setText(QString::number(n));
            // repaint paints at once, unlike update, while the purchase still holds the event
            // loop.
            l->repaint();
        });
    });
    if (jälki.teuras)
        määräykset_->Teuras()->show();
    if (jälki.nylky)
        määräykset_->Nylky()->show();
    for (auto ruutu : jälki.varoitukset)
        määräykset_->Varoita(ruutu);
    // The count labels were already set by the callback, so only the adult total is refreshed
    // here.
    NäytäAikuiset();
}

void Elaimet::Myy()
{
    // Unlike Teurasta, this leaves the panel's selection labels as they were.
    Kauppa([&] { MyyEläimiä(peli(), *valinta_); });
    NäytäMäärät();
    NäytäAikuiset();
}

void Elaimet::Teurasta()
{
    Kauppa([&] { TeurastaEläimiä(peli(), *valinta_); });
    // The selection is refreshed before the counts, because the trade may have changed its texts
    // as well as the herd.
    NäytäValinta();
    NäytäMäärät();
    NäytäAikuiset();
}

void Elaimet::Askel(bool plus)
{
    // Both steps change valinta_'s amount, and NäytäValinta then shows the new figure.
    plus ? MääräPlus(*valinta_) : MääräMiinus(*valinta_);
    NäytäValinta();
}

void Elaimet::Takaisin()
{
    PalaaPääikkunaan(*this);
}

void Elaimet::Piirrä(QPainter& p)
{
    // Converts the window's twip layout to pixels, so the lines meet the controls placed in twips.
    const auto px = [](int twipit) { return asettelu::Pikseleinä(twipit); };
    // A light sheet under the herd table keeps its figures readable on any background.
    p.fillRect(QRect(QPoint(px(120), px(480)), QPoint(px(5760), px(8880))), QColor(255, 252, 240, 120));
    p.setPen(QPen(QColor(30, 24, 16), 1));
    for (int ylä : {960, 2280, 3600, 4920, 6240, 7560, 8880})
        p.drawLine(px(120), px(ylä), px(5760), px(ylä));
    // The heading rule at 720 spans only the adult columns, which end at 3600.
    p.drawLine(px(120), px(720), px(3600), px(720));
    for (int vasen : {120, 1800, 3600})
        p.drawLine(px(vasen), px(720), px(vasen), px(8880));
    // The young columns' dividers start at 960, below their two-line headings.
    for (int vasen : {4800, 5760})
        p.drawLine(px(vasen), px(960), px(vasen), px(8880));
}

} // namespace torpi
