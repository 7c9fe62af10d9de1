/*
 * Builds and runs the statistics window. It holds a paper area that shows either a graph line or a
 * product table, value and time axis labels, a row of graph buttons, three table buttons, a close
 * button and a monthly report picture that covers the whole window. A graph button asks
 * `torpi::PiirräKäyrä` for the points and scale, and a graph that clears the paper drops the table
 * rows. A table button fills `rivit_` and drops the line, and `PiirräPaperi` paints whatever is
 * left. The pointer over a button enlarges its caption and shrinks the listed neighbours.
 */
#include "status/windows/Kayrat.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <string_view>
#include <vector>

#include "gamestate/Lajit.h"
#include "gamestate/Peli.h"
#include "shell/windows/Kuvaruutu.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Kuvalaatikko.h"
#include "status/Aikaakseli.h"
#include "status/Kayragraafi.h"
#include "status/Tuotetilasto.h"
#include "shell/windows/Asettelu.h"

namespace torpi {

namespace {

using asettelu::Pikseleinä;
using asettelu::Q;

// The graph buttons' row, left to right, as `Käyränapit` holds it.
constexpr int GraafinapitX[] = {1920, 3360, 4800, 6240, 7680, 9120};
// Two lines of the highlighted caption need this much: they stay inside the focus frame.
constexpr int NapinLeveys = 1335, NapinKorkeus = 600;

struct Nappi {
    const char* nimi;
    const char* teksti;
    const char* vihje; // "" for none
    int vasen;
};

// The table buttons sit one row below the graph buttons (7200 against 6480), under the first three
// graph columns. Command8, Command9 and Command10 are found by name later, so these names must
// stay.
constexpr Nappi Taulukkonapit[] = {
    {"Command8", "Tuotteiden brutto", "", 1920},
    {"Command9", "Tuotteiden netto", "", 3360},
    {"Command10", "Kuukauden vaihde", "Näyttää sinulle viime kuukaudenvaihteen kuukausiraportin", 4800},
};

// The pointer over a button raises its caption and lowers its neighbours' to 8.
struct Korostus {
    const char* nappi;
    double koko;
    std::vector<const char*> pienennä;
};

// `Korosta` looks buttons up here by object name, and a button not listed gets no highlight.
// Command2, the close button, rises to 12 instead of 10.
const Korostus Korostukset[] = {
    {"Command4", 10, {"Command5", "Command8"}},
    {"Command5", 10, {"Command4", "Command6"}},
    {"Command6", 10, {"Command1", "Command5", "Command10"}},
    {"Command1", 10, {"Command3", "Command6"}},
    {"Command3", 10, {"Command1", "Command7"}},
    {"Command7", 10, {"Command3"}},
    {"Command8", 10, {"Command4", "Command9"}},
    {"Command9", 10, {"Command5", "Command8", "Command10"}},
    {"Command10", 10, {"Command8", "Command9"}},
    {"Command2", 12, {"Command1", "Command3", "Command4", "Command5", "Command6", "Command7"}},
};

struct Akselinimi {
    const char* nimi;
    const char* teksti;
    const char* vihje;
    int vasen, ylä, leveys;
};

// Top, middle and bottom of the value strip. The tops 0, 2040 and 3960 sit in a strip 4380 high,
// with labels 255 tall, so the minimum label ends at 4215.
constexpr Akselinimi Arvoakseli[] = {
    {"Maximi", "Maximi", "Kyseisen ominaisuuden korkein arvo", 0, 0, 1335},
    {"Puoli", "Puoliväli", "Kyseisen ominaisuuden keskiarvo", 0, 2040, 1335},
    {"Minimi", "Minimi", "Kyseisen ominaisuuden alhaisin arvo", 0, 3960, 1335},
};

// Left, middle and right of the time strip. Their texts are replaced from `AikaakselinPäivät` on
// every opening.
constexpr Akselinimi Aikarivit[] = {
    {"aika1", "1980", "Vuosi jolloin aloitit pelin", 0, 0, 1095},
    {"aika2", "Aikaväli", "Puoliväli ajankulussa", 3480, 0, 1455},
    {"aika3", "Nykyhetki", "Tämänhetkinen päivämäärä", 6840, 0, 1455},
};

// Disabling the area also greys its child labels' text, which is why `Muste` sets the disabled ink
// as well.
QWidget* Alue(QWidget* w, const QColor& väri)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, väri);
    w->setPalette(p);
    w->setEnabled(false); // the graph areas take no input
    return w;
}

