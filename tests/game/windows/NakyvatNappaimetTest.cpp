// The keys live on what the player sees. A click on a picture opens its panel and leaves the
// keys, with the mark, on the control that had them; the panel closes by a key or a click and
// that control goes on working by keys alone. A picture shown over the window's buttons takes
// them out of the keys' reach, and a sheet whose button goes grey keeps the keys.
#include <QLineEdit>

#include "game/windows/Nappainkierros.h"
#include "shell/windows/Raportti.h"
#include "status/windows/Kayrat.h"

namespace torpi::testi {
namespace {

enum class Sulku {
    Esc,  // Esc on the control with the keys
    Kuva, // a second click on the picture
    Ei,   // the panel stays until the window is left
};

struct Klikattava {
    const char* nappi;    // the main window's button to the window
    const char* ikkuna;
    const char* takaisin; // the window's way back, where the keys rest
    const char* kuva;     // the picture clicked
    const char* paneeli;  // what the click opens
    Sulku sulku;
    Ammatti tarvitsee;    // the worker the picture needs, or the slaughterer, whom none needs
};

void PrintTo(const Klikattava& k, std::ostream* ulos)
{
    *ulos << k.ikkuna << "." << k.kuva;
}

class KlikattuPaneeli : public Näppäinkierros, public ::testing::WithParamInterface<Klikattava> {
protected:
    void SetUp() override
    {
        Näppäinkierros::SetUp();
        const Klikattava& k = GetParam();
        if (k.tarvitsee != Ammatti::Teurastaja) {
            peli->m.Työläiset[k.tarvitsee] = 1;
            peli->m.RakennusKoko[LaitosKohta(Rakennuslaji::Saha)] = 1; // the forester's saw
        }
    }

