// The status sheet and the record lists as they read on their pale skies: the print only
// darkens the picture, with no white letters over a shifted dark copy.
#include <QImage>
#include <QPainter>

#include <filesystem>

#include "platform/qt/Kuvat.h"
#include "status/windows/TilanneKuori.h"

namespace torpi::testi {
namespace {

struct Muste {
    int tummempia = 0;
    int vaaleampia = 0;
};

// Compares a window's surface in `alue` with its bare picture laid as the window lays it.
Muste Vertaa(QWidget& pinta, const QPixmap& kuva, const QRect& alue)
{
    const QImage näkyvä = pinta.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage tausta(näkyvä.size(), QImage::Format_RGB32);
    tausta.fill(Qt::black);
    {
        QPainter p(&tausta);
        p.drawPixmap(QRect(QPoint(0, 0), näkyvä.size()), kuva);
    }
    Muste m;
    const QRect osa = alue & näkyvä.rect();
    for (int y = osa.top(); y <= osa.bottom(); ++y)
        for (int x = osa.left(); x <= osa.right(); ++x) {
            const int ero = QColor(näkyvä.pixel(x, y)).lightness() - QColor(tausta.pixel(x, y)).lightness();
            m.tummempia += ero < -40;
            m.vaaleampia += ero > 40;
        }
    return m;
}

using TummaMusteTesti = TilanneKuori;

TEST_F(TummaMusteTesti, TheStatusSheetIsPrintedInDarkInkAlone)
{
    Tilanne& t = Avaa();
    ASSERT_EQ(t.Arkki().size(), 14u);
    const QRect arkki(0, 0, t.Pinta()->width(), 14 * QFontMetrics(t.font()).lineSpacing());
    const Muste m = Vertaa(*t.Pinta(), LataaKuva(peli->kansio, "\\Kuvat\\iltapelto.jpg"), arkki);
    EXPECT_GT(m.tummempia, 1000); // the sheet is there
    EXPECT_EQ(m.vaaleampia, 0);
    Kuvaa("tilanne-arkki");
}

TEST_F(TummaMusteTesti, TheRecordListsAreWrittenInDarkInkAlone)
{
    Avaa();
    Paina("Command8");
    Topten& lista = topten();
    ASSERT_TRUE(lista.isVisible());
    const QPixmap kuva = LataaKuva(peli->kansio, "\\Kuvat\\OhraPelto2.jpg");
    // The ranks' rows from the first to the tenth; the rule under the first is drawn apart.
    const QWidget* ensimmäinen = Osa("Topten", "Label1");
    const QWidget* viimeinen = Osa("Topten", "p10");
    const int sääntö = 720 / PeliIkkuna::Twip;
    Muste m;
    for (const QRect& alue : {QRect(QPoint(0, ensimmäinen->y()), QPoint(lista.Pinta()->width() - 1, sääntö - 2)),
                              QRect(QPoint(0, sääntö + 2), QPoint(lista.Pinta()->width() - 1, viimeinen->geometry().bottom()))}) {
        const Muste osa = Vertaa(*lista.Pinta(), kuva, alue);
        m.tummempia += osa.tummempia;
        m.vaaleampia += osa.vaaleampia;
    }
    EXPECT_GT(m.tummempia, 1000); // the names and points are there
    EXPECT_EQ(m.vaaleampia, 0);
    Kuvaa("topten-muste");
}

// Without its picture a window lies on black, where only white print reads.
TEST_F(TummaMusteTesti, WithoutItsPictureTheSheetAndTheListsAreWhite)
{
    for (const char* kuva : {"iltapelto.jpg", "OhraPelto2.jpg"})
        ASSERT_TRUE(std::filesystem::remove(ohjelma / "Kuvat" / kuva)) << kuva;
    Tilanne& t = Avaa();
    ASSERT_EQ(t.Arkki().size(), 14u);
    const QRect arkki(0, 0, t.Pinta()->width(), 14 * QFontMetrics(t.font()).lineSpacing());
    const Muste sheet = Vertaa(*t.Pinta(), QPixmap(), arkki);
    EXPECT_GT(sheet.vaaleampia, 1000);
    EXPECT_EQ(sheet.tummempia, 0);

    Paina("Command8");
    Topten& lista = topten();
    ASSERT_TRUE(lista.isVisible());
    const QRect rivit(QPoint(0, Osa("Topten", "Label1")->y()), Osa("Topten", "p10")->geometry().bottomRight());
    const Muste listat = Vertaa(*lista.Pinta(), QPixmap(), rivit);
    EXPECT_GT(listat.vaaleampia, 1000);
}

} // namespace
} // namespace torpi::testi
