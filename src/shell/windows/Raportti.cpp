#include "shell/windows/Raportti.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "gamestate/Peli.h"
#include "platform/Aineistot.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/Odottaminen.h"
#include "shell/windows/Kokoonpano.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Pohja.h"

namespace torpi {

namespace {

using namespace aineistot;

// Its title bar below the main window's money and turnover readouts (on the screen they end
// at 1680 twips), which the player reads the month's figures against. Across, its edges lie
// in the gaps beside "Tuotteet" and "Pankkiasiat" of the main window's lower row (pixels 236
// to 239 and 569 to 575), so it covers those three buttons whole and cuts none: nearly
// centred, one notebook page wide.
constexpr Single kYlä = 1680;
constexpr Single kVasen = 237 * PeliIkkuna::Twip;
constexpr int kLeveys = VihkonLeveys * PeliIkkuna::Twip;
constexpr int kKorkeus = VihkonKorkeus * PeliIkkuna::Twip;

} // namespace

Raportti::Raportti(Pohja& pohja)
    : PeliIkkuna(pohja, "Raportti", kLeveys, kKorkeus, Reuna::Otsikollinen),
      command1_(Luo<KuvaNappi>("Command1", (kLeveys - 2055) / 2, 5640, 2055, 495, "Sulje raportti"))
{
    AsetaOtsikko("KuukausiRaportti");
    AsetaVasen(kVasen);
    AsetaYlä(kYlä);
    AsetaTaustaväri(Qt::white);
    command1_->AsetaFontti("Times New Roman", 12, true);
    command1_->setToolTip("Sulkee raportin ja palaa takaisin peliin");
    connect(command1_, &QPushButton::clicked, this, [this] { SuljeRaportti(); });
    Tyhjennä();
}

void Raportti::Tyhjennä()
{
    painetut_.clear();
    rivejä_ = 0;
    Pinta()->update();
}

void Raportti::AsetaKynä(std::uint32_t rgb)
{
    kynä_ = QColor::fromRgb(static_cast<QRgb>(rgb & 0xffffff));
}

void Raportti::AsetaFonttikoko(double pt)
{
    fonttikoko_ = pt;
}

void Raportti::Tulosta(const std::string& teksti, int sisennys)
{
    QFont fontti = PeliFontti("Arial", fonttikoko_);
    const QString rivi = QString::fromStdString(teksti);
    // Each line between two rules of the notebook, and clear of its margin.
    const int x = std::max(VihkonTekstinAlku, std::max(0, sisennys) * QFontMetrics(fontti).averageCharWidth());
    const int y = VihkonViiva(rivejä_) - VihkonViivanYllä;
    // A line the page cannot hold (a huge sum) takes the narrower face rather than lose its end.
    fontti = Kavennettu(fontti, rivi, SisäLeveys() - x - 2);
    painetut_.push_back({rivi, kynä_, fontti, QPoint(x, y - QFontMetrics(fontti).ascent())});
    ++rivejä_;
    Pinta()->update();
}

void Raportti::TulostaRaportti(const std::string& otsikko, const std::vector<RaporttiRivi>& rivit)
{
    AsetaOtsikko(QString::fromStdString(otsikko));
    Tyhjennä();
    AsetaKynä(0x000000);
    for (const RaporttiRivi& rivi : rivit) {
        AsetaKynä(rivi.väri);
        Tulosta(rivi.teksti, rivi.sisennys);
    }
}

void Raportti::Piirrä(QPainter& p)
{
    for (const Painettu& rivi : painetut_) {
        p.setFont(rivi.fontti);
        p.setPen(rivi.väri);
        p.drawText(rivi.kohta + QPoint(0, QFontMetrics(rivi.fontti).ascent()), rivi.teksti);
    }
}

void Raportti::SuljeRaportti()
{
    if (suljetaan_)
        return;
    suljetaan_ = true;
    const QPointer<PeliIkkuna> paluu = std::exchange(paluu_, nullptr);
    if (!paluu) {
        // The month's report.
        Paaikkuna& pää = pohja().kokoonpano().Pää();
        pää.setEnabled(true);
        Tapahtumakierros();
        // In front, with its keys on "Seuraava päivä", only now: a key during the pass above
        // would have stepped a day under the report.
        pää.show();
        hide();
        peli().ui.Ääni("klik");
    } else {
        paluu->show();
        hide();
        paluu->setEnabled(true);
    }
    suljetaan_ = false;
}

QWidget* Raportti::OletusOhjain() const
{
    return command1_;
}

void Raportti::Näppäin(QKeyEvent& e)
{
    // Space reaches the focused button itself. A repeat of a key held down on the day button
    // would close the month's report before the player saw it.
    if (e.isAutoRepeat() || !isEnabled())
        return;
    switch (e.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        command1_->click();
        break;
    default:
        break;
    }
}

void Raportti::HiiriNapilla(KuvaNappi& nappi)
{
    if (nappi.Koko() < 12)
        nappi.AsetaKoko(12);
}

void Raportti::HiiriPinnalla()
{
    if (command1_->Koko() > 10)
        command1_->AsetaKoko(10);
}

} // namespace torpi