// A label's ink, also while its area is disabled.
void Muste(QLabel* l, const QColor& väri)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, väri);
    p.setColor(QPalette::Disabled, QPalette::WindowText, väri);
    l->setPalette(p);
}

QLabel* Akselille(QWidget* alue, const Akselinimi& a, double pt)
{
    auto* l = new QLabel(QString::fromUtf8(a.teksti), alue);
    l->setObjectName(QString::fromUtf8(a.nimi));
    l->setToolTip(QString::fromUtf8(a.vihje));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(PeliFontti("Tahoma", pt, true));
    Muste(l, QColor(0x40, 0x40, 0x40));
    l->setGeometry(asettelu::Twipeistä(a.vasen, a.ylä, a.leveys, 255));
    return l;
}

void Pienennä(KuvaNappi* n, double koko)
{
    // Only shrinks: a caption already at or below `koko` is left alone, and a null from a failed
    // `findChild` is skipped.
    if (n && n->Koko() > koko)
        n->AsetaKoko(koko);
}

} // namespace

Kayrat::Kayrat(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Käyrät", 12000, 9000, Reuna::Ei),
      ots_(Luo<Kuvaruutu>("ots", 0, 0, 5175, 375, true))
{
    AsetaTaustaväri(QColor(0x80, 0x80, 0x80));
    setFont(PeliFontti("Times New Roman", 12, true, true));

    auto* label1 = Luo<QLabel>("Label1", 480, 0, 3735, 375, "Statistiikka");
    label1->setFont(PeliFontti("Tahoma", 14.25, true));
    asettelu::Nauhaotsikko(ots_, label1);

    taulu_ = Luo<Kuvalaatikko>("Taulu", 1920, 1560, 8295, 4395, true);
    taulu_->AsetaTausta(QColor(0xe0, 0xe0, 0xe0));
    taulu_->setEnabled(false);
    taulu_->setToolTip("Valitun sektorin statistiikka käyrä");
    // The paper picture is loaded once into `paperi_`, and the paint callback draws it on every
    // update.
    LataaKuva(paperi_, "\\Kuvat\\ikkunat\\Taulu.jpg");
    taulu_->AsetaPiirros([this](QPainter& p) { PiirräPaperi(p); });

    otsikko_ = new QLabel("Otsikko mitä tuotetta:", taulu_);
    otsikko_->setObjectName("Otsikko");
    otsikko_->setToolTip("Kyseisen ominaisuuden statistiikka");
    otsikko_->setAlignment(Qt::AlignCenter);
    otsikko_->setFrameStyle(QFrame::Box | QFrame::Plain);
    otsikko_->setFont(PeliFontti("Times New Roman", 11.25, true, true));
    Muste(otsikko_, QColor(0x2c, 0x5c, 0x7c));
    // Sizing runs once here, so the title frame starts at its designed place even before any graph
    // or table.
    Otsikoksi(otsikko_->text());

    QWidget* vasen = Alue(Luo<QWidget>("vasen", 600, 1560, 1335, 4380), QColor(0xc0, 0xc0, 0xc0));
    vasen->setToolTip("Arvo");
    // The three labels are kept in `asteikko_` so that a graph can rewrite the scale and a table
    // can blank it.
    for (int i = 0; i < 3; ++i)
        asteikko_[i] = Akselille(vasen, Arvoakseli[i], 9);
    QWidget* ala = Alue(Luo<QWidget>("ala", 1920, 5925, 8295, 300), QColor(0xc0, 0xc0, 0xc0));
    ala->setToolTip("Aikaväli");
    for (int i = 0; i < 3; ++i)
        aika_[i] = Akselille(ala, Aikarivit[i], 9.75);

    // Chains the tab order through the widgets in the order they are passed: the graph buttons,
    // Command8, Command9, Sulje, the report picture, then Command10.
    QWidget* edellinen = nullptr;
    auto järjestä = [&edellinen](QWidget* w) {
        if (edellinen)
            setTabOrder(edellinen, w);
        edellinen = w;
    };
    for (std::size_t i = 0; i < Käyränapit.size(); ++i) {
        const Käyränappi& k = Käyränapit[i];
        auto* b = Luo<KuvaNappi>(k.nimi.data(), GraafinapitX[i], 6480, NapinLeveys, NapinKorkeus, Q(k.teksti));
        b->AsetaFontti("Tahoma", 8.25, true);
        b->setToolTip(Q(k.vihje));
        // `k` is captured by reference, so the `Käyränapit` entry must outlive the window.
        connect(b, &QPushButton::clicked, this, [this, &k] { PiirräKäyrä(k); });
        järjestä(b);
    }
    for (const Nappi& n : Taulukkonapit) {
        auto* b = Luo<KuvaNappi>(n.nimi, n.vasen, 7200, NapinLeveys, NapinKorkeus, QString::fromUtf8(n.teksti));
        b->AsetaFontti("Tahoma", 8.25, true);
        // An empty hint leaves the button without a tooltip.
        if (*n.vihje)
            b->setToolTip(QString::fromUtf8(n.vihje));
    }
    // Command5 is made by the graph-button loop above. `AvauksenJälkeen` enables it only while a
    // bookkeeper is employed.
    netto_ = findChild<KuvaNappi*>("Command5");
    kuukaudenvaihde_ = findChild<KuvaNappi*>("Command10");
    connect(findChild<KuvaNappi*>("Command8"), &QPushButton::clicked, this, [this] { Taulukko(false); });
    connect(findChild<KuvaNappi*>("Command9"), &QPushButton::clicked, this, [this] { Taulukko(true); });
    connect(kuukaudenvaihde_, &QPushButton::clicked, this, [this] { NäytäRaportti(); });
    järjestä(findChild<KuvaNappi*>("Command8"));
    järjestä(findChild<KuvaNappi*>("Command9"));

    // Tall enough that its highlighted caption stays off the focus frame.
    sulje_ = Luo<KuvaNappi>("Command2", 9120, 8280, 1575, 450, "Sulje");
    sulje_->AsetaFontti("Times New Roman", 12, true, true);
    sulje_->setDefault(true);
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
    järjestä(sulje_);

    // The report's picture lies over the whole window while it shows.
    raportti_ = Luo<Kuvalaatikko>("KuukaudenvaihdeKuva", 0, 0, 12000, 9000, false);
    raportti_->AsetaTausta(Qt::black);
    raportti_->setToolTip("Viime kuukaudenvaihteen kuukausiraportti. Paina mitä tahansa halutessa "
                          "takaisin statistiikkaan.");
    raportti_->setFocusPolicy(Qt::StrongFocus);
    raportti_->hide();
    // A click on the picture hides it and gives focus back to the button that opened it.
    connect(raportti_, &Kuvalaatikko::Napsautettu, this, [this] {
        raportti_->hide();
        kuukaudenvaihde_->setFocus();
    });
    // The picture sits in the tab chain just before its button, so Tab reaches it only while it is
    // shown.
    järjestä(raportti_);
    järjestä(kuukaudenvaihde_);

    ilmoitus_ = new QLabel("Kuukausiraportti ei saatavilla, ennen kuukaudenvaihdetta", raportti_);
    ilmoitus_->setObjectName("Ilmoitusteksti");
    ilmoitus_->setAlignment(Qt::AlignCenter);
    ilmoitus_->setWordWrap(true);
    ilmoitus_->setFont(PeliFontti("Arial", 18, true));
    Muste(ilmoitus_, Qt::white);
    ilmoitus_->setEnabled(false);
    // A click on the notice is a click on the picture.
    ilmoitus_->setAttribute(Qt::WA_TransparentForMouseEvents);
    Sijoita(ilmoitus_, 360, 3960, 9615, 3975);

    Otsikkokuva({ots_});
}

Kayrat::~Kayrat() = default;

void Kayrat::AvauksenJälkeen()
{
    // Runs after every opening, so the time labels follow the current date.
    const Aikaakseli a = AikaakselinPäivät(peli().m);
    aika_[0]->setText(QString::fromStdString(a.aika1));
    aika_[1]->setText(QString::fromStdString(a.aika2));
    aika_[2]->setText(QString::fromStdString(a.aika3));
    // The Command5 graph button is usable only with at least one bookkeeper, and `setEnabled` is
    // called only when that state changes.
    const bool kirjanpitäjä = peli().m.Työläiset[static_cast<int>(Ammatti::Kirjanpitäjä)] >= 1;
    if (netto_->isEnabled() != kirjanpitäjä)
        netto_->setEnabled(kirjanpitäjä);
}

void Kayrat::AsetaKuukaudenvaihdeKuva(const QPixmap& kuva)
{
    raportti_->AsetaKuva(kuva);
}

const QPixmap& Kayrat::KuukaudenvaihdeKuva() const
{
    return raportti_->Kuva();
}

void Kayrat::PiirräKäyrä(const Käyränappi& nappi)
{
    const QRect sisä = Sisäpaperi();
    // The graph is computed for the inner paper size, so its points are already in paper pixels
    // measured from the paper's top-left corner.
    const Käyrä k = torpi::PiirräKäyrä(peli(), nappi, sisä.width(), sisä.height());
    Otsikoksi(QString::fromStdString(k.otsikko));
    // Only a graph that clears the paper replaces the line and drops any table. Otherwise the old
    // drawing stays while the title, and perhaps the scale, change.
    if (k.tyhjennetty) {
        rivit_.clear();
        viiva_ = k.pisteet;
        taulu_->update();
    }
    if (k.asteikkoKirjoitettu) {
        asteikko_[0]->setText(QString::fromStdString(k.asteikko.maximi));
        asteikko_[1]->setText(QString::fromStdString(k.asteikko.puoli));
        asteikko_[2]->setText(QString::fromStdString(k.asteikko.minimi));
    }
}

void Kayrat::Taulukko(bool netto)
{
    peli().ui.Ääni("siirto");
    // A table shows no scale and no line, so the value labels are blanked and the line cleared
    // before the rows are set.
    for (QLabel* l : asteikko_)
        l->clear();
    viiva_.clear();
    rivit_ = netto ? TuotteidenNetto(peli().m) : TuotteidenBrutto(peli().m);
    Otsikoksi(Q(netto ? NettoOtsikko : BruttoOtsikko));
    taulu_->update();
}

void Kayrat::Otsikoksi(const QString& teksti)
{
    otsikko_->setText(teksti);
    // A title wider than its frame widens the frame about the same centre, within the paper.
    const QRect sisä = Sisäpaperi();
    // The designed frame is 3735 wide and 255 tall, 2520 in from the paper's left edge, converted
    // by `Pikseleinä`.
    const QRect suunniteltu(sisä.left() + Pikseleinä(2520), sisä.top(), Pikseleinä(3735), Pikseleinä(255));
    // The width is the text's advance plus 10 pixels, no less than the designed width and no more
    // than the paper's. A 300-pixel title with a 250-pixel designed frame gets a frame 310 wide.
    const int leveys = std::clamp(otsikko_->fontMetrics().horizontalAdvance(teksti) + 10, suunniteltu.width(),
                                  sisä.width());
    // Centred on the designed frame, then shifted so that both edges stay within the paper.
    // `right() + 1` is the paper's exclusive right edge.
    const int vasen = std::clamp(suunniteltu.center().x() - leveys / 2, sisä.left(), sisä.right() + 1 - leveys);
    otsikko_->setGeometry(vasen, suunniteltu.top(), leveys, suunniteltu.height());
}

void Kayrat::NäytäRaportti()
{
    // With no report picture yet, the notice text shows over the black background.
    ilmoitus_->setVisible(raportti_->Kuva().isNull());
    raportti_->show();
    raportti_->raise();
    raportti_->setFocus();
}

QRect Kayrat::Sisäpaperi() const
{
    // `Reunus` pixels are kept clear on each side for the sunken edge drawn in `PiirräPaperi`.
    return taulu_->rect().adjusted(Reunus, Reunus, -Reunus, -Reunus);
}

void Kayrat::PiirräPaperi(QPainter& p) const
{
    // A sunken edge, as the paper lies in the window; the time axis covers its lower rim.
    const QRect r = taulu_->rect();
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);

    const QRect sisä = Sisäpaperi();
    p.setClipRect(sisä);
    p.translate(sisä.topLeft());
    // In its own size, its squares counted up from the zero line.
    p.drawPixmap(0, sisä.height() - paperi_.height(), paperi_);
    if (!viiva_.empty()) {
        // Two pixels thick: the same line again one pixel lower.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(255, 0, 0), 1));
        for (std::size_t i = 1; i < viiva_.size(); ++i) {
            // Each pair of consecutive points is joined, so a line of a single point draws
            // nothing.
            const QLineF viiva(viiva_[i - 1].x, viiva_[i - 1].y, viiva_[i].x, viiva_[i].y);
            p.drawLine(viiva);
            p.drawLine(viiva.translated(0, 1));
        }
    }
    if (!rivit_.empty()) {
        p.setFont(PeliFontti("MS Sans Serif", 8.25));
        const QFontMetrics fm = p.fontMetrics();
        // An empty first line, then one row a line from the fifth print column.
        const int x = 4 * fm.averageCharWidth();
        int y = fm.height();
        for (const Tilastorivi& rivi : rivit_) {
            // Rows below 0 are printed red and the rest black.
            p.setPen(rivi.punainen ? QColor(255, 0, 0) : QColor(0, 0, 0));
            p.drawText(x, y + fm.ascent(), QString::fromStdString(rivi.teksti));
            y += fm.height();
        }
    }
}

