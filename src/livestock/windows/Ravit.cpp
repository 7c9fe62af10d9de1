/*
 * Builds the race-betting window: a coupon panel listing one race's horses with their odds and
 * selection squares, stake buttons, and a result panel laid over the same spot. The betting rules
 * live in the Ravitila state and its free functions; this class forwards clicks to them and copies
 * the state back into the labels. Each action runs inside Yritä with a text naming the place.
 * Mouse moves over a row's widgets slide a grey bar behind that row, through eventFilter.
 */
#include "livestock/windows/Ravit.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "core/Luvut.h"
#include "livestock/Raviarvonta.h"
#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "shell/windows/Asettelu.h"
#include "livestock/windows/Hevostalli.h"
#include "shell/windows/Kuvapaneeli.h"
#include "shell/windows/Tulostealue.h"
#include "platform/Aineistot.h"
#include "gamestate/Ilmoitus.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/Pohja.h"

namespace torpi {

using namespace asettelu;

namespace {

// Rows start at y 84 and lie 28 apart, so the tenth row (index 9) sits at 84 + 28·9 = 336.
constexpr int RivinAlku = 84;
constexpr int Rivinväli = 28;

QFont Fontti(double pt = 9.75)
{
    return PeliFontti("MS Sans Serif", pt, true);
}

QPushButton* Nappi(QWidget* vanhempi, const char* nimi, QRect paikka, const char* teksti)
{
    auto* b = Lapsi<QPushButton>(vanhempi, nimi, paikka, QString::fromUtf8(teksti));
    b->setFont(Fontti());
    return b;
}

} // namespace

Ravit::Ravit(Pohja& pohja) : SiirtymaIkkuna(pohja, "Ravit", 12000, 9000), tila_(std::make_unique<Ravitila>())
{
    // The arrays are sized by Rivejä but filled up to LähdönHevosia, so this check keeps the two
    // counts equal at compile time.
    static_assert(Rivejä == LähdönHevosia);
    AsetaOtsikko("Ravit");
    Väri(this, QPalette::WindowText, Qt::black);
    const QFont f = Fontti();

    picture1_ = Lapsi<Kuvapaneeli>(Pinta(), "Picture1", QRect(12, 12, 560, 568));
    Nappi(picture1_, "Command9", QRect(12, 10, 150, 32), "Voittajaveto");
    Nappi(picture1_, "Command5", QRect(170, 10, 110, 32), "V75");
    Nappi(picture1_, "Command10", QRect(288, 10, 110, 32), "Trio");
    otsikko_ = Teksti(picture1_, "otsikko", QRect(12, 50, 300, 28), "Rivi : ", Fontti(12));
    // The bar is 2 above the first row and 2 shorter than the row spacing, so moving it to a row's
    // y − 2 covers that row. Because it is created before the row labels, it stays beneath them.
    valintaBoxi_ = Lapsi<QWidget>(picture1_, "ValintaBoxi", QRect(8, RivinAlku - 2, 420, Rivinväli - 2));
    valintaBoxi_->setAutoFillBackground(true);
    Väri(valintaBoxi_, QPalette::Window, QColor(0xa8, 0xa8, 0xa8));
    for (int i = 0; i < LähdönHevosia; ++i) {
        const int y = RivinAlku + Rivinväli * i;
        const std::string n = "(" + std::to_string(i) + ")";
        nimet_[i] = Teksti(picture1_, ("RaviNimi" + n).c_str(), QRect(16, y, 260, 22), " Hevosen nimi", f);
        kertoimet_[i] = Teksti(picture1_, ("Kerroin" + n).c_str(), QRect(290, y, 70, 22), "1.20", f, Qt::AlignCenter);
        // A read-only, unfocusable one-character box; only NäytäRuudut writes it, from
        // tila_->Ruutu.
        ruudut_[i] = Lapsi<QLineEdit>(picture1_, ("Ruutu" + n).c_str(), QRect(378, y, 26, 22));
        ruudut_[i]->setMaxLength(1);
        ruudut_[i]->setReadOnly(true);
        ruudut_[i]->setAlignment(Qt::AlignCenter);
        ruudut_[i]->setFont(f);
        ruudut_[i]->setFocusPolicy(Qt::NoFocus);
        // Tracking and the filter let eventFilter see plain moves and releases on all three
        // widgets of a row.
        for (QWidget* w : std::initializer_list<QWidget*>{nimet_[i], kertoimet_[i], ruudut_[i]}) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
        nimet_[i]->setCursor(Qt::PointingHandCursor);
        kertoimet_[i]->setCursor(Qt::PointingHandCursor);
    }
    // With 10 rows this gives 84 + 280 + 16 = 380, the y of the race buttons; the stake line sits
    // 44 below it.
    const int alaosa = RivinAlku + Rivinväli * LähdönHevosia + 16;
    Teksti(picture1_, "Label2", QRect(12, alaosa, 50, 26), "Rivi :", f);
    for (int r = 0; r < Lähtöjä; ++r) {
        auto* b = Nappi(picture1_, ("Rivi(" + std::to_string(r) + ")").c_str(), QRect(66 + 40 * r, alaosa, 34, 28),
                        std::to_string(r + 1).c_str());
        // r is captured by value, so the button labelled r + 1 shows race r.
        connect(b, &QPushButton::clicked, this, [this, r] { NäytäRivi(r); });
    }
    Teksti(picture1_, "Label1", QRect(12, alaosa + 44, 60, 26), "Panos :", f);
    panosz_ = Lapsi<QLineEdit>(picture1_, "Panosz", QRect(76, alaosa + 44, 80, 26), "0");
    panosz_->setMaxLength(5);
    // The stake changes only by its buttons.
    panosz_->setReadOnly(true);
    panosz_->setFocusPolicy(Qt::NoFocus);
    panosz_->setAlignment(Qt::AlignCenter);
    panosz_->setFont(f);
    auto* miinus = Nappi(picture1_, "Command6", QRect(162, alaosa + 44, 30, 26), "-");
    auto* plus = Nappi(picture1_, "Command7", QRect(196, alaosa + 44, 30, 26), "+");
    auto* hyväksy = Nappi(picture1_, "Command4", QRect(340, alaosa + 40, 200, 34), "Hyväksy kuponki");

    auto* lyö = Nappi(Pinta(), "Command2", QRect(596, 24, 180, 36), "Lyö vetoa");
    Nappi(Pinta(), "Command3", QRect(596, 70, 180, 36), "Osallistu raviin");
    auto* sulje = Nappi(Pinta(), "Command1", QRect(596, 544, 180, 36), "Sulje");

    // The result panel has picture1_'s exact rectangle and is created later, so when shown it lies
    // on top; Hyväksy swaps the two.
    tulos_ = Lapsi<Kuvapaneeli>(Pinta(), "Tulos", QRect(12, 12, 560, 568));
    tulostus_ = Lapsi<Tulostealue>(tulos_, "", QRect(10, 10, 540, 500), "MS Sans Serif", 9.75, false);
    auto* tulosSulje = Nappi(tulos_, "Command8", QRect(430, 522, 120, 32), "sulje");
    tulos_->hide();

    const std::pair<const char*, std::string_view> lajit[] = {
        {"Command9", Voittajaveto}, {"Command5", V75}, {"Command10", Trio}};
    for (const auto& [nimi, laji] : lajit) {
        const std::string_view l = laji;
        // The buttons are found again by the object names given when they were made.
        connect(picture1_->findChild<QPushButton*>(nimi), &QPushButton::clicked, this, [this, l] { Vetolaji(l); });
    }
    // The stake moves only through PanosYlös and PanosAlas, starting from the current
    // tila_->Panos; AsetaPanos stores the result and shows it.
    connect(plus, &QPushButton::clicked, this, [this] { AsetaPanos(PanosYlös(tila_->Panos)); });
    connect(miinus, &QPushButton::clicked, this, [this] { AsetaPanos(PanosAlas(tila_->Panos)); });
    connect(hyväksy, &QPushButton::clicked, this, [this] { Hyväksy(); });
    // Lyö vetoa shows the coupon again and makes Trio the bet type.
    connect(lyö, &QPushButton::clicked, this, [this] {
        picture1_->show();
        tila_->VetoLaji = String(Trio);
    });
    connect(tulosSulje, &QPushButton::clicked, this, [this] { tulos_->hide(); });
    // Sulje moves to the stable window that Pohja holds.
    connect(sulje, &QPushButton::clicked, this, [this] { VaihdaIkkunaa(*this, this->pohja().Ikkuna<Hevostalli>()); });

    QPixmap kuva;
    if (LataaKuva(kuva, "\\Kuvat\\PeltoTaloja.jpg"))
        AsetaTaustakuva(kuva);
    // A random draw picks the light background, and both panels get the same picture.
    if (LataaKuva(kuva, aineistot::Valotausta(Arvo1(peli().rnd, 5)))) {
        picture1_->AsetaKuva(kuva, true);
        tulos_->AsetaKuva(kuva, true);
    }
}

Ravit::~Ravit() = default;

void Ravit::Vetolaji(std::string_view laji)
{
    Yritä(peli(), "Ravit. Vetolaji kohdassa.", [&] {
        // The rules change tila_ first; the squares are then redrawn from the changed state.
        ValitseVetolaji(peli(), *tila_, laji);
        NäytäRuudut();
    });
}

void Ravit::NäytäRivi(int lähtö)
{
    Yritä(peli(), "Ravit. Lähtö kohdassa.", [&] {
        // The state is updated first. The labels then read this race's names and odds, and the
        // heading shows the race 1-based, so race 0 reads "Rivi : 1".
        NäytäLähtö(*tila_, lähtö);
        for (int i = 0; i < LähdönHevosia; ++i) {
            nimet_[i]->setText(Q(tila_->LähtöNimet[lähtö][i]));
            kertoimet_[i]->setText(Q(tila_->LähtöKertoimet[lähtö][i]));
        }
        NäytäRuudut();
        otsikko_->setText(Q(" Rivi : " + std::to_string(lähtö + 1)));
    });
}

void Ravit::NäytäRuudut()
{
    for (int i = 0; i < LähdönHevosia; ++i)
        ruudut_[i]->setText(Q(tila_->Ruutu[i]));
}

// Keeps the state and the text in step; after construction, this is the only place that changes
// the read-only box.
void Ravit::AsetaPanos(Long panos)
{
    tila_->Panos = panos;
    panosz_->setText(Q(Teksti(panos)));
}

void Ravit::Hyväksy()
{
    Yritä(peli(), "Ravit. Kuponki kohdassa.", [&] {
        // A non-empty KupongiVirhe result stops the bet with a message and leaves the coupon panel
        // shown.
        if (const auto virhe = KupongiVirhe(*tila_)) {
            Ilmoita(peli(), std::string(*virhe));
            return;
        }
        picture1_->hide();
        tulos_->show();
        // The result gets the names as the labels show them now, which is the race last displayed.
        std::array<String, LähdönHevosia> rivit;
        for (int i = 0; i < LähdönHevosia; ++i)
            rivit[i] = nimet_[i]->text().toStdString();
        // Clears earlier output so that only this coupon's result shows.
        tulostus_->Tyhjennä();
        tulostus_->Tulosta(Ravitulos(peli(), *tila_, rivit));
    });
}

void Ravit::Näppäin(QKeyEvent& e)
{
    // The race is reached from the stable, so Esc goes back there as "Sulje" does.
    if (e.key() == Qt::Key_Escape && !e.isAutoRepeat())
        if (auto* sulje = Pinta()->findChild<QPushButton*>("Command1", Qt::FindDirectChildrenOnly))
            sulje->click();
}

bool Ravit::eventFilter(QObject* kohde, QEvent* e)
{
    // Finds which row, if any, the watched widget belongs to; objects outside every row fall
    // through to the base filter.
    for (int i = 0; i < LähdönHevosia; ++i) {
        const bool nimi = kohde == nimet_[i];
        const bool kerroin = kohde == kertoimet_[i];
        if (!nimi && !kerroin && kohde != ruudut_[i])
            continue;
        if (e->type() == QEvent::MouseMove) {
            // A move over any of the row's three widgets puts the bar 2 above the row's top: row 3
            // at y 168 puts the bar at 166.
            const int y = static_cast<QWidget*>(kohde)->y() - 2;
            if (valintaBoxi_->y() != y)
                valintaBoxi_->move(valintaBoxi_->x(), y);
        } else if (e->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && (nimi || kerroin)) {
            Yritä(peli(), "Ravit. Valinta kohdassa.", [&] {
                if (nimi)
                    ValitseNimi(*tila_, i);
                else
                    ValitseKerroin(*tila_, i);
                NäytäRuudut();
            });
            return true;
        }
        // The row has been found, so the search stops and the event goes on to the base class.
        break;
    }
    return SiirtymaIkkuna::eventFilter(kohde, e);
}

} // namespace torpi
