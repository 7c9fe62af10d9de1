/*
 * The labour window builds its readouts and job panel in the constructor and wires the buttons,
 * the list and the slider in Kytke. On each opening it refills the list with the jobs the holding
 * may hire and recomputes the wage bill and the three readouts. Choosing a row fills the panel
 * from ValitseTyö. Hiring, dismissing, overtime and the slider each run their game-state call
 * inside Yritä, then refresh the labels that depend on it. The readouts live in lukemat_: the
 * torpi:: functions write them and NäytäLukemat copies them to the labels.
 */
#include "workforce/windows/Tyovoima.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>

#include <iterator>
#include <optional>
#include <string_view>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "shell/windows/Kuvaruutu.h"
#include "livestock/Hygienia.h"
#include "platform/qt/Fontit.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Kuvalaatikko.h"
#include "workforce/Palkkasumma.h"
#include "workforce/Palkkaus.h"
#include "workforce/Tyolista.h"
#include "workforce/Tyot.h"
#include "shell/windows/Asettelu.h"

namespace torpi {

namespace {

// Each handler passes one of these to Yritä together with its body, one text per action.
constexpr const char* ValintaPaikka = "Työvoima formi. Työn valinta.";
constexpr const char* PalkkausPaikka = "Työvoima formi. Työntekijän palkkaus.";
constexpr const char* ErotusPaikka = "Työvoima formi. Työntekijän erottaminen.";
constexpr const char* YlityöPaikka = "Työvoima formi. Ylitöiden asetus.";
constexpr const char* MittariPaikka = "Työvoima formi. Palkan muutos.";

using asettelu::Q;

// Rest sizes of the buttons: the panel's big pair and the close button, and the small four.
constexpr double IsoLepo = 10, IsoKorostus = 12, PieniLepo = 8, PieniKorostus = 10;

} // namespace

Tyovoima::Tyovoima(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Työvoima", 12000, 9000, Reuna::Ei),
      ots_(Luo<Kuvaruutu>("ots", 0, 0, 4695, 495, true))
{
    // Creates Label3 among the readouts, which Nauhaotsikko looks up by name further down.
    LuoLukemat();

    työvoima_ = Luo<KuvaNappi>("Command2", 4200, 5520, 1335, 375, "Työvoima");
    koneistus_ = Luo<KuvaNappi>("Command4", 5520, 5520, 1335, 375, "Koneistus");
    for (KuvaNappi* n : {työvoima_, koneistus_})
        n->AsetaFontti("Times New Roman", 8.25, true, true);

    // A few pixels lower than designed: its focus mark shows between the list and the two
    // buttons over it.
    lista_ = Luo<QListWidget>("Lista", 4200, 5970, 2655, 2910);
    lista_->setFont(PeliFontti("Tahoma", 9.75, true));

    sulje_ = Luo<KuvaNappi>("Command1", 9600, 8160, 2055, 495, "Sulje");
    sulje_->setToolTip("Palaa takaisin päävalikkoon");
    sulje_->AsetaFontti("Times New Roman", 12, true, true);

    LuoPaneeli();
    // Kytke connects the panel's buttons, slider and event filter, so it must follow LuoPaneeli,
    // which creates them; before that those members are unset.
    Kytke();
    asettelu::Nauhaotsikko(ots_, findChild<QLabel*>("Label3"));

    // Load: both header pictures show the same one of three.
    Otsikkokuva({ots_, otsikko_});
}

void Tyovoima::Kytke()
{
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
    connect(työvoima_, &QPushButton::clicked, this, [this] {
        Listaksi(KaikkiTyöt, static_cast<int>(std::size(KaikkiTyöt)));
    });
    // Listing machines also blanks the picture, because choosing a machine later shows the panel
    // without setting a picture of its own.
    connect(koneistus_, &QPushButton::clicked, this, [this] {
        Listaksi(Koneet, static_cast<int>(std::size(Koneet)));
        kuva_->AsetaKuva(QPixmap());
    });
    // A choice by mouse or by keys; the current row a focus gives without choosing is no choice.
    connect(lista_, &QListWidget::itemSelectionChanged, this, [this] { Lista_Click(); });
    connect(otaTöihin_, &QPushButton::clicked, this, [this] { Palkkaa(); });
    connect(erota_, &QPushButton::clicked, this, [this] { Erota(); });
    connect(kyllä_, &QPushButton::clicked, this, [this] { Ylityö(true); });
    connect(ei_, &QPushButton::clicked, this, [this] { Ylityö(false); });
    // valueChanged also fires on a programmatic setValue, which is why Lista_Click blocks it while
    // placing the slider.
    connect(mittari_, &QScrollBar::valueChanged, this, [this](int arvo) { Mittari_Change(arvo); });

    // The panel has no pointer handling of its own: moves over it keep the highlights.
    akkuna_->setMouseTracking(true);
    // eventFilter swallows these moves before the panel sees them.
    akkuna_->installEventFilter(this);
}

void Tyovoima::AvauksenJälkeen()
{
    akkuna_->hide();
    KuvaKerran(akkuna_, "\\Kuvat\\Ohrapelto2.jpg");
    // Cleared first, so reopening the window does not append the jobs a second time.
    lista_->clear();
    for (const std::string& työ : PalkattavatTyöt(peli().m))
        lista_->addItem(QString::fromStdString(työ));
    // No saved game holds the bill: a continued or opened game would show 0 until a hire.
    PäivitäPalkkasumma();
    // The total goes first: Motilasku and Stressilasku read lukemat_.Työläisiä to decide whether
    // anyone is employed at all.
    Lasketyöläiset();
    Motilasku();
    Stressilasku();
}

void Tyovoima::PaluunJälkeen()
{
    akkuna_->hide();
    EläintenKunto(peli()); // hygiene follows the cleaners now employed
}

// Replaces the rows with nimet[0] to nimet[määrä - 1]; the panel is hidden because its row is
// gone.
void Tyovoima::Listaksi(const char* const* nimet, int määrä)
{
    akkuna_->hide();
    lista_->clear();
    for (int i = 0; i < määrä; ++i)
        lista_->addItem(QString::fromUtf8(nimet[i]));
}

void Tyovoima::Lista_Click()
{
    const QList<QListWidgetItem*> valitut = lista_->selectedItems();
    // A selection change that leaves nothing selected does nothing.
    if (valitut.isEmpty())
        return;
    const std::string nimi = valitut.front()->text().toStdString();
    Peli& p = peli();
    Yritä(p, ValintaPaikka, [&] {
        const std::optional<Työpaneeli> paneeli = ValitseTyö(p, nimi);
        // All three are enabled first. A machine returns before the per-job settings and so leaves
        // them usable, while for a job they are set again below from the panel.
        for (QWidget* w : {static_cast<QWidget*>(ei_), static_cast<QWidget*>(kyllä_), static_cast<QWidget*>(mittari_)})
            w->setEnabled(true);
        työ_->setText(Q(nimi));
        akkuna_->show();
        akkuna_->raise();
        if (!paneeli)
            return; // a machine: the rest of the panel keeps what it showed
        QPixmap kuva;
        LataaKuva(kuva, paneeli->kuva);
        kuva_->AsetaKuva(kuva);
        palkka_->setText(Q(paneeli->palkka));
        info_->setPlainText(Q(paneeli->info));
        työmies_->setText(Q(paneeli->työmies));
        palk_->setText(Q(paneeli->palk));
        {
            // Showing a job never pays anyone differently: only the player's move does.
            const QSignalBlocker hiljaa(mittari_);
            mittari_->setValue(paneeli->mittari);
        }
        mittari_->setEnabled(paneeli->mittariKäytössä);
        yliTyö_->setText(Q(paneeli->yliTyö));
        ei_->setEnabled(paneeli->ylityöNapit);
        kyllä_->setEnabled(paneeli->ylityöNapit);
        // The tanner's wage was just set to its base.
        PäivitäPalkkasumma();
        Motilasku();
    });
}

void Tyovoima::Palkkaa()
{
    Peli& p = peli();
    Yritä(p, PalkkausPaikka, [&] {
        const std::string nimi = työ_->text().toStdString();
        // A refused hire changes nothing, so no label is touched.
        if (!torpi::Palkkaa(p, nimi))
            return;
        // Only a job kind has a count to show; for a machine AmmattiNimellä gives none and the
        // label keeps its text.
        if (const std::optional<Ammatti> a = AmmattiNimellä(nimi))
            työmies_->setText(QString::number(p.m.Työläiset[*a]));
        PäivitäPalkkasumma();
        // Total before the ratings, as in AvauksenJälkeen.
        Lasketyöläiset();
        Stressilasku();
        Motilasku();
    });
}

void Tyovoima::Erota()
{
    Peli& p = peli();
    Yritä(p, ErotusPaikka, [&] {
        const std::string nimi = työ_->text().toStdString();
        bool luku = false;
        const double näytetty = työmies_->text().toDouble(&luku);
        // The count shown on the panel goes along as a whole number; an unreadable label passes 0.
        if (!torpi::Erota(p, nimi, luku ? LongArvo(näytetty) : 0))
            return;
        if (const std::optional<Ammatti> a = AmmattiNimellä(nimi))
            työmies_->setText(QString::number(p.m.Työläiset[*a]));
        // The bill and the ratings follow the one who left at once.
        PäivitäPalkkasumma();
        Lasketyöläiset();
        Stressilasku();
        Motilasku();
    });
}

void Tyovoima::Ylityö(bool päällä)
{
    Peli& p = peli();
    Yritä(p, YlityöPaikka, [&] {
        // The job comes from the list's current row, not the panel title; with no current row an
        // empty name goes to AsetaYlityö.
        const QListWidgetItem* valittu = lista_->currentItem();
        const std::string nimi = valittu ? valittu->text().toStdString() : "";
        yliTyö_->setText(Q(AsetaYlityö(p, nimi, päällä)));
        Stressilasku();
    });
}

void Tyovoima::Mittari_Change(int arvo)
{
    Peli& p = peli();
    Yritä(p, MittariPaikka, [&] {
        // An empty wage label reads as "0" before its text is passed to MittariMuuttui.
        if (palkka_->text().isEmpty())
            palkka_->setText("0");
        const QListWidgetItem* valittu = lista_->currentItem();
        const std::string nimi = valittu ? valittu->text().toStdString() : "";
        palk_->setText(Q(MittariMuuttui(p, nimi, palkka_->text().toStdString(), arvo)));
        // The total is read back from the game state after the change.
        yhtpalk_->setText(Q(Teksti(p.m.PalkatYhteensä)));
        Motilasku();
    });
}

void Tyovoima::PäivitäPalkkasumma()
{
    // Recomputes the bill into the game state, then shows that stored value.
    LaskePalkkasumma(peli());
    yhtpalk_->setText(Q(Teksti(peli().m.PalkatYhteensä)));
}

void Tyovoima::Lasketyöläiset()
{
    torpi::Lasketyöläiset(peli(), lukemat_);
    NäytäLukemat();
}

void Tyovoima::Motilasku()
{
    torpi::Motilasku(peli(), lukemat_);
    NäytäLukemat();
}

void Tyovoima::Stressilasku()
{
    torpi::Stressilasku(peli(), lukemat_);
    NäytäLukemat();
}

// Copies all three each time, so any single readout call refreshes every label.
void Tyovoima::NäytäLukemat()
{
    työläisiä_->setText(QString::fromStdString(lukemat_.Työläisiä));
    moti_->setText(QString::fromStdString(lukemat_.Moti));
    stres_->setText(QString::fromStdString(lukemat_.Stres));
}

// The three big buttons get koko if chosen and IsoLepo otherwise; the four small ones get koko or
// PieniLepo. Korosta(ei_, 10) leaves ei_ at 10, the other small ones at 8 and the big ones at 10.
void Tyovoima::Korosta(KuvaNappi* nappi, double koko)
{
    for (KuvaNappi* n : {sulje_, otaTöihin_, erota_})
        n->AsetaKoko(n == nappi ? koko : IsoLepo);
    for (KuvaNappi* n : {ei_, kyllä_, työvoima_, koneistus_})
        n->AsetaKoko(n == nappi ? koko : PieniLepo);
}

void Tyovoima::HiiriNapilla(KuvaNappi& nappi)
{
    // Hovering työvoima_ or koneistus_ highlights nothing here, though Korosta still sizes them
    // with the small group.
    if (&nappi == sulje_ || &nappi == otaTöihin_ || &nappi == erota_)
        Korosta(&nappi, IsoKorostus);
    else if (&nappi == ei_ || &nappi == kyllä_)
        Korosta(&nappi, PieniKorostus);
}

void Tyovoima::HiiriPinnalla()
{
    // No button equals nullptr, so the 0 is never used and every button returns to its rest size.
    Korosta(nullptr, 0);
}

bool Tyovoima::eventFilter(QObject* kohde, QEvent* e)
{
    // Returning true stops a pointer move over the panel there; every other event goes to the base
    // filter.
    if (kohde == akkuna_ && e->type() == QEvent::MouseMove)
        return true;
    return SiirtymaIkkuna::eventFilter(kohde, e);
}

} // namespace torpi
