/*
 * Builds the harvest window and fills it from the current game state. The window has a table of
 * three crop rows with four value columns each, a grand total, a cost printout area and four
 * picture buttons. `LaskeNosto`, which the land window calls right after showing this one, fills
 * the table and prints the cost statement. "laske" and "Kustannukset" redo one of those two parts
 * each. "Korjaa sato" harvests, zeroes the table, tells `Pellot` to swap its pictures and goes
 * back there. "Peru" only goes back. Every action runs inside `Yritä` with a text naming where it
 * ran.
 */
#include "land/windows/Nosto.h"

#include <QLabel>
#include <QPushButton>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "land/Kylvosuunnitelma.h"
#include "land/Sadonkorjuu.h"
#include "shell/windows/Asettelu.h"
#include "land/windows/Pellot.h"
#include "shell/windows/Tulostealue.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Pohja.h"

namespace torpi {

using namespace asettelu;

namespace {

// Light grey, used for the window background, the value cells and the cost printout area.
const QColor Harmaa(0xe0, 0xe0, 0xe0);

QFont Fontti(double pt = 9.75)
{
    return PeliFontti("MS Sans Serif", pt, true);
}

// Where the value columns stand, and the unit after each.
constexpr int Sarakkeet[] = {170, 330, 480, 620};
// Pairs index by index with `Sarakkeet`; the empty last entry means the value column gets no unit
// label (see the check on `*Yksiköt[s]`).
constexpr const char* Yksiköt[] = {"ha", "kg", "/kg", ""};

} // namespace

Nosto::Nosto(Pohja& pohja) : PeliIkkuna(pohja, "Nosto", 12000, 9000, Reuna::Ei)
{
    AsetaTaustaväri(Harmaa);
    Väri(this, QPalette::WindowText, Qt::black);
    const QFont f = Fontti();
    Teksti(Pinta(), "Label1", QRect(24, 16, 400, 28), "Arvio tulevasta sadosta :", Fontti(14.25));
    const char* otsakkeet[] = {"Tuotetta", "kylvetty", "poimittu/nostettu", "myyntihinta", "yhteensä"};
    const int otsakeX[] = {24, 160, 310, 470, 610};
    // Five headings at their own x positions; only the first gets an object name.
    for (int i = 0; i < 5; ++i)
        Teksti(Pinta(), i == 0 ? "Label2" : "", QRect(otsakeX[i], 56, 140, 22), Q(otsakkeet[i]), f);

    const char* nimet[3][4] = {{"mansikkaaz", "mansikkaz", "mansikkah", "mansikkay"},
                               {"perunaaz", "perunaz", "perunah", "perunay"},
                               {"rypsiäz", "rypsiz", "rypsih", "rypsiy"}};
    for (int k = 0; k < 3; ++k) {
        // Rows sit 32 px apart, so k = 0, 1, 2 gives y = 84, 116, 148, all inside the first frame
        // drawn by `Piirrä`.
        const int y = 84 + 32 * k;
        auto* nauha = Teksti(Pinta(), "", QRect(20, y, 740, 26), Q(Kasvi(Kasvit[k]).rivi), f,
                             Qt::AlignLeft | Qt::AlignVCenter, Qt::white);
        nauha->setIndent(6);
        for (int s = 0; s < 4; ++s) {
            // These labels are what `TäytäTaulukko` and `Korjaa` write into, in the order sown,
            // harvested, price, value.
            rivit_[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)] =
                Teksti(Pinta(), nimet[k][s], QRect(Sarakkeet[s], y + 2, 90, 22), "0", f, Qt::AlignCenter, Harmaa);
            // The unit label goes 94 px right of its value column, e.g. "kg" at x = 424 for the
            // column at 330.
            if (*Yksiköt[s])
                Teksti(Pinta(), "", QRect(Sarakkeet[s] + 94, y, 40, 26), Q(Yksiköt[s]), f);
        }
    }
    Teksti(Pinta(), "Label3", QRect(360, 188, 250, 24), "Kokonaistuotannon summa :", f, Qt::AlignRight | Qt::AlignVCenter);
    // Placed in the value column (x = 620) so the total lines up under the three crop values.
    yhteensä_ = Teksti(Pinta(), "Yhteensä", QRect(Sarakkeet[3], 189, 90, 22), "0", f, Qt::AlignCenter, Qt::white);

