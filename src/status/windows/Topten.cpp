#include "status/windows/Topten.h"

#include <QLabel>
#include <QPainter>

#include <string>

#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "platform/qt/Fontit.h"
#include "platform/qt/Kuvat.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Pohja.h"
#include "status/Listat.h"
#include "status/windows/Tilanne.h"
#include "shell/windows/Asettelu.h"

namespace torpi {

namespace {

constexpr const char* TaustaKuva = "\\Kuvat\\OhraPelto2.jpg";
constexpr const char* NappiKuva = "\\kuvat\\Buttons\\nappi2.jpg";
constexpr int Rivi = 360; // twips from one rank to the next

QLabel* Rivinosa(QLabel* label)
{
    label->setFont(PeliFontti("Times New Roman", 12, true));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

using asettelu::Q;

} // namespace

Topten::Topten(Pohja& pohja)
    : PeliIkkuna(pohja, "Topten", 4635, 5400, Reuna::Otsikollinen),
      // Tall enough for its caption inside the focus mark's band; it still ends above "Sulje".
      command2_(Luo<KuvaNappi>("Command2", 1320, 4290, 2055, 450, "Tyhjennä listat")),
      command1_(Luo<KuvaNappi>("Command1", 1320, 4800, 2055, 495, "Sulje"))
{
    AsetaOtsikko("Parhaiden maajussien taulu");
    AsetaTaustaväri(Qt::black);
    const Ennätyslista oletus = OletusLista(Listamoodit[0]);
    for (int r = 1; r <= ListanPaikat; ++r) {
        const std::string k = std::to_string(r);
        Rivinosa(Luo<QLabel>(("Label" + k).c_str(), 120, Rivi * r, 375, 255, QString::number(r)));
        n_[r - 1] = Rivinosa(Luo<QLabel>(("n" + k).c_str(), 720, Rivi * r, 3015, 255, Q(oletus.nimet[r - 1])));
        p_[r - 1] = Rivinosa(Luo<QLabel>(("p" + k).c_str(), 3600, Rivi * r, 1095, 255, Q(oletus.pisteet[r - 1])));
    }
    command2_->AsetaFontti("Times New Roman", 9.75, true, true);
    command1_->AsetaFontti("Times New Roman", 12, true, true);
    QPixmap nappi;
    if (LataaKuva(nappi, NappiKuva))
        for (KuvaNappi* n : {command1_, command2_})
            n->AsetaKuva(nappi);

    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

bool Topten::LataaTausta()
{
    // A missing picture is one of the call's failures, told with the list's own notice.
    bool kuva = true;
    try {
        AsetaTaustakuva(torpi::LataaKuva(peli().kansio, TaustaKuva));
        kuvallinen_ = true;
    } catch (const Virhe&) {
        kuva = false;
    }
    // Dark ink alone reads sharp on the field's pale sky and straw (white over a shadow blurs);
    // on black it is white.
    for (QLabel* label : findChildren<QLabel*>()) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, kuvallinen_ ? QColor(0x20, 0x20, 0x20) : QColor(Qt::white));
        label->setPalette(p);
    }
    return kuva;
}

void Topten::NäytäListat()
{
    const bool kuva = LataaTausta();
    Näytä(torpi::NäytäListat(peli(), !kuva));
}

void Topten::LaskeListat()
{
    // The caption tells the mode while the ranking waits for the player.
    if (const Listamoodi* moodi = ListanMoodi(peli().m.Tavoite))
        AsetaOtsikko(Q(std::string(moodi->otsikko)));
    const bool kuva = LataaTausta();
    Näytä(torpi::LaskeListat(peli(), !kuva));
}

void Topten::Näytä(const ListanLataus& lataus)
{
    if (lataus.otsikko)
        AsetaOtsikko(Q(std::string(lataus.otsikko->otsikko)));
    for (int i = 0; i < ListanPaikat; ++i) {
        n_[i]->setText(Q(lataus.lista.nimet[i]));
        p_[i]->setText(Q(lataus.lista.pisteet[i]));
    }
}

Ennätyslista Topten::Näkyvä() const
{
    Ennätyslista lista;
    for (int i = 0; i < ListanPaikat; ++i) {
        lista.nimet[i] = n_[i]->text().toStdString();
        lista.pisteet[i] = p_[i]->text().toStdString();
    }
    return lista;
}

QWidget* Topten::OletusOhjain() const
{
    return command1_;
}

void Topten::Piirrä(QPainter& p)
{
    // The rule under the first rank, drawn so it shows on any picture.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(Qt::white, 1));
    const int y = asettelu::Pikseleinä(720);
    p.drawLine(0, y, asettelu::Pikseleinä(5040), y);
}

void Topten::Command1_Click()
{
    Peli& p = peli();
    if (SuljeListat(p, Näkyvä())) {
        // The program has ended; a test's quit comes back here.
        if (Tilanne* tilanne = pohja().Tehty<Tilanne>())
            tilanne->PiilotaTarina();
        return;
    }
    hide();
    Tilanne& tilanne = pohja().Ikkuna<Tilanne>();
    tilanne.show();
    tilanne.setEnabled(true);
    tilanne.LaskePisteet();
}

void Topten::Command2_Click()
{
    if (TyhjennäListat(peli()))
        NäytäListat();
}

} // namespace torpi
