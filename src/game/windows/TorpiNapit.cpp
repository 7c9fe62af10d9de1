/*
 * Builds the main window's fourteen picture buttons from one table of names, captions, tooltips
 * and twip positions, and drives their hover highlight from a second table indexed the same way by
 * `Päänappi`. Sets of buttons are bit masks with one bit per enum value, so each hover entry says
 * which other buttons drop their font to rest and which also take the normal picture back. A third
 * table maps the window buttons to the windows they open; `Avaa` finds the entry, loads the window
 * under an error handler and hands it to the transition code. The pictures the hover uses are
 * whatever `AsetaKuvat` last stored.
 */
#include "game/windows/TorpiNapit.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gamestate/Peli.h"
#include "livestock/windows/Elaimet.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/KuvaNappi.h"
#include "game/windows/Torpi.h"
#include "business/windows/Mainonta.h"
#include "business/windows/Pankki.h"
#include "business/windows/Sopimukset.h"
#include "livestock/windows/Hevostalli.h"
#include "land/windows/Pellot.h"
#include "market/windows/Tuotteet.h"
#include "property/windows/Rakennukset.h"
#include "property/windows/Tarvikkeet.h"
#include "shell/windows/Pohja.h"
#include "shell/windows/SiirtymaIkkuna.h"
#include "status/windows/Kayrat.h"
#include "status/windows/Tilanne.h"
#include "workforce/windows/Tyovoima.h"

