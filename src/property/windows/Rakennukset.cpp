/*
 * Shows the buildings window with Qt. The constructor builds 16 kind pictures, three size boxes, a
 * help box and the order panel. The game state in `peli().ik.Rakennukset` is the source of truth:
 * `Näytä` copies it onto the widgets after every action. Clicks go through `Aja`, which runs the
 * game step inside `Vartioitu` and then refreshes. `eventFilter` turns hovering over a picture or
 * its days badge into title, frame and help updates, and a left release into `ValitseRakennus`.
 */
#include "property/windows/Rakennukset.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "shell/Ikkunakuvat.h"
#include "gamestate/Peli.h"
#include "shell/windows/Kuvaruutu.h"
#include "platform/qt/Fontit.h"
#include "platform/qt/Kuvat.h"
#include "property/Rakennuslajit.h"
#include "property/Rakennustilaus.h"
#include "property/Rakennusvalinta.h"
#include "property/windows/RakennusKuva.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Asettelu.h"
#include "shell/windows/Liukusaadin.h"

namespace torpi {

namespace {

// The place label given to `Vartioitu` with every guarded step.
constexpr const char* Paikka = "Rakennukset ikkuna.";

using asettelu::Q;

// Where each kind's picture box stands, in `Rakennuslaji` order.
struct Paikkatieto {
    int vasen, ylä;
};
// Index k is the same kind in `Paikat`, `Rakennuskuvaukset`, `kuvat_` and `r.päivät`, so all four
// must keep one order.
constexpr Paikkatieto Paikat[16] = {
    {360, 600},   {360, 2040},  {360, 3480},  {360, 4920},  {4200, 2880}, {2520, 1440},
    {2520, 4320}, {360, 6360},  {2520, 5760}, {360, 7800},  {2520, 2880}, {2520, 7200},
    {4200, 4320}, {4200, 5760}, {4200, 1440}, {4200, 7200},
};

// Makes a positioned child label with the game's font; 8.25 pt, regular weight and the given
// family are the defaults.
QLabel* Nimike(QWidget* isä, const char* nimi, int x, int y, int l, int k, const char* teksti, double pt = 8.25,
               bool lihava = false, std::string_view perhe = "MS Sans Serif")
{
    auto* w = asettelu::Lapsi<QLabel>(isä, nimi, x, y, l, k, QString::fromUtf8(teksti));
    w->setFont(PeliFontti(perhe, pt, lihava));
    return w;
}

// Every button here gets bold italic 12 pt Times New Roman, the size that `Fontit` treats as
// hovered.
KuvaNappi* Nappi(QWidget* isä, const char* nimi, int x, int y, int l, int k, const char* teksti)
{
    auto* n = asettelu::Lapsi<KuvaNappi>(isä, nimi, x, y, l, k, QString::fromUtf8(teksti));
    n->AsetaFontti("Times New Roman", 12, true, true);
    return n;
}

// A caption whose blanks leave room for a number over it is narrowed to fit its label whole.
void Kavenna(QLabel* l)
{
    // Narrows the font when the text is too wide, keeping at least 60% stretch. For example, text
    // 300 wide in a 240-wide label gets stretch 80, and text 500 wide gets the floor of 60.
    QFont f = l->font();
    const int leveys = QFontMetrics(f).horizontalAdvance(l->text());
    if (leveys > l->width() && leveys > 0) {
        f.setStretch(std::max(60, l->width() * 100 / leveys));
        l->setFont(f);
    }
}

// Sets one colour role on a copy of the widget's palette and applies it.
void Väri(QWidget* w, QPalette::ColorRole rooli, const QColor& väri)
{
    QPalette p = w->palette();
    p.setColor(rooli, väri);
    w->setPalette(p);
}

} // namespace

Rakennukset::Rakennukset(Pohja& pohja) : SiirtymaIkkuna(pohja, "Rakennukset", 12000, 9000)
{
    AsetaOtsikko("Rakennukset");
    AsetaTaustaväri(Qt::black);
    // The window's background is the `Ikkunakuvat` entry for this window that has no target
    // control.
    for (const Ikkunakuva& k : Ikkunakuvat)
        if (k.ikkuna == "Rakennukset" && k.kohde.empty())
            AsetaTaustakuva(KuvaJosOn(peli().kansio, std::string(k.polku)));

    ots_[0] = Luo<Kuvaruutu>("ots", 0, 0, 5175, 375, true);
    aihe_ = Nimike(Pinta(), "aihe", 120, 0, 4695, 375, "Rakennukset:", 13.5, true);
    asettelu::Nauhaotsikko(ots_[0], aihe_);

    for (int k = 0; k <= 15; ++k) {
        const Rakennuskuvaus& kuvaus = Rakennuskuvaukset[k];
        auto* kuva = new RakennusKuva(k == 0 ? 240 : 360, Pinta());
        kuva->setObjectName(Q(kuvaus.kuvaruutu));
        kuva->Merkki()->setObjectName(Q(kuvaus.päivät));
        kuva->setToolTip(Q(kuvaus.vihje));
        Sijoita(kuva, Paikat[k].vasen, Paikat[k].ylä, 1500, 930);
        // The filter goes on both the picture and its badge, and `Laji` maps either one back to
        // the kind.
        kuva->installEventFilter(this);
        kuva->Merkki()->installEventFilter(this);
        kuvat_[static_cast<std::size_t>(k)] = kuva;
    }
    // Builds a centred, framed, light grey box. The three boxes it makes are filled in
    // `AvauksenJälkeen`.
    const auto koko = [this](const char* nimi, int ylä) {
        QLabel* l = Nimike(Pinta(), nimi, 360, ylä, 1260, 255, "", 9.75, true);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setAutoFillBackground(true);
        Väri(l, QPalette::Window, QColor(0xe0, 0xe0, 0xe0));
        Väri(l, QPalette::WindowText, Qt::black);
        return l;
    };
    navettaz_ = koko("navettaz", 1530);
    siiloz_ = koko("siiloz", 2970);
    varastoz_ = koko("varastoz", 4410);

    // Stays hidden until a hover or an activation with `OhjeTila` set shows it.
    ohje_ = Nimike(Pinta(), "Ohje", 6000, 840, 5415, 3135, "", 9.75, true);
    ohje_->setAlignment(Qt::AlignCenter);
    ohje_->setWordWrap(true);
    ohje_->setAutoFillBackground(true);
    Väri(ohje_, QPalette::Window, Qt::black);
    Väri(ohje_, QPalette::WindowText, Qt::white);
    ohje_->hide();

    // The panel must be built before the skin loop below, because it creates `command2_`, `plus_`
    // and `miinus_`.
    LuoPaneeli();

    command1_ = Nappi(Pinta(), "Command1", 9600, 8160, 2055, 495, "Takaisin");
    command1_->setToolTip("Palaa takaisin päävalikkoon");
    command1_->installEventFilter(this);
    connect(command1_, &QPushButton::clicked, this, [this] { Takaisin(); });

    const QPixmap iho = KuvaJosOn(peli().kansio, "\\kuvat\\Buttons\\nappi2.jpg");
    for (KuvaNappi* n : {command1_, command2_, plus_, miinus_})
        n->AsetaKuva(iho);

    // Load: one header picture for both headers, then the building pictures.
    const std::string otsikko = "\\kuvat\\otsikko" + std::to_string(Arvo1(peli().rnd, 3)) + ".jpg";
    // One random header image is loaded and set on both headers, the window's and the panel's.
    QPixmap ots;
    LataaKuva(ots, otsikko);
    for (Kuvaruutu* o : ots_)
        o->AsetaKuva(ots);
    // The picture boxes load their images here; `Näytä` later copies the chosen kind's image into
    // the panel.
    for (int k = 0; k <= 15; ++k) {
        QPixmap kuva;
        LataaKuva(kuva, std::string(Rakennuskuvaukset[k].kuva));
        kuvat_[static_cast<std::size_t>(k)]->AsetaKuva(kuva);
    }
    // Labels pass the pointer on, so the hover rules see the window and the panel under them.
    for (QLabel* l : findChildren<QLabel*>())
        l->setMouseTracking(true);
    // The first mirror of the state, so the days badges and the panel match the game before the
    // first event.
    Näytä();
}

// Builds the order panel inside `akkuna_`, whose visibility follows `r.akkuna`.
void Rakennukset::LuoPaneeli()
{
    akkuna_ = Luo<Kuvaruutu>("akkuna", 6000, 4080, 5415, 3495, false);
    akkuna_->setAutoFillBackground(true);
    Väri(akkuna_, QPalette::Window, QColor(0xe0, 0xe0, 0xe0));
    Väri(akkuna_, QPalette::WindowText, Qt::black);
    akkuna_->setMouseTracking(true);
    // The filter lets pointer moves over the panel shrink the button fonts (see `eventFilter`).
    akkuna_->installEventFilter(this);
    QWidget* a = akkuna_;

    ots_[1] = new Kuvaruutu(true, a);
    ots_[1]->setObjectName("ots");
    Sijoita(ots_[1], 0, 0, 5415, 375);
    kohde_ = Nimike(a, "kohde", 960, 0, 3375, 375, "Rakennus", 12, true, "Arial");
    asettelu::Nauhaotsikko(ots_[1], kohde_);

    // Read-only text, wrapped to the box's width, that shows `r.info`.
    info_ = new QPlainTextEdit(a);
    info_->setObjectName("info");
    Sijoita(info_, 120, 480, 2415, 1335);
    info_->setFont(PeliFontti("Arial", 6.75, true));
    info_->setReadOnly(true);
    info_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    info_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    info_->setFrameShape(QFrame::Box);
    info_->installEventFilter(this);

    laajennusTeksti_ = Nimike(a, "LaajennusTeksti", 2760, 480, 1815, 255, "Rakennuksen koko : ", 8.25, true);
    laajennusTeksti_->setToolTip("Rakennuksen laajentamisen määrä");
    laajennus_ = Nimike(a, "Laajennus", 4560, 480, 615, 255, "1/5", 8.25, true);
    laajennus_->setToolTip("Ilmoittaa kuinka monta kertaa voit laajentaa sahaa");

    kuva_ = new Kuvaruutu(true, a);
    kuva_->setObjectName("kuva");
    Sijoita(kuva_, 2640, 720, 2655, 2055);

    Nimike(a, "Label3", 120, 1800, 1095, 255, "Hinta :", 8.25, true);
    hintanäky_ = Nimike(a, "hintanäky", 1080, 1800, 1335, 255, "0", 8.25, true);
    hintanäky_->setToolTip("Kyseisen rakennuksen/laajennuksen hinta");
    Kavenna(Nimike(a, "Label1", 120, 2160, 2415, 255, "Rakennus :                 päivää", 8.25, true));
    kesto_ = Nimike(a, "Kesto", 1080, 2160, 735, 255, "0", 8.25, true);
    kesto_->setToolTip("Kuinka kauan rakentaminen tulee kestämään");

    // The signs stand inside the focus mark's band, level with the count between them.
    miinus_ = Nappi(a, "määrämiinus", 360, 2475, 615, 360, "-");
    miinus_->setToolTip("Vähentää urakan määrää");
    määrä_ = Nimike(a, "Määrä", 1080, 2520, 615, 255, "1", 8.25, true);
    määrä_->setAlignment(Qt::AlignCenter);
    plus_ = Nappi(a, "määräplus", 1800, 2475, 615, 360, "+");
    plus_->setToolTip("Lisää urakan määrää");
    command2_ = Nappi(a, "Command2", 360, 2880, 2055, 450, "Rakenna");
    command2_->setToolTip("Rakentaa valitun määrän rakennusta");

    tuote1_ = new Kuvaruutu(true, a);
    tuote1_->setObjectName("Tuote1");
    tuote1_->setToolTip("Raaka-aine");
    Sijoita(tuote1_, 2640, 2880, 495, 495);
    // The caption stands a little higher and the bar a little lower than designed, so the bar
    // no longer covers the caption's last rows; their texts align with the product pictures.
    tuotantoTxt_ = Nimike(a, "Tuotanto_txt", 3240, 2850, 1455, 255, "Tuotanto :               %");
    Kavenna(tuotantoTxt_);
    tuotantoTxt_->setToolTip("Tuotannon rajoittamista kannattaa hyödyntää, jos olet tehnyt raaka-aineesta "
                             "sopimuksen.");
    prosentti_ = Nimike(a, "Prosentti", 3840, 2850, 735, 255, "0", 8.25, true);
    prosentti_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    palkki_ = new Liukusaadin(a);
    palkki_->setObjectName("Rakennus_Tuotanto");
    Sijoita(palkki_, 3240, 3120, 1455, 255);
    // The bar runs 0 to 10 in steps of 1, the range `AsetaTuotantopalkki` takes. The 5 is replaced
    // by the state at the first `Näytä`.
    palkki_->setRange(0, 10);
    palkki_->setPageStep(1);
    palkki_->setValue(5);
    palkki_->installEventFilter(this);
    tuote2_ = new Kuvaruutu(true, a);
    tuote2_->setObjectName("Tuote2");
    tuote2_->setToolTip("Jalostustuote");
    Sijoita(tuote2_, 4800, 2880, 495, 495);

    for (KuvaNappi* n : {miinus_, plus_, command2_})
        n->installEventFilter(this);
    // Each control calls its game step through `Aja`, so the step is guarded and the window is
    // refreshed afterwards.
    connect(plus_, &QPushButton::clicked, this, [this] { Aja([this] { PäivitäHintaJaKesto(peli(), 1); }); });
    connect(miinus_, &QPushButton::clicked, this, [this] { Aja([this] { PäivitäHintaJaKesto(peli(), -1); }); });
    connect(command2_, &QPushButton::clicked, this, [this] { Aja([this] { TilaaRakennus(peli()); }); });
    // Fires only on user moves, because `Näytä` blocks the bar's signals while it sets the value.
    connect(palkki_, &QScrollBar::valueChanged, this, [this](int arvo) {
        Aja([this, arvo] { AsetaTuotantopalkki(peli(), static_cast<Integer>(arvo)); });
    });
}

// Runs one game step under `Vartioitu`, then refreshes the widgets from the state.
void Rakennukset::Aja(const std::function<void()>& teko)
{
    Vartioitu(peli(), Paikka, {teko});
    Näytä();
}

// Copies the whole panel state onto the widgets. It is called after every change, so it must set
// every field it shows.
void Rakennukset::Näytä()
{
    const tila::Rakennukset& r = peli().ik.Rakennukset;
    for (int k = 0; k <= 15; ++k) {
        const tila::Päivämerkki& m = r.päivät[k];
        kuvat_[static_cast<std::size_t>(k)]->AsetaMerkki(m.näkyvä, Q(m.teksti), m.punainen);
    }
    kohde_->setText(Q(r.kohde));
    // CRLF line ends are turned into LF before comparing with the box's text.
    const QString info = Q(r.info).replace("\r\n", "\n");
    // The text is replaced only when it changed, so repeated refreshes do not throw away the box's
    // scroll position.
    if (info_->toPlainText() != info)
        info_->setPlainText(info);
    laajennusTeksti_->setVisible(r.Laajennus);
    laajennus_->setVisible(r.Laajennus);
    laajennus_->setText(Q(r.LaajennusTaso));
    QPixmap valittu;
    // The panel picture is the one whose path equals `r.kuva`. An empty path leaves an empty
    // picture.
    for (int k = 0; k <= 15; ++k)
        if (!r.kuva.empty() && Rakennuskuvaukset[k].kuva == r.kuva)
            valittu = kuvat_[static_cast<std::size_t>(k)]->Kuva();
    kuva_->AsetaKuva(valittu);
    hintanäky_->setText(Q(r.hintanäky));
    kesto_->setText(Q(r.Kesto));
    määrä_->setText(Q(r.Määrä));
    plus_->setEnabled(r.Askeleet);
    miinus_->setEnabled(r.Askeleet);
    command2_->setText(Q(r.Command2));
    command2_->setEnabled(r.Command2Käytössä);
    tuote1_->AsetaKuva(Tuotekuva(r.Tuote1));
    tuote2_->AsetaKuva(Tuotekuva(r.Tuote2));
    for (QWidget* w : {static_cast<QWidget*>(tuotantoTxt_), static_cast<QWidget*>(prosentti_),
                       static_cast<QWidget*>(palkki_)})
        w->setVisible(r.Tuotanto);
    prosentti_->setText(Q(r.Prosentti));
    {
        // Blocking the signal stops the refresh from calling `AsetaTuotantopalkki` again and
        // refreshing in a loop.
        const QSignalBlocker hiljaa(palkki_);
        palkki_->setValue(r.Rakennus_Tuotanto);
    }
    akkuna_->setVisible(r.akkuna);
}

// Loads a product picture once per path and keeps it in `tuotekuvat_`. An empty path gives an
// empty picture.
QPixmap Rakennukset::Tuotekuva(const std::string& polku)
{
    if (polku.empty())
        return {};
    const auto it = tuotekuvat_.find(polku);
    if (it != tuotekuvat_.end())
        return it->second;
    QPixmap kuva;
    LataaKuva(kuva, polku);
    return tuotekuvat_[polku] = kuva;
}

// On opening, clears the chosen kind, hides the panel, loads a random panel background and fills
// the three size boxes from the game values.
void Rakennukset::AvauksenJälkeen()
{
    tila::Rakennukset& r = peli().ik.Rakennukset;
    r.kuva.clear();
    r.akkuna = false;
    QPixmap tausta;
    LataaKuva(tausta, "\\Kuvat\\Valotausta" + std::to_string(Arvo1(peli().rnd, 5)) + ".jpg");
    akkuna_->AsetaKuva(tausta);
    const Muuttujat& m = peli().m;
    navettaz_->setText(Q(Teksti(m.NavetanKoko)));
    siiloz_->setText(Q(Teksti(m.SiilonKoko)));
    varastoz_->setText(Q(Teksti(m.VarastonKoko)));
    Näytä();
}

// Coming back to this window always starts with the panel hidden.
void Rakennukset::PaluunJälkeen()
{
    peli().ik.Rakennukset.akkuna = false;
    Näytä();
}

void Rakennukset::Aktivoitu()
{
    // The welcome text is shown only in help mode, before the day's factors and badges are
    // computed.
    Vartioitu(peli(), Paikka, {[this] {
                  if (peli().m.OhjeTila) {
                      ohje_->show();
                      ohje_->setText(Q(RakennuksetTervetuloa));
                  }
                  RakennuksetAktivoitu(peli());
              }});
    Näytä();
}

void Rakennukset::Takaisin()
{
    PalaaPääikkunaan(*this);
}

// Enlarges the hovered button to at least 12 pt and shrinks the others to at most 10 pt. The sizes
// only change when they are out of those limits.
void Rakennukset::Fontit(KuvaNappi* kasvaa, std::initializer_list<KuvaNappi*> pienenee)
{
    if (kasvaa && kasvaa->Koko() < 12)
        kasvaa->AsetaKoko(12);
    for (KuvaNappi* n : pienenee)
        if (n->Koko() > 10)
            n->AsetaKoko(10);
}

// Each button enlarges itself and shrinks the ones listed after it.
void Rakennukset::HiiriNapilla(KuvaNappi& nappi)
{
    if (&nappi == command1_)
        Fontit(command1_, {command2_});
    else if (&nappi == command2_)
        Fontit(command2_, {command1_, miinus_, plus_});
    else if (&nappi == miinus_)
        Fontit(miinus_, {command1_, command2_, plus_});
    else if (&nappi == plus_)
        Fontit(plus_, {command1_, command2_, miinus_});
}

// The bare surface clears the title to its plain form and removes every picture's frame.
void Rakennukset::HiiriPinnalla()
{
    Fontit(nullptr, {command1_, command2_});
    aihe_->setText("Rakennukset : ");
    PoistaKehykset();
}

void Rakennukset::PoistaKehykset()
{
    for (RakennusKuva* k : kuvat_)
        k->AsetaKehys(false);
}

// Gives the kind index of a picture or of its badge, and -1 for any other object.
int Rakennukset::Laji(QObject* kohde) const
{
    for (int k = 0; k <= 15; ++k) {
        const RakennusKuva* kuva = kuvat_[static_cast<std::size_t>(k)];
        if (kohde == kuva || kohde == kuva->Merkki())
            return k;
    }
    return -1;
}

void Rakennukset::Näppäin(QKeyEvent& e)
{
    if (e.key() == Qt::Key_Escape)
        Takaisin();
}

bool Rakennukset::eventFilter(QObject* kohde, QEvent* e)
{
    // Events on disabled widgets pass on untouched.
    if (const auto* w = qobject_cast<QWidget*>(kohde); w && !w->isEnabled())
        return false;
    const QEvent::Type tyyppi = e->type();
    if (const int k = Laji(kohde); k >= 0) {
        const auto laji = static_cast<Rakennuslaji>(k);
        // Hovering sets the title to the kind, frames only this picture and, in help mode, shows
        // the kind's help text.
        if (tyyppi == QEvent::MouseMove) {
            aihe_->setText(Q(RakennusAihe(laji)));
            // The pointer may come straight from a neighbour without touching the window's
            // surface: the frame follows it, so only this picture keeps one.
            for (RakennusKuva* kuva : kuvat_)
                kuva->AsetaKehys(kuva == kuvat_[static_cast<std::size_t>(k)]);
            if (peli().m.OhjeTila) {
                ohje_->show();
                ohje_->setText(Q(Rakennuskuvaukset[laji].ohje));
            }
            return true;
        }
        // Only a left-button release selects a kind; other events on the pictures pass on.
        if (tyyppi == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            Aja([this, laji] { ValitseRakennus(peli(), laji); });
            return true;
        }
        return false;
    }
    // Pointer moves over the panel's own surface shrink all four buttons back.
    if (kohde == akkuna_ && tyyppi == QEvent::MouseMove) {
        Fontit(nullptr, {command1_, command2_, miinus_, plus_});
        return true;
    }
    // Only key presses go on past this point.
    if (tyyppi != QEvent::KeyPress)
        return false;
    auto& näppäin = *static_cast<QKeyEvent*>(e);
    if (Siirtonäppäin(näppäin))
        return false;
    if (kohde == command1_) {
        Takaisin(); // every key but Tab, not only Esc
        return true;
    }
    if (näppäin.key() != Qt::Key_Escape)
        return false;
    if (kohde == command2_)
        Takaisin();
    // The other panel controls have no key of their own: Esc on them does nothing.
    return true;
}

} // namespace torpi
