// The animal window's hover frame, opened from the main window with the built pictures: it
// lies over an animal only while the pointer is on one.
#include <QTest>

#include "livestock/windows/Elaimet.h"
#include "land/windows/MaaKuori.h"

namespace torpi::testi {
namespace {

struct ElaimetKohdistinTesti : MaaKuori {
    void SetUp() override { UusiPeli(); }
    QWidget* W(const char* nimi) const { return Osa("Eläimet", nimi); }
    // Whether any of the frame lies on the window's visible surface.
    bool KehysNäkyy() const
    {
        QWidget* kohdistin = W("Kohdistin");
        return kohdistin->isVisible() && kohdistin->geometry().intersects(kohdistin->parentWidget()->rect());
    }
    static void Liiku(QWidget* w, QPoint kohta)
    {
        QTest::mouseMove(w, kohta);
        QTest::mouseMove(w, kohta + QPoint(2, 2));
    }
};

TEST_F(ElaimetKohdistinTesti, TheFrameShowsOnlyOverAnAnimal)
{
    Elaimet& w = Avaa<Elaimet>();
    ASSERT_TRUE(Näkyy("Eläimet"));
    EXPECT_FALSE(KehysNäkyy());

    Liiku(W("Image5"), QPoint(10, 10));
    EXPECT_EQ(W("Kohdistin")->pos(), W("Image5")->pos());
    Liiku(W("Kohdistin"), QPoint(30, 20)); // the frame now takes the moves over its animal
    EXPECT_EQ(W("Kohdistin")->pos(), W("Image5")->pos());

    // Back to the main window with the frame over an animal, and in again.
    PalaaPääikkunaan(w);
    ASSERT_TRUE(Näkyy("Torpi"));
    Avaa<Elaimet>();
    EXPECT_FALSE(KehysNäkyy());
    EXPECT_TRUE(tui.viat.empty());
}

} // namespace
} // namespace torpi::testi
