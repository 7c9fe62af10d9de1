#include "workforce/windows/Tyovoima.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>

#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "gamestate/windows/Kuvaruutu.h"
#include "livestock/Hygienia.h"
#include "platform/qt/Fontit.h"
#include "shell/Vikailmoitus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Kuvalaatikko.h"
#include "workforce/Palkkasumma.h"
#include "workforce/Palkkaus.h"
#include "workforce/Tyolista.h"
#include "workforce/Tyot.h"

namespace torpi {

namespace {

constexpr const char* ValintaPaikka = "Työvoima formi. Työn valinta.";
constexpr const char* PalkkausPaikka = "Työvoima formi. Työntekijän palkkaus.";
constexpr const char* ErotusPaikka = "Työvoima formi. Työntekijän erottaminen.";
constexpr const char* YlityöPaikka = "Työvoima formi. Ylitöiden asetus.";
constexpr const char* MittariPaikka = "Työvoima formi. Palkan muutos.";

const QColor Muste(0x1c, 0x2a, 0x1c);

QString Q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

struct Rivi {
    const char* nimi;
    const char* teksti;
    int vasen, ylä, leveys, korkeus;
};

// The readout lines: each frame's gap holds its value label, laid over it.
constexpr Rivi Tekstit[] = {
    {"Label3", "Työvoima", 480, 0, 3495, 375},
    {"Label10", "Työntekijöitä kaikkiaan :                työläistä", 0, 720, 3975, 255},
    {"Työläisiä", "0", 2400, 720, 495, 255},
    {"Label7", "Palkat yhteensä :                              / Kuukausi", 120, 960, 3855, 255},
    {"yhtpalk", "0", 1800, 960, 1095, 255},
    {"Label8", "Työntekijöiden keskiarvo työmotivaatiosta :", 120, 1200, 3975, 255},
    {"Moti", "Normaali", 4080, 1200, 1335, 255},
    {"Label9", "Työntekijöiden keskiarvo stressistä :", 120, 1440, 3255, 255},
    {"Stres", "Normaali", 3360, 1440, 1575, 255},
};

// The job panel's captions and values, in twips of the panel.
constexpr Rivi Paneelitekstit[] = {
    {"Label2", "Peruspalkka/kk", 360, 960, 1695, 255},
    {"palkka", "0", 2040, 960, 495, 255},
    {"Label1", "Työntekijöitä", 480, 1320, 1455, 255},
    {"työmies", "0", 1920, 1320, 375, 255},
    {"Label4", "Maksettava palkka kyseisille työntekijöille", 4920, 840, 2175, 495},
    {"palk", "0", 5040, 1440, 735, 255},
    {"Label6", "/   Kuukausi", 5880, 1440, 1095, 255},
    {"Label5", "Tehdäänkö ylitöitä?", 5040, 2520, 1935, 255},
    {"YliTyö", "Ei", 5040, 2760, 1935, 255},
};

void Sijoita(QWidget* w, int vasen, int ylä, int leveys, int korkeus)
{
    const int t = PeliIkkuna::Twip;
    w->setGeometry(vasen / t, ylä / t, leveys / t, korkeus / t);
}

QLabel* Teksti(QWidget* vanhempi, const Rivi& r, const QFont& fontti)
{
    auto* l = new QLabel(QString::fromUtf8(r.teksti), vanhempi);
    l->setObjectName(QString::fromUtf8(r.nimi));
    Sijoita(l, r.vasen, r.ylä, r.leveys, r.korkeus);
    l->setFont(fontti);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Muste);
    l->setPalette(p);
    return l;
}

// A value on the field picture sits on a pale plate of its own.
void Laatta(QLabel* l)
{
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet("QLabel { background: rgba(255, 252, 236, 215); border: 1px solid rgba(60, 48, 30, 110); }");
}

KuvaNappi* Nappi(QWidget* vanhempi, const char* nimi, const char* teksti, const char* vihje, int vasen, int ylä,
                 int leveys, int korkeus, double koko)
{
    auto* n = new KuvaNappi(QString::fromUtf8(teksti), vanhempi);
    n->setObjectName(QString::fromUtf8(nimi));
    Sijoita(n, vasen, ylä, leveys, korkeus);
    n->AsetaFontti("Times New Roman", koko, true, true);
    if (vihje)
        n->setToolTip(QString::fromUtf8(vihje));
    return n;
}

void Viiva(QWidget* vanhempi, const char* nimi, int x1, int y1, int x2, int y2)
{
    auto* v = new QFrame(vanhempi);
    v->setObjectName(QString::fromUtf8(nimi));
    v->setFrameShape(x1 == x2 ? QFrame::VLine : QFrame::HLine);
    v->setFrameShadow(QFrame::Sunken);
    const int t = PeliIkkuna::Twip;
    if (x1 == x2)
        v->setGeometry(x1 / t - 1, y1 / t, 3, (y2 - y1) / t);
    else
        v->setGeometry(x1 / t, y1 / t - 1, (x2 - x1) / t, 3);
}

// Rest sizes of the buttons: the panel's big pair and the close button, and the small four.
constexpr double IsoLepo = 10, IsoKorostus = 12, PieniLepo = 8, PieniKorostus = 10;

} // namespace