namespace torpi {

namespace {

using enum Päänappi;

struct Napinkuvaus {
    const char* nimi;
    const char* teksti;
    const char* vihje; // "" for none
    int vasen, ylä, leveys, korkeus;
    // `koko` is the font size in points; Command10 and Command11 rest at 11.25, below `Perus`.
    double koko;
};

// In `Päänappi` order.
constexpr Napinkuvaus Kuvaukset[PäänappejaYhteensä] = {
    {"Command1", "Eläimet", "Eläinten osto, myynti ja teurastus", 120, 7680, 1695, 495, 12},
    {"Command2", "Rakennukset", "Jalostus rakennukset", 1920, 7680, 1620, 495, 12},
    {"Command3", "Tuotteet", "Ostettavat ja myytävät tuotteet", 3600, 7680, 1575, 495, 12},
    {"Command4", "Seuraava päivä",
     "Päivän kulutus (Välilyönti pohjassa pikavalinta),(Oikea hiirennappi = Valitse päivänkulutus)", 3960, 8400,
     2535, 495, 12},
    {"Command5", "Maa-alueet", "Metsä ja pelto omistukset", 5280, 7680, 1575, 495, 12},
    {"Command6", "Pankkiasiat", "Laina ja talletus", 6960, 7680, 1575, 495, 12},
    {"Command7", "Tilanne", "Tilanteen tallentaminen sekä eläke", 8640, 7680, 1575, 495, 12},
    {"Command8", "Työvoima", "Työntekijöiden palkkaaminen", 10320, 7680, 1575, 495, 12},
    {"Command9", "Tarvikkeet", "Lisä tarvikkeet", 10320, 8280, 1575, 495, 12},
    {"Command10", "Sopimukset", "", 8640, 8280, 1575, 495, 11.25},
    {"Command11", "Mainonta", "", 6960, 8280, 1575, 495, 11.25},
    {"Hepotalli", "Hevostalli", "Hevosten tulot ja tunnit", 120, 8280, 1695, 495, 12},
    {"Lopetus", "Lopeta peli", "Lopeta pelaaminen", 10200, 240, 1575, 495, 12},
    {"Stat", "Statistiikka", "Statistiikkaa menestyksestäsi", 1920, 8280, 1575, 495, 12},
};

using Joukko = std::uint32_t;

// Each button is one bit at its enum value, and all fourteen fit in the 32-bit `Joukko`.
constexpr Joukko Bitti(Päänappi n)
{
    return Joukko{1} << static_cast<int>(n);
}
constexpr Joukko Näistä(std::initializer_list<Päänappi> napit)
{
    Joukko j = 0;
    for (Päänappi n : napit)
        j |= Bitti(n);
    return j;
}
// Both ends are included: `Välillä(Command1, Command8)` sets bits 0 to 7, the eight buttons
// Command1 through Command8.
constexpr Joukko Välillä(Päänappi a, Päänappi b)
{
    Joukko j = 0;
    for (int i = static_cast<int>(a); i <= static_cast<int>(b); ++i)
        j |= Joukko{1} << i;
    return j;
}

// What the pointer over a button does to the others: their font back to rest (`fontit`), and
// for its neighbours on the screen the normal picture too (`kuvat`).
struct Hover {
    Joukko fontit;
    Joukko kuvat;
    bool alle14;       // "not highlighted" is below 14 points, not exactly 12
    bool vainIsommat;  // only the buttons above 12 points are put back
    const char* ohje;  // nullptr: no help sentence
};

constexpr Joukko Alarivi = Välillä(Command1, Command8);
constexpr Joukko Muut = Bitti(Hepotalli) | Bitti(Lopetus) | Bitti(Stat);

// Tracing the entry for Command3: its font set is `Alarivi | Muut` without itself, so Command1,
// Command2, Command4 to Command8, Hepotalli, Lopetus and Stat go back to 12 points. Only Command2
// and Command5 also take the normal picture, and Command9 to Command11 are not touched at all.
constexpr Hover Hovers[PäänappejaYhteensä] = {
    // Command1
    {(Alarivi | Muut) & ~Bitti(Command1), Näistä({Command2, Hepotalli, Stat}), false, false,
     "Tästä valikosta pääset ostamaan eläimiä. Eläimet ovat pelin tärkein osa jolla lähdet rakentamaan "
     "maatilaasi. Ensimmäinen hyvä valinta pelissä on ostaa eläimiä."},
    // Command2
    {(Alarivi | Muut) & ~Bitti(Command2), Näistä({Command1, Command3, Hepotalli, Stat}), false, false,
     "Tästä valikosta pääset ostamaan rakennuksia maatilallesi. Voit myös laajentaa varastojasi, siiloa tai "
     "navettaa. Lisäksi uusilla jalostusrakennuksilla voit päästä tuottamaan uusia tuotteita."},
    // Command3
    {(Alarivi | Muut) & ~Bitti(Command3), Näistä({Command2, Command5}), false, false,
     "Tämä valikko siirtää sinut tuotevalikoimaan. Tuotteista voit ostaa eläimille ravintoa, eli rehua. "
     "Lisäksi voit myydä tuotteista eläimiesi tuottamia tuotteita, joilla tienaat rahaa."},
    // Command4
    {(Alarivi | Muut) & ~Bitti(Command4), 0, false, false,
     "Tämä valikko kuluttaa yhden päivän. Päivän aikana eläimet syövät rehua, tuottavat sekä "
     "jalostuslaitokset, työntekijät ja koneistukset tuottavat jalostustuotteita. Noin joka 30. päivä "
     "vaihtuu kuukausi, milloin maksat laskusi ja näet kuukauden tuotantosi."},
    // Command5
    {(Alarivi | Muut) & ~Bitti(Command5), Näistä({Command3, Command6}), false, false,
     "Tämä valikko sisältää metsiin sekä peltoihin liittyvät asiat. Voit ostaa peltoja tai metsiä tai vaikka "
     "kylvää syksyllä peltosi. Tässä vaiheessa sinun ei kannata perehtyä maa-alueisiin niiden kalliin hinnan "
     "takia."},
    // Command6
    {(Alarivi | Muut | Bitti(Command11)) & ~Bitti(Command6), Näistä({Command5, Command7, Command11}), false, false,
     "Tämä valikko sisältää kaiken pankkitoiminnan, niin lainoista, talletuksista, porssikursseista aina "
     "vakuutuksiin asti. Sinun on hyvä alussa tarkastaa mitä vakuutuksia tulet tarvitsemaan tilallesi ja ehkä "
     "myös ottaa ne. Hädän tullen pieni laina ei ole pahitteeksi."},
    // Command7
    {(Alarivi | Muut | Bitti(Command9) | Bitti(Command11)) & ~Bitti(Command7),
     Näistä({Command6, Command8, Command11}), false, false,
     "Tämä valikko sisältää tilannekatsauksen, tilanteen tallentamisen, vanhan tilanteen lataamisen sekä "
     "eläkkeelle jäämisen. Sinun on syytä tarkastaa lähemmin tilanteen tallentamista, jota tulet tarvitsemaan. "
     "Tilanne on aina syytä tallentaa ennen isoja investointeja."},
    // Command8
    {(Alarivi | Muut | Bitti(Command9)) & ~Bitti(Command8), Näistä({Command7, Command9}), false, false,
     "Tämä valikko sisältää työntekijöiden palkkauksen, niiden palkkojen maksun sekä irtisanomiset. Sinun ei "
     "ole syytä vielä perehtyä tähän valikkoon."},
    // Command9
    {Alarivi | Muut, Bitti(Command8), false, true,
     "Valikko sisältää tuotantoon, jalostamiseen sekä lisätarvikkeisiin liittyviä laitteita sekä koneita. "
     "Näillä välineillä saat parannettua tilasi tuotantoa, perushintoja tai muuta vastaavaa."},
    // Command10
    {Näistä({Command6, Command7, Command8, Command9, Command11}),
     Näistä({Command6, Command7, Command8, Command9, Command11}), true, false,
     "Sopimukset sisältävät eri firmojen kanssa tehdyt tuotesopimukset. Sopimukset edellyttävät pitkän "
     "aikavälin tuotantoa sekä sopimusten määrärajoissa pysymistä."},
    // Command11
    {Näistä({Command6, Command7, Command5, Command10}), Näistä({Command6, Command7, Command5, Command10}), true,
     false, nullptr},
    // Hepotalli
    {Alarivi | Bitti(Lopetus) | Bitti(Stat), Näistä({Command1, Command2, Stat}), false, false,
     "Tämä valikko sisältää hevostallin valinnat, kuten ratsastustuntejen hinnoittelun. Tätä valikkoa et "
     "tarvitse pelissä kuin harvoin."},
    // Lopetus: the others' fonts go back, their pictures stay
    {Alarivi | Bitti(Hepotalli) | Bitti(Stat), 0, false, false,
     "Tämä valikko sulkee torpin välittömästi, ilman eläkkeelle jäämistä."},
    // Stat
    {Alarivi | Bitti(Hepotalli) | Bitti(Lopetus), Näistä({Command1, Command2, Command3, Hepotalli}), false, false,
     "Tämä valikko on oivallinen väline tutkia tilasi tuotantoa brutto- tai nettokäyrinä. Statistiikka näyttää "
     "sinulle tilasi tuotannon sekä kulut kätevästi."},
};

// Adapts `Pohja::Ikkuna<T>` to a plain function pointer, so one table can name windows of
// different types.
template <class T>
SiirtymaIkkuna& Kohde(Pohja& pohja)
{
    return pohja.Ikkuna<T>();
}

// Which window each button opens, and whether the opening hides the phone (the offers are
// then in view, or the player went elsewhere on purpose).
struct Avaus {
    Päänappi nappi;
    SiirtymaIkkuna& (*ikkuna)(Pohja&);
    bool piilotaPuhelin;
};

// Command4 and Lopetus have no entry, so `Avaa` does nothing for them; the phone is hidden only
// for the contracts and advertising windows.
constexpr Avaus Avaukset[] = {
    {Command1, Kohde<Elaimet>, false},     {Command2, Kohde<Rakennukset>, false},
    {Command3, Kohde<Tuotteet>, false},    {Command5, Kohde<Pellot>, false},
    {Command6, Kohde<Pankki>, false},      {Command7, Kohde<Tilanne>, false},
    {Command8, Kohde<Tyovoima>, false},    {Command9, Kohde<Tarvikkeet>, false},
    {Command10, Kohde<Sopimukset>, true},  {Command11, Kohde<Mainonta>, true},
    {Hepotalli, Kohde<Hevostalli>, false}, {Stat, Kohde<Kayrat>, false},
};

} // namespace

TorpiNapit::TorpiNapit(Torpi& torpi) : torpi_(torpi)
{
    // Buttons are created in enum order, so `napit_[i]` and the two tables share one index.
    for (int i = 0; i < PäänappejaYhteensä; ++i) {
        const Napinkuvaus& k = Kuvaukset[i];
        KuvaNappi* nappi =
            torpi.LuoOsa<KuvaNappi>(k.nimi, k.vasen, k.ylä, k.leveys, k.korkeus, QString::fromUtf8(k.teksti));
        nappi->AsetaFontti("Times New Roman", k.koko, true);
        // An empty tooltip string sets no tooltip at all.
        if (*k.vihje)
            nappi->setToolTip(QString::fromUtf8(k.vihje));
        napit_[i] = nappi;
        const auto n = static_cast<Päänappi>(i);
        // Command1 goes through the window's public Click, Command4 and Lopetus get no handler in
        // this loop, and every other button opens its window through `Avaa`.
        if (n == Command1) // public as the game has it
            QObject::connect(nappi, &QPushButton::clicked, nappi, [this] { torpi_.Command1_Click(); });
        else if (n != Command4 && n != Lopetus)
            QObject::connect(nappi, &QPushButton::clicked, nappi, [this, n] { Avaa(n); });
    }
    (*this)[Hepotalli].hide();
    // Lopetus is connected with the window as context, so the handler goes away with the window;
    // Hepotalli, above, starts hidden.
    QObject::connect(&(*this)[Lopetus], &QPushButton::clicked, &torpi, [this] { torpi_.Lopetus_Click(); });
}

KuvaNappi* TorpiNapit::Etsi(const QObject* w) const
{
    for (KuvaNappi* n : napit_)
        if (n == w)
            return n;
    return nullptr;
}

// `nappi` must be one of the fourteen: the index found is turned straight into the enum, with no
// check for the end.
Päänappi TorpiNapit::Mikä(const KuvaNappi& nappi) const
{
    const auto it = std::ranges::find(napit_, &nappi);
    return static_cast<Päänappi>(it - napit_.begin());
}

// The pictures are kept for later hovers even when `pue` is false, so the next highlight or rest
// uses the new season.
void TorpiNapit::AsetaKuvat(const QPixmap& normaali, const QPixmap& korostettu, bool pue)
{
    normaali_ = normaali;
    korostettu_ = korostettu;
    if (pue)
        for (KuvaNappi* n : napit_)
            n->AsetaKuva(normaali_);
}

// Rest is always 12 points; the picture is reset only when `kuva` asks, so a button that is not a
// neighbour keeps whatever picture it had.
void TorpiNapit::Lepoon(Päänappi n, bool kuva)
{
    KuvaNappi& nappi = (*this)[n];
    nappi.AsetaKoko(Perus);
    if (kuva)
        nappi.AsetaKuva(normaali_);
}

void TorpiNapit::Korosta(KuvaNappi& nappi)
{
    nappi.AsetaKoko(Korostus);
    nappi.AsetaKuva(korostettu_);
}

void TorpiNapit::Hiiri(KuvaNappi& nappi)
{
    const Päänappi b = Mikä(nappi);
    const Hover& h = Hovers[static_cast<int>(b)];
    // Command10 and Command11 rest at 11.25 points, so for them (`alle14`) any size below 14
    // counts as not highlighted; for the others only exactly 12 does, so a button already at 14 is
    // not set again.
    if (h.alle14 ? nappi.Koko() < Korostus : nappi.Koko() == Perus)
        Korosta(nappi);
    for (int i = 0; i < PäänappejaYhteensä; ++i) {
        const auto n = static_cast<Päänappi>(i);
        if (!(h.fontit & Bitti(n)))
            continue;
        // For Command9 (`vainIsommat`), a button already at or below 12 points is skipped, so it
        // neither resets its font nor loses its picture.
        if (h.vainIsommat && !((*this)[n].Koko() > Perus))
            continue;
        Lepoon(n, (h.kuvat & Bitti(n)) != 0);
    }
    // Command11 has no sentence, so the help line keeps its last text.
    if (h.ohje)
        torpi_.Ohjeeksi(h.ohje);
}

// Every button not exactly at 12 points is set to rest and takes the normal picture, whatever its
// hover entry says.
void TorpiNapit::Palauta()
{
    for (KuvaNappi* n : napit_)
        if (n->Koko() != Perus)
            Lepoon(Mikä(*n), true);
}

void TorpiNapit::Lukitse(bool lisäpalvelutAuki, bool mainontaNäkyvissä)
{
    // Land, equipment and advertising share one lock, and advertising's visibility is set
    // separately, so it can be unlocked but hidden.
    for (Päänappi n : {Command5, Command9, Command11})
        (*this)[n].setEnabled(lisäpalvelutAuki);
    (*this)[Command11].setVisible(mainontaNäkyvissä);
}

void TorpiNapit::JärjestäTab(QWidget* lista) const
{
    // A control whose top lies above the middle of a row's first one stands in that row:
    // "Seuraava päivä" sits a little lower than its neighbours.
    std::vector<QWidget*> ohjaimet(napit_.begin(), napit_.end());
    ohjaimet.push_back(lista);
    // Stable sorts keep the table order among controls with equal coordinates.
    std::ranges::stable_sort(ohjaimet, {}, [](const QWidget* w) { return w->y(); });
    std::vector<std::vector<QWidget*>> rivit;
    for (QWidget* w : ohjaimet) {
        // A new row starts when a control's top lies below the middle of the row's first control.
        // Traced in the table's twips: the 8280 row's first button has its middle at 8280 + 495/2
        // ≈ 8527, and Command4's top at 8400 is not below that, so it joins the row and tab
        // reaches it by x, between Stat and Command11.
        if (rivit.empty() || w->y() > rivit.back().front()->geometry().center().y())
            rivit.emplace_back();
        rivit.back().push_back(w);
    }
    QWidget* edellinen = nullptr;
    for (std::vector<QWidget*>& rivi : rivit) {
        std::ranges::stable_sort(rivi, {}, [](const QWidget* w) { return w->x(); });
        for (QWidget* w : rivi) {
            // Each control is chained after the one before it, across row ends too, so tab runs in
            // one line through all the rows.
            if (edellinen)
                QWidget::setTabOrder(edellinen, w);
            edellinen = w;
        }
    }
}

void TorpiNapit::PiilotaPuhelin()
{
    torpi_.NäytäPuhelin(false); // the offers wait in the contracts window
}

void TorpiNapit::Avaa(Päänappi n)
{
    const Avaus* avaus = nullptr;
    for (const Avaus& a : Avaukset)
        if (a.nappi == n)
            avaus = &a;
    if (!avaus)
        return;
    Peli& p = torpi_.peli();
    // The error place names the caption; for Command6, for example, it is "Torpi pää formi.
    // Pankkiasiat nappi.".
    const std::string paikka = std::string("Torpi pää formi. ") + Kuvaukset[static_cast<int>(n)].teksti + " nappi.";
    // A window touched the first time loads now, under the button's handler too.
    SiirtymaIkkuna* ikkuna = nullptr;
    // A failed load or a missing window stops here, so no transition starts.
    if (!Yritä(p, paikka, [&] { ikkuna = &avaus->ikkuna(torpi_.pohja()); }) || !ikkuna)
        return;
    // `oma` stays empty except for Command10 and Command11, where it is set to hide the phone and
    // handed to the transition call.
    std::function<void()> oma;
    if (avaus->piilotaPuhelin)
        oma = [this] { PiilotaPuhelin(); };
    AvaaPääikkunasta(torpi_, *ikkuna, paikka, oma);
}

} // namespace torpi
