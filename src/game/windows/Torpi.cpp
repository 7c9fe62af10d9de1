#include "game/windows/Torpi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "business/Mainosvaikutus.h"
#include "business/windows/Pankki.h"
#include "core/Luvut.h"
#include "events/Keli.h"
#include "game/Lataus.h"
#include "game/windows/Koodirivi.h"
#include "game/windows/Lukemat.h"
#include "game/windows/Paivanappi.h"
#include "game/windows/PeliIkkunat.h"
#include "game/windows/Tahtirivi.h"
#include "game/windows/TorpiHiiri.h"
#include "game/windows/TorpiNapit.h"
#include "gamestate/Ilmoitus.h"
#include "gamestate/Peli.h"
#include "gamestate/Vikailmoitus.h"
#include "land/windows/Pellot.h"
#include "livestock/Hygienia.h"
#include "livestock/windows/Elaimet.h"
#include "livestock/windows/Hevostalli.h"
#include "market/windows/Tuotteet.h"
#include "platform/qt/Fontit.h"
#include "platform/qt/Kuvat.h"
#include "property/windows/Rakennukset.h"
#include "shell/Musiikki.h"
#include "shell/windows/Asettelu.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Player.h"
#include "shell/windows/Pohja.h"
#include "shell/windows/RahaKyltti.h"
#include "shell/windows/Raportti.h"
#include "status/Paivitalukemat.h"
#include "status/TahtiTarkistus.h"
#include "status/windows/Kayrat.h"
#include "status/windows/Tilanne.h"
#include "status/windows/Topten.h"
#include "workforce/windows/Tyovoima.h"
#include "shell/windows/Fokusmerkki.h"