Tyovoima::Tyovoima(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Työvoima", 12000, 9000, Reuna::Ei),
      ots_(Luo<Kuvaruutu>("ots", 0, 0, 4695, 495, true))
{
    LuoLukemat();

    työvoima_ = Luo<KuvaNappi>("Command2", 4200, 5520, 1335, 375, "Työvoima");
    koneistus_ = Luo<KuvaNappi>("Command4", 5520, 5520, 1335, 375, "Koneistus");
    for (KuvaNappi* n : {työvoima_, koneistus_})
        n->AsetaFontti("Times New Roman", 8.25, true, true);

    lista_ = Luo<QListWidget>("Lista", 4200, 5880, 2655, 2910);
    lista_->setFont(PeliFontti("Tahoma", 9.75, true));

    sulje_ = Luo<KuvaNappi>("Command1", 9600, 8160, 2055, 495, "Sulje");
    sulje_->setToolTip("Palaa takaisin päävalikkoon");
    sulje_->AsetaFontti("Times New Roman", 12, true, true);

    LuoPaneeli();
    Kytke();

    // Load: both header pictures show the same one of three.
    Otsikkokuva({ots_, otsikko_});
}

void Tyovoima::LuoLukemat()
{
    for (const Rivi& t : Tekstit) {
        const bool otsikko = t.nimi == std::string_view("Label3");
        QLabel* l = Teksti(Pinta(), t, PeliFontti("Tahoma", otsikko ? 14.25 : 8.25, true));
        // The pointer over a readout is over the window's surface.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The title sits on its header picture; the readouts on sky and cloud want dark ink.
        if (otsikko) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, Qt::white);
            l->setPalette(p);
        }
    }
    for (const auto& [kehys, arvo] : {std::pair{"Label10", "Työläisiä"}, std::pair{"Label7", "yhtpalk"}})
        Väliin(findChild<QLabel*>(kehys), findChild<QLabel*>(arvo));
    työläisiä_ = findChild<QLabel*>("Työläisiä");
    yhtpalk_ = findChild<QLabel*>("yhtpalk");
    moti_ = findChild<QLabel*>("Moti");
    stres_ = findChild<QLabel*>("Stres");
}

void Tyovoima::LuoPaneeli()
{
    akkuna_ = Luo<Kuvaruutu>("akkuna", 1680, 1920, 7335, 3615, true);
    otsikko_ = new Kuvaruutu(true, akkuna_);
    otsikko_->setObjectName("otsikko");
    Sijoita(otsikko_, 0, 0, 7335, 375);

    työ_ = Teksti(akkuna_, {"työ", "Työntekijä", 2160, 0, 2895, 375}, PeliFontti("Times New Roman", 14.25, true));
    työ_->setAlignment(Qt::AlignCenter);
    QPalette valkoinen = työ_->palette();
    valkoinen.setColor(QPalette::WindowText, Qt::white);
    työ_->setPalette(valkoinen);

    kuva_ = new Kuvalaatikko(true, akkuna_);
    kuva_->setObjectName("kuva");
    Sijoita(kuva_, 3120, 600, 1215, 1455);
    kuva_->AsetaKehys(true);

    for (const Rivi& r : Paneelitekstit) {
        QLabel* l = Teksti(akkuna_, r, PeliFontti("MS Sans Serif", 8.25, true));
        l->setWordWrap(true);
    }
    palkka_ = akkuna_->findChild<QLabel*>("palkka");
    työmies_ = akkuna_->findChild<QLabel*>("työmies");
    palk_ = akkuna_->findChild<QLabel*>("palk");
    yliTyö_ = akkuna_->findChild<QLabel*>("YliTyö");
    for (QLabel* arvo : {palkka_, työmies_, palk_})
        Laatta(arvo);
    yliTyö_->setAlignment(Qt::AlignCenter);

    info_ = new QTextEdit(akkuna_);
    info_->setObjectName("info");
    Sijoita(info_, 360, 1800, 2175, 1455);
    info_->setReadOnly(true);
    info_->setFont(PeliFontti("MS Sans Serif", 8.25));
    info_->setStyleSheet("QTextEdit { background: rgb(192, 192, 192); color: black; }");

    erota_ = Nappi(akkuna_, "Command5", "Erota", "Erottaa yhden työntekijän", 3000, 2280, 1575, 375, 11.25);
    otaTöihin_ = Nappi(akkuna_, "Command3", "Ota töihin", "Ottaa yhden työntekijän töihin", 3000, 2880, 1575, 375,
                       11.25);
    Viiva(akkuna_, "Line1", 4800, 360, 4800, 3600);
    Viiva(akkuna_, "Line2", 4800, 2160, 7320, 2160);

    mittari_ = new QScrollBar(Qt::Horizontal, akkuna_);
    mittari_->setObjectName("mittari");
    Sijoita(mittari_, 5160, 1800, 1695, 255);
    mittari_->setRange(-1000, 1000);
    mittari_->setSingleStep(10);
    mittari_->setPageStep(100);
    mittari_->setValue(0);

    ei_ = Nappi(akkuna_, "Command6", "Ei", "Poistaa ylityöt käytöstä", 5160, 3000, 855, 300, 8.25);
    kyllä_ = Nappi(akkuna_, "Command7", "Kyllä", "Asettaa ylityöt päälle", 6120, 3000, 855, 300, 8.25);

    akkuna_->hide();
}

