// The mark beside its neighbours on a bare X display, with real presses through the server:
// the music player's list takes the keys from the click on the note picture, wears the mark
// on every side and answers them, and its title reads whole; a plant's production bar reached
// by Tab wears it on every side and leaves its caption and value whole.
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include "land/windows/MaaKuori.h"
#include "shell/windows/Kultamerkki.h"
#include "xvfb/Xvfb.h"

namespace torpi::testi {
namespace {

struct XMerkinNaapurit : MaaKuori {
    void SetUp() override
    {
        if (!XvfbPuuttuu.empty())
            GTEST_SKIP() << XvfbPuuttuu;
        rnd.aina = 0.5; // no event comes between the keys
        UusiPeli();
        peli->m.Animaatiot = false;
        peli->m.KevytOdotus = false;
        peli->m.RakennusKoko[0] = 1; // a sawmill, at full production
        peli->m.TuotantoProsentti[0] = 100;
        ASSERT_TRUE(PaljaallaNäytöllä(pohja));
    }

    // The captions read whole beside the control with the keys: its mark changes none of their
    // pixels, and raised over their neighbours they show no more of their text.
    void Kokonaan(QWidget& ohjain, const std::vector<const char*>& nimikkeet)
    {
        ASSERT_EQ(pohja.focusWidget(), &ohjain);
        const QImage merkillä = pohja.grab().toImage();
        const QImage ilman = Fokusmerkki::IlmanMerkkiä(pohja).toImage();
        const QWidget* merkki = pohja.findChild<QWidget*>("Fokusmerkki");
        ASSERT_TRUE(merkki && merkki->isVisible()) << "no mark in sight";
        JokaSivuPuoliksi(merkillä, ilman, QRect(merkki->mapTo(&pohja, QPoint(0, 0)), merkki->size()));
        KuvatekstitKokonaan(pohja, ohjain, merkillä, ilman, nimikkeet);
    }
};

TEST_F(XMerkinNaapurit, SoittimenListaJaOtsikko)
{
    // The click as the window takes it, which leaves the display as bare as it was.
    QTest::mouseClick(Osa("Torpi", "PlayerLogo"), Qt::LeftButton);
    auto* lista = Osa<QListWidget>("Torpi", "MidiFile");
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista->isVisible(); }, 1000));
    ASSERT_EQ(pohja.focusWidget(), lista) << "the keys went to " << Nimi(pohja.focusWidget());
    Kokonaan(*lista, {"SoivaBiisi"});
    const int ennen = lista->currentRow();
    EXPECT_TRUE(NäppäileJaOdota("Down", [&] { return lista->currentRow() != ennen; })) << "the list took no key";
    EXPECT_TRUE(NäppäileJaOdota("Escape", [&] { return !lista->isVisible(); }));
}

TEST_F(XMerkinNaapurit, LaitoksenTuotantoJaSenOtsikko)
{
    TabJaReturn(pohja, Nappi("Command2"), [&] { return Näkyy("Rakennukset"); });
    ASSERT_FALSE(HasFatalFailure());
    QTest::mouseClick(Osa("Rakennukset", "picture4"), Qt::LeftButton);
    auto* palkki = Osa<QScrollBar>("Rakennukset", "Rakennus_Tuotanto");
    ASSERT_TRUE(QTest::qWaitFor([&] { return palkki->isVisible(); }, 1000));
    TabKohteeseen(pohja, palkki);
    ASSERT_FALSE(HasFatalFailure());
    const int ennen = palkki->value();
    ASSERT_TRUE(NäppäileJaOdota("Left", [&] { return palkki->value() != ennen; })) << "the bar took no key";
    Kokonaan(*palkki, {"Tuotanto_txt", "Prosentti"});
}

} // namespace
} // namespace torpi::testi
