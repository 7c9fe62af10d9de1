/*
 * Runs the stable's riding-lesson window. The constructor builds the lesson list with its four
 * value labels, the hidden price panel and its slider, the race button with its cost box, and the
 * close button. A slider step goes into the game state through RatsastusRullaan, and PäivitäHinta
 * reads the stored step and price back. Opening and activation refill the labels from the game
 * state. Hovering grows a button and shows the race costs, and the bare surface undoes both.
 */
#include "livestock/windows/Hevostalli.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "livestock/Talli.h"
#include "shell/windows/Asettelu.h"
#include "shell/windows/Kuvalaatikko.h"
#include "shell/windows/Kuvapaneeli.h"
#include "shell/windows/Liukusaadin.h"
#include "livestock/windows/Ravit.h"
#include "shell/windows/Tulostealue.h"
#include "platform/Aineistot.h"
#include "gamestate/Ilmoitus.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Pohja.h"

namespace torpi {

using namespace asettelu;

namespace {

// This is the light background behind every value label.
const QColor Arvotausta(0xf4, 0xf0, 0xe0);

QFont Fontti(double pt = 9.75)
{
    return PeliFontti("MS Sans Serif", pt, true);
}

} // namespace

Hevostalli::Hevostalli(Pohja& pohja) : SiirtymaIkkuna(pohja, "Hevostalli", 12000, 9000)
{
    AsetaOtsikko("Hevostalli");
    Väri(this, QPalette::WindowText, Qt::black);
    const QFont f = Fontti();
    auto* lohko = Lapsi<Kuvapaneeli>(Pinta(), "", QRect(16, 16, 392, 560));
    Teksti(lohko, "Label1", QRect(12, 8, 300, 24), "Ratsastustunnit :", Fontti(12));
    ratsastus_ = Lapsi<QListWidget>(lohko, "Ratsastus", QRect(12, 36, 368, 380));
    ratsastus_->setFont(PeliFontti("MS Sans Serif", 8.25));
    ratsastus_->setToolTip("Erittely tuotosta");

    Teksti(lohko, "Label2", QRect(12, 430, 170, 22), "Tämän kuun tuotto :", f);
    tunnitz_ = Teksti(lohko, "tunnitz", QRect(186, 431, 100, 20), "0", f, Qt::AlignCenter, Arvotausta);
    tunnitz_->setToolTip("Ratsastustunneilla saatu kuukauden tuotto");
    Teksti(lohko, "Label6", QRect(12, 464, 130, 22), "Laidunaluetta :", f);
    laidunz_ = Teksti(lohko, "Laidunz", QRect(142, 465, 60, 20), "0", f, Qt::AlignCenter, Arvotausta);
    laidunz_->setToolTip("Ratsastustunneille varattua laiduntilaa");
    Teksti(lohko, "", QRect(212, 464, 80, 22), "Hevosia :", f);
    hevonenz_ = Teksti(lohko, "Hevonenz", QRect(292, 465, 60, 20), "0", f, Qt::AlignCenter, Arvotausta);
    hevonenz_->setToolTip("Hevosia ratsastustunneille käytössä");
    Teksti(lohko, "Label7", QRect(12, 498, 180, 22), "Laidunalueen käyttö :", f);
    kapasiteettiZ_ = Teksti(lohko, "KapasiteettiZ", QRect(192, 499, 60, 20), "0", f, Qt::AlignCenter, Arvotausta);
    kapasiteettiZ_->setToolTip("Jos laitumet ovat liian ruuhkaisia, saattavat ratsastustuntisi kärsiä");
    Teksti(lohko, "", QRect(256, 498, 20, 22), "%", f);

    // Clear of the money sign above it (the screen's top 25 pixels at the right).
    hinnastoNappi_ = Lapsi<KuvaNappi>(Pinta(), "Command3", QRect(428, 32, 180, 36), "Määritä hinnasto");
    hinnasto_ = Lapsi<Kuvapaneeli>(Pinta(), "Hinnasto", QRect(428, 72, 352, 250));
    hinnasto_->setToolTip("Säädä ratsastustuntien hinnat. Pieni hinta tarkoittaa kovaa kysyntää, kun suuri hinta "
                          "pienempää kysyntää, mutta suurempia tuloja.");
    Teksti(hinnasto_, "Label3", QRect(12, 8, 320, 24), "Ratsastus tunnin hinta :", Fontti(12));
    kuva1_ = Lapsi<Kuvalaatikko>(hinnasto_, "kuva1", QRect(24, 40, 81, 97), true);
    kuva1_->setToolTip("Tallimestarisi");
    kuva2_ = Lapsi<Kuvalaatikko>(hinnasto_, "kuva2", QRect(150, 44, 105, 89), true);
    for (Kuvalaatikko* k : {kuva1_, kuva2_})
        k->setCursor(Qt::ArrowCursor);
    Teksti(hinnasto_, "Label4", QRect(12, 152, 200, 22), "Ratsastus tunti maksaa :", f);
    summa_ = Teksti(hinnasto_, "summa", QRect(214, 153, 70, 20), "60", f, Qt::AlignCenter, Arvotausta);
    summa_->setToolTip("Säädetty tuntihinta");
    rulla_ = Lapsi<Liukusaadin>(hinnasto_, "rulla", QRect(12, 192, 326, 22));
    // The slider has five steps, 0 to 4. The start at 2 is overwritten by the stored step when
    // PäivitäHinta runs at the end of the constructor.
    rulla_->setRange(0, 4);
    rulla_->setPageStep(1);
    rulla_->setValue(2);
    // The panel stays hidden until its button toggles it.
    hinnasto_->hide();

    ravit_ = Lapsi<KuvaNappi>(Pinta(), "Command2", QRect(428, 338, 180, 36), "Osallistu raveihin");
    ravit_->hide();
    ravikustannus_ = Lapsi<Tulostealue>(Pinta(), "Ravikustannus", QRect(428, 384, 352, 110), "MS Sans Serif", 8.25, false);
    ravikustannus_->AsetaTausta(QColor(0xe0, 0xe0, 0xe0));
    ravikustannus_->hide();
    sulje_ = Lapsi<KuvaNappi>(Pinta(), "Command1", QRect(640, 546, 140, 36), "Sulje");

    QPixmap kuva;
    LataaKuva(kuva, "\\kuvat\\Buttons\\nappi2.jpg");
    // These buttons are set to size 10, which is the size HiiriPinnalla returns them to.
    for (KuvaNappi* b : {sulje_, ravit_, hinnastoNappi_}) {
        b->AsetaFontti("MS Sans Serif", 10, true);
        b->AsetaKuva(kuva);
    }
    if (LataaKuva(kuva, "\\Kuvat\\PeltoTaloja.jpg"))
        AsetaTaustakuva(kuva);
    // The list's panel on a light picture like the price panel beside it, not bare grey.
    if (LataaKuva(kuva, aineistot::Valotausta(1)))
        lohko->AsetaKuva(kuva, true);

    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
    connect(hinnastoNappi_, &QPushButton::clicked, this, [this] { Hinnasto_Click(); });
    connect(ravit_, &QPushButton::clicked, this, [this] { Ravit_Click(); });
    connect(rulla_, &QScrollBar::valueChanged, this, [this](int askel) {
        // Yritä reports a failure under the given place text. The step is first written into the
        // game, and then the displayed price is read back from it.
        Yritä(peli(), "Hevostalli. Tuntihinta kohdassa.", [&] {
            RatsastusRullaan(peli(), static_cast<Integer>(askel));
            PäivitäHinta();
        });
    });
    PäivitäHinta();
}

void Hevostalli::PäivitäHinta()
{
    const Peli& p = peli();
    if (rulla_->value() != p.ik.Hevostalli.rulla) {
        // The blocker keeps setValue from raising valueChanged, which would call RatsastusRullaan
        // again with the same step.
        const QSignalBlocker hiljaa(rulla_);
        rulla_->setValue(p.ik.Hevostalli.rulla);
    }
    summa_->setText(Q(Teksti(p.m.RatsastusTuntihinta)));
}

void Hevostalli::PäivitäLaidun()
{
    const Muuttujat& m = peli().m;
    laidunz_->setText(Q(Teksti(m.LaidunmaaHa)));
    hevonenz_->setText(Q(Teksti(Hevosia(m))));
    // The pasture load is cut to a whole number. The same number sets both the text and the colour
    // from KuormanVäri.
    const Long kuorma = static_cast<Long>(Int(Laidunkuorma(m)));
    kapasiteettiZ_->setText(Q(Teksti(kuorma)));
    Väri(kapasiteettiZ_, QPalette::Window, QColor::fromRgb(static_cast<QRgb>(KuormanVäri(kuorma))));
}

void Hevostalli::AvauksenJälkeen()
{
    Yritä(peli(), "Hevostalli. Avaus kohdassa.", [&] {
        Peli& p = peli();
        hinnasto_->hide();
        QPixmap tausta;
        // A fresh background is drawn at random each time the window opens.
        if (LataaKuva(tausta, aineistot::Valotausta(Arvo1(p.rnd, 5))))
            hinnasto_->AsetaKuva(tausta);
        tunnitz_->setText(Q(Teksti(p.m.RatsastusTulot)));
        // The list is cleared first, so reopening the window does not repeat its lines.
        ratsastus_->clear();
        for (const String& rivi : p.ik.Hevostalli.Ratsastus)
            ratsastus_->addItem(Q(rivi));
        PäivitäHinta();
        PäivitäLaidun();
    });
}

void Hevostalli::Aktivoitu()
{
    Yritä(peli(), "Hevostalli. Laidun kohdassa.", [&] { PäivitäLaidun(); });
}

void Hevostalli::PaluunJälkeen()
{
    hinnasto_->hide();
}

void Hevostalli::Hinnasto_Click()
{
    peli().ui.Ääni("siirto");
    // The button toggles the panel, and the sound plays either way.
    if (!hinnasto_->isHidden()) {
        hinnasto_->hide();
        return;
    }
    hinnasto_->show();
    // The pictures load on the first showing and stay.
    QPixmap kuva;
    // A picture loads only while its box is still empty. After a failed load, the next showing
    // tries again.
    if (kuva1_->Kuva().isNull() && LataaKuva(kuva, "\\Kuvat\\ihmiset\\Tallimestari.jpg"))
        kuva1_->AsetaKuva(kuva);
    if (kuva2_->Kuva().isNull() && LataaKuva(kuva, "\\Kuvat\\Eläimet\\tamma.gif"))
        kuva2_->AsetaKuva(kuva);
}

void Hevostalli::Ravit_Click()
{
    // The notice is raised before the switch to the race window.
    Ilmoita(peli(), std::string(RaviHuomautus));
    VaihdaIkkunaa(*this, pohja().Ikkuna<Ravit>());
}

void Hevostalli::HiiriNapilla(KuvaNappi& nappi)
{
    // Any button under the pointer grows to 12. The race button also fills the cost box, but only
    // when the box was hidden, so staying on it does not reprint.
    if (nappi.Koko() < 12)
        nappi.AsetaKoko(12);
    if (&nappi == ravit_ && ravikustannus_->isHidden()) {
        ravikustannus_->show();
        ravikustannus_->Tulosta(Ravikustannukset());
    }
}

void Hevostalli::HiiriPinnalla()
{
    // Returns the three buttons to 10 and hides the cost box that the race button opened.
    for (KuvaNappi* b : {sulje_, ravit_, hinnastoNappi_})
        if (b->Koko() > 10)
            b->AsetaKoko(10);
    ravikustannus_->hide();
}

} // namespace torpi
