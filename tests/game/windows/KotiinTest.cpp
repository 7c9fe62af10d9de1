// The main window's keys come home to "Seuraava päivä" by each way back to it, from wherever
// the player had Tabbed them before: a window of a button left by Esc (with its grow and
// without), the month's report, the quit question, an event, and the day menu.
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "shell/windows/SiirtymaIkkuna.h"
#include "game/windows/TorpiKuori.h"

namespace torpi::testi {
namespace {

struct KotiinTesti : TorpiKuori {
    SiirtymänTauottaja vanha;

    KotiinTesti()
    {
        rnd.aina = 0.5; // no random event stops a day
        vanha = AsetaSiirtymänTauottaja([](const Tauko&) {});
    }
    ~KotiinTesti() override { AsetaSiirtymänTauottaja(vanha); }

    static std::string Nimi(const QWidget* w) { return w ? w->objectName().toStdString() : "nothing"; }

    // Tab until the keys are on the main window's control `nimi`.
    void TabKohteeseen(const char* nimi)
    {
        QWidget* kohde = Osa("Torpi", nimi);
        ASSERT_NE(kohde, nullptr);
        for (int i = 0; i < 40 && QApplication::focusWidget() != kohde; ++i)
            Paina(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), kohde) << "Tab never reached " << nimi;
    }
};

void KäyrätEscillä(KotiinTesti& t)
{
    t.Paina(Qt::Key_Return);
    ASSERT_TRUE(t.Näkyy("Käyrät"));
    t.Paina(Qt::Key_Escape);
}

struct Kotitie {
    const char* tunnus;
    const char* lähtö; // where the player Tabbed the keys first
    void (*tie)(KotiinTesti&);
};

const Kotitie Kotitiet[] = {
    {"KayratEscIlmanAnimaatioita", "Stat",
     [](KotiinTesti& t) {
         t.peli->m.Animaatiot = false;
         KäyrätEscillä(t);
     }},
    {"KayratEscJaKasvu", "Stat",
     [](KotiinTesti& t) {
         t.peli->m.Animaatiot = true;
         KäyrätEscillä(t);
     }},
    {"KuukausiraporttiValilyonnilla", "Command1",
     [](KotiinTesti& t) {
         t.tui.Raportti("Testaaja - Kuukausiraportti : 1.7.1980", {{"Tulot :", 0, 5}});
         ASSERT_TRUE(t.Näkyy("Raportti"));
         t.Paina(Qt::Key_Space);
         ASSERT_FALSE(t.Näkyy("Raportti"));
     }},
    {"LopetuskysymysE", "Command2",
     [](KotiinTesti& t) {
         auto askel = t.Kun([&] { return t.Näkyy("Message"); }, [&] { t.Paina(Qt::Key_E); });
         t.Paina(Qt::Key_Escape);
         askel.Lopeta();
         ASSERT_FALSE(t.Näkyy("Message"));
     }},
    {"TapahtumaValilyonnilla", "Command3",
     [](KotiinTesti& t) {
         t.tui.Tapahtuma("\\Kuvat\\sattumat\\Onnittelu.jpg", "Onnittelut!", false);
         ASSERT_TRUE(t.Näkyy("ikkuna"));
         t.Paina(Qt::Key_Space);
         ASSERT_FALSE(t.Näkyy("ikkuna"));
     }},
    {"PaivavalikonPeruutaReturnilla", "Lopetus",
     [](KotiinTesti& t) {
         QTest::mouseClick(t.Nappi("Command4"), Qt::RightButton);
         ASSERT_TRUE(t.Valikko()->isVisible());
         t.Paina(Qt::Key_End);
         t.Paina(Qt::Key_Return);
         ASSERT_TRUE(t.Valikko()->isHidden());
     }},
};

// Each way back in a game of its own, so that one that fails leaves the others clean.
struct KotiinTiet : KotiinTesti, ::testing::WithParamInterface<std::size_t> {};

TEST_P(KotiinTiet, NäppäimetPalaavatPäivänapilleJokaistaTietä)
{
    const Kotitie& tie = Kotitiet[GetParam()];
    UusiPeli();
    ASSERT_NO_FATAL_FAILURE(TabKohteeseen(tie.lähtö));
    ASSERT_NO_FATAL_FAILURE(tie.tie(*this));
    ASSERT_TRUE(Näkyy("Torpi"));
    EXPECT_EQ(QApplication::focusWidget(), Nappi("Command4"))
        << "the keys went to " << Nimi(QApplication::focusWidget());
    Paina(Qt::Key_Space);
    EXPECT_EQ(Päivämäärä(), "2.6.1980");
    EXPECT_TRUE(tui.viat.empty());
}

INSTANTIATE_TEST_SUITE_P(KotiinTesti, KotiinTiet, ::testing::Range<std::size_t>(0, std::size(Kotitiet)),
                         [](const ::testing::TestParamInfo<std::size_t>& i) { return Kotitiet[i.param].tunnus; });

// The main window takes the keys back from the month's report only once the report's last
// event pass has run: a key that comes during it closes nothing more and steps no day under
// the report.
TEST_F(KotiinTesti, RaportinSulkuKierroksenAikanaEiAskella)
{
    UusiPeli();
    tui.Raportti("Testaaja - Kuukausiraportti : 1.7.1980", {{"Tulot :", 0, 5}});
    auto* sulje = qobject_cast<QAbstractButton*>(Osa("Raportti", "Command1"));
    ASSERT_NE(sulje, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), sulje);
    bool viritetty = false, painettu = false;
    // Armed as Space comes up on "Sulje raportti"; it fires in the first pass of events after
    // the button's click, the one the closing runs.
    QObject::connect(sulje, &QAbstractButton::released, sulje, [&] {
        if (std::exchange(viritetty, true))
            return;
        QTimer::singleShot(0, sulje, [&] {
            painettu = true;
            Paina(Qt::Key_Space);
        });
    });
    Paina(Qt::Key_Space);
    ASSERT_TRUE(painettu) << "no pass of events ran while the report closed";
    EXPECT_FALSE(Näkyy("Raportti"));
    EXPECT_EQ(Päivämäärä(), "1.6.1980");
    EXPECT_EQ(QApplication::focusWidget(), Nappi("Command4"));
}