namespace torpi {

namespace {

using enum Päänappi;

using asettelu::Q;

// The hidden picture boxes `Nappi_Kesä` … `Nappi_Kevät2` in the order the skins load them.
constexpr const char* Nappikuvat[] = {
    "\\kuvat\\Buttons\\Nappi_Kesa.gif",  "\\kuvat\\Buttons\\Nappi_Syksy.gif",  "\\kuvat\\Buttons\\Nappi_Talvi.gif",
    "\\kuvat\\Buttons\\Nappi_Kevat.gif", "\\kuvat\\Buttons\\Nappi_Kesa2.gif", "\\kuvat\\Buttons\\Nappi_Syksy2.gif",
    "\\kuvat\\Buttons\\Nappi_Talvi2.gif", "\\kuvat\\Buttons\\Nappi_Kevat2.gif",
};

// The windows whose background the Load turns black, in its order. Touching a window creates
// it (hidden, its own Load run), so each one is black before its first use.
template <class... Ikkunat>
void Mustiksi(Pohja& pohja)
{
    (pohja.Ikkuna<Ikkunat>().AsetaTaustaväri(Qt::black), ...);
}

// Where the music's failure message sends the player for help.

// The Load's own word after a failed music set-up (which has told its own first).
std::string MusiikkiVikaViesti(const std::optional<Virhe>& vika)
{
    const std::string numero = vika ? std::to_string(vika->Numero()) : "0";
    const std::string selite = vika ? vika->what() : "";
    return std::string("Torpi suoritti vikatilan DirectX 8:n latauksessa.") + "\n" + "Vian numero : " + numero +
           ". Vika selite : " + selite + "\r\n" +
           "Jos omistat Windows Vista käyttöjärjestelmän on tämä todennäköinen syy ongelmaan." + "\r\n" +
           "Windows Vista käyttöjärjestelmä ei kykene soittamaan DirectX 8:n midi toistoa, koska sinulla ei ole "
           "asennettuna kaikkia vaadittavia .dll tiedostoja." +
           "Peli tulee toimimaan muuten normaalisti, mutta et tule kuulemaan musiikkia taustalla." + "\r\n" +
           TukiOsoite + " sivuston foorumilla on lisätietoa miten saat äänet kuulumaan Vistassa.";
}

bool Napsautus(QEvent* e)
{
    return e->type() == QEvent::MouseButtonRelease &&
           static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
}

} // namespace

Torpi::Torpi(Pohja& pohja) : Paaikkuna(pohja, "Torpi", 12000, 9000, Reuna::Ei)
{
    // Designed in the system's window colour; the Load turns it black. Captions are dark ink
    // on the season's picture.
    AsetaTaustaväri(palette().color(QPalette::Window));
    QPalette väri = palette();
    väri.setColor(QPalette::WindowText, Qt::black);
    setPalette(väri);
    lukemat_ = std::make_unique<Lukemat>(*this);
    tähdet_ = std::make_unique<Tähtirivi>(*this);
    hiiri_ = std::make_unique<TorpiHiiri>(*this, *lukemat_, *tähdet_);
    LuoMuut();
    napit_ = std::make_unique<TorpiNapit>(*this);
    päivä_ = std::make_unique<Päivänappi>(*this, (*napit_)[Command4]);
    napit_->JärjestäTab(lista_);

    for (int i = 0; i < PäänappejaYhteensä; ++i)
        (*napit_)[static_cast<Päänappi>(i)].installEventFilter(this);
    for (QObject* o : std::initializer_list<QObject*>{Pinta(), päivä_->Valikko(), lista_, ohje_, label8_, versio_,
                                                      hiiri_->Puhelin(), hiiri_->PlayerLogo()})
        o->installEventFilter(this);
    for (int i = 0; i < Tähtirivi::Tähtiä; ++i)
        tähdet_->Kuva(i)->installEventFilter(this);

    Lataa();
}

Torpi::~Torpi() = default;

void Torpi::LuoMuut()
{
    ohje_ = Luo<QLabel>("Ohje", 120, 6360, 9255, 1215);
    ohje_->setFont(PeliFontti("MS Sans Serif", 9.75, true));
    ohje_->setAlignment(Qt::AlignCenter);
    ohje_->setWordWrap(true);
    ohje_->setAutoFillBackground(true);
    QPalette op = ohje_->palette();
    op.setColor(QPalette::Window, Qt::black);
    op.setColor(QPalette::WindowText, Qt::white);
    ohje_->setPalette(op);
    ohje_->hide();

    // Above the help line: a headline covers it.
    lista_ = Luo<QListWidget>("Lista", 1320, 6240, 8055, 1260);
    lista_->setToolTip("Ilmoitus lista");
    lista_->setFont(PeliFontti("Tahoma", 9.75, true));
    lista_->setFrameShape(QFrame::Box);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette lp = lista_->palette();
    lp.setColor(QPalette::Base, Qt::black);
    lp.setColor(QPalette::Text, QColor(0x6d, 0xcf, 0xa6));
    lp.setColor(QPalette::Highlight, QColor(0x2c, 0x52, 0x40));
    lp.setColor(QPalette::HighlightedText, QColor(0xd8, 0xf4, 0xe6));
    lista_->setPalette(lp);
    lista_->hide();

    versio_ = Luo<QLabel>("Versio", 120, 120, 495, 255);
    versio_->setToolTip("Torpin versionumero");
    versio_->setFont(PeliFontti("MS Sans Serif", 8.25));

    // The music player and the code line lie over everything else when they show.
    player_ = new Player(peli(), pohja().Taustamusiikki(), Pinta());
    koodirivi_ = new Koodirivi(peli(), Pinta());
    connect(koodirivi_, &Koodirivi::paanakymaMuuttui, this, [this] { NäytäLukemat(); });

    // Test controls the player never sees.
    command12_ = Luo<QPushButton>("Command12", 3000, 4920, 735, 255, "Command12");
    command12_->hide();
    connect(command12_, &QPushButton::clicked, this, [this] { peli().m.VarastonKoko = 100000; });
    label7_ = Luo<QLabel>("Label7", 2040, 5520, 1200, 255);
    label7_->hide();
    label8_ = Luo<QLabel>("Label8", 2040, 5760, 1200, 255);
    label8_->hide();
}

void Torpi::Lataa()
{
    Peli& p = peli();
    std::vector<Askel> askeleet = {
        [&] { tähdet_->Asettele(); },
        [&] { tähdet_->AsetaVihjeet(); },
        // The music list `MidiFile` was read when the player panel was made.
        [&] { versio_->setText("v " + Q(Teksti(p.m.OhjelmaVersio))); },
        [&] {
            Musiikki& musiikki = pohja().Taustamusiikki();
            if (!musiikki.AlustaMidit()) {
                p.m.VianPaikka = "Ladattaessa DirectX 8:aa ja midejä.";
                Ilmoita(p, MusiikkiVikaViesti(musiikki.AlustusVirhe()));
            }
        },
    };
    for (int n = KeliKuvat.alku; n <= KeliKuvat.loppu; ++n)
        askeleet.push_back([&, n] { lukemat_->LataaKelikuva(p.kansio, n); });
    askeleet.insert(
        askeleet.end(),
        {
            [&] {
                RahaKyltti& kyltti = pohja().Ikkuna<RahaKyltti>();
                kyltti.AsetaVasen(Leveys() - kyltti.Leveys());
                kyltti.AsetaYlä(0);
            },
            [&] {
                Mustiksi<Elaimet>(pohja());
                AsetaTaustaväri(Qt::black);
                Mustiksi<Hevostalli, Kayrat, Pankki, Pellot, Tyovoima, Rakennukset, Raportti, Tilanne, Topten,
                         Tuotteet>(pohja());
            },
            [&] {
                alkuKorkeus_ = IntegerArvo(Korkeus());
                alkuYläreuna_ = IntegerArvo(Ylä());
            },
            [&] { päivä_->AsetaValikko(); },
        });

    // A Load that stops early still leaves `PiilotaIkkuna` the design's height and top: without
    // them the window would come back 0 high over a black screen.
    alkuKorkeus_ = IntegerArvo(Korkeus());
    alkuYläreuna_ = IntegerArvo(Ylä());
    VartioituAjo ajo(p, std::string(LatausPaikka));
    for (const Askel& askel : askeleet)
        if (!ajo.Yritä(askel))
            return;
    ajo.Valmis();
}

void Torpi::Aktivoitu()
{
    Peli& p = peli();
    Muuttujat& m = p.m;
    // The rules run guarded: an error here is told in the dialog, never ends the program.
    const std::string paikka(AktivointiPaikka);
    const VianPaikkana nimetty(paikka);
    napit_->Lukitse(!(m.TähtiJärjestelmä && m.Tähdet == 0), m.KysyntäLaki);
    (void)Yritä(p, paikka, [&] { EläintenKunto(p); });
    (void)Yritä(p, paikka, [&] { torpi::Päivitälukemat(p); });
    NäytäLukemat();
    player_->hide();
    (void)Yritä(p, paikka, [&] { VuodenaikaNapit(p); });
    PuePainikkeet(true);
    päivä_->PiilotaValikko();
    if (m.OhjeTila) {
        ohje_->show();
        ohje_->setText(Q(Tervetuloa));
    } else {
        ohje_->hide(); // the previous game's help, after "Uusi tilanne"
    }
}

void Torpi::Päivitälukemat()
{
    torpi::Päivitälukemat(peli());
    NäytäLukemat();
}

void Torpi::Keli()
{
    torpi::Keli(peli());
    NäytäLukemat();
}

void Torpi::NäytäLukemat()
{
    const Peli& p = peli();
    lukemat_->Näytä(p);
    tähdet_->Näytä(p);
    NäytäTaustakuva();
    PuePainikkeet(false);
    (*napit_)[Hepotalli].setVisible(p.pää.Hepotalli);
    label7_->setText(Q(p.pää.Label7));
    label8_->setText(Q(p.pää.Label8));
}

void Torpi::NäytäTaustakuva()
{
    const std::string& polku = peli().pää.Taustakuva;
    if (polku.empty() || polku == taustakuva_)
        return;
    taustakuva_ = polku; // a picture that failed is told once, not on every refresh
    QPixmap kuva;
    LataaKuva(kuva, polku);
    AsetaTaustakuva(kuva);
}

void Torpi::PuePainikkeet(bool aina)
{
    const Päänäkymä& pää = peli().pää;
    if (pää.Nappi_Valittu1.empty() || (!aina && pää.Nappi_Valittu1 == nappikuva_))
        return;
    nappikuva_ = pää.Nappi_Valittu1;
    const auto kuva = [this](const std::string& polku) {
        const auto it = nappikuvat_.find(polku);
        return it == nappikuvat_.end() ? QPixmap() : it->second;
    };
    napit_->AsetaKuvat(kuva(pää.Nappi_Valittu1), kuva(pää.Nappi_Valittu2), true);
}

void Torpi::LataaNappikuvat()
{
    for (const char* polku : Nappikuvat)
        nappikuvat_[polku] = torpi::LataaKuva(peli().kansio, polku);
}

void Torpi::AsetaNappikuva(const std::string& polku, const QPixmap& kuva)
{
    nappikuvat_[polku] = kuva;
}

void Torpi::Tähtikuvat(bool käytössä)
{
    if (käytössä)
        tähdet_->AsetaKuvat(torpi::LataaKuva(peli().kansio, std::string(TähtiKuva)),
                            torpi::LataaKuva(peli().kansio, std::string(TähtiPuuttuuKuva)));
    tähdet_->Näytä(peli());
}

void Torpi::PiilotaIkkuna()
{
    hide();
    AsetaKorkeus(alkuKorkeus_);
    AsetaYlä(alkuYläreuna_);
    setEnabled(true);
}

void Torpi::Lopetus_Click()
{
    Peli& p = peli();
    p.ui.Ääni("klik");
    if (p.ui.Viesti(std::string(Lopetuskysymys), 1) == "Kyllä")
        p.ui.LopetaPeli(); // nothing is saved
}

void Torpi::Command1_Click()
{
    napit_->Avaa(Command1);
}

void Torpi::OtaRaportinKuva()
{
    // Without the report on the screen there is nothing to take, and the box goes without.
    // The picture shows the report, not where the keys were on it.
    Raportti* raportti = pohja().Tehty<Raportti>();
    pohja().Ikkuna<Kayrat>().AsetaKuukaudenvaihdeKuva(
        raportti && !raportti->isHidden() ? Fokusmerkki::IlmanMerkkiä(*raportti) : QPixmap());
}

void Torpi::NäytäPuhelin(bool näkyvä)
{
    hiiri_->Puhelin()->setVisible(näkyvä);
}

void Torpi::Ohjeeksi(std::string_view teksti)
{
    if (peli().m.OhjeTila)
        ohje_->setText(Q(teksti));
}

QWidget* Torpi::OletusOhjain() const
{
    return &(*napit_)[Command4];
}

void Torpi::setVisible(bool näkyvä)
{
    // The rules refresh the readouts only while the window shows.
    peli().pää.näkyvissä = näkyvä;
    PeliIkkuna::setVisible(näkyvä);
}

void Torpi::HiiriNapilla(KuvaNappi& nappi)
{
    if (!napit_->Etsi(&nappi))
        return;
    // A disabled button leaves the pointer to the window.
    if (nappi.isEnabled())
        napit_->Hiiri(nappi);
    else
        HiiriPinnalla();
}

void Torpi::HiiriPinnalla()
{
    napit_->Palauta();
    hiiri_->Palauta();
}

void Torpi::Näppäin(QKeyEvent& e)
{
    if (e.key() == Qt::Key_Escape)
        Lopetus_Click();
}

bool Torpi::eventFilter(QObject* kohde, QEvent* e)
{
    // A disabled control (the whole window waits under the report or the message box) takes
    // no input; the filter sees events before the control's own refusal.
    if (const auto* w = qobject_cast<QWidget*>(kohde); w && !w->isEnabled())
        return false;
    if (kohde == Pinta()) {
        if (e->type() == QEvent::MouseMove)
            return hiiri_->Liike(static_cast<QMouseEvent*>(e)->position().toPoint());
        return false;
    }
    if (KuvaNappi* nappi = napit_->Etsi(kohde)) {
        const bool päivä = nappi == &(*napit_)[Command4];
        if (e->type() == QEvent::KeyPress) {
            auto& näppäin = *static_cast<QKeyEvent*>(e);
            if (päivä)
                return päivä_->Näppäin(näppäin);
            if (näppäin.key() == Qt::Key_Escape) {
                // "Mainonta" has no key handler of its own: Esc on it does nothing.
                if (nappi != &(*napit_)[Command11])
                    Lopetus_Click();
                return true;
            }
            if (näppäin.key() == Qt::Key_Return || näppäin.key() == Qt::Key_Enter) {
                nappi->click();
                return true;
            }
            return false;
        }
        if (päivä && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick))
            return päivä_->Painallus(*static_cast<QMouseEvent*>(e));
        return false;
    }
    if (kohde == päivä_->Valikko() && e->type() == QEvent::KeyPress)
        return päivä_->ValikonNäppäin(*static_cast<QKeyEvent*>(e));
    // Keys taken from the menu by anything but the music player or the code line over it (or a
    // box of the platform) close it: it would lie over "Seuraava päivä" as they come home.
    if (kohde == päivä_->Valikko() && e->type() == QEvent::FocusOut) {
        const QWidget* uusi = QApplication::focusWidget();
        const auto päällä = [uusi](const QWidget* w) { return w == uusi || w->isAncestorOf(uusi); };
        if (uusi && pohja().isAncestorOf(uusi) && !päällä(player_) && !päällä(koodirivi_))
            päivä_->PiilotaValikko();
        return false;
    }
    if (kohde == lista_ && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        Lopetus_Click();
        return true;
    }
    if (!Napsautus(e))
        return false;
    if (kohde == ohje_) {
        peli().ui.Ilmoitus(peli().m.OhjeTila ? "Tosi" : "Epätosi", "Torpi");
        return true;
    }
    if (kohde == label8_) {
        KarismaLabelinNapsautus(peli());
        return true;
    }
    if (kohde == versio_) {
        koodirivi_->Vaihda();
        return true;
    }
    if (kohde == hiiri_->PlayerLogo()) {
        player_->Avaa();
        return true;
    }
    if (const int k = tähdet_->Indeksi(qobject_cast<QWidget*>(kohde)); k >= 0) {
        TähtiKuvaKlikattu(peli(), k);
        return true;
    }
    if (kohde == hiiri_->Puhelin()) {
        napit_->Avaa(Command10); // the phone does what "Sopimukset" does
        return true;
    }
    return false;
}

} // namespace torpi
