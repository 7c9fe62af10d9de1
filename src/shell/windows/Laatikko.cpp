/*
 * Builds what the game's boxes share on top of PeliIkkuna: the fixed size and colour, picture
 * buttons in one skin, white texts over black shadows, and an inverted frame. EstäMuut records
 * each other window's own enabled state before disabling it, and PalautaMuut gives those states
 * back; hiding the box runs PalautaMuut first. Hovering grows the pointed button to 12 and shrinks
 * the others to 10.
 */
#include "shell/windows/Laatikko.h"

#include <QLabel>
#include <QPainter>

#include "platform/qt/Fontit.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Pohja.h"

namespace torpi {

namespace {

const char* const kNappikuva = "\\kuvat\\Buttons\\nappi2.jpg";

QLabel* Teksti(QLabel* txt, double pt, const QColor& väri)
{
    txt->setFont(PeliFontti("Tahoma", pt, true));
    txt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    txt->setWordWrap(true);
    txt->setAttribute(Qt::WA_TransparentForMouseEvents);
    asettelu::Väri(txt, QPalette::WindowText, väri);
    return txt;
}

} // namespace

Laatikko::Laatikko(Pohja& pohja, const QString& nimi) : PeliIkkuna(pohja, nimi, 7230, 4455)
{
    AsetaTaustaväri(QColor(0x8c, 0x98, 0x86));
    LataaKuva(nappikuva_, kNappikuva);
}

KuvaNappi* Laatikko::Nappi(const char* nimi, int vasen, int ylä, int leveys, int korkeus, const char* teksti)
{
    auto* nappi = Luo<KuvaNappi>(nimi, vasen, ylä, leveys, korkeus, QString::fromUtf8(teksti));
    nappi->AsetaFontti("Tahoma", 9.75, true);
    nappi->AsetaKuva(nappikuva_);
    napit_.push_back(nappi);
    return nappi;
}

std::array<QLabel*, 2> Laatikko::Varjoteksti(const char* nimi, int vasen, int ylä, int leveys, int korkeus,
                                             double pt)
{
    const QString n = QString::fromUtf8(nimi);
    // The black shadow sits 30 units right and down of the white text; the "(0)" and "(1)"
    // suffixes keep the two names apart.
    std::array<QLabel*, 2> txt{
        Teksti(Luo<QLabel>((n + "(0)").toUtf8().constData(), vasen + 30, ylä + 30, leveys, korkeus), pt, Qt::black),
        Teksti(Luo<QLabel>((n + "(1)").toUtf8().constData(), vasen, ylä, leveys, korkeus), pt, Qt::white)};
    // Lowering the white label and then the shadow leaves the shadow lowest, the white above it,
    // and both under every other control.
    txt[1]->lower();
    txt[0]->lower();
    return txt;
}

void Laatikko::EstäMuut()
{
    // A second call keeps the first record; otherwise every window, already disabled, would be
    // recorded as disabled and never come back.
    if (estetty_)
        return;
    estetty_ = true;
    tilat_.clear();
    for (PeliIkkuna* ikkuna : pohja().Ikkunat()) {
        if (ikkuna == this)
            continue;
        // WA_ForceDisabled marks a window disabled by itself, so one disabled only through its
        // parent is recorded as enabled.
        tilat_.emplace_back(ikkuna, !ikkuna->testAttribute(Qt::WA_ForceDisabled));
        ikkuna->setEnabled(false);
    }
}

void Laatikko::PalautaMuut()
{
    if (!estetty_)
        return;
    estetty_ = false;
    // A window deleted meanwhile has a null QPointer and is skipped.
    for (const auto& [ikkuna, käytössä] : tilat_)
        if (ikkuna)
            ikkuna->setEnabled(käytössä);
    tilat_.clear();
}

void Laatikko::setVisible(bool näkyvä)
{
    // However the box goes away, the others get back the state they had, before the window
    // under it comes to the front.
    if (!näkyvä)
        PalautaMuut();
    PeliIkkuna::setVisible(näkyvä);
}

void Laatikko::Piirrä(QPainter& p)
{
    // `Shape1`: a frame 3 pixels wide that inverts what lies under it.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // With a black pen this gives NOT black AND NOT dst, which is NOT dst: every pixel under the
    // frame is inverted.
    p.setCompositionMode(QPainter::RasterOp_NotSourceAndNotDestination);
    QPen kynä(Qt::black);
    kynä.setWidth(3);
    kynä.setJoinStyle(Qt::MiterJoin);
    p.setPen(kynä);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(8, 8, 465, 241).adjusted(1, 1, -2, -2));
    p.restore();
}

void Laatikko::HiiriNapilla(KuvaNappi& nappi)
{
    for (KuvaNappi* n : napit_) {
        if (n == &nappi) {
            // A button is only grown or shrunk when needed, so one already at its size is not set
            // again on each move.
            if (n->Koko() < 12)
                n->AsetaKoko(12);
        } else if (n->Koko() > 10) {
            n->AsetaKoko(10);
        }
    }
}

void Laatikko::HiiriPinnalla()
{
    for (KuvaNappi* n : napit_)
        if (n->Koko() > 10)
            n->AsetaKoko(10);
}

} // namespace torpi
