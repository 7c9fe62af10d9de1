// The splash the start screen shows by default before its panel: the backdrop's fades, the
// two pictures, and what a missing picture leaves of it.
#include <QImage>
#include <QLabel>
#include <QTimer>

#include "game/windows/AlkuKuori.h"

namespace torpi::testi {
namespace {

// What the splash put on the screen, seen at each pass of events it lets run.
struct Näkymä {
    int vaaleinHarmaa = -1;
    QImage logo, software;
    QRect logonPaikka, softwarenPaikka;
};

struct Esitys : AlkuKuori {
    using AlkuKuori::AlkuKuori;
    void TestBody() override {}

    Näkymä Katso()
    {
        Näkymä n;
        QTimer katsoja;
        QObject::connect(&katsoja, &QTimer::timeout, [&] {
            n.vaaleinHarmaa = std::max(n.vaaleinHarmaa, pohja.palette().color(QPalette::Window).red());
            const auto ota = [&](const char* nimi, QImage& kuva, QRect& paikka) {
                const auto* l = pohja.findChild<QLabel*>(nimi, Qt::FindDirectChildrenOnly);
                if (l && l->isVisible() && kuva.isNull()) {
                    kuva = l->pixmap().toImage();
                    paikka = l->geometry();
                }
            };
            ota("Logo", n.logo, n.logonPaikka);
            ota("software", n.software, n.softwarenPaikka);
        });
        katsoja.start(0);
        Alku::Avaa(pohja); // as the program starts it
        return n;
    }

    QImage Tiedosto(const char* nimi) const
    {
        return QImage(QString::fromStdString((ohjelma / "Kuvat" / nimi).string())).convertToFormat(QImage::Format_RGB32);
    }

    // The start panel ready for a name, whatever the splash met.
    void AloitusValmis() const
    {
        EXPECT_TRUE(Näkyy("Alku"));
        EXPECT_TRUE(Ohjain("Command1")->isVisible());
        EXPECT_EQ(Ohjain<QListWidget>("lista")->count(), 3);
        EXPECT_TRUE(Ohjain<QLineEdit>("Nimesi")->hasFocus());
        EXPECT_EQ(pohja.palette().color(QPalette::Window), QColor(Qt::black));
        EXPECT_EQ(pohja.findChild<QLabel*>("Logo"), nullptr);
        EXPECT_EQ(pohja.findChild<QLabel*>("software"), nullptr);
    }
};

TEST(Alkuesitys, ValkoinenTaustaJaKaksiKuvaaPaneelinEdellä)
{
    Esitys e;
    const Näkymä n = e.Katso();
    EXPECT_EQ(n.vaaleinHarmaa, 255);
    ASSERT_FALSE(n.logo.isNull());
    ASSERT_FALSE(n.software.isNull());
    EXPECT_EQ(n.logo.convertToFormat(QImage::Format_RGB32), e.Tiedosto("vinku.jpg"));
    EXPECT_EQ(n.software.convertToFormat(QImage::Format_RGB32), e.Tiedosto("software.jpg"));
    // Both on the 800 × 600 screen, centred across it, the second under the first.
    for (const QRect& r : {n.logonPaikka, n.softwarenPaikka}) {
        EXPECT_TRUE(QRect(0, 0, 800, 600).contains(r)) << r.x() << "," << r.y();
        EXPECT_LE(std::abs(r.center().x() - 400), 1);
    }
    EXPECT_GT(n.softwarenPaikka.top(), n.logonPaikka.bottom());
    EXPECT_TRUE(e.ui.viat.empty());
    e.AloitusValmis();
}

// Without the first picture the fault is told naming it; "Kyllä" still shows the second one,
// "Ei" passes the remaining pictures over. Either way the start panel comes whole.
TEST(Alkuesitys, PuuttuvaKuvaKerrotaanJaPaneeliTulee)
{
    for (const bool jatka : {true, false}) {
        SCOPED_TRACE(jatka ? "Kyllä" : "Ei");
        Esitys e({"vinku.jpg"});
        e.ui.vikaVastaukset = {jatka};
        const Näkymä n = e.Katso();
        ASSERT_EQ(e.ui.viat.size(), 1u);
        EXPECT_NE(e.ui.viat[0].find("vinku.jpg"), std::string::npos);
        EXPECT_TRUE(n.logo.isNull());
        EXPECT_EQ(n.software.isNull(), !jatka);
        EXPECT_EQ(n.vaaleinHarmaa, 255);
        e.AloitusValmis();
    }
}

} // namespace
} // namespace torpi::testi