void Tyovoima::Kytke()
{
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
    connect(työvoima_, &QPushButton::clicked, this, [this] {
        Listaksi(KaikkiTyöt, static_cast<int>(std::size(KaikkiTyöt)));
    });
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
    connect(mittari_, &QScrollBar::valueChanged, this, [this](int arvo) { Mittari_Change(arvo); });

    // The panel has no pointer handling of its own: moves over it keep the highlights.
    akkuna_->setMouseTracking(true);
    akkuna_->installEventFilter(this);
}

void Tyovoima::AvauksenJälkeen()
{
    akkuna_->hide();
    KuvaKerran(akkuna_, "\\Kuvat\\Ohrapelto2.jpg");
    lista_->clear();
    for (const std::string& työ : PalkattavatTyöt(peli().m))
        lista_->addItem(QString::fromStdString(työ));
    Lasketyöläiset();
    Motilasku();
    Stressilasku();
}

void Tyovoima::PaluunJälkeen()
{
    akkuna_->hide();
    EläintenKunto(peli()); // hygiene follows the cleaners now employed
}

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
    if (valitut.isEmpty())
        return;
    const std::string nimi = valitut.front()->text().toStdString();
    Peli& p = peli();
    Yritä(p, ValintaPaikka, [&] {
        const std::optional<Työpaneeli> paneeli = ValitseTyö(p, nimi);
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
        if (!torpi::Palkkaa(p, nimi))
            return;
        if (const std::optional<Ammatti> a = AmmattiNimellä(nimi))
            työmies_->setText(QString::number(p.m.Työläiset[*a]));
        PäivitäPalkkasumma();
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
        if (palkka_->text().isEmpty())
            palkka_->setText("0");
        const QListWidgetItem* valittu = lista_->currentItem();
        const std::string nimi = valittu ? valittu->text().toStdString() : "";
        palk_->setText(Q(MittariMuuttui(p, nimi, palkka_->text().toStdString(), arvo)));
        yhtpalk_->setText(Q(Teksti(p.m.PalkatYhteensä)));
        Motilasku();
    });
}

void Tyovoima::PäivitäPalkkasumma()
{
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

void Tyovoima::NäytäLukemat()
{
    työläisiä_->setText(QString::fromStdString(lukemat_.Työläisiä));
    moti_->setText(QString::fromStdString(lukemat_.Moti));
    stres_->setText(QString::fromStdString(lukemat_.Stres));
}

void Tyovoima::Korosta(KuvaNappi* nappi, double koko)
{
    for (KuvaNappi* n : {sulje_, otaTöihin_, erota_})
        n->AsetaKoko(n == nappi ? koko : IsoLepo);
    for (KuvaNappi* n : {ei_, kyllä_, työvoima_, koneistus_})
        n->AsetaKoko(n == nappi ? koko : PieniLepo);
}

void Tyovoima::HiiriNapilla(KuvaNappi& nappi)
{
    if (&nappi == sulje_ || &nappi == otaTöihin_ || &nappi == erota_)
        Korosta(&nappi, IsoKorostus);
    else if (&nappi == ei_ || &nappi == kyllä_)
        Korosta(&nappi, PieniKorostus);
}

void Tyovoima::HiiriPinnalla()
{
    Korosta(nullptr, 0);
}

bool Tyovoima::eventFilter(QObject* kohde, QEvent* e)
{
    if (kohde == akkuna_ && e->type() == QEvent::MouseMove)
        return true;
    return SiirtymaIkkuna::eventFilter(kohde, e);
}

} // namespace torpi
