/*
 * Builds and runs the contracts window: a header strip, two counters, an offers panel whose list
 * rows call a firm back for its terms, and a contracts panel of three rows of six labels. Most
 * presses, and each list click, go through `Toimi`, which runs the game action under `Yritä` and
 * then redraws the offer list and information text from `peli().ik.Sopimukset`. Actions that
 * change running contracts then call `Päivitälukemat`, which fills the contracts panel from
 * `m.SopimusPaikka`. The flag `valitaan_` marks selections the window makes itself, so that the
 * list's selection handler ignores them. While `Yhteydessä` is set, the window refuses to close,
 * Esc keeps the offers panel open, and an empty selection snaps back to the call's row.
 */
#include "business/windows/Sopimukset.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

#include "business/Sopimuspuhelut.h"
#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "shell/windows/Kuvaruutu.h"
#include "shell/windows/Asettelu.h"
#include "platform/qt/Fontit.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/KuvaNappi.h"

namespace torpi {

using namespace asettelu;

namespace {

// The column titles' positions in this one line also place the row labels: the constructor
// measures the text before each title, so a title moved here moves its column.
constexpr const char* Otsake =
    "    Tuote            Tuotettava/KK      Tulot/KK        Sopimusta jäljellä   Sopimussakko       Bonus";
// The column titles in the header, in the order of a row's labels.
constexpr const char* Sarakkeet[] = {"Tuote", "Tuotettava/KK", "Tulot/KK", "Sopimusta jäljellä", "Sopimussakko",
                                     "Bonus"};
// Name suffixes for a row's six labels, in column order; row 1's product label is "s1tuotez".
constexpr const char* Päätteet[] = {"tuotez", "määräz", "hintaz", "kestoz", "sakkoz", "bonusz"};

const QColor Paperi(255, 252, 240, 215);

// A light plate under a panel's text, so that it reads on the panel's picture.
class Levy : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The whole plate is painted by `Pohjustus`, so the plate's rectangle alone decides what lies
    // under the text.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        Pohjustus(p, rect());
    }
};

// A dusky plate under the white information text.
class Tumma : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 40, 30, 170));
        p.drawRoundedRect(rect(), 6, 6);
    }
};

// Drops carriage returns, so text with CRLF line ends shows one break per line in a label, not
// two.
QString Rivit(const std::string& s)
{
    QString t = Q(s);
    t.remove(QChar('\r'));
    return t;
}

} // namespace

