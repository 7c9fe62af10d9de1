#include "game/windows/Alku.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "core/Virhe.h"
#include "game/Jatka.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennenimi.h"
#include "gamestate/TallennusKorjaus.h"
#include "gamestate/TallennusMuoto.h"
#include "game/UusiPeli.h"
#include "game/windows/Alkuesitys.h"
#include "game/windows/IkkunaLataus.h"
#include "shell/windows/Kuvaruutu.h"
#include "game/windows/Latauspaneeli.h"
#include "platform/qt/Fontit.h"
#include "platform/qt/Kuvat.h"
#include "shell/windows/Nayttotila.h"
#include "shell/windows/Odottaminen.h"
#include "shell/Nayttotila.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Pohja.h"
#include "game/windows/Torpi.h"
#include "shell/windows/Asettelu.h"

namespace torpi {

namespace {

constexpr int PaneelinLeveys = 9375; // twips
constexpr int PaneelinKorkeus = 7455;
constexpr Single OhjelmanVersio = 1.6f;

constexpr const char* LatausKuva = "\\Kuvat\\Valotausta3.jpg";
constexpr const char* LogoKuva = "\\Kuvat\\vinku.jpg";
constexpr const char* SoftwareKuva = "\\Kuvat\\software.jpg";
constexpr const char* PaneelinKuva = "\\Kuvat\\Sattumat\\Pako.jpg";
constexpr const char* BanneriKuva = "\\kuvat\\vinkulabs.jpg";
constexpr const char* NappiKuva = "\\kuvat\\Buttons\\nappi.jpg";
constexpr const char* MökkiKuva = "\\Kuvat\\mökki.jpg";

constexpr double NapinKoko = 10;
const QColor Varjo(24, 44, 20, 160);
constexpr double KorostettuKoko = 12;

using asettelu::Q;

void Väritä(QWidget* w, QPalette::ColorRole rooli, const QColor& väri)
{
    QPalette p = w->palette();
    p.setColor(rooli, väri);
    w->setPalette(p);
}

// A check box that stays readable over the panel's picture: white on a dark shade.
void Valintaruutu(QCheckBox* ruutu, const char* vihje, bool päällä, const QColor& pohja)
{
    ruutu->setToolTip(QString::fromUtf8(vihje));
    ruutu->setChecked(päällä);
    ruutu->setFont(PeliFontti("Tahoma", 9.75, true));
    ruutu->setAutoFillBackground(true);
    ruutu->setBackgroundRole(QPalette::Window);
    QPalette p = ruutu->palette();
    p.setColor(QPalette::Window, pohja);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    ruutu->setPalette(p);
}

// The first-time help box: a band across the whole panel with the box a little in from its
// edge. (A style sheet's padding would leave the band unpainted.)
class Nauharuutu : public QCheckBox {
public:
    Nauharuutu(const QString& teksti, QWidget* parent) : QCheckBox(teksti, parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton valinta;
        initStyleOption(&valinta);
        valinta.rect.adjust(Sisennys, 0, 0, 0);
        p.drawControl(QStyle::CE_CheckBox, valinta);
    }

private:
    static constexpr int Sisennys = 12;
};

// The caption after one press of ">" (+1) or "<" (−1): the three steps, no further.
const char* Askeleen(const QString& nyt, int suunta)
{
    constexpr int n = static_cast<int>(std::size(Alku::Vaikeustasot));
    for (int i = 0; i < n; ++i)
        if (nyt == QString::fromUtf8(Alku::Vaikeustasot[i]))
            return Alku::Vaikeustasot[std::clamp(i + suunta, 0, n - 1)];
    return Alku::Vaikeustasot[1];
}

} // namespace

template <class W, class... A>
W* Alku::Osa(const char* nimi, int vasen, int ylä, int leveys, int korkeus, A&&... args)
{
    W* w = asettelu::Lapsi<W>(paneeli_, nimi, vasen, ylä, leveys, korkeus, std::forward<A>(args)...);
    osat_.push_back(w);
    return w;
}

// A caption in two copies: the black one, and under it the white one 20 twips right and 10
// lower, which lights its edge on the picture; the pointer passes the black one to the white.
std::array<QLabel*, 2> Alku::Pari(const char* nimi0, const char* nimi1, const char* teksti, int vasen, int ylä,
                                  int leveys, int korkeus)
{
    std::array<QLabel*, 2> pari = {Osa<QLabel>(nimi0, vasen, ylä, leveys, korkeus, QString::fromUtf8(teksti)),
                                   Osa<QLabel>(nimi1, vasen + 20, ylä + 10, leveys, korkeus, QString::fromUtf8(teksti))};
    const QColor värit[] = {Qt::black, Qt::white};
    for (int i = 0; i < 2; ++i) {
        pari[i]->setFont(PeliFontti("Tahoma", 12, true));
        pari[i]->setAlignment(Qt::AlignCenter);
        Väritä(pari[i], QPalette::WindowText, värit[i]);
    }
    pari[1]->stackUnder(pari[0]);
    pari[0]->setAttribute(Qt::WA_TransparentForMouseEvents);
    return pari;
}

Alku::Alku(Pohja& pohja) : PeliIkkuna(pohja, "Alku", 12000, 9000, Reuna::Ei)
{
    AsetaTaustaväri(Qt::black);

    picture1_ = Luo<Kuvaruutu>("Picture1", 3150, 75, 5700, 660, false);
    picture1_->setEnabled(false);

    paneeli_ = Luo<Kuvaruutu>("ikkuna", (12000 - PaneelinLeveys) / 2, (9000 - PaneelinKorkeus) / 2,
                              PaneelinLeveys, PaneelinKorkeus, true);
    paneeli_->setAutoFillBackground(true);
    Väritä(paneeli_, QPalette::Window, QColor(0xc0, 0xc0, 0xc0));

    // The hiding order of the loading display, which is also the order of creation here.
    taustakuva_ = Osa<Kuvaruutu>("Taustakuva", 0, 0, PaneelinLeveys, PaneelinKorkeus, true);
    taustakuva_->hide(); // until the Load gives it its picture

    ohjeita_ = Osa<Nauharuutu>("Ohjeita", 0, 7035, 9375, 420, "Pelaan peliä ensimmäistä kertaa ja haluan ohjeita");
    Valintaruutu(ohjeita_, "Tämä valinta antaa pelaajalle pieniä ohjeita miten peliä pelataan.", false, Qt::black);

    nimesi_ = Osa<QLineEdit>("Nimesi", 1680, 315, 3270, 435);
    nimesi_->setMaxLength(NimiEnintään);
    nimesi_->setAlignment(Qt::AlignCenter);
    nimesi_->setFont(PeliFontti("Tahoma", 11.25, true));
    nimesi_->setToolTip("Kirjoita itsellesi nimi, ennenkuin aloitat uuden tilanteen");
    Väritä(nimesi_, QPalette::Text, Qt::black);

    auto* label1 = Osa<QLabel>("Label1", 300, 330, 1350, 390, "Nimesi :");
    label1->setFont(PeliFontti("Tahoma", 12, true));
    label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Väritä(label1, QPalette::WindowText, Qt::black);

    Pari("ValitseTehtävä(0)", "ValitseTehtävä(1)", "Valitse tehtävä", 450, 915, 4500, 360);

    lista_ = Osa<QListWidget>("lista", 450, 1335, 4500, 885);
    lista_->setToolTip("Voit tästä valita pelityylin miten haluat peliä pelata. Tämä vaikuttaa lähinnä pelin "
                       "päättymisen kannalta.");
    lista_->setFont(PeliFontti("Tahoma", 10.5, true));
    lista_->setSpacing(1);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Väritä(lista_, QPalette::Text, Qt::black);

    Pari("TxtTaso(0)", "TxtTaso(1)", "Vaikeustaso", 5550, 315, 3375, 360);
    vTaso_ = Pari("VTaso(0)", "VTaso(1)", "Normaali", 6180, 810, 2115, 405);
    vTaso_[1]->setToolTip("Aloitettavan tilanteen vaikeustaso");

    command4_ = Osa<KuvaNappi>("Command4", 5550, 735, 600, 480, "<");
    command4_->setToolTip("Laske vaikeustasoa");
    command3_ = Osa<KuvaNappi>("Command3", 8325, 735, 600, 480, ">");
    command3_->setToolTip("Nosta vaikeustasoa");

    viime_ = Pari("Viime", "Viime2", "", 5550, 2985, 3375, 345);
    for (QLabel* v : viime_)
        v->setFont(PeliFontti("Tahoma", 9.75, true));

    command2_ = Osa<KuvaNappi>("Command2", 5550, 2325, 3375, 600, "Jatka tilannetta");
    command2_->setToolTip("Jatkaa edellistä tallettamaasi tilannetta");
    command1_ = Osa<KuvaNappi>("Command1", 5550, 1515, 3375, 645, "Aloita uusi tilanne");
    command1_->setToolTip("Aloittaa uuden tilanteen valitsemallasi tehtävällä, vaikeustasolla ja nimellä");

    tpValinta_ = Osa<QCheckBox>("TP_Valinta", 450, 2475, 4500, 360, "Käytä pelissä tähtipisteytysjärjestelmää");
    Valintaruutu(tpValinta_,
                 "Tilasi taso pisteytetään tähdillä ja saavutetut tähdet avaavat pelin eri ominaisuuksia auki", true,
                 Varjo);
    kysyntäValinta_ =
        Osa<QCheckBox>("Kysyntä_Valinta", 450, 2880, 4500, 360, "Käytä pelissä Kysynnän ja tarjonnan lakia");
    Valintaruutu(kysyntäValinta_,
                 "Tukku ottaa vastaan vain tarvittavan määrän tuotteita. Kysyntään vaikuttaa mainonta ym eri "
                 "tekijät",
                 true, Varjo);

    for (KuvaNappi* nappi : {command1_, command2_, command3_, command4_})
        nappi->AsetaFontti("Tahoma", NapinKoko, true);

    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    timer1_->setSingleShot(true);
    timer1_->setInterval(1);

    lataus_ = new Latauspaneeli(Pinta());
    lataus_->hide();

    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(command3_, &QPushButton::clicked, this, [this] { Porras(+1); });
    connect(command4_, &QPushButton::clicked, this, [this] { Porras(-1); });
    // The name is saved with the game: the box keeps only what a saved game can hold.
    connect(nimesi_, &QLineEdit::textEdited, this, [this](const QString& teksti) {
        const QString kelpaa = QString::fromStdString(Tallennettavat(teksti.toStdString()));
        if (kelpaa != teksti) {
            const int kohta = std::max(0, nimesi_->cursorPosition() - static_cast<int>(teksti.size() - kelpaa.size()));
            nimesi_->setText(kelpaa);
            nimesi_->setCursorPosition(kohta);
        }
    });
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // The start panel's own surface, its picture and the white name under the pointer: the
    // buttons' captions go back to their size.
    for (QWidget* w : {static_cast<QWidget*>(paneeli_), static_cast<QWidget*>(taustakuva_),
                       static_cast<QWidget*>(viime_[1])})
        w->setMouseTracking(true);
}

Alku::~Alku() = default;

Alku& Alku::Avaa(Pohja& pohja, Alkuavaus avaus)
{
    if (Alku* vanha = pohja.Tehty<Alku>()) {
        // The focus leaves while the panel is whole: the focus watchers ask whether it is
        // the active window, which a half-destroyed panel cannot answer.
        if (QWidget* fokus = vanha->focusWidget())
            fokus->clearFocus();
        vanha->Poista();
    }
    auto* alku = new Alku(pohja);
    const Käytössä latautuu(alku);
    alku->Lataa(avaus);
    return *alku;
}

void Alku::Lataa(const Alkuavaus& avaus)
{
    Peli& p = peli();
    Muuttujat& m = p.m;
    VartioituAjo ajo(p, std::string(LatausPaikka));
    // A picture that does not load is told; after "No" the remaining pictures are passed
    // over, but the start screen is still made whole: a missing picture must not leave it
    // without its game modes or settings.
    bool kuvat = true;
    const auto kuva = [&](const std::function<void()>& askel) {
        if (kuvat && !ajo.Yritä(askel))
            kuvat = false;
    };

    m.KysyntäLaki = true;
    m.OhjelmaVersio = OhjelmanVersio; // before the main window's Load, which shows it

    {
        Alkuesitys esitys(pohja());
        if (avaus.esittely) {
            pohja().show();
            esitys.Häivytä(0, 255);
            Tapahtumakierros();
        }
        kuva([&] { lataus_->AsetaKuva(torpi::LataaKuva(p.kansio, LatausKuva)); });
        if (avaus.esittely) {
            kuva([&] { esitys.NäytäLogo(torpi::LataaKuva(p.kansio, LogoKuva)); });
            kuva([&] { esitys.NäytäSoftware(torpi::LataaKuva(p.kansio, SoftwareKuva)); });
        }
        esitys.Tyhjennä();
        (void)ajo.Yritä([&] { pohja().Ikkuna<Torpi>(); });
        if (avaus.esittely)
            esitys.Häivytä(255, 0);
    }

    kuva([&] {
        taustakuva_->AsetaKuva(torpi::LataaKuva(p.kansio, PaneelinKuva));
        taustakuva_->show();
    });
    lataus_->AsetaPalkki(50);
    lataus_->hide();
    kuva([&] { picture1_->AsetaKuva(torpi::LataaKuva(p.kansio, BanneriKuva)); });
    Keskitä(paneeli_);
    // The banner over the panel, in the middle of the black above it.
    picture1_->move(SisäLeveys() / 2 - picture1_->width() / 2, std::max(0, paneeli_->y() / 2 - picture1_->height() / 2));
    if (Torpi* torpi = pohja().Tehty<Torpi>())
        torpi->NäytäPuhelin(false);
    kuva([&] {
        const QPixmap nappi = torpi::LataaKuva(p.kansio, NappiKuva);
        for (KuvaNappi* n : {command1_, command2_, command3_, command4_})
            n->AsetaKuva(nappi);
    });

    // A save cut short by a crash is put back before its name is offered.
    (void)ajo.Yritä([&] { KorjaaTallenteet(p.kansio); });
    (void)ajo.Yritä([&] { TarjoaViimeisin(); });
    for (const Tehtävä& t : Tehtävät)
        lista_->addItem(Q(t.listateksti));
    lista_->setCurrentRow(0);
    (void)ajo.Yritä([&] { LueAsetukset(p, asetukset_); });
    ajo.Valmis();

    show();
}

void Alku::TarjoaViimeisin()
{
    Peli& p = peli();
    const auto viimeisin = ViimeisinTallenne(p.kansio);
    if (!viimeisin)
        p.ui.Ilmoitus(std::string(EiTallennetta), "Torpi");
    TarjoaJatko(QString::fromStdString(viimeisin.value_or(String())));
}

void Alku::TarjoaJatko(const QString& nimi)
{
    // The name under "Jatka tilannetta" is the game it would continue: with no game, no name.
    for (QLabel* v : viime_)
        v->setText(nimi);
    command2_->setEnabled(!nimi.isEmpty());
}

void Alku::Keskitä(QWidget* w)
{
    w->move(SisäLeveys() / 2 - w->width() / 2, SisäKorkeus() / 2 - w->height() / 2);
}

QWidget* Alku::OletusOhjain() const
{
    return latautuu_ ? nullptr : nimesi_;
}

void Alku::Näppäin(QKeyEvent& e)
{
    // Esc leaves the game from the start screen; nothing is in play to save.
    if (e.key() == Qt::Key_Escape && !latautuu_)
        pohja().close();
    // Return on the name, the mode list, a check box or the panel itself starts the game as
    // "Aloita uusi tilanne" does; a button takes its own Return and never passes it here.
    else if ((e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) && !e.isAutoRepeat())
        Command1_Click();
}

void Alku::HiiriNapilla(KuvaNappi& nappi)
{
    const auto koko = [](KuvaNappi* n, double pt) {
        if (n->Koko() != pt)
            n->AsetaKoko(pt);
    };
    // Over either big button only the other big one shrinks; over an arrow, all the others do.
    std::vector<KuvaNappi*> pienet;
    if (&nappi == command1_) {
        pienet = {command2_};
    } else if (&nappi == command2_) {
        pienet = {command1_};
    } else if (&nappi == command3_ || &nappi == command4_) {
        for (KuvaNappi* n : {command1_, command2_, command3_, command4_})
            if (n != &nappi)
                pienet.push_back(n);
    } else {
        return;
    }
    koko(&nappi, KorostettuKoko);
    for (KuvaNappi* n : pienet)
        koko(n, NapinKoko);
}

void Alku::HiiriPinnalla()
{
    for (KuvaNappi* n : {command1_, command2_, command3_, command4_})
        if (n->Koko() != NapinKoko)
            n->AsetaKoko(NapinKoko);
}

void Alku::Porras(int suunta)
{
    const QString uusi = QString::fromUtf8(Askeleen(vTaso_[0]->text(), suunta));
    for (QLabel* v : vTaso_)
        v->setText(uusi);
}

void Alku::Command1_Click()
{
    if (latautuu_)
        return;
    Peli& p = peli();
    VartioituAjo ajo(p, std::string(AloitusPaikka));
    bool kelpaa = false;
    if (!ajo.Yritä([&] { kelpaa = NimiKelpaa(p, nimesi_->text().toStdString()); }) || !kelpaa)
        return;
    latautuu_ = true;
    (void)ajo.Yritä([&] { VaihdaNäyttötila(p, pohja().Kokoruutu()); });
    (void)ajo.Yritä([&] { Latausnäkymä(); });
    // The run starts once this press has returned and the loading panel is on the screen.
    timer1_->start();
    ajo.Valmis();
}

void Alku::Timer1_Timer()
{
    Peli& p = peli();
    UusiPeliValinnat valinnat;
    valinnat.nimi = nimesi_->text().toStdString();
    valinnat.tehtävä = lista_->currentItem() ? lista_->currentItem()->text().toStdString() : std::string();
    valinnat.vaikeustaso = vTaso_[0]->text().toStdString();
    valinnat.kysyntäLaki = kysyntäValinta_->isChecked();
    valinnat.tähtiJärjestelmä = tpValinta_->isChecked();
    valinnat.ohjeita = ohjeita_->isChecked();

    IkkunaLataus näyttö(pohja(), *lataus_);
    bool valmis = false;
    {
        VartioituAjo ajo(p, std::string(UusiPeliPaikka));
        (void)ajo.Yritä([&] { valmis = UusiPeli(p, asetukset_, valinnat, näyttö); });
    }
    if (!valmis) {
        // The run starts once per press: after "No" the player is back at the start panel.
        Aloitusnäkymä();
        p.ui.Viesti(std::string(AloitusKeskeytyi), 0);
        return;
    }
    Pääikkunaan(UusiPeliPaikka);
    p.m.VirheMäärä = 0;
}

void Alku::Command2_Click()
{
    if (latautuu_ || !command2_->isEnabled())
        return;
    Peli& p = peli();
    const std::string viime = viime_[0]->text().toStdString();
    // A game whose files are gone is told before the display changes: nothing to load.
    std::optional<std::string> puute;
    (void)Yritä(p, std::string(JatkoPaikka), [&] { puute = JatkonPuute(p, viime); });
    if (puute) {
        p.ui.Viesti(*puute, 0);
        TarjoaJatko({});
        return;
    }
    latautuu_ = true;
    bool jatkuu = false;
    {
        // A failure on the way, a missing picture included, is told at the continuation's place.
        VartioituAjo ajo(p, std::string(JatkoPaikka));
        (void)ajo.Yritä([&] { VaihdaNäyttötila(p, pohja().Kokoruutu()); });
        Tapahtumakierros();
        (void)ajo.Yritä([&] { Latausnäkymä(); });
        Tapahtumakierros();
        IkkunaLataus näyttö(pohja(), *lataus_);
        (void)ajo.Yritä([&] { jatkuu = JatkaTilannetta(p, asetukset_, viime, näyttö); });
    }
    if (!jatkuu) {
        // The reader has told why, and would only tell it again: the player can start a new
        // game instead.
        Aloitusnäkymä();
        TarjoaJatko({});
        return;
    }
    Pääikkunaan(JatkoPaikka);
    (void)Yritä(p, std::string(JatkoPaikka), [&] { JatkonVaroitukset(p); });
}

void Alku::Latausnäkymä()
{
    picture1_->hide();
    lataus_->AsetaTeksti(QString::fromUtf8(Latauspaneeli::Alkuteksti));
    lataus_->AsetaPalkki(50);
    Keskitä(lataus_);
    lataus_->show();
    lataus_->raise();
    for (QWidget* w : osat_)
        w->hide();
    QPixmap mökki;
    LataaKuva(mökki, MökkiKuva);
    paneeli_->AsetaKuva(mökki);
    lataus_->repaint();
    paneeli_->repaint();
}

void Alku::Aloitusnäkymä()
{
    lataus_->hide();
    lataus_->AsetaPalkki(50);
    paneeli_->Tyhjennä();
    for (QWidget* w : osat_)
        if (w != taustakuva_ || !taustakuva_->Kuva().isNull())
            w->show();
    picture1_->show();
    latautuu_ = false;
    if (pohja().Aktiivinen() == this)
        AnnaFokus();
}

void Alku::Pääikkunaan(std::string_view paikka)
{
    Peli& p = peli();
    // Until the start screen has gone, the main window takes no keys: the press that started
    // the game may still be on its way.
    const Käytössä tulossa(pohja().Tehty<Torpi>());
    hide();
    lataus_->hide();
    lataus_->AsetaPalkki(50);
    Tapahtumakierros();
    // The game is running by now: whatever fails here is told, and the main window still comes.
    // The run's count of errors goes on: the continuation's warnings read it.
    const Long virheitä = p.m.VirheMäärä;
    {
        VartioituAjo ajo(p, std::string(paikka));
        Torpi* torpi = nullptr;
        (void)ajo.Yritä([&] { torpi = &pohja().Ikkuna<Torpi>(); });
        if (torpi) {
            (void)ajo.Yritä([&] { torpi->show(); });
            (void)ajo.Yritä([&] { torpi->Päivitälukemat(); });
        }
    }
    p.m.VirheMäärä = static_cast<Long>(std::min<long long>(static_cast<long long>(virheitä) + p.m.VirheMäärä,
                                                           std::numeric_limits<Long>::max()));
    Tapahtumakierros();
    Poista();
}

} // namespace torpi