void Kayrat::Korosta(KuvaNappi& nappi)
{
    // Only the first entry whose name matches applies. The caption only grows, and the listed
    // neighbours are shrunk to 8.
    for (const Korostus& k : Korostukset) {
        if (nappi.objectName() != QString::fromUtf8(k.nappi))
            continue;
        if (nappi.Koko() < k.koko)
            nappi.AsetaKoko(k.koko);
        for (const char* nimi : k.pienennä)
            Pienennä(findChild<KuvaNappi*>(QString::fromUtf8(nimi)), 8);
        return;
    }
}

void Kayrat::HiiriNapilla(KuvaNappi& nappi)
{
    // A disabled button leaves the pointer to the window.
    if (nappi.isEnabled())
        Korosta(nappi);
    else
        HiiriPinnalla();
}

void Kayrat::HiiriPinnalla()
{
    // With the pointer on the window itself, every caption shrinks back, to 10 for Sulje and 9 for
    // the rest; none grows.
    for (KuvaNappi* n : findChildren<KuvaNappi*>())
        Pienennä(n, n == sulje_ ? 10 : 9);
}

void Kayrat::Näppäin(QKeyEvent& e)
{
    // The report's picture goes away on any key but the moves: Tab stays on it, the only
    // control in sight.
    if (raportti_->isVisible() && focusWidget() == raportti_) {
        // `Siirtonäppäin` decides which keys count as moves and keep the picture up.
        if (Siirtonäppäin(e))
            return;
        raportti_->hide();
        kuukaudenvaihde_->setFocus();
        return;
    }
    // "Kuukauden vaihde" has no key handling of its own.
    if (e.key() == Qt::Key_Escape && focusWidget() != kuukaudenvaihde_)
        PalaaPääikkunaan(*this);
}

} // namespace torpi