Sopimukset::Sopimukset(Pohja& pohja) : SiirtymaIkkuna(pohja, "Sopimukset", 12000, 9000, Reuna::Ei)
{
    ots_ = Luo<Kuvaruutu>("ots(0)", 0, 0, 4695, 495, true);
    auto* otsikko = Lapsi<QLabel>(ots_, "otsikko", QRect(24, 0, 280, 33), "Sopimukset:");
    otsikko->setFont(PeliFontti("MS Sans Serif", 13.5, true));
    Nauhaotsikko(ots_, otsikko);

    const QFont f = PeliFontti("MS Sans Serif", 9.75, true);
    auto* laskurit = Lapsi<Levy>(Pinta(), "", QRect(392, 44, 384, 60));
    Teksti(laskurit, "Label5", QRect(10, 6, 300, 22), "Onnistuneesti suoritettuja sopimuksia :", f);
    läpi_ = Teksti(laskurit, "sopimusläpiz", QRect(310, 6, 64, 22), "0", f, Qt::AlignCenter);
    Teksti(laskurit, "Label6", QRect(10, 32, 300, 22), "Epäonnistuneita sopimuksia :", f);
    epä_ = Teksti(laskurit, "sopimusepäz", QRect(310, 32, 64, 22), "0", f, Qt::AlignCenter);

    napit_[3] = Luo<KuvaNappi>("Command5", 360, 900, 3000, 495, "Uudet sopimukset");
    napit_[3]->setToolTip("Uusien sopimusten valinta");
    napit_[4] = Luo<KuvaNappi>("Command6", 3480, 900, 2400, 495, "Sopimukset");
    napit_[4]->setToolTip("Jo solmitut sopimukset sekä niiden peruminen");
    napit_[0] = Luo<KuvaNappi>("Command1", 9960, 8160, 1695, 495, "Sulje");
    napit_[0]->setToolTip("Palaa takaisin alkuvalikkoon");

    // The offers panel.
    picture1_ = Luo<Kuvaruutu>("Picture1", 360, 1740, 11280, 2940, false);
    auto* vasen = Lapsi<Levy>(picture1_, "", QRect(8, 8, 236, 180));
    Teksti(vasen, "Label1", QRect(8, 4, 224, 20), "Sopimukset seuraavista tuotteista :", PeliFontti("MS Sans Serif", 8.25, true));
    sopimuksia_ = Lapsi<QListWidget>(vasen, "Sopimuksia", QRect(8, 26, 220, 146));
    sopimuksia_->setToolTip("Saamasi sopimustarjoukset tuotteista");
    sopimuksia_->setFont(f);
    Lapsi<Tumma>(picture1_, "", QRect(252, 8, 492, 136));
    const QRect tekstille(260, 12, 476, 128);
    // Two copies of the same text: the black one is shifted one pixel up and left and created
    // first, so the white one, created later, stacks above it and the black shows as a shadow.
    infoa_[1] = Lapsi<QLabel>(picture1_, "infoa(1)", tekstille.translated(-1, -1), "Infoa");
    infoa_[0] = Lapsi<QLabel>(picture1_, "infoa(0)", tekstille, "Infoa");
    for (int i = 0; i < 2; ++i) {
        infoa_[i]->setFont(PeliFontti("MS Sans Serif", 8.25, true));
        infoa_[i]->setWordWrap(true);
        infoa_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        infoa_[i]->setToolTip("Informoi sinua sopimuksissa");
        Väri(infoa_[i], QPalette::WindowText, i == 0 ? Qt::white : Qt::black);
    }
    napit_[2] = Lapsi<KuvaNappi>(picture1_, "Command3", QRect(252, 152, 130, 30), "Hyväksy");
    napit_[2]->setToolTip("Hyväksy ehdot ja aloita sopimus");
    napit_[1] = Lapsi<KuvaNappi>(picture1_, "Command2", QRect(392, 152, 130, 30), "Hylkää");
    napit_[1]->setToolTip("Hylkää kyseinen sopimusehdoitus");
    napit_[7] = Lapsi<KuvaNappi>(picture1_, "Command9", QRect(620, 152, 120, 30), "Sulje");
    napit_[7]->setToolTip("Sulkee ikkunan");
    picture1_->hide();

    // The contracts panel.
    picture2_ = Luo<Kuvaruutu>("Picture2", 360, 4860, 11280, 3120, true);
    auto* taulu = Lapsi<Levy>(picture2_, "", QRect(8, 8, 736, 138));
    const QFont rivifontti = PeliFontti("MS Sans Serif", 8.25, true);
    Teksti(taulu, "Label2", QRect(4, 4, 728, 20), Otsake, rivifontti);
    const QFontMetrics mitat(rivifontti);
    auto* kehys = Lapsi<QLabel>(taulu, "Image1", QRect(2, 26, 732, 108));
    kehys->setFrameStyle(QFrame::Box | QFrame::Plain);
    kehys->setToolTip("Solmitut sopimukset ja niiden tiedot. Valitsemalla tuote vasemmalta, voit valita peruttavan "
                      "tuotteen");
    for (int s = 0; s < 3; ++s)
        for (int c = 0; c < 6; ++c) {
            // Column c starts at the pixel width of the header text before its title, plus the
            // plate's margin; column 0 starts after the four leading blanks.
            const int x = 4 + mitat.horizontalAdvance(Q(Otsake).left(static_cast<int>(Q(Otsake).indexOf(Q(Sarakkeet[c])))));
            // Every column but Bonus is 110 wide; rows sit at y 32, 66 and 100 inside the frame
            // that starts at 26.
            const int leveys = c < 5 ? 110 : 90;
            const std::string nimi = "s" + std::to_string(s + 1) + Päätteet[c];
            rivit_[s][c] = Teksti(taulu, nimi.c_str(), QRect(x, 32 + 34 * s, leveys, 24), "",
                                  PeliFontti("MS Sans Serif", 8.25));
        }
    // Only the product labels are filtered: a click on one picks that slot for cancelling, and the
    // pointer over it makes it bold.
    for (int s = 0; s < 3; ++s) {
        QLabel* tuote = rivit_[s][0];
        tuote->setToolTip("Peruutettavaksi");
        tuote->setCursor(Qt::PointingHandCursor);
        tuote->setMouseTracking(true);
        tuote->installEventFilter(this);
        rivit_[s][0]->setText("");
    }
    auto* alla = Lapsi<Levy>(picture2_, "", QRect(8, 152, 736, 46));
    Teksti(alla, "Label4", QRect(8, 12, 190, 22), "Tulot sopimuksista / kk :", f);
    yhttulot_ = Teksti(alla, "yhttulot", QRect(196, 12, 90, 22), "0", f, Qt::AlignCenter);
    peruttava_ = Teksti(alla, "Peruttava", QRect(292, 12, 150, 22), "", f, Qt::AlignCenter, QColor(0xf4, 0xf0, 0xe0));
    peruttava_->setToolTip("Sopimus minkä olet perumassa");
    napit_[5] = Lapsi<KuvaNappi>(picture2_, "Command7", QRect(462, 160, 150, 30), "Peru sopimus");
    napit_[5]->setToolTip("Peruuttaa valitun sopimuksen");
    napit_[6] = Lapsi<KuvaNappi>(picture2_, "Command8", QRect(622, 160, 116, 30), "Sulje");
    napit_[6]->setToolTip("Sulkee sopimus ikkunan");
    picture2_->hide();

    QPixmap nappikuva;
    LataaKuva(nappikuva, "\\kuvat\\Buttons\\nappi2.jpg");
    // All eight entries are set above, so no null button reaches this loop.
    for (KuvaNappi* b : napit_) {
        b->AsetaFontti("MS Sans Serif", 10, true);
        b->AsetaKuva(nappikuva);
    }

    connect(napit_[0], &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
    // After the view has made its own selection, so that a selection made here stands.
    connect(sopimuksia_, &QListWidget::itemSelectionChanged, this, [this] {
        const int rivi = Valittu();
        // Selections made by `Valitse` or by a list rebuild raise this signal too and must not
        // call a firm.
        if (valitaan_)
            return;
        // A ctrl-click must not leave the call without its row: the terms belong to it.
        if (rivi < 0 && ValitsePuhelunRivi())
            return;
        if (rivi < 0)
            return;
        // The firm's call may name another row to select; `Valitse` sets it without raising a
        // second call.
        Toimi("Sopimukset. Tarjous kohdassa.", [this, rivi] {
            if (const std::optional<int> takaisin = SoitaTarjoukseen(peli(), rivi))
                Valitse(*takaisin);
        });
    });
    connect(napit_[2], &QPushButton::clicked, this, [this] {
        Toimi("Sopimukset. Hyväksy kohdassa.", [this] {
            if (HyväksySopimus(peli(), Valittu()))
                Valitse(-1);
        });
        // Runs outside `Toimi`, since `Päivitälukemat` has its own error handler; it reads the
        // slots whether or not the accept succeeded.
        Päivitälukemat();
    });
    connect(napit_[1], &QPushButton::clicked, this, [this] {
        Toimi("Sopimukset. Hylkää kohdassa.", [this] {
            HylkääSopimus(peli(), Valittu());
            Valitse(-1);
        });
    });
    connect(napit_[3], &QPushButton::clicked, this, [this] {
        Toimi("Sopimukset. Uudet sopimukset kohdassa.", [this] {
            peli().ui.Ääni("klik");
            // During a call this press can open the panel but never hide it.
            if (picture1_->isHidden())
                picture1_->show();
            else if (!peli().ik.Sopimukset.Yhteydessä)
                picture1_->hide();
            TarjousOhje(peli());
        });
    });
    connect(napit_[4], &QPushButton::clicked, this, [this] {
        peli().ui.Ääni("klik");
        // Shows the panel when hidden and hides it when shown, refreshing the counters either way.
        picture2_->setVisible(picture2_->isHidden());
        Päivitälukemat();
    });
    connect(napit_[6], &QPushButton::clicked, this, [this] {
        peli().ui.Ääni("klik");
        picture2_->hide();
    });
    connect(napit_[7], &QPushButton::clicked, this, [this] {
        Toimi("Sopimukset. Sulje kohdassa.", [this] {
            peli().ui.Ääni("klik");
            if (peli().ik.Sopimukset.Yhteydessä) {
                // During a call, closing the offers panel goes through `PuheluKesken` and hides
                // nothing here; it may hand back a row to select.
                if (const std::optional<int> takaisin = PuheluKesken(peli(), PuheluKeskenSulje))
                    Valitse(*takaisin);
            } else {
                // Without a call, this toggles the panel; since the button sits on the panel, the
                // panel is shown when pressed, so the toggle hides it.
                picture1_->setVisible(picture1_->isHidden());
            }
        });
    });
    connect(napit_[5], &QPushButton::clicked, this, [this] {
        Toimi("Sopimukset. Peru sopimus kohdassa.", [this] { PeruSopimus(peli()); });
        Päivitälukemat();
    });

    Otsikkokuva({ots_});
}

void Sopimukset::Toimi(const char* paikka, const std::function<void()>& teko)
{
    Yritä(peli(), paikka, teko);
    // Runs after `teko` even when `Yritä` caught an error, so the list and the text always match
    // the record.
    NäytäTarjoukset();
}

void Sopimukset::Valitse(int rivi)
{
    // Guards both calls, since `setCurrentRow` and `clearSelection` each can raise
    // `itemSelectionChanged`.
    valitaan_ = true;
    sopimuksia_->setCurrentRow(rivi);
    // A current row of −1 alone can leave an item selected, so the selection is cleared as well.
    if (rivi < 0)
        sopimuksia_->clearSelection();
    valitaan_ = false;
}

int Sopimukset::Valittu() const
{
    const QListWidgetItem* nykyinen = sopimuksia_->currentItem();
    // A current item that is not selected, as after a ctrl-click, counts as no selection.
    return nykyinen && nykyinen->isSelected() ? sopimuksia_->currentRow() : -1;
}

void Sopimukset::NäytäTarjoukset(int valitse)
{
    const tila::Sopimukset& s = peli().ik.Sopimukset;
    // −2, the default, keeps the row selected now; −1 clears it.
    const int rivi = valitse == -2 ? Valittu() : valitse;
    bool sama = sopimuksia_->count() == static_cast<int>(s.Sopimuksia.size());
    for (int i = 0; sama && i < sopimuksia_->count(); ++i)
        sama = sopimuksia_->item(i)->text() == Q(s.Sopimuksia[static_cast<std::size_t>(i)]);
    // The list is rebuilt only when a name or the count differs; when it matches, `valitse` is not
    // applied and the selection stays as it is.
    if (!sama) {
        valitaan_ = true;
        sopimuksia_->clear();
        for (const String& nimi : s.Sopimuksia)
            sopimuksia_->addItem(Q(nimi));
        valitaan_ = false;
        // A kept row beyond the new list's end clears the selection: row 4 of a three-item list
        // gives −1.
        Valitse(rivi < sopimuksia_->count() ? rivi : -1);
    }
    for (QLabel* l : infoa_)
        l->setText(Rivit(s.infoa));
    peruttava_->setText(Q(s.Peruttava));
}

void Sopimukset::Päivitälukemat()
{
    Yritä(peli(), "Sopimukset. Lukemat kohdassa.", [&] {
        Muuttujat& m = peli().m;
        for (int i = 0; i < 3; ++i) {
            // Slots are numbered from 1, so rows 0 to 2 show slots 1 to 3.
            const Sopimusrivi r = SopimusRivi(m.SopimusPaikka[i + 1]);
            const std::string* tekstit[] = {&r.tuote, &r.määrä, &r.hinta, &r.kesto, &r.sakko, &r.bonus};
            for (int c = 0; c < 6; ++c)
                rivit_[i][c]->setText(Q(*tekstit[c]));
        }
        yhttulot_->setText(Q(Yhteistulot(m)));
        läpi_->setText(Q(Teksti(m.OnnistuneetSopimukset)));
        epä_->setText(Q(Teksti(m.EpäonnistuneetSopimukset)));
        // The counters are redrawn from the record, so any cancel choice made before is dropped
        // both in the record and on the label.
        peli().ik.Sopimukset.Peruttava.clear();
        peruttava_->clear();
    });
}

void Sopimukset::EnnenAvausta()
{
    KuvaKerran(picture2_, "\\Kuvat\\Ohrapelto2.jpg");
    KuvaKerran(picture1_, "\\Kuvat\\Tuotteet.jpg");
}

bool Sopimukset::ValitsePuhelunRivi()
{
    const tila::Sopimukset& s = peli().ik.Sopimukset;
    // An index at or past the list's length selects nothing and gives false, so the selection
    // handler then treats the click as no selection.
    if (!s.Yhteydessä || s.TarjousIndeksi >= sopimuksia_->count())
        return false;
    Valitse(s.TarjousIndeksi);
    return true;
}

void Sopimukset::AvauksenJälkeen()
{
    // The list is built with no selection; the call's row, if any, is selected after it, then the
    // counters are filled.
    NäytäTarjoukset(-1);
    ValitsePuhelunRivi();
    Päivitälukemat();
}

void Sopimukset::Aktivoitu()
{
    Päivitälukemat();
}

bool Sopimukset::EnnenPaluuta()
{
    // A call in progress must end in an answer to the firm before the window goes.
    if (!peli().ik.Sopimukset.Yhteydessä)
        return true;
    peli().ui.Ääni("virhe");
    peli().ui.Viesti(PuheluKeskenOhje, 0);
    return false;
}

void Sopimukset::PaluunJälkeen()
{
    picture1_->hide();
    picture2_->hide();
    Valitse(-1);
}

void Sopimukset::HiiriNapilla(KuvaNappi& nappi)
{
    // The pointer over a button grows it to size 12; `HiiriPinnalla` shrinks every button above 10
    // back to 10.
    if (nappi.Koko() < 12)
        nappi.AsetaKoko(12);
}

void Sopimukset::HiiriPinnalla()
{
    for (KuvaNappi* b : napit_)
        if (b->Koko() > 10)
            b->AsetaKoko(10);
    for (const auto& rivi : rivit_) {
        // The label under the pointer stays bold; the others lose the bold that an Enter event
        // gave them.
        if (rivi[0]->underMouse())
            continue; // its own move passed on
        QFont f = rivi[0]->font();
        f.setBold(false);
        rivi[0]->setFont(f);
    }
}

bool Sopimukset::eventFilter(QObject* kohde, QEvent* e)
{
    for (int s = 0; s < 3; ++s) {
        if (kohde != rivit_[s][0])
            continue;
        if (e->type() == QEvent::MouseButtonRelease)
            Toimi("Sopimukset. Peruttava kohdassa.", [this, s] { ValitsePeruttava(peli(), s + 1); });
        else if (e->type() == QEvent::Enter) {
            QFont f = rivit_[s][0]->font();
            f.setBold(true);
            rivit_[s][0]->setFont(f);
        }
    }
    // Each event is passed on to the base class, so the filter only adds to the labels' own
    // handling.
    return SiirtymaIkkuna::eventFilter(kohde, e);
}

void Sopimukset::Näppäin(QKeyEvent& e)
{
    if (e.key() != Qt::Key_Escape)
        return;
    // The offers panel stays while a firm waits for its answer.
    const bool puhelu = peli().ik.Sopimukset.Yhteydessä;
    // With only the offers panel open during a call, nothing is hidden and the press goes on to
    // `PalaaPääikkunaan`.
    if ((picture1_->isVisible() && !puhelu) || picture2_->isVisible()) {
        if (!puhelu)
            picture1_->hide();
        picture2_->hide();
        return;
    }
    PalaaPääikkunaan(*this);
}

} // namespace torpi