// After a box of the platform the game takes its keys back onto the control that had them, also
// one its window would not give them to by itself: a control of the main window other than its
// home, and one that took the keys while its window's memory was off (Qt's moves in a hide).
TEST_F(KotiinTesti, AlustanLaatikonJälkeenNäppäimetPalaavatOhjaimelleJotaIkkunaEiMuista)
{
    UusiPeli();
    Sijainen& muu = Ikkuna("Muu", false);
    auto* muistettu = new KuvaNappi("A", muu.Pinta());
    auto* muistamaton = new KuvaNappi("B", muu.Pinta());
    muistamaton->move(0, 40);
    muistettu->setObjectName("A");
    muistamaton->setObjectName("B");
    struct Tapaus {
        const char* nimi;
        std::function<QWidget*()> näppäimet; // where the keys are as the box comes
        std::function<void()> laatikossa;    // while the box is up
    };
    const Tapaus tapaukset[] = {
        {"a control of the main window not its home",
         [&]() -> QWidget* {
             TabKohteeseen("Command1");
             return Osa("Torpi", "Command1");
         }},
        {"a control its window does not remember",
         [&]() -> QWidget* {
             muu.show();
             muistettu->setFocus();
             pohja.Piilotus(true);
             muistamaton->setFocus();
             pohja.Piilotus(false);
             return muistamaton;
         },
         // While the box is up Qt moves the window's keys on by itself, as in a hide: only the
         // box's own restore still knows the control that had them.
         [&] {
             pohja.Piilotus(true);
             muistettu->setFocus();
             pohja.Piilotus(false);
         }},
    };
    for (const Tapaus& tapaus : tapaukset) {
        SCOPED_TRACE(tapaus.nimi);
        QWidget* ohjain = nullptr;
        ASSERT_NO_FATAL_FAILURE(ohjain = tapaus.näppäimet());
        ASSERT_EQ(QApplication::focusWidget(), ohjain);
        auto askel = Kun([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                         [&] {
                             if (tapaus.laatikossa)
                                 tapaus.laatikossa();
                             auto* laatikko = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                             QTest::mouseClick(laatikko->button(QMessageBox::Ok), Qt::LeftButton);
                         });
        tui.IkkunaPelaaja::Ilmoitus("Kirjoita haluamasi summa", "Torpi");
        askel.Lopeta();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pohja.isActiveWindow(); }, AikarajaMs()))
            << "the game's window did not take the keys back";
        EXPECT_EQ(QApplication::focusWidget(), ohjain) << "the keys went to " << Nimi(QApplication::focusWidget());
    }
}

} // namespace
} // namespace torpi::testi
