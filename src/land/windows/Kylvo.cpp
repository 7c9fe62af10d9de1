/*
 * Builds the sowing window and ties its controls to the plan in peli().ik.Kylvö. A crop picture
 * opens a detail panel where plus and minus step an amount that Hyväksy puts into the plan;
 * clicking a crop's area in the plan removes that crop; and the three care boxes write their
 * fields directly. After each change PäivitäMäärät reloads the labels from the plan and
 * LaskeKylvökulut reprints the estimate. Aloita starts the sowing and Peruuta clears the plan, and
 * both return to the fields window. Every handler runs inside Yritä with a text naming its step.
 */
#include "land/windows/Kylvo.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "land/Kylvosuunnitelma.h"
#include "shell/windows/Asettelu.h"
#include "shell/windows/Kuvalaatikko.h"
#include "shell/windows/Kuvapaneeli.h"
#include "land/windows/Pellot.h"
#include "shell/windows/Tulostealue.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Pohja.h"

namespace torpi {

using namespace asettelu;

namespace {

// Background of the labels that show values.
const QColor Arvotausta(0xf8, 0xf4, 0xe4);
const QColor Paneelitausta(0xe0, 0xe0, 0xe0);

// Listed in the order of Kasvit; ValitseKasvi finds a loaded picture again through kasvikuvat_,
// using the kind's value less one.
constexpr const char* Kasvikuvat[] = {"\\Kuvat\\ikkunat\\Mansikka.gif", "\\Kuvat\\ikkunat\\Peruna.gif",
                                      "\\Kuvat\\ikkunat\\Rypsi.gif"};

// Bold Times New Roman, 11.25 pt unless a size is given.
QFont Fontti(double pt = 11.25)
{
    return PeliFontti("Times New Roman", pt, true);
}

} // namespace

Kylvo::Kylvo(Pohja& pohja) : PeliIkkuna(pohja, "Kylvö", 12000, 9000)
{
    AsetaOtsikko("Kylvö");
    Väri(this, QPalette::WindowText, Qt::black);
    const QFont f = Fontti();

    // Left: the crops to pick, an ear of grain and three empty frames.
    Teksti(Pinta(), "Label1", QRect(8, 4, 104, 44), "Kylvettävä tuote :", f, Qt::AlignCenter)->setWordWrap(true);
    // The boxes are 52 px apart. Only the first three get a click handler, passing crop numbers 1
    // to 3, and the rest get an arrow cursor. Only the first four load a picture, and a failed
    // load leaves the box empty.
    for (int i = 0; i < 7; ++i) {
        const std::string nimi = "Picture" + std::to_string(i + 1);
        auto* k = Lapsi<Kuvalaatikko>(Pinta(), nimi.c_str(), QRect(40, 50 + 52 * i, 40, 40), true);
        k->AsetaKehys(true);
        if (i < 3) {
            kasvikuvat_[static_cast<std::size_t>(i)] = k;
            connect(k, &Kuvalaatikko::Napsautettu, this, [this, i] { ValitseKasvi(i + 1); });
        } else {
            k->setCursor(Qt::ArrowCursor);
        }
        QPixmap kuva;
        if (i < 4 && LataaKuva(kuva, i < 3 ? Kasvikuvat[i] : "\\Kuvat\\ikkunat\\Tähkä.gif"))
            k->AsetaKuva(kuva);
    }

    // Middle: the plan.
    Teksti(Pinta(), "Label2", QRect(120, 16, 260, 24), "Kylvö suunnitelma :", Fontti(12));
    const char* laskurit[] = {"Peltoja yht :", "Kylvetään :", "Kylvämättä :"};
    const char* arvot[] = {"Peltoz", "kylvetään", "eikylvetä"};
    // Pointers to the members let one loop create and store all three value labels.
    QLabel** kohteet[] = {&peltoz_, &kylvetään_, &eikylvetä_};
    for (int i = 0; i < 3; ++i) {
        Teksti(Pinta(), "", QRect(120, 50 + 26 * i, 130, 22), Q(laskurit[i]), f);
        *kohteet[i] = Teksti(Pinta(), arvot[i], QRect(254, 50 + 26 * i, 70, 22), "0", f, Qt::AlignCenter, Arvotausta);
        Teksti(Pinta(), "", QRect(330, 50 + 26 * i, 30, 22), "ha", f);
    }
    // One plan row per crop. Each area label is named after the crop's ala text and filtered by
    // this window, so eventFilter can remove the crop on a click.
    for (int i = 0; i < 3; ++i) {
        const Kasvitieto& t = Kasvi(Kasvit[i]);
        const int y = 140 + 28 * i;
        auto* rivi = Teksti(Pinta(), "tuote", QRect(120, y, 240, 24), Q(t.rivi), f, Qt::AlignLeft | Qt::AlignVCenter,
                            Qt::white);
        rivi->setIndent(6);
        auto* ala = Teksti(Pinta(), std::string(t.ala).c_str(), QRect(254, y + 1, 70, 22), "0", f, Qt::AlignCenter,
                           QColor(0xe8, 0xe4, 0xd4));
        ala->setToolTip("Poista kasvi suunnitelmasta klikkaamalla");
        ala->setCursor(Qt::PointingHandCursor);
        ala->installEventFilter(this);
        suunnitelmat_[static_cast<std::size_t>(i)] = ala;
        Teksti(Pinta(), "", QRect(330, y, 30, 24), "ha", f);
    }
    const char* laatikot[] = {"Lannoitetaan", "Myrkytetään", "Ojitetaan"};
    const char* tekstit[] = {"Pellot lannoitetaan", "Pellot myrkytetään", "Ojitetaan uudestaan"};
    QCheckBox** boksit[] = {&lannoitetaan_, &myrkytetään_, &ojitetaan_};
    // Member pointers into tila::Kylvö, so each box's handler writes its own field as 1 or 0
    // before the labels and the estimate are refreshed.
    Integer tila::Kylvö::*kentät[] = {&tila::Kylvö::Lannoitetaan, &tila::Kylvö::Myrkytetään, &tila::Kylvö::Ojitetaan};
    for (int i = 0; i < 3; ++i) {
        // A row high, so the descenders stay inside the focus mark's band.
        *boksit[i] = Lapsi<QCheckBox>(Pinta(), laatikot[i], QRect(120, 235 + 26 * i, 240, 26), Q(tekstit[i]));
        (*boksit[i])->setFont(f);
        Integer tila::Kylvö::*kenttä = kentät[i];
        connect(*boksit[i], &QCheckBox::clicked, this, [this, kenttä](bool päällä) {
            Yritä(peli(), "Kylvö. Kylvön hoito kohdassa.", [&] {
                peli().ik.Kylvö.*kenttä = päällä ? 1 : 0;
                PäivitäMäärät();
                LaskeKylvökulut();
            });
        });
    }

    // Right: the estimate.
    Teksti(Pinta(), "Label3", QRect(440, 16, 260, 24), "Kustannus arvio :", Fontti(12));
    kustannukset_ = Lapsi<Tulostealue>(Pinta(), "Kustannukset", QRect(440, 44, 340, 300), "Times New Roman", 9.75, false);
    kustannukset_->AsetaTausta(Paneelitausta);

    auto* huom = Teksti(Pinta(), "Label11", QRect(16, 420, 400, 72),
                        "Huom! Tämä kylväminen on kesken. Tekee run time errorin jos kylvää. Eli jos haluatte testaa "
                        "miten tämä suunnilleen toimii, niin tallentakaa ensin tilanne.",
                        Fontti(9.75), Qt::AlignCenter);
    huom->setWordWrap(true);

    // The crop's detail panel.
    akkuna_ = Lapsi<Kuvapaneeli>(Pinta(), "akkuna", QRect(440, 352, 340, 196));
    otsikko_ = Teksti(akkuna_, "otsikko", QRect(8, 4, 250, 26), "", Fontti(14.25));
    info_ = Lapsi<QTextEdit>(akkuna_, "Info", QRect(8, 32, 250, 40));
    info_->setReadOnly(true);
    info_->setFont(PeliFontti("Times New Roman", 9.75));
    kuva_ = Lapsi<Kuvalaatikko>(akkuna_, "kuva", QRect(280, 20, 44, 44), true);
    kuva_->setCursor(Qt::ArrowCursor);
    const QFont pf = Fontti(9.75);
    Teksti(akkuna_, "", QRect(8, 78, 70, 20), "Ostohinta /", pf);
    // pääte_[1] follows the buy price and pääte_[0] follows the use per hectare; ValitseKasvi sets
    // both to the same unit.
    pääte_[1] = Teksti(akkuna_, "pääte(1)", QRect(78, 78, 30, 20), "", pf);
    Teksti(akkuna_, "", QRect(108, 78, 12, 20), ":", pf);
    hinta_ = Teksti(akkuna_, "Hinta", QRect(124, 79, 60, 18), "0", pf, Qt::AlignCenter, Arvotausta);
    Teksti(akkuna_, "", QRect(196, 78, 60, 20), "Kurssi :", pf);
    kurssi_ = Teksti(akkuna_, "kurssi", QRect(256, 79, 40, 18), "0", pf, Qt::AlignCenter, Arvotausta);
    tyyppi_ = Teksti(akkuna_, "tyyppi", QRect(8, 102, 72, 20), "", pf);
    Teksti(akkuna_, "", QRect(80, 102, 50, 20), "kuluu :", pf);
    kulu_ = Teksti(akkuna_, "kulu", QRect(130, 103, 60, 18), "", pf, Qt::AlignCenter, Arvotausta);
    pääte_[0] = Teksti(akkuna_, "pääte(0)", QRect(194, 102, 30, 20), "", pf);
    Teksti(akkuna_, "", QRect(224, 102, 30, 20), "/ha.", pf);
    Teksti(akkuna_, "", QRect(8, 128, 60, 22), "Määrä :", pf);
    miinus_ = Lapsi<KuvaNappi>(akkuna_, "miinus", QRect(72, 127, 24, 24), "-");
    määrä_ = Teksti(akkuna_, "Määrä", QRect(100, 129, 50, 20), "0", pf, Qt::AlignCenter, Arvotausta);
    plus_ = Lapsi<KuvaNappi>(akkuna_, "plus", QRect(154, 127, 24, 24), "+");
    Teksti(akkuna_, "", QRect(182, 128, 30, 22), "ha.", pf);
    Teksti(akkuna_, "", QRect(8, 160, 120, 22), "Osto yhteishinta :", pf);
    yhteensä_ = Teksti(akkuna_, "Yhteensä", QRect(130, 161, 90, 20), "0", pf, Qt::AlignCenter, Arvotausta);
    hyväksy_ = Lapsi<KuvaNappi>(akkuna_, "Command3", QRect(240, 150, 90, 36), "Hyväksy");
    // The detail panel stays hidden until the first crop is picked.
    akkuna_->hide();

    aloita_ = Lapsi<KuvaNappi>(Pinta(), "Command2", QRect(440, 556, 180, 36), "Aloita kylväminen");
    peruuta_ = Lapsi<KuvaNappi>(Pinta(), "Command1", QRect(630, 556, 150, 36), "Peruuta kylvö");
    QPixmap nappi;
    LataaKuva(nappi, "\\kuvat\\Buttons\\nappi2.jpg");
    // The five buttons share one image and a bold 10 pt font; the hover handlers below change
    // their size value.
    for (KuvaNappi* b : {plus_, miinus_, hyväksy_, aloita_, peruuta_}) {
        b->AsetaFontti("Times New Roman", 10, true);
        b->AsetaKuva(nappi);
    }
    // Plus hands KylvöPlus the current amount and the unsown hectares, read back from the text of
    // the eikylvetä_ label.
    connect(plus_, &QPushButton::clicked, this, [this] {
        AsetaMäärä(KylvöPlus(määräArvo_, LongArvo(Int(LueLuku(eikylvetä_->text().toStdString())))));
    });
    connect(miinus_, &QPushButton::clicked, this, [this] { AsetaMäärä(KylvöMiinus(määräArvo_)); });
    connect(hyväksy_, &QPushButton::clicked, this, [this] { Hyväksy(); });
    connect(aloita_, &QPushButton::clicked, this, [this] { Aloita(); });
    connect(peruuta_, &QPushButton::clicked, this, [this] { Peruuta(); });

    QPixmap tausta;
    if (LataaKuva(tausta, "\\Kuvat\\Kylväminen.jpg"))
        AsetaTaustakuva(tausta);
}

void Kylvo::Piirrä(QPainter& p)
{
    // Background panels for the crop column, the plan, the note below it and the estimate's
    // caption.
    Pohjustus(p, QRect(4, 4, 108, 400));
    Pohjustus(p, QRect(112, 12, 256, 330));
    Pohjustus(p, QRect(8, 412, 416, 88));
    Pohjustus(p, QRect(434, 12, 352, 30));
}

// Reloads the crop areas, the care boxes and the counters from the plan; the counters come from
// the free function of the same name.
void Kylvo::PäivitäMäärät()
{
    const Peli& p = peli();
    for (int i = 0; i < 3; ++i)
        suunnitelmat_[static_cast<std::size_t>(i)]->setText(Q(p.ik.Kylvö.suunnitelma[Kasvit[i]]));
    // Blocked so that restoring the boxes emits no signals back into their handlers.
    const QSignalBlocker a(lannoitetaan_), b(myrkytetään_), c(ojitetaan_);
    lannoitetaan_->setChecked(p.ik.Kylvö.Lannoitetaan);
    myrkytetään_->setChecked(p.ik.Kylvö.Myrkytetään);
    ojitetaan_->setChecked(p.ik.Kylvö.Ojitetaan);
    const Kylvömäärät mm = torpi::PäivitäMäärät(p.m, p.ik.Kylvö);
    kylvetään_->setText(Q(Teksti(mm.kylvetään)));
    eikylvetä_->setText(Q(Teksti(mm.eikylvetä)));
    peltoz_->setText(Q(Teksti(p.m.PeltoHa)));
}

void Kylvo::LaskeKylvökulut()
{
    kustannukset_->Tulosta(torpi::LaskeKylvökulut(peli().m, peli().ik.Kylvö));
}

void Kylvo::ValitseKasvi(int kasvi)
{
    Yritä(peli(), "Kylvö. Kasvin valinta kohdassa.", [&] {
        // kasvi is 1 to 3, as the picture handlers pass it.
        const Kasvilaji laji = Kasvit[kasvi - 1];
        const Kasvitieto& t = Kasvi(laji);
        akkuna_->show();
        otsikko_->setText(Q(t.nimi));
        kuva_->AsetaKuva(kasvikuvat_[static_cast<std::size_t>(static_cast<int>(laji) - 1)]->Kuva());
        hinta_->setText(Q(Teksti(SiemenenHinta(peli().m, laji))));
        kurssi_->setText(Q(Teksti(peli().m.KasviKurssi[laji])));
        // Choosing a crop zeroes the amount and the total, so an amount stepped for another crop
        // is not carried over.
        yhteensä_->setText("0");
        määräArvo_ = 0;
        määrä_->setText("0");
        tyyppi_->setText(Q(t.tyyppi));
        kulu_->setText(Q(Teksti(t.kulu)));
        pääte_[0]->setText(Q(t.pääte));
        pääte_[1]->setText(Q(t.pääte));
        info_->setPlainText(Q(t.kuvaus));
    });
}

void Kylvo::AsetaMäärä(Long määrä)
{
    Yritä(peli(), "Kylvö. Määrä kohdassa.", [&] {
        määräArvo_ = määrä;
        määrä_->setText(Q(Teksti(määrä)));
        // The kind is found by matching the panel title to a crop name. Before any crop is picked
        // nothing matches, and only the amount changes. The total uses the price as shown on the
        // label.
        for (Kasvilaji laji : Kasvit)
            if (otsikko_->text() == Q(Kasvi(laji).nimi))
                yhteensä_->setText(Q(Teksti(SiementenHinta(LueLuku(hinta_->text().toStdString()), laji, määrä))));
    });
}

void Kylvo::Hyväksy()
{
    Yritä(peli(), "Kylvö. Hyväksy kohdassa.", [&] {
        // The same title match chooses the kind whose amount HyväksyMäärä receives.
        for (Kasvilaji laji : Kasvit)
            if (otsikko_->text() == Q(Kasvi(laji).nimi))
                HyväksyMäärä(peli().ik.Kylvö, laji, määräArvo_);
        PäivitäMäärät();
        LaskeKylvökulut();
        // With under 1 ha left unsown, the amount and the total go back to 0.
        if (LueLuku(eikylvetä_->text().toStdString()) < 1) {
            määräArvo_ = 0;
            määrä_->setText("0");
            yhteensä_->setText("0");
        }
    });
}

void Kylvo::Aloita()
{
    Yritä(peli(), "Kylvö. Kylvön aloitus kohdassa.", [&] {
        Tuloste tuloste;
        // Whatever AloitaKylvö printed is shown, whether or not the sowing started.
        const bool alkoi = AloitaKylvö(peli(), tuloste);
        kustannukset_->Tulosta(tuloste);
        if (alkoi) {
            // The fields window is told about the sowing before it is shown again.
            pohja().Ikkuna<Pellot>().KylvöAloitettu();
            TakaisinPeltoihin();
        }
    });
}

void Kylvo::Peruuta()
{
    Yritä(peli(), "Kylvö. Kylvön peruutus kohdassa.", [&] {
        // The plan is cleared and the labels refreshed before leaving, so the window opens empty
        // next time.
        PeruutaKylvö(peli().ik.Kylvö);
        kustannukset_->Tyhjennä();
        PäivitäMäärät();
        TakaisinPeltoihin();
    });
}

void Kylvo::TakaisinPeltoihin()
{
    // Switches back by hiding this window and showing the fields window directly.
    Pellot& pellot = pohja().Ikkuna<Pellot>();
    hide();
    pellot.show();
}

bool Kylvo::eventFilter(QObject* kohde, QEvent* e)
{
    // A left-button release on one of the three plan area labels removes that crop and is
    // consumed; every other event goes to the base filter.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        for (int i = 0; i < 3; ++i)
            if (kohde == suunnitelmat_[static_cast<std::size_t>(i)]) {
                Yritä(peli(), "Kylvö. Kasvin poisto kohdassa.", [&] {
                    TyhjennäKasvi(peli().ik.Kylvö, Kasvit[i]);
                    PäivitäMäärät();
                    LaskeKylvökulut();
                });
                return true;
            }
    return PeliIkkuna::eventFilter(kohde, e);
}

void Kylvo::HiiriNapilla(KuvaNappi& nappi)
{
    // Raises a hovered button's size to at least 12; HiiriPinnalla lowers any size above 10 back
    // to 10 when the pointer returns to the surface.
    if (nappi.Koko() < 12)
        nappi.AsetaKoko(12);
}

void Kylvo::HiiriPinnalla()
{
    for (KuvaNappi* b : {plus_, miinus_, hyväksy_, aloita_, peruuta_})
        if (b->Koko() > 10)
            b->AsetaKoko(10);
}

} // namespace torpi
