// The skinned button's caption: one line while it fits, wrapped like a command button's when
// it has line breaks or is too wide, and narrower only when even the wrapped text overflows.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include <string>

#include "platform/qt/Fontit.h"
#include "shell/windows/KuvaNappi.h"

namespace torpi::testi {
namespace {

bool Rivitetty(const KuvaNappi::Kuvateksti& t)
{
    return (t.liput & Qt::TextWordWrap) != 0 || t.teksti.contains('\n');
}

TEST(KuvaNapinTeksti, AsetteluTilanMukaan)
{
    const QFont fontti = PeliFontti("Tahoma", 10, true);
    const QFontMetrics mitat(fontti);
    // The statistics window's buttons: 89 × 40 pixels, 77 × 36 inside the caption's margins.
    const QSize nappi(77, 36);
    struct Tapaus {
        const char* teksti;
        bool rivitetty;
        bool kavennettu;
        QString näkyy;
    };
    const Tapaus tapaukset[] = {
        {"Sulje", false, false, "Sulje"},
        {"   Raha   tilanne  ", true, false, "Raha tilanne"},
        {"Tallenna\nnimellä", true, false, "Tallenna\nnimellä"},
        {"Ylivoimaisenpitkäsana", false, true, "Ylivoimaisenpitkäsana"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.teksti);
        const KuvaNappi::Kuvateksti tulos = KuvaNappi::Asettele(QString::fromUtf8(t.teksti), fontti, nappi);
        EXPECT_EQ(Rivitetty(tulos), t.rivitetty);
        EXPECT_EQ(tulos.fontti.stretch() < 100 && tulos.fontti.stretch() != 0, t.kavennettu);
        EXPECT_EQ(tulos.teksti, t.näkyy);
        if (tulos.liput & Qt::TextWordWrap) {
            // Every wrapped line lies inside the button.
            const QRect tarve = mitat.boundingRect(QRect(QPoint(0, 0), nappi), tulos.liput, tulos.teksti);
            EXPECT_LE(tarve.width(), nappi.width());
            EXPECT_LE(tarve.height(), nappi.height());
        }
    }
    // The graph and table captions at every size the hover rules give them.
    for (const double koko : {8.0, 8.25, 9.0, 10.0})
        for (const char* teksti : {"Brutto liikevaihto", "Netto liikevaihto", "   Raha   tilanne  ", "Palkka maksut",
                                   "Kaikki eläimet", "Kaikki rakennukset", "Tuotteiden brutto", "Tuotteiden netto",
                                   "Kuukauden vaihde"}) {
            SCOPED_TRACE(std::string(teksti) + " " + std::to_string(koko));
            const KuvaNappi::Kuvateksti t =
                KuvaNappi::Asettele(QString::fromUtf8(teksti), PeliFontti("Tahoma", koko, true), nappi);
            const QRect tarve = QFontMetrics(t.fontti).boundingRect(QRect(QPoint(0, 0), nappi), t.liput, t.teksti);
            EXPECT_LE(tarve.width(), nappi.width());
            EXPECT_LE(tarve.height(), nappi.height());
        }
}

// The main window's buttons are one line high: a highlighted caption that would need two
// lines stays on one, drawn narrower.
TEST(KuvaNapinTeksti, MatalaNappiEiRivitä)
{
    const QFont iso = PeliFontti("Times New Roman", 14, true);
    const QSize matala(96, 29);
    const KuvaNappi::Kuvateksti tulos = KuvaNappi::Asettele("Seuraava päivä", iso, matala);
    if (QFontMetrics(iso).horizontalAdvance("Seuraava päivä") <= matala.width())
        GTEST_SKIP() << "the font is narrow enough for one line";
    EXPECT_FALSE(Rivitetty(tulos));
    EXPECT_LT(tulos.fontti.stretch(), 100);
}

// A caption of two words, one of them wider than the button, still wraps as its neighbours
// do: its lines are narrowed, not squeezed onto one line.
TEST(KuvaNapinTeksti, PitkäSanaRivittyyKapeampana)
{
    // The statistics window's button at its highlighted size.
    const QFont fontti = PeliFontti("Tahoma", 10, true);
    const QSize nappi(77, 36);
    ASSERT_GT(QFontMetrics(fontti).horizontalAdvance("rakennukset"), nappi.width());
    const KuvaNappi::Kuvateksti tulos = KuvaNappi::Asettele("Kaikki rakennukset", fontti, nappi);
    EXPECT_TRUE(tulos.liput & Qt::TextWordWrap);
    const QRect tarve = QFontMetrics(tulos.fontti).boundingRect(QRect(QPoint(0, 0), nappi), tulos.liput, tulos.teksti);
    EXPECT_LE(tarve.width(), nappi.width());
    EXPECT_LE(tarve.height(), nappi.height());
    EXPECT_GT(tulos.fontti.stretch(), 50);
}

} // namespace
} // namespace torpi::testi
