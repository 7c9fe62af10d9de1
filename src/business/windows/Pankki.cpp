#include "business/windows/Pankki.h"

#include <QKeyEvent>
#include <QLabel>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "gamestate/windows/Kuvaruutu.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Pohja.h"

namespace torpi {

namespace {

QLabel* Tyyli(QLabel* l, double pt)
{
    l->setFont(PeliFontti("Times New Roman", pt, true, true));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0x1c, 0x2a, 0x1c)); // dark ink reads on sky and cloud alike
    l->setPalette(p);
    return l;
}

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

Pankki::Pankki(Pohja& pohja)
    : SiirtymaIkkuna(pohja, "Pankki", 12000, 9000, Reuna::Ei),
      ots_(Luo<Kuvaruutu>("ots", 0, 0, 4695, 495, true))
{
    Tyyli(Luo<QLabel>("Label1", 360, 720, 1335, 615, "Lainaa :\nTilillä :"), 12);
    lainaz_ = Tyyli(Luo<QLabel>("lainaz", 1800, 720, 1935, 300, "0"), 12);
    tiliz_ = Tyyli(Luo<QLabel>("tiliz", 1800, 1020, 1935, 300, "0"), 12);
    Tyyli(Luo<QLabel>("textihomma", 360, 1440, 5335, 300, "Takaisinmaksuun aikaa:             kk"), 12);
    maksuaikaz_ = Tyyli(Luo<QLabel>("Maksuaikaz", 2880, 1440, 735, 300, "0"), 12);
    Väliin(findChild<QLabel*>("textihomma"), maksuaikaz_);

    // The sheets open over the right side of the window.
    lappu_ = Luo<Kuvaruutu>("Lappu", 4800, 1200, 6615, 5655, true);
    lappu_->hide();
    vakuLappu_ = Luo<Kuvaruutu>("VakuLappu", 4800, 600, 5385, 6240, true);
    vakuLappu_->hide();
    QPixmap vihko;
    LataaKuva(vihko, "\\kuvat\\vihko.gif");
    vakuLappu_->AsetaKuva(vihko);

    sulje_ = Luo<KuvaNappi>("Command1", 9960, 8160, 1695, 495, "Sulje");
    sulje_->AsetaFontti("Times New Roman", 12, true, true);
    connect(sulje_, &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });

    Otsikkokuva({ots_});
}

void Pankki::KasvunJälkeen()
{
    vakuLappu_->hide();
}

void Pankki::AvauksenJälkeen()
{
    const Muuttujat& m = peli().m;
    lappu_->hide();
    Paneelitausta(lappu_);
    lainaz_->setText(Q(Teksti(m.Laina)));
    tiliz_->setText(Q(Teksti(m.Tili)));
    maksuaikaz_->setText(Q(Teksti(static_cast<int>(m.Maksuaika))));
}

bool Pankki::EnnenPaluuta()
{
    vakuLappu_->hide();
    return true;
}

void Pankki::PaluunJälkeen()
{
    if (PeliIkkuna* raportti = pohja().Etsi("Raportti"); raportti && raportti->isVisible())
        raportti->hide();
    lappu_->hide();
}

void Pankki::Näppäin(QKeyEvent& e)
{
    if (e.key() != Qt::Key_Escape)
        return;
    if (lappu_->isVisible() || vakuLappu_->isVisible()) {
        lappu_->hide();
        vakuLappu_->hide();
        return;
    }
    PalaaPääikkunaan(*this);
}

} // namespace torpi
