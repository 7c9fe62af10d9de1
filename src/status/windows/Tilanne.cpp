/*
 * Builds the status window: five bottom buttons, the story box with its own close button, the
 * diploma picture and text, the help line and the save panel, then loads their pictures, each in
 * its own guarded step. Each opening gives the panel a random background and computes the points
 * sheet `arkki_`, which Piirrä draws line by line on the surface. It leaves out any line the save
 * panel would cut, and the panel's show and hide, seen through the event filter, repaint it.
 * Hovering a listed button grows it to Iso and shrinks the others to Pieni, and in help mode sets
 * the help line. Esc closes the panel first, else returns to the main window; retirement, the
 * record lists and a new game lead on to the top-ten window or the start screen.
 */
#include "status/windows/Tilanne.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <exception>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "shell/windows/Kuvaruutu.h"
#include "platform/qt/Fontit.h"
#include "platform/qt/Kuvat.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Pohja.h"
#include "status/Pisteet.h"
#include "status/Tilannetoimet.h"
#include "status/windows/Tallennuspaneeli.h"
#include "status/windows/Topten.h"
#include "shell/windows/Asettelu.h"
#include "shell/windows/RahaKyltti.h"

namespace torpi {

namespace {

// The whole screen, its border included.
constexpr int RuudunLeveys = 12000 - 4 * PeliIkkuna::Twip;
constexpr int RuudunKorkeus = 9000 - 4 * PeliIkkuna::Twip;

// Loaded against the game folder `p.kansio` in the constructor; the button picture goes on every
// KuvaNappi found there.
constexpr const char* NappiKuva = "\\kuvat\\Buttons\\nappi2.jpg";
constexpr const char* TaustaKuva = "\\Kuvat\\iltapelto.jpg";
constexpr const char* DiplomiKuva = "\\kuvat\\diplomi1.gif";
// The money sign (375 twips high) covers the screen's top right corner: the diploma starts
// just below it.
constexpr int DiplomiAlemmas = 180;
// Labels handed to Yritä and VartioituAjo along with the step each one guards.
constexpr const char* LatausPaikka = "Tilanne formi. Ladattaessa tilanne formia";
constexpr const char* AvausPaikka = "Tilanne formi. Pisteiden laskeminen";
constexpr const char* EläkePaikka = "Tilanne formi. Eläkkeelle jääminen";
constexpr const char* UusiPaikka = "Tilanne formi. Uusi tilanne";

// Button font sizes: buttons start at Iso, hover grows the pointed one to Iso and drops the others
// above Pieni down to Pieni.
constexpr double Iso = 12;
constexpr double Pieni = 10;

// The help line of each hovered button in help mode; "" keeps the line as it is.
struct Hover {
    const char* nappi;
    const char* ohje;
};
constexpr Hover Hoverit[] = {
    {"Command1", "Tilanteen avaus ja tallennus valikosta voit ladata vanhan tilanteesi tai tallentaa nykyisen "
                 "tilanteesi, jotta voit jatkaa sitä ensikerralla."},
    {"Command2", "Valikko sulkee tilanteen avauksen ja tallentamis valikon."},
    {"Command3", "Sulje tilanne valikko ja palaa takaisin torpin pää valikkoon."},
    {"Command4", "Tämä valikko on vaihe jota sinun ei tässä vaiheessa kannata miettiä. Eläkkeelle jäänti laskee "
                 "vuosien tuotannot ja pisteyttää menestyksesti. Lopuksi verrataan pääsetkö parhaiden torpareiden "
                 "joukkoon listoille."},
    {"Command5", "Valikko tallentaa nykyisen tilanteesi. Muista kirjoittaa tilanteelle nimi tai valita listasta "
                 "korvattava tilanne."},
    {"Command6", "Tilanteen avauksella voit jatkaa tallennettuja tilanteitasi. Muista että menetät nykyisen "
                 "tilanteesi jos avaat nyt eri tilanteen."},
    {"Command7", ""},
    {"Command8", "Ennätys listoista näet eläkkeelle jääneiden torpareiden listan. Parhaat torparit pääsevät "
                 "parhaiden joukkoon."},
    {"Command10", ""},
};
// A hovered button sets these back; the window's surface also the record-list and new-game ones.
constexpr std::array<const char*, 7> Kutistuvat{"Command1", "Command2", "Command3", "Command4",
                                                "Command5", "Command6", "Command7"};

using asettelu::Q;
using asettelu::Väri;

} // namespace

// The bottom row shares top 8160 and size 2055×495; only the left edge differs, stepping 2280
// twips: 360, 2640, 4920, 7200, 9480.
KuvaNappi* Tilanne::Alanappi(const char* nimi, int vasen, const char* teksti, const char* vihje)
{
    auto* nappi = Luo<KuvaNappi>(nimi, vasen, 8160, 2055, 495, QString::fromUtf8(teksti));
    nappi->setToolTip(QString::fromUtf8(vihje));
    nappi->AsetaFontti("Times New Roman", Iso, true, true);
    return nappi;
}

Tilanne::Tilanne(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Tilanne", RuudunLeveys, RuudunKorkeus),
      command1_(Alanappi("Command1", 360, "Avaa/Tallenna", "Avaa tai tallentaa valitsemasi tilanteen")),
      command8_(Alanappi("Command8", 2640, "Ennätyslistat", "Näyttää torpin ennätyslistat")),
      command4_(Alanappi("Command4", 4920, "Jää eläkkeelle", "Lopeta peli ja jää eläkkeelle")),
      command10_(Alanappi("Command10", 7200, "Uusi tilanne",
                          "Jos haluat päästä Torpipelin alkuvalikkoon, valitse tämä")),
      command3_(Alanappi("Command3", 9480, "Sulje", "Palaa takaisin päävalikkoon")),
      tarina_(Luo<Kuvaruutu>("Tarina", 840, 1200, 9615, 5895, true)),
      tarinateksti_(new QPlainTextEdit(tarina_)),
      command7_(new KuvaNappi("Sulje", tarina_)),
      diplomi1_(Luo<Kuvaruutu>("Diplomi1", 9360, 240 + DiplomiAlemmas, 2295, 1455, true)),
      diplomiteksti_(Luo<QLabel>("Diplomiteksti", 9720, 625 + DiplomiAlemmas, 1575, 855,
                                 "Tilasi on valittu kyläsi parhaaksi tilaksi. Omistat 2 tähden tilan")),
      ohje_(Luo<QLabel>("Ohje", 840, 6600, 7575, 1455, "Label3")),
      paneeli_(new Tallennuspaneeli(*this))
{
    AsetaOtsikko("Tilanne");
    AsetaTaustaväri(Qt::black);
    setFont(PeliFontti("Times New Roman", 18, true, true));

    tarina_->setAutoFillBackground(true);
    Väri(tarina_, QPalette::Window, Qt::black);
    tarina_->hide();
    tarinateksti_->setObjectName("Tarinateksti");
    Sijoita(tarinateksti_, 240, 120, 9135, 5055);
    tarinateksti_->setReadOnly(true);
    tarinateksti_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tarinateksti_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tarinateksti_->setFont(PeliFontti("Arial", 9, true, true));
    // The story as the state holds it now; NäytäTarina sets it again, with line ends evened,
    // whenever the story is shown.
    tarinateksti_->setPlainText(Q(peli().ik.Tilanne.Tarinateksti));
    command7_->setObjectName("Command7");
    Sijoita(command7_, 3960, 5280, 1695, 405);
    command7_->AsetaFontti("Tahoma", Iso, true);

    diplomi1_->setToolTip("Diplomi sinun saavutuksistasi");
    diplomiteksti_->setToolTip("Diplomi sinun saavutuksistasi");
    diplomiteksti_->setFont(PeliFontti("Times New Roman", 8.25, false, true));
    diplomiteksti_->setWordWrap(true);
    diplomiteksti_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Väri(diplomiteksti_, QPalette::WindowText, QColor(0x3a, 0x24, 0x0c));

    ohje_->hide();
    ohje_->setAlignment(Qt::AlignCenter);
    ohje_->setWordWrap(true);
    ohje_->setAutoFillBackground(true);
    ohje_->setFont(PeliFontti("Times New Roman", 9.75, true));
    Väri(ohje_, QPalette::Window, Qt::black);
    Väri(ohje_, QPalette::WindowText, Qt::white);

    // Esc on "Poista" and "Uusi tilanne" is swallowed in eventFilter; the panel's surface is
    // watched so its show and hide repaint the sheet.
    for (QWidget* w : std::initializer_list<QWidget*>{paneeli_->Poista(), command10_, paneeli_->Ruutu()})
        w->installEventFilter(this);

    // The pointer over the pictures and labels reaches the window's hover rule.
    for (QWidget* w : std::initializer_list<QWidget*>{tarina_, diplomi1_, diplomiteksti_, ohje_})
        w->setMouseTracking(true);

    connect(command1_, &QPushButton::clicked, this, [this] { paneeli_->Avaa_Tallenna(); });
    connect(command3_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
    connect(command4_, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(command7_, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(command8_, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(command10_, &QPushButton::clicked, this, [this] { Command10_Click(); });

    // Load.
    Peli& p = peli();
    // Each Yritä below runs on its own, so one missing picture leaves the others loading; Valmis
    // closes the run after all four.
    VartioituAjo ajo(p, LatausPaikka);
    QPixmap kuva;
    (void)ajo.Yritä([&] {
        AsetaTaustakuva(torpi::LataaKuva(p.kansio, TaustaKuva));
        // Set only when the evening background loaded: Piirrä then writes dark ink, otherwise
        // white on the black window colour.
        taivas_ = true;
    });
    (void)ajo.Yritä([&] {
        // Every KuvaNappi descendant at this point gets the same picture, the story's "Sulje" and
        // the panel's buttons included.
        const QPixmap nappi = torpi::LataaKuva(p.kansio, NappiKuva);
        for (KuvaNappi* n : findChildren<KuvaNappi*>())
            n->AsetaKuva(nappi);
    });
    // A header number from 1 to 3; with Int taking the whole part, a draw of 0.7 gives 2.1, then
    // 2, then "otsikko3.jpg".
    const int n = static_cast<int>(Int(p.rnd.Rnd() * 3)) + 1;
    (void)ajo.Yritä([&] {
        // The panel's header box is found by its object name "ots".
        paneeli_->Ruutu()->findChild<Kuvaruutu*>("ots")->AsetaKuva(
            torpi::LataaKuva(p.kansio, "\\kuvat\\otsikko" + std::to_string(n) + ".jpg"));
    });
    (void)ajo.Yritä([&] { diplomi1_->AsetaKuva(torpi::LataaKuva(p.kansio, DiplomiKuva)); });
    ajo.Valmis();
}

void Tilanne::LaskePisteet()
{
    // The sheet is rebuilt from the rules and the surface repainted so Piirrä shows it.
    arkki_ = torpi::LaskePisteet(peli());
    Pinta()->update();
}

void Tilanne::NäytäTarina()
{
    // The goal reached in the day step: the status window comes first, then its story.
    if (isHidden())
        show();
    // The sheet is emptied so the story stands alone; Piirrä draws nothing while `arkki_` is
    // empty.
    arkki_.clear();
    Pinta()->update();
    QString teksti = Q(peli().ik.Tilanne.Tarinateksti);
    // Windows line ends become plain "\n" before the text reaches the edit box.
    teksti.replace("\r\n", "\n");
    tarinateksti_->setPlainText(teksti);
    tarinateksti_->verticalScrollBar()->setValue(0);
    // The box shows only while the state's Tarina flag is set; otherwise only the sheet is
    // cleared.
    tarina_->setVisible(peli().ik.Tilanne.Tarina);
    tarina_->raise();
    // The focus on the story's "Sulje" lets the keyboard close it and go on to the lists.
    command7_->setFocus(Qt::OtherFocusReason);
}

void Tilanne::PiilotaTarina()
{
    tarina_->hide();
}

void Tilanne::AvauksenJälkeen()
{
    Peli& p = peli();
    (void)Yritä(p, AvausPaikka, [&] {
        // A panel background from 1 to 5, drawn anew on each opening; a missing picture does not
        // stop the points below.
        const int n = static_cast<int>(Int(p.rnd.Rnd() * 5)) + 1;
        paneeli_->AsetaTausta(torpi::LataaKuva(p.kansio, "\\Kuvat\\Valotausta" + std::to_string(n) + ".jpg"));
    });
    (void)Yritä(p, AvausPaikka, [&] { LaskePisteet(); });
}

bool Tilanne::EnnenPaluuta()
{
    // The window cannot be left while the story shows; the story's own "Sulje" goes on to the
    // lists instead.
    if (peli().ik.Tilanne.Tarina)
        return false;
    paneeli_->Ruutu()->hide();
    return true;
}

void Tilanne::PaluunJälkeen()
{
    // The name typed in this visit is forgotten, and the name box follows the cleared state.
    peli().ik.Tilanne.Kohde.clear();
    paneeli_->NäytäKohde();
}

void Tilanne::Aktivoitu()
{
    const Muuttujat& m = peli().m;
    if (m.OhjeTila) {
        ohje_->show();
        ohje_->setText(Tervetuloa);
    }
    // The diploma picture needs at least one star; its text also needs the star system on.
    const bool diplomi = m.Tähdet > 0;
    diplomi1_->setVisible(diplomi);
    diplomiteksti_->setVisible(diplomi && m.TähtiJärjestelmä);
    // With no text for this star count the label keeps its earlier text.
    if (const auto teksti = Diplomiteksti(m.Tähdet))
        diplomiteksti_->setText(QString::fromUtf8(teksti->data(), static_cast<qsizetype>(teksti->size())));
    tarina_->setVisible(peli().ik.Tilanne.Tarina);
    paneeli_->NäytäKohde();
    paneeli_->PäivitäLista();
}

void Tilanne::HiiriNapilla(KuvaNappi& nappi)
{
    // The hovered button's row is matched by object name.
    const auto* rivi = std::ranges::find_if(Hoverit, [&](const Hover& h) { return nappi.objectName() == h.nappi; });
    if (rivi == std::end(Hoverit))
        return; // "Poista" keeps its size
    if (nappi.Koko() < Iso)
        nappi.AsetaKoko(Iso);
    for (const char* nimi : Kutistuvat)
        if (auto* muu = findChild<KuvaNappi*>(nimi); muu && muu != &nappi && muu->Koko() > Pieni)
            muu->AsetaKoko(Pieni);
    // An empty help text leaves the line showing whatever it had.
    if (peli().m.OhjeTila && *rivi->ohje)
        ohje_->setText(QString::fromUtf8(rivi->ohje));
}

void Tilanne::HiiriPinnalla()
{
    for (const char* nimi : Kutistuvat)
        if (auto* nappi = findChild<KuvaNappi*>(nimi); nappi && nappi->Koko() > Pieni)
            nappi->AsetaKoko(Pieni);
    // Command8 and Command10 grow on hover but are not in Kutistuvat, so only the bare surface
    // shrinks them back.
    for (KuvaNappi* nappi : {command8_, command10_})
        if (nappi->Koko() > Pieni)
            nappi->AsetaKoko(Pieni);
}

void Tilanne::Piirrä(QPainter& p)
{
    if (arkki_.empty())
        return;
    p.setFont(font());
    const QFontMetrics mitat(font());
    // The save panel lies over the sheet: a line it would cut is left out whole, so no letter's
    // top, tail or end shows beside it.
    const QWidget* paneeli = paneeli_->Ruutu();
    // With the panel hidden the cover is an empty rect, which intersects nothing, so every line is
    // drawn.
    const QRect peitto = paneeli->isVisibleTo(this) ? paneeli->geometry() : QRect();
    int y = mitat.ascent();
    for (const std::string& rivi : arkki_) {
        const QString teksti = Q(rivi);
        // The ink box is padded 2 pixels left, 3 right and 1 above and below, so a line whose
        // glyphs end 2 pixels short of the panel is still left out.
        const QRect muste = mitat.tightBoundingRect(teksti).translated(0, y).adjusted(-2, -1, 3, 1);
        if (muste.intersects(peitto)) {
            // A skipped line still takes its spacing, so the lines after it keep their places.
            y += mitat.lineSpacing();
            continue;
        }
        // Dark ink alone reads sharp on the pale evening sky; white over a shifted dark copy blurs.
        p.setPen(taivas_ ? QColor(0x20, 0x20, 0x20) : QColor(Qt::white));
        p.drawText(0, y, teksti);
        y += mitat.lineSpacing();
    }
}

void Tilanne::Näppäin(QKeyEvent& e)
{
    if (e.key() != Qt::Key_Escape)
        return;
    // Esc closes an open panel first; only a second Esc leaves the window.
    if (paneeli_->Ruutu()->isVisible())
        paneeli_->SuljePaneeli();
    else
        PalaaPääikkunaan(*this);
}

bool Tilanne::eventFilter(QObject* kohde, QEvent* e)
{
    // The sheet leaves out the lines under the save panel while it shows.
    if (kohde == paneeli_->Ruutu()) {
        // The sheet is repainted whenever the panel appears or disappears, so lines it covered
        // come back or go.
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
            Pinta()->update();
        return SiirtymaIkkuna::eventFilter(kohde, e);
    }
    // "Poista" and "Uusi tilanne" take no keys: Esc on them goes no further.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
        return true;
    return SiirtymaIkkuna::eventFilter(kohde, e);
}

void Tilanne::Command4_Click()
{
    Peli& p = peli();
    (void)Yritä(p, EläkePaikka, [&] { JääEläkkeelle(p); });
}

void Tilanne::Command7_Click()
{
    Peli& p = peli();
    // Each step is tried on its own: the career must reach its list whatever fails on the way.
    const auto askel = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception&) {
            p.ui.Ilmoitus(ListaVirhe, "Torpi");
        }
    };
    askel([&] { p.ui.Ääni("klik"); });
    // Fetched outside the guarded steps; the steps after it all act on this window.
    Topten& lista = pohja().Ikkuna<Topten>();
    askel([&] { lista.show(); });
    // The status window stays disabled while the list window shows.
    askel([&] { setEnabled(false); });
    askel([&] { lista.LaskeListat(); });
}

void Tilanne::Command8_Click()
{
    // A retired career is ranked whichever way the lists are opened.
    if (peli().ik.Tilanne.Tarina) {
        // While the story shows, the record lists rank the career first, as the story's "Sulje"
        // does.
        Command7_Click();
        return;
    }
    Topten& lista = pohja().Ikkuna<Topten>();
    lista.show();
    setEnabled(false);
    // Shows the lists as they stand, without computing them as LaskeListat does.
    lista.NäytäListat();
}

void Tilanne::Command10_Click()
{
    Peli& p = peli();
    bool alusta = false;
    (void)Yritä(p, UusiPaikka, [&] { alusta = pohja().kokoonpano().AloitaAlusta(p); });
    // A refused or failed reset leaves the window as it is.
    if (!alusta)
        return;
    paneeli_->Ruutu()->hide();
    // Gone before the start screen loads, so the player sees the start screen's own opening;
    // the money sign of the game left behind with it, until the new game's money moves.
    hide();
    // Tehty returns the money sign only if it has been made, so a game without one skips this.
    if (RahaKyltti* kyltti = pohja().Tehty<RahaKyltti>())
        kyltti->hide();
    // Windows made for the old game are taken down before the start screen opens.
    pohja().kokoonpano().PuraUudelleenladattavat();
    pohja().kokoonpano().AvaaAlku(alkuavaus);
}

} // namespace torpi
