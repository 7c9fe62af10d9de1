/*
 * Runs the products window: a catalogue of picture controls with stock labels, the detail panel,
 * the accountant's panel, a help plate and the back button. A single event filter handles hover
 * and clicks on the pictures, the accountant's face, the catalogue area and the detail panel, and
 * it also catches Esc. A click on a picture calls Valitse, which stores the result of ValitseTuote
 * in valinta_ and redraws the panel. The trade buttons go through Kauppa, which runs its action on
 * that same valinta_ and refreshes the stocks when the action returns true. AvauksenJälkeen hides
 * the panels and sets the base prices, the backdrop and the stock labels again.
 */
#include "market/windows/Tuotteet.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "gamestate/Peli.h"
#include "market/Perushinnat.h"
#include "market/Tuotepaneeli.h"
#include "market/Tukkukauppa.h"
#include "market/windows/AutomaattiTaulu.h"
#include "shell/windows/Kuvalaatikko.h"
#include "market/windows/TuoteAkkuna.h"
#include "market/windows/Tuoteluettelo.h"
#include "platform/qt/Fontit.h"
#include "platform/qt/Kuvat.h"
#include "gamestate/Ilmoitus.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Pohja.h"
#include "shell/windows/Asettelu.h"

namespace torpi {

namespace {

using asettelu::Q;

constexpr const char* AvausPaikka = "Tuotteet formi. Avattaessa tuotteita.";
constexpr const char* ValintaPaikka = "Tuotteet formi. Tuotteen valinta.";

constexpr const char* OhjeLuettelo =
    "Valitse tuotteista tuotteet joita olet myymässä. Kyseistä tuotetta tulee sen eläimen mukaan minkä olet "
    "ostanut. Et voi ostaa kuin rehua. Kun olet valinnut tuotteen saat tarkempia ohjeita tuotteiden myynnistä "
    "sekä hinnoista.";
constexpr const char* OhjeTakaisin = "Sulje tuotteet valikko ja palaa takaisin torpin pää valikkoon";
constexpr const char* OhjeOsta = "Tällä valikolla voit ostaa itsellesi rehua. Et voi ostaa muita tuotteita.";
constexpr const char* OhjeMyy =
    "Tämä valikko myy kaikki kyseiset tuotteet varastostasi. Muista että jos jatkojalostat tiettyä tuotetta, ei "
    "sen kaikkia raaka-aineita kannata myydä.";
constexpr const char* OhjePuolet =
    "Tämä valikko myy vain puolet tuotteista. 1/2 osa myyntiä kannattaa käyttää jos sinulla on "
    "jatkojalostusta, esim jos tuotat ompelet villapaitoja, niin sinun ei kannata myydä kaikki villoja pois.";
constexpr const char* OhjeKirjanpitäjä =
    "Kirjanpitäjäsi voi hoitaa sinun tuotteiden myynnin ja oston. Automaattinen myynti on todella hyödyllinen "
    "lisä pelissä, joka nopeuttaa paljon pelaamista.";

// Pienennä lowers only sizes above 10 and Korosta raises only sizes below 12, so a size outside
// that range in the other direction is left as it is.
constexpr double NapinKoko = 10;
constexpr double KorostettuKoko = 12;

// The catalogue's picture of a product.
int Kohta(Tuote t)
{
    // Linear search over the catalogue; a product missing from it falls back to the first picture.
    for (int i = 0; i < Tuotteita; ++i)
        if (Tuoteluettelo[i].tuote == t)
            return i;
    return 0;
}

// Only a left-button release inside the widget counts, so pressing a picture and dragging off it
// selects nothing.
bool Napsautus(QObject* kohde, QEvent* e)
{
    if (e->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* hiiri = static_cast<QMouseEvent*>(e);
    const auto* w = static_cast<QWidget*>(kohde);
    return hiiri->button() == Qt::LeftButton && w->rect().contains(hiiri->position().toPoint());
}

void Pienennä(KuvaNappi* n)
{
    if (n->Koko() > NapinKoko)
        n->AsetaKoko(NapinKoko);
}

} // namespace

// The catalogue's pictures and stock labels, in its order.
struct Tuotteet::Luettelo {
    std::array<Kuvalaatikko*, Tuotteita> kuvat{};
    std::array<QLabel*, Tuotteita> varastot{};
};

// The catalogue and both panels must exist before Kytke installs filters on them, and Lataa comes
// last so that it skins every KuvaNappi already made.
Tuotteet::Tuotteet(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Tuotteet", 11940, 8940), luettelo_(std::make_unique<Luettelo>()),
      valinta_(std::make_unique<Tuotevalinta>())
{
    AsetaOtsikko("Tuotteet");
    // The main window's Load turns the window black before its picture covers it.
    AsetaTaustaväri(Qt::black);

    image1_ = Luo<QWidget>("Image1", 120, 720, 4095, 7455);
    ots_ = Luo<Kuvalaatikko>("ots(0)", 0, 0, 6615, 495);
    aihe_ = Luo<QLabel>("aihe", 120, 60, 4095, 375, "Tuotteet : ");
    aihe_->setFont(PeliFontti("MS Sans Serif", 13.5, true));
    asettelu::Nauhaotsikko(ots_, aihe_);
    LuoLuettelo();

    kirjanpitäjä_ = Luo<Kuvalaatikko>("KirjanpitäjäKuva", 10800, 120, 1095, 1095);
    kirjanpitäjä_->hide();

    ohje_ = Luo<QLabel>("Ohje", 4200, 6600, 7335, 1215);
    ohje_->setFont(PeliFontti("MS Sans Serif", 8.25, true));
    ohje_->setAlignment(Qt::AlignCenter);
    ohje_->setWordWrap(true);
    // A dark plate: the help must read over the busy shelves.
    ohje_->setStyleSheet("QLabel { color: white; background: rgba(16, 14, 10, 190); border-radius: 6px; "
                         "padding: 4px; }");
    ohje_->hide();

    akkuna_ = std::make_unique<TuoteAkkuna>(Pinta());
    taulu_ = std::make_unique<AutomaattiTaulu>(Pinta(), peli());

    command1_ = Luo<KuvaNappi>("Command1", 9960, 7920, 1695, 495, "Takaisin");
    command1_->AsetaFontti("Times New Roman", 12, true, true);
    command1_->setToolTip("Palaa takaisin päävalikkoon");

    Kytke();
    Lataa();
}

Tuotteet::~Tuotteet() = default;

void Tuotteet::LuoLuettelo()
{
    for (int i = 0; i < Tuotteita; ++i) {
        const Luettelorivi& r = Tuoteluettelo[i];
        // Two columns at x 240 or 2640 twips and rows 720 twips apart from 840; e.g. Picture5
        // (column 1, row 9) lands at 2640, 840 + 8*720 = 6600.
        const int x = r.sarake == 0 ? 240 : 2640;
        const int y = 840 + (r.rivi - 1) * 720;
        luettelo_->kuvat[i] = Luo<Kuvalaatikko>(std::string(r.kuva).c_str(), x, y, 735, 735);
        // The stock label sits 840 twips right of its picture and 180 lower, and shows "0" until
        // PäivitäTuotteet writes it.
        QLabel* varasto = Luo<QLabel>(std::string(r.varasto).c_str(), x + 840, y + 180, 1215, 375, "0");
        varasto->setFont(PeliFontti("MS Sans Serif", r.tuote == Tuote::Leivos ? 8.25 : 9.75, true));
        varasto->setAlignment(Qt::AlignCenter);
        // A plate under the figure, so it reads on any picture.
        varasto->setStyleSheet("QLabel { background: rgba(250, 244, 226, 210); color: black; "
                               "border: 1px solid rgba(60, 48, 30, 120); }");
        luettelo_->varastot[i] = varasto;
    }
}

void Tuotteet::Kytke()
{
    // Mouse tracking delivers moves without a pressed button, so hover marks and help texts follow
    // the pointer.
    for (QWidget* w : std::initializer_list<QWidget*>{image1_, kirjanpitäjä_, akkuna_->akkuna}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    for (Kuvalaatikko* k : luettelo_->kuvat) {
        k->setMouseTracking(true);
        k->installEventFilter(this);
    }
    for (KuvaNappi* n : {command1_, akkuna_->Command2, akkuna_->Command3, akkuna_->Command6})
        n->installEventFilter(this);

    connect(command1_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
    // Each trade button passes its own name and action to Kauppa, which builds the place text from
    // that name.
    connect(akkuna_->Command2, &QPushButton::clicked, this, [this] { Kauppa("Command2", &Myy); });
    connect(akkuna_->Command6, &QPushButton::clicked, this, [this] { Kauppa("Command6", &MyyPuolet); });
    connect(akkuna_->Command3, &QPushButton::clicked, this, [this] { Kauppa("Command3", &OstaTaiLahjoita); });
    connect(akkuna_->Tuotelisäasetus, &QCheckBox::clicked, this, [this](bool päällä) {
        // The option is picked by the box's current caption, which Näytä set from the selection.
        AsetaLisäasetus(peli().m, akkuna_->Tuotelisäasetus->text().toStdString(), päällä);
    });
    connect(taulu_->Command4, &QPushButton::clicked, this, [this] {
        peli().ui.Ääni("siirto");
        taulu_->taulu->hide();
    });
}

void Tuotteet::Lataa()
{
    Peli& p = peli();
    // Both title strips show the same one of three pictures until the window loads again.
    QPixmap otsikko;
    LataaKuva(otsikko, "\\kuvat\\otsikko" + std::to_string(Arvo1(p.rnd, 3)) + ".jpg");
    ots_->AsetaKuva(otsikko);
    akkuna_->ots->AsetaKuva(otsikko);
    LataaTuotekuvat();
    QPixmap kasvot;
    LataaKuva(kasvot, "\\kuvat\\ihmiset\\kirjanpitäjä.jpg");
    kirjanpitäjä_->AsetaKuva(kasvot);

    // The loading run dresses only the windows that exist when a game starts; this one is
    // made on its first opening, so it takes its backdrop and button skins itself.
    AsetaTaustakuva(KuvaJosOn(p.kansio, "\\Kuvat\\Tuotteet.jpg"));
    const QPixmap nahka = KuvaJosOn(p.kansio, "\\kuvat\\Buttons\\nappi2.jpg");
    for (KuvaNappi* n : findChildren<KuvaNappi*>())
        n->AsetaKuva(nahka);
}

void Tuotteet::LataaTuotekuvat()
{
    Peli& p = peli();
    for (int i = 0; i < Tuotteita; ++i) {
        try {
            // A picture that fails to load is reported and left empty, and the loop goes on to the
            // next product.
            luettelo_->kuvat[i]->AsetaKuva(torpi::LataaKuva(p.kansio, std::string(Tuoteluettelo[i].tiedosto)));
        } catch (const Virhe&) {
            p.m.VianPaikka = "Tuotteiden kuvan lataus";
            Ilmoita(p, "Tuotteiden kuvien latauksessa ongelma. Kuvaa ei löytynyt");
            luettelo_->kuvat[i]->AsetaKuva(QPixmap());
        }
    }
    // VirheMäärä is reset after the loop, whatever the loads reported.
    p.m.VirheMäärä = 0;
}

void Tuotteet::AvauksenJälkeen()
{
    Peli& p = peli();
    // The steps run in order under Vartioitu with one place: clear the old picture, hide both
    // panels, show the accountant only when one is hired, set base prices, pick one of five
    // backdrops, then refresh the stocks.
    Vartioitu(p, AvausPaikka, {
        [&] { akkuna_->kuva->AsetaKuva(QPixmap()); },
        [&] {
            akkuna_->akkuna->hide();
            taulu_->taulu->hide();
        },
        [&] { kirjanpitäjä_->setVisible(p.m.Työläiset[Ammatti::Kirjanpitäjä] > 0); },
        [&] { MääritäPerushinnat(p); },
        [&] {
            QPixmap tausta;
            LataaKuva(tausta, "\\Kuvat\\Valotausta" + std::to_string(Arvo1(p.rnd, 5)) + ".jpg");
            akkuna_->akkuna->AsetaKuva(tausta);
        },
        [&] { PäivitäTuotteet(); },
    });
    // Focus on the back button, so an Esc pressed right after opening reaches the event filter.
    command1_->setFocus(Qt::OtherFocusReason);
}

void Tuotteet::PaluunJälkeen()
{
    akkuna_->akkuna->hide();
    taulu_->taulu->hide();
}

void Tuotteet::Aktivoitu()
{
    const Muuttujat& m = peli().m;
    if (m.OhjeTila) {
        // In help mode the welcome text replaces any earlier help; otherwise the plate keeps its
        // current text and visibility.
        ohje_->setText(Q(Tervetuloa));
        ohje_->show();
    }
    // The panel shows the settings the game holds, also after a game is loaded.
    taulu_->Näytä();
    // The demand caption and figure show only when KysyntäLaki is set.
    akkuna_->Kysyntäteksti->setVisible(m.KysyntäLaki);
    akkuna_->Kysyntä_määrä->setVisible(m.KysyntäLaki);
}

void Tuotteet::PäivitäTuotteet()
{
    Muuttujat& m = peli().m;
    // Negative stocks are zeroed before the labels are written, so no label shows a deficit.
    NollaaVajeet(m);
    for (int i = 0; i < Tuotteita; ++i)
        luettelo_->varastot[i]->setText(Q(Varastoteksti(m, Tuoteluettelo[i].tuote)));
}

void Tuotteet::Valitse(int kohta)
{
    Peli& p = peli();
    // The panel is shown and raised above the catalogue before its labels are filled.
    Yritä(p, ValintaPaikka, [&] {
        *valinta_ = ValitseTuote(p, Tuoteluettelo[kohta].tuote);
        akkuna_->akkuna->show();
        akkuna_->akkuna->raise();
        NäytäValinta();
    });
}

void Tuotteet::NäytäValinta()
{
    // Reuses the catalogue's already loaded pixmap; with no product the picture is empty.
    const QPixmap kuva = valinta_->tuote ? luettelo_->kuvat[Kohta(*valinta_->tuote)]->Kuva() : QPixmap();
    akkuna_->Näytä(*valinta_, kuva);
}

void Tuotteet::Kauppa(const char* nappi, bool (*teko)(Peli&, Tuotevalinta&))
{
    Peli& p = peli();
    Yritä(p, std::string("Tuotteet formi. ") + nappi + " click", [&] {
        if (teko(p, *valinta_))
            PäivitäTuotteet();
    });
    // The panel is redrawn after every click, not only after a successful trade, because the
    // action gets valinta_ by reference and may change it.
    NäytäValinta();
}

void Tuotteet::Kirjanpitäjä_Click()
{
    peli().ui.Ääni("klik");
    // A second click on the face closes the panel; opening it first rereads the settings from the
    // game state.
    if (taulu_->taulu->isVisible()) {
        taulu_->taulu->hide();
        return;
    }
    taulu_->Näytä();
    taulu_->taulu->show();
    taulu_->taulu->raise();
}

void Tuotteet::Esc()
{
    // The first Esc closes the open panels, the second leaves the window.
    if (akkuna_->akkuna->isVisible() || taulu_->taulu->isVisible()) {
        akkuna_->akkuna->hide();
        taulu_->taulu->hide();
        return;
    }
    // Leaves through command1_'s clicked connection, the same route as a mouse click.
    command1_->click();
}

void Tuotteet::Näppäin(QKeyEvent& /*e*/)
{
    // The window itself has no key handler: Esc works on the panel and its buttons.
}

void Tuotteet::Ohjeeksi(std::string_view teksti)
{
    // Outside help mode the plate's text stays as it is.
    if (peli().m.OhjeTila)
        ohje_->setText(Q(teksti));
}

std::array<KuvaNappi*, 5> Tuotteet::Napit() const
{
    // Command4 belongs to the accountant's panel but takes part in the same highlighting.
    return {command1_, akkuna_->Command2, akkuna_->Command3, taulu_->Command4, akkuna_->Command6};
}

void Tuotteet::Korosta(KuvaNappi* nappi)
{
    // Every other button shrinks to its rest size and the given one grows; a null nappi only
    // shrinks them all.
    for (KuvaNappi* n : Napit())
        if (n != nappi)
            Pienennä(n);
    if (nappi && nappi->Koko() < KorostettuKoko)
        nappi->AsetaKoko(KorostettuKoko);
}

void Tuotteet::HiiriNapilla(KuvaNappi& nappi)
{
    const auto napit = Napit();
    // Buttons outside these five are ignored; Command4 is highlighted but sets no help text.
    if (std::find(napit.begin(), napit.end(), &nappi) == napit.end())
        return;
    Korosta(&nappi);
    if (&nappi == command1_)
        Ohjeeksi(OhjeTakaisin);
    else if (&nappi == akkuna_->Command3)
        Ohjeeksi(OhjeOsta);
    else if (&nappi == akkuna_->Command2)
        Ohjeeksi(OhjeMyy);
    else if (&nappi == akkuna_->Command6)
        Ohjeeksi(OhjePuolet);
}

void Tuotteet::HiiriPinnalla()
{
    // Leaving the catalogue and the panels restores the header and drops every hover mark.
    aihe_->setText("Tuotteet : ");
    for (KuvaNappi* n : {command1_, akkuna_->Command2, akkuna_->Command3, taulu_->Command4})
        Pienennä(n);
    kirjanpitäjä_->AsetaKehys(false);
    PoistaKehykset();
}

void Tuotteet::PoistaKehykset()
{
    for (Kuvalaatikko* k : luettelo_->kuvat)
        k->AsetaKehys(false);
}

bool Tuotteet::eventFilter(QObject* kohde, QEvent* e)
{
    // A disabled widget's events pass on untouched, so nothing reacts while it is disabled.
    if (const auto* w = qobject_cast<QWidget*>(kohde); w && !w->isEnabled())
        return false;
    if (e->type() == QEvent::KeyPress) {
        // Only Esc is consumed; other keys go on to the widget.
        if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape)
            return false;
        Esc();
        return true;
    }
    const bool liike = e->type() == QEvent::MouseMove;
    // A move over a picture marks only that picture and names it in the header; e.g. over Picture7
    // the header reads "Tuotteet : Turkikset".
    for (int i = 0; i < Tuotteita; ++i) {
        if (kohde != luettelo_->kuvat[i])
            continue;
        if (liike) {
            for (int j = 0; j < Tuotteita; ++j)
                luettelo_->kuvat[j]->AsetaKehys(i == j);
            aihe_->setText("Tuotteet : " + Q(Tuoteluettelo[i].nimi));
            return true;
        }
        if (Napsautus(kohde, e)) {
            Valitse(i);
            return true;
        }
        // Other events on a picture, such as the press itself, go on to it.
        return false;
    }
    if (kohde == kirjanpitäjä_) {
        if (liike) {
            kirjanpitäjä_->AsetaKehys(true);
            aihe_->setText("Kirjanpitäjän toimet");
            Ohjeeksi(OhjeKirjanpitäjä);
            return true;
        }
        if (Napsautus(kohde, e)) {
            Kirjanpitäjä_Click();
            return true;
        }
        return false;
    }
    if (kohde == image1_ && liike) {
        // A move over the catalogue area shows the catalogue's help.
        Ohjeeksi(OhjeLuettelo);
        return true;
    }
    if (kohde == akkuna_->akkuna && liike) {
        // A move over one of its buttons keeps that button's highlight.
        const QPoint kohta = static_cast<QMouseEvent*>(e)->position().toPoint();
        for (QWidget* w = akkuna_->akkuna->childAt(kohta); w && w != akkuna_->akkuna; w = w->parentWidget())
            if (qobject_cast<KuvaNappi*>(w))
                return true;
        // Anywhere else on the detail panel, every button falls back to its rest size.
        for (KuvaNappi* n : Napit())
            Pienennä(n);
        return true;
    }
    return false;
}

} // namespace torpi
