// The land window's title line and borders under the pointer, moved as a player moves it.
#include <QTest>

#include "gamestate/Kalenteri.h"
#include "land/windows/MaaKuori.h"
#include "land/windows/Pellot.h"
#include "shell/windows/Kuvalaatikko.h"
#include "shell/windows/KuvaNappi.h"

namespace torpi::testi {
namespace {

struct PellotHiiriTesti : MaaKuori {
    void SetUp() override
    {
        UusiPeli();
        Muuttujat& m = peli->m;
        m.Vuodenaika = vuodenaika::Kesä;
        m.PeltoHa = 10;
        m.RakennusKoko[LaitosKohta(Rakennuslaji::Saha)] = 1;
        m.Työläiset[Ammatti::Metsuri] = 1;
    }
    Kuvalaatikko* Kuva(const char* nimi) const { return Osa<Kuvalaatikko>("Pellot", nimi); }
    // Two moves, so the picture has the pointer entered and moving over it.
    static void Liiku(QWidget* w, QPoint kohta)
    {
        QTest::mouseMove(w, kohta);
        QTest::mouseMove(w, kohta + QPoint(3, 2));
    }
};

TEST_F(PellotHiiriTesti, EachPictureKeepsItsTitleAndBorderUntilThePointerLeavesIt)
{
    Pellot& w = Avaa<Pellot>();
    struct Tapaus {
        const char* kuva;
        const char* otsikko;
    };
    const Tapaus tapaukset[] = {
        {"Image1", "Maa-alue : Metsä"},    {"Image2", "Maa-alue : Pelto"}, {"Image3", "Maa-alue : Joutomaa"},
        {"Image6", "Maa-alue : Laidunmaa"}, {"Image4", "Kylvää pellot"},    {"Image5", "Korjaa sato pelloilta"},
        {"MetsuriKuva", "Metsurin toimet"},
    };
    const char* maat[] = {"Image1", "Image2", "Image3", "Image6", "Image4", "Image5"};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.kuva);
        // Play never shows the sowing and the harvest picture, but their hovers stay built.
        for (const char* kylvö : {"Image4", "Image5"})
            Kuva(kylvö)->setVisible(std::string_view(kylvö) == t.kuva);
        ASSERT_TRUE(Kuva(t.kuva)->isVisible());

        for (QPoint kohta : {QPoint(5, 5), QPoint(40, 30), Kuva(t.kuva)->rect().bottomRight() - QPoint(8, 6)}) {
            Liiku(Kuva(t.kuva), kohta);
            EXPECT_EQ(Teksti("Pellot", "otsikko").toStdString(), t.otsikko);
            EXPECT_TRUE(Kuva(t.kuva)->Kehys());
        }
        for (const char* muu : maat)
            if (std::string_view(muu) != t.kuva)
                EXPECT_FALSE(Kuva(muu)->Kehys()) << muu;

        Liiku(w.Pinta(), QPoint(500, 560));
        EXPECT_EQ(Teksti("Pellot", "otsikko"), "");
        EXPECT_FALSE(Kuva(t.kuva)->Kehys());
    }
    EXPECT_TRUE(tui.viat.empty());
}

} // namespace
} // namespace torpi::testi

namespace torpi::testi {
namespace {

// Straight from an enlarged button onto a picture, never crossing the bare window: the picture
// keeps its move for its own title, and must still bring the button back to its size.
TEST_F(PellotHiiriTesti, AButtonLeftStraightForAPictureReturnsToItsSize)
{
    Pellot& w = Avaa<Pellot>();
    Napsauta("Pellot", "Image2"); // the land panel with its buttons
    struct Tapaus {
        const char* nappi;
        const char* kuva;
        const char* otsikko;
    };
    const Tapaus tapaukset[] = {
        {"Command1", "Image1", "Maa-alue : Metsä"},
        {"Command7", "Image3", "Maa-alue : Joutomaa"},
        {"plus", "Image6", "Maa-alue : Laidunmaa"},
        {"Command8", "MetsuriKuva", "Metsurin toimet"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nappi);
        auto* nappi = Osa<KuvaNappi>("Pellot", t.nappi);
        ASSERT_TRUE(nappi && nappi->isVisible());
        QTest::mouseMove(nappi, nappi->rect().center());
        ASSERT_GT(nappi->Koko(), 10);
        Liiku(Kuva(t.kuva), QPoint(30, 30));
        EXPECT_EQ(nappi->Koko(), 10);
        EXPECT_EQ(Teksti("Pellot", "otsikko").toStdString(), t.otsikko);
        EXPECT_TRUE(Kuva(t.kuva)->Kehys());
    }
    Liiku(w.Pinta(), QPoint(500, 560));
    EXPECT_EQ(Teksti("Pellot", "otsikko"), "");
    EXPECT_TRUE(tui.viat.empty());
}

} // namespace
} // namespace torpi::testi