    void Napsauta(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
};

TEST_P(KlikattuPaneeli, NäppäimetJäävätOhjaimelleJaToimivat)
{
    const Klikattava& k = GetParam();
    AvaaNäppäimin(k.nappi);
    PeliIkkuna* ikkuna = pohja.Etsi(QString::fromUtf8(k.ikkuna));
    ASSERT_TRUE(ikkuna && ikkuna->isVisible()) << k.ikkuna;
    QWidget* takaisin = Osa(k.ikkuna, k.takaisin);
    QWidget* kuva = Osa(k.ikkuna, k.kuva);
    QWidget* paneeli = Osa(k.ikkuna, k.paneeli);
    ASSERT_TRUE(takaisin && kuva && paneeli);
    ASSERT_TRUE(kuva->isVisible()) << k.kuva << " is not there to click";
    TabKohteeseen(takaisin);

    Napsauta(kuva);
    ASSERT_TRUE(paneeli->isVisible()) << k.kuva << " opened no " << k.paneeli;
    EXPECT_EQ(pohja.focusWidget(), takaisin) << "the click took the keys to " << Nimi(pohja.focusWidget());
    EXPECT_TRUE(Merkitty(takaisin)) << "no mark on " << k.takaisin;
    // The keys go round the window with its panel open, and come back.
    const std::vector<QWidget*> pysäkit = Kierrä(*ikkuna);
    EXPECT_GT(std::count_if(pysäkit.begin(), pysäkit.end(), [&](QWidget* w) { return paneeli->isAncestorOf(w); }), 0)
        << "Tab never went into " << k.paneeli;
    ASSERT_EQ(pohja.focusWidget(), takaisin);

    if (k.sulku != Sulku::Ei) {
        if (k.sulku == Sulku::Esc)
            Paina(Qt::Key_Escape);
        else
            Napsauta(kuva);
        EXPECT_FALSE(paneeli->isVisible()) << k.paneeli << " stayed open";
        ASSERT_TRUE(ikkuna->isVisible()) << "the panel's close left the window";
        EXPECT_EQ(pohja.focusWidget(), takaisin) << "the keys went to " << Nimi(pohja.focusWidget());
        EXPECT_TRUE(Merkitty(takaisin)) << "no mark on " << k.takaisin << " after the panel closed";
    }
    // No Tab first: Return does what the control does.
    Paina(Qt::Key_Return);
    EXPECT_FALSE(ikkuna->isVisible()) << "Return left " << k.ikkuna << " up";
    EXPECT_TRUE(Näkyy("Torpi"));
    EXPECT_EQ(pohja.focusWidget(), Nappi("Command4"));
    EXPECT_TRUE(tui.viat.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ikkunoista, KlikattuPaneeli,
    ::testing::Values(Klikattava{"Command1", "Eläimet", "Command1", "Image3", "akkuna", Sulku::Esc, Ammatti::Teurastaja},
                      Klikattava{"Command3", "Tuotteet", "Command1", "Picture2", "akkuna", Sulku::Esc, Ammatti::Teurastaja},
                      Klikattava{"Command3", "Tuotteet", "Command1", "KirjanpitäjäKuva", "taulu", Sulku::Kuva,
                                 Ammatti::Kirjanpitäjä},
                      Klikattava{"Command2", "Rakennukset", "Command1", "Picture1", "akkuna", Sulku::Ei, Ammatti::Teurastaja},
                      Klikattava{"Command5", "Pellot", "Command1", "Image2", "akkuna", Sulku::Esc, Ammatti::Teurastaja},
                      Klikattava{"Command5", "Pellot", "Command1", "MetsuriKuva", "MetsuriValikko", Sulku::Kuva,
                                 Ammatti::Metsuri}),
    [](const ::testing::TestParamInfo<Klikattava>& i) {
        QString nimi = QString::fromUtf8(i.param.ikkuna) + "_" + QString::fromUtf8(i.param.kuva);
        nimi.replace(QChar(u'ä'), 'a').replace(QChar(u'ö'), 'o');
        return nimi.toStdString();
    });

// In the animal window the first key on "Takaisin" closes the panel a click opened, whichever
// key it is; only the next one leaves.
TEST_F(Näppäinkierros, EläimetEnsinPaneeliSittenTakaisin)
{
    AvaaNäppäimin("Command1");
    QWidget* takaisin = Osa("Eläimet", "Command1");
    QWidget* paneeli = Osa("Eläimet", "akkuna");
    TabKohteeseen(takaisin);
    for (const Qt::Key näppäin : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(näppäin);
        QTest::mouseClick(Osa("Eläimet", "Image3"), Qt::LeftButton);
        ASSERT_TRUE(paneeli->isVisible());
        Paina(näppäin);
        EXPECT_FALSE(paneeli->isVisible());
        ASSERT_TRUE(Näkyy("Eläimet")) << "the first key left the window with its panel open";
        EXPECT_EQ(pohja.focusWidget(), takaisin);
    }
    Paina(Qt::Key_Escape);
    EXPECT_FALSE(Näkyy("Eläimet"));
    EXPECT_TRUE(Näkyy("Torpi"));
}

// The month's picture lies over every button of the statistics: the keys stay on the picture,
// which wears the mark, and a key on it only takes it away.
TEST_F(Näppäinkierros, KuukaudenKuvaPeittääNapit)
{
    AvaaNäppäimin("Stat");
    auto& käyrät = static_cast<PeliIkkuna&>(pohja.Ikkuna<Kayrat>());
    QWidget* kuva = Osa("Käyrät", "KuukaudenvaihdeKuva");
    QWidget* avaaja = Osa("Käyrät", "Command10");
    for (int tabit = 0; tabit < 4; ++tabit) {
        SCOPED_TRACE(tabit);
        TabKohteeseen(avaaja);
        Paina(Qt::Key_Return);
        ASSERT_TRUE(kuva->isVisible());
        ASSERT_EQ(pohja.focusWidget(), kuva);
        if (tabit == 0) {
            EXPECT_EQ(Kierrä(käyrät), std::vector<QWidget*>{kuva}) << "Tab went under the picture";
        } else {
            for (int i = 0; i < tabit; ++i)
                Tab(i % 2 == 0);
        }
        EXPECT_EQ(pohja.focusWidget(), kuva) << "the keys went to " << Nimi(pohja.focusWidget());
        EXPECT_TRUE(Merkitty(kuva));
        // Before, Return pressed the button under the picture that Tab had reached.
        Paina(Qt::Key_Return);
        EXPECT_FALSE(kuva->isVisible());
        ASSERT_TRUE(käyrät.isVisible()) << "a key under the picture closed the window";
        EXPECT_EQ(pohja.focusWidget(), avaaja);
        EXPECT_TRUE(Merkitty(avaaja));
    }
}

// A loan taken by keys greys out "Valmis"; the keys stay on the sheet, which is still open.
TEST_F(Näppäinkierros, LainanJälkeenNäppäimetPysyvätLapulla)
{
    AvaaNäppäimin("Command6");
    QWidget* lappu = Osa("Pankki", "Lappu");
    TabKohteeseen(Osa("Pankki", "Command2"));
    Paina(Qt::Key_Return);
    ASSERT_TRUE(lappu->isVisible());
    auto* summa = Osa<QLineEdit>("Pankki", "Summa");
    ASSERT_EQ(pohja.focusWidget(), summa);
    QTest::keyClicks(summa, "1000");
    QWidget* valmis = Osa("Pankki", "Command8");
    TabKohteeseen(valmis);
    Paina(Qt::Key_Return);
    ASSERT_EQ(peli->m.Laina, 1000);
    EXPECT_FALSE(valmis->isEnabled());
    ASSERT_TRUE(lappu->isVisible());
    // Before, Qt moved them on to the window's first control, the bank's own "Sulje".
    EXPECT_EQ(pohja.focusWidget(), Osa("Pankki", "Command7")) << "the keys went to " << Nimi(pohja.focusWidget());
    EXPECT_TRUE(Merkitty(pohja.focusWidget()));
}

// The month's report is kept as the player read it, without the mark of its button.
TEST_F(Näppäinkierros, KuukaudenKuvassaEiMerkkiä)
{
    peli->m.Päivä = 30;
    Paina(Qt::Key_Space);
    ASSERT_TRUE(Näkyy("Raportti"));
    PeliIkkuna* raportti = pohja.Etsi("Raportti");
    QWidget* sulje = Osa("Raportti", "Command1");
    ASSERT_EQ(pohja.focusWidget(), sulje);
    ASSERT_TRUE(Merkitty(sulje));
    const QImage kuva = pohja.Ikkuna<Kayrat>().KuukaudenvaihdeKuva().toImage();
    ASSERT_EQ(kuva.size(), raportti->size());
    EXPECT_EQ(Kultaa(kuva, *sulje, *raportti), 0) << "the picture keeps the mark";
    Paina(Qt::Key_Return);
    EXPECT_FALSE(Näkyy("Raportti"));
}

} // namespace
} // namespace torpi::testi