    auto* laske = Lapsi<KuvaNappi>(Pinta(), "Command3", QRect(24, 186, 110, 30), "laske");
    laske_ = laske;
    Teksti(Pinta(), "Label4", QRect(24, 232, 300, 24), "Kustannus arvio :", Fontti(12));
    kustannukset_ = Lapsi<Tulostealue>(Pinta(), "Kustannukset", QRect(24, 260, 440, 300), "Times New Roman", 9.75, false);
    kustannukset_->AsetaTausta(Harmaa);
    auto* kustannusNappi = Lapsi<KuvaNappi>(Pinta(), "Command4", QRect(480, 260, 140, 32), "Kustannukset");
    auto* korjaa = Lapsi<KuvaNappi>(Pinta(), "Command2", QRect(480, 528, 140, 34), "Korjaa sato");
    auto* peru = Lapsi<KuvaNappi>(Pinta(), "Command1", QRect(630, 528, 150, 34), "Peru sadon korjuu");
    kustannusNappi_ = kustannusNappi;
    korjaa_ = korjaa;
    peru_ = peru;
    // The sowing window's field, light plates and skinned buttons: the harvest is its sequel.
    QPixmap kuva;
    LataaKuva(kuva, "\\kuvat\\Buttons\\nappi2.jpg");
    // Each button gets the same font and picture; the picture is applied even when loading it
    // failed.
    for (KuvaNappi* b : {laske, kustannusNappi, korjaa, peru}) {
        b->AsetaFontti("MS Sans Serif", 9.75, true);
        b->AsetaKuva(kuva);
    }
    if (LataaKuva(kuva, "\\Kuvat\\Kylväminen.jpg"))
        AsetaTaustakuva(kuva);

    connect(laske_, &QPushButton::clicked, this,
            [this] { Yritä(peli(), "Nosto. Laske kohdassa.", [&] { TäytäTaulukko(); }); });
    connect(kustannusNappi_, &QPushButton::clicked, this,
            [this] { Yritä(peli(), "Nosto. Kustannukset kohdassa.", [&] { TulostaKustannukset(); }); });
    connect(korjaa_, &QPushButton::clicked, this, [this] { Korjaa(); });
    connect(peru_, &QPushButton::clicked, this, [this] { TakaisinPeltoihin(); });
}

void Nosto::Piirrä(QPainter& p)
{
    Pohjustus(p, QRect(12, 8, 776, 216));
    Pohjustus(p, QRect(16, 230, 456, 30));
}

void Nosto::LaskeNosto()
{
    // Both parts share one `Yritä`, so a failure in the table skips the cost printout.
    Yritä(peli(), "Nosto. Sadon laskenta kohdassa.", [&] {
        TäytäTaulukko();
        TulostaKustannukset();
    });
}

void Nosto::TäytäTaulukko()
{
    // Computed fresh from `peli().m` on every call; `TulostaKustannukset` runs the same
    // calculation again for its text.
    const Nostolaskelma n = torpi::LaskeNosto(peli().m);
    for (std::size_t k = 0; k < 3; ++k) {
        const Satorivi& r = n.rivit[k];
        rivit_[k][0]->setText(Q(Teksti(r.kylvetty)));
        rivit_[k][1]->setText(Q(Teksti(r.nostettu)));
        rivit_[k][2]->setText(Q(Teksti(r.hinta)));
        rivit_[k][3]->setText(Q(Teksti(r.arvo)));
    }
    yhteensä_->setText(Q(Teksti(n.yhteensä)));
}

void Nosto::TulostaKustannukset()
{
    kustannukset_->Tulosta(torpi::LaskeNosto(peli().m).tuloste);
}

void Nosto::Korjaa()
{
    Yritä(peli(), "Nosto. Sadonkorjuu kohdassa.", [&] {
        KorjaaSato(peli());
        // Columns 0, 1 and 3 go back to "0", while the price column keeps its figure.
        for (auto& rivi : rivit_)
            for (std::size_t s : {0u, 1u, 3u})
                rivi[s]->setText("0");
        yhteensä_->setText("0");
        // Must come before the return, so the land window already shows the sowing picture instead
        // of the harvest one when it reappears.
        pohja().Ikkuna<Pellot>().SatoKorjattu();
        TakaisinPeltoihin();
    });
}

void Nosto::TakaisinPeltoihin()
{
    Pellot& pellot = pohja().Ikkuna<Pellot>();
    hide();
    pellot.show();
}

} // namespace torpi
