/*
 * Builds the advertising window: a title ribbon, four lines with each medium's days left, four
 * clickable medium pictures and a hidden detail panel. Clicking a picture shows the panel and has
 * ValitseMainos fill the selection v_; the panel's buttons change the duration, order or cancel
 * through v_. Every such action goes through Toimi, which runs it under Yritä and then copies v_
 * into the panel widgets. Aktivoitu reloads the pictures, giving locked media the lock picture,
 * and Mainospäivitys re-reads the days left after a successful order or cancellation.
 */
#include "business/windows/Mainonta.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTextEdit>

#include <string>

#include "core/Luvut.h"
#include "gamestate/Lajit.h"
#include "gamestate/Peli.h"
#include "shell/windows/Kuvaruutu.h"
#include "shell/windows/Asettelu.h"
#include "platform/qt/Fontit.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Kuvalaatikko.h"

namespace torpi {

using namespace asettelu;

namespace {

// Layout of one days-left line: ylä is its top, määräVasen the left edge of its count label, and
// väli the number of spaces left between the medium name and "päivää" for that label to sit in.
struct Päivärivi {
    const char* rivi;  // the line's label
    int ylä, määräVasen, väli;
};

// Row i belongs to medium i, the same index used in MainosNimi and Mainosmediat.
constexpr Päivärivi Rivit[] = {
    {"Label5", 88, 360, 29},
    {"Label6", 104, 352, 31},
    {"Label8", 120, 352, 30},
    {"Label9", 136, 352, 25},
};
// Tops of the four pictures in medium order, all placed at x 32.
constexpr int KuvaYlä[] = {80, 200, 336, 464};

QLabel* Valkoinen(QLabel* l)
{
    Väri(l, QPalette::WindowText, Qt::white);
    return l;
}

} // namespace

Mainonta::Mainonta(Pohja& pohja) : SiirtymaIkkuna(pohja, "Mainonta", 12000, 9000, Reuna::Ei)
{
    ots_ = Lapsi<Kuvaruutu>(Pinta(), "ots(0)", QRect(0, 0, 441, 33), true);
    otsikko_ = Valkoinen(Lapsi<QLabel>(Pinta(), "otsikko", QRect(24, 0, 345, 25), "Sopimukset:"));
    otsikko_->setFont(PeliFontti("MS Sans Serif", 13.5, true));
    Nauhaotsikko(ots_, otsikko_);

    auto* markkinointi = Valkoinen(Lapsi<QLabel>(Pinta(), "Label2", QRect(264, 64, 200, 21), "Markkinointi : "));
    markkinointi->setFont(PeliFontti("Arial", 12));
    for (int i = 0; i < 4; ++i) {
        const Päivärivi& r = Rivit[i];
        // For the first row this is the name, " :", 29 spaces and "päivää"; the count label at x
        // 360 sits over part of that gap.
        const std::string teksti = std::string(MainosNimi[i]) + " :" + std::string(static_cast<std::size_t>(r.väli), ' ') + "päivää";
        auto* rivi = Valkoinen(Lapsi<QLabel>(Pinta(), r.rivi, QRect(264, r.ylä, 280, 16), Q(teksti)));
        rivi->setFont(PeliFontti("Arial", 8.25));
        const std::string nimi(Mainosmediat[static_cast<std::size_t>(i)].päiväLabel);
        // Named after the medium's päiväLabel; it reads 0 until Mainospäivitys writes the days
        // left.
        päivät_[i] = Valkoinen(Lapsi<QLabel>(Pinta(), nimi.c_str(), QRect(r.määräVasen, r.ylä, 40, 16), "0"));
        päivät_[i]->setFont(PeliFontti("Arial", 8.25));
        päivät_[i]->setAlignment(Qt::AlignCenter);
        Väliin(rivi, päivät_[i]);

        kuvat_[i] = Lapsi<Kuvalaatikko>(Pinta(), ("Image" + std::to_string(i + 1)).c_str(),
                                        QRect(32, KuvaYlä[i], 105, 81), true);
        kuvat_[i]->setCursor(Qt::PointingHandCursor);
        // i is captured by value, so each picture selects its own medium. The panel is shown,
        // ValitseMainos fills v_ and focus moves to Tilaa; Toimi then shows v_ in the panel.
        connect(kuvat_[i], &Kuvalaatikko::Napsautettu, this, [this, i] {
            Toimi("Mainonta. Mainos kohdassa.", [this, i] {
                akkuna_->show();
                ValitseMainos(peli(), v_, i);
                tilaa_->setFocus(Qt::OtherFocusReason);
            });
        });
        // Hovering a picture names the medium in the title and frames only that picture;
        // HiiriPinnalla undoes both.
        connect(kuvat_[i], &Kuvalaatikko::HiiriPaalla, this, [this, i] {
            otsikko_->setText("Mainonta : " + Q(MainosNimi[i]));
            Kehykset(i);
        });
    }

    // The detail panel.
    akkuna_ = Lapsi<Kuvaruutu>(Pinta(), "akkuna", QRect(256, 240, 369, 241), true);
    ots1_ = Lapsi<Kuvaruutu>(akkuna_, "ots(1)", QRect(0, 0, 369, 25), true);
    otsikko2_ = Valkoinen(Lapsi<QLabel>(akkuna_, "otsikko2", QRect(0, 0, 369, 25), ""));
    otsikko2_->setFont(PeliFontti("MS Sans Serif", 13.5, true));
    Nauhaotsikko(ots1_, otsikko2_);
    info_ = Lapsi<QTextEdit>(akkuna_, "Info", QRect(8, 32, 177, 97));
    info_->setReadOnly(true);
    info_->setFont(PeliFontti("Arial", 6.75, true));
    kuva_ = Lapsi<Kuvalaatikko>(akkuna_, "kuva", QRect(192, 32, 161, 129), true);
    const QFont f = PeliFontti("MS Sans Serif", 9.75, true);
    const QFont pieni = PeliFontti("Arial", 8.25, true);
    Teksti(akkuna_, "Label1", QRect(8, 136, 46, 22), "Kesto", f);
    miinus_ = Lapsi<KuvaNappi>(akkuna_, "miinus", QRect(56, 136, 24, 22), "-");
    määrä_ = Teksti(akkuna_, "Määrä", QRect(80, 136, 80, 22), Q(v_.Määrä), f, Qt::AlignCenter);
    plus_ = Lapsi<KuvaNappi>(akkuna_, "plus", QRect(160, 136, 24, 22), "+");
    Teksti(akkuna_, "Label4", QRect(8, 160, 104, 18), "Hinta / päivä :", pieni, Qt::AlignCenter);
    hinta_ = Teksti(akkuna_, "Hinta", QRect(112, 160, 72, 18), "0", pieni, Qt::AlignCenter);
    hinta_->setToolTip("Yhten yksikön hinta");
    Teksti(akkuna_, "Label3", QRect(0, 178, 88, 18), "Yhteishinta :", pieni, Qt::AlignCenter);
    yhteensä_ = Teksti(akkuna_, "Yhteensä", QRect(88, 178, 96, 18), "0", pieni, Qt::AlignCenter);
    yhteensä_->setToolTip("Yhteishinta = valittu määrä * yksiköt");
    Teksti(akkuna_, "Label7", QRect(192, 168, 124, 18), "Mainospäiviä voimassa:", PeliFontti("Arial", 8.25));
    mainosta_ = Teksti(akkuna_, "Mainosta", QRect(316, 168, 44, 18), "0", pieni, Qt::AlignCenter);
    tilaa_ = Lapsi<KuvaNappi>(akkuna_, "Command7", QRect(72, 204, 73, 25), "Tilaa");
    // The cancel button's caption comes from v_ and is rewritten by NäytäValinta, so it can change
    // with the selection.
    pura_ = Lapsi<KuvaNappi>(akkuna_, "Command8", QRect(200, 204, 121, 25), Q(v_.Command8));
    for (KuvaNappi* b : {miinus_, plus_, tilaa_, pura_})
        b->AsetaFontti("MS Sans Serif", 9.75, true);
    // Stays hidden until a picture is clicked.
    akkuna_->hide();

    sulje_ = Lapsi<KuvaNappi>(Pinta(), "Command1", QRect(336, 544, 137, 33), "Takaisin");
    sulje_->setToolTip("Palaa takaisin päävalikkoon");
    sulje_->AsetaFontti("Times New Roman", 12, true, true);

    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
    connect(plus_, &QPushButton::clicked, this,
            [this] { Toimi("Mainonta. Kesto kohdassa.", [this] { KestoPlus(peli(), v_); }); });
    connect(miinus_, &QPushButton::clicked, this,
            [this] { Toimi("Mainonta. Kesto kohdassa.", [this] { KestoMiinus(peli(), v_); }); });
    connect(tilaa_, &QPushButton::clicked, this, [this] {
        Toimi("Mainonta. Tilaa kohdassa.", [this] {
            // The days-left labels are re-read only when TilaaMainos reports true; a refused order
            // leaves them as they were.
            if (TilaaMainos(peli(), v_))
                Mainospäivitys();
        });
    });
    connect(pura_, &QPushButton::clicked, this, [this] {
        Toimi("Mainonta. Pura sopimus kohdassa.", [this] {
            if (PuraMainos(peli(), v_))
                Mainospäivitys();
        });
    });

    // Loaded once here; Aktivoitu hands a copy to each locked medium.
    LataaKuva(lukko_, std::string(LukkoKuva));
    Otsikkokuva({ots_, ots1_});
}

// NäytäValinta runs after Yritä returns, so the panel shows v_ whatever the action did to it.
void Mainonta::Toimi(const char* paikka, const std::function<void()>& teko)
{
    Yritä(peli(), paikka, teko);
    NäytäValinta();
}

void Mainonta::NäytäValinta()
{
    otsikko2_->setText(Q(v_.otsikko2));
    // The text is replaced only when it differs, so repeated actions do not reset the scroll
    // position. On a change, everything is selected so the centring reaches every paragraph, then
    // the cursor is collapsed to the start to leave no visible selection.
    if (info_->toPlainText() != Q(v_.Info)) {
        info_->setPlainText(Q(v_.Info));
        info_->selectAll();
        info_->setAlignment(Qt::AlignCenter);
        QTextCursor c = info_->textCursor();
        c.clearSelection();
        c.movePosition(QTextCursor::Start);
        info_->setTextCursor(c);
    }
    // A negative laji means no medium is chosen and leaves the panel picture as it was; other
    // values index kuvat_, so they must be 0 to 3.
    if (v_.laji >= 0)
        kuva_->AsetaKuva(kuvat_[v_.laji]->Kuva());
    määrä_->setText(Q(v_.Määrä));
    hinta_->setText(Q(v_.Hinta));
    yhteensä_->setText(Q(v_.Yhteensä));
    mainosta_->setText(Q(v_.Mainosta));
    pura_->setText(Q(v_.Command8));
}

// Frames picture laji and unframes the others; -1 unframes all four.
void Mainonta::Kehykset(int laji)
{
    for (int i = 0; i < 4; ++i)
        kuvat_[i]->AsetaKehys(i == laji);
}

void Mainonta::Aktivoitu()
{
    // The pictures come from their files again at every activation, the locks with them.
    Yritä(peli(), "Mainonta. Kuvat kohdassa.", [&] {
        for (int i = 0; i < 4; ++i) {
            // A fresh pixmap on each pass, so a medium that is no longer locked loses the lock
            // picture.
            QPixmap kuva;
            if (MainosLukittu(peli().m, i))
                kuva = lukko_;
            else
                LataaKuva(kuva, std::string(Mainosmediat[static_cast<std::size_t>(i)].kuva));
            kuvat_[i]->AsetaKuva(kuva);
            kuvat_[i]->show();
        }
    });
}

void Mainonta::EnnenAvausta()
{
    Paneelitausta(akkuna_); // on every opening, whatever the panel held
}

void Mainonta::AvauksenJälkeen()
{
    Aktivoitu();
    // Pictures first, then the days left from the current game state.
    Mainospäivitys();
}

bool Mainonta::EnnenPaluuta()
{
    // The return always goes ahead; the panel is hidden so the next opening starts without it.
    akkuna_->hide();
    return true;
}

void Mainonta::Mainospäivitys()
{
    for (int i = 0; i < 4; ++i)
        päivät_[i]->setText(Q(Teksti(peli().m.MainosPäivät[i])));
}

void Mainonta::HiiriNapilla(KuvaNappi& nappi)
{
    // Only the close button grows on hover, to size 12; HiiriPinnalla brings it back to 10.
    if (&nappi == sulje_ && nappi.Koko() < 12)
        nappi.AsetaKoko(12);
}

void Mainonta::HiiriPinnalla()
{
    if (sulje_->Koko() > 10)
        sulje_->AsetaKoko(10);
    otsikko_->setText("Mainonta : ");
    Kehykset(-1);
}

void Mainonta::Piirrä(QPainter& p)
{
    // A dusky plate under the white days-left lines, so that they read on the wall.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30, 150));
    // The plate spans y 60 to 158, covering "Markkinointi : " from y 64 and the last days line,
    // which ends at 136 + 16 = 152.
    p.drawRoundedRect(QRect(254, 60, 232, 98), 6, 6);
    p.restore();
    // The rule under "Markkinointi : " inverts what lies under it.
    p.save();
    // XOR drawing keeps the rule visible on both light and dark parts of the picture.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(Qt::white, 2));
    // At y 85, the bottom edge of the label (64 + 21), and as wide as that label, from 264 to 464.
    p.drawLine(264, 85, 464, 85);
    p.restore();
}

void Mainonta::Näppäin(QKeyEvent& e)
{
    // Every other key is ignored here.
    if (e.key() != Qt::Key_Escape)
        return;
    akkuna_->hide();
    PalaaPääikkunaan(*this);
}

} // namespace torpi
