// Keys pressed on while "Uusi tilanne" is answered and the start screen fades in: the status
// window they were meant for is gone from the screen, so they reach nothing behind the fade,
// and the start screen that comes is one whole start screen.
#include <QElapsedTimer>
#include <QListWidget>
#include <QTimer>

#include <deque>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "game/UusiPeli.h"
#include "game/windows/AlkuKuori.h"
#include "game/windows/TorpiKuori.h"
#include "shell/windows/SiirtymaIkkuna.h"
#include "status/windows/Tilanne.h"

namespace torpi::testi {
namespace {

// Keys pressed as a player presses them, each step's keys once its window state holds and its
// pause after the step before has passed; from the passes of whatever loop runs meanwhile.
class Näppäilijä {
public:
    struct Vaihe {
        std::function<bool()> ehto;
        std::vector<Qt::Key> näppäimet;
        int väliMs = 0;
    };

    Näppäilijä(QWidget& pohja, std::deque<Vaihe> vaiheet) : pohja_(pohja), vaiheet_(std::move(vaiheet))
    {
        kello_.start();
        QObject::connect(&ajastin_, &QTimer::timeout, &ajastin_, [this] {
            if (vaiheet_.empty() || kello_.elapsed() < vaiheet_.front().väliMs || !vaiheet_.front().ehto())
                return;
            const Vaihe vaihe = vaiheet_.front();
            vaiheet_.pop_front();
            kello_.restart();
            for (Qt::Key k : vaihe.näppäimet)
                QTest::keyClick(pohja_.windowHandle(), k);
        });
        ajastin_.start(1);
    }
    bool Valmis() const { return vaiheet_.empty(); }

private:
    QWidget& pohja_;
    std::deque<Vaihe> vaiheet_;
    QElapsedTimer kello_;
    QTimer ajastin_;
};

struct UusiTilanneKesken : AlkuKuori {
    UusiTilanneKesken() { peli->m.OhjelmaVersio = 1.6f; }

    // A new game on the main window, then its status window.
    Tilanne& Tilanteeseen()
    {
        Torpi& t = pohja.Ikkuna<Torpi>();
        TorpiNäyttö näyttö(t);
        UusiPeliValinnat valinnat;
        valinnat.nimi = "Testaaja";
        valinnat.tehtävä = "Vapaa ura, ei rajoituksia";
        valinnat.vaikeustaso = "Normaali";
        EXPECT_TRUE(torpi::UusiPeli(*peli, Alkuasetukset{}, valinnat, näyttö));
        t.show();
        Tilanne& tilanne = pohja.Ikkuna<Tilanne>();
        AvaaPääikkunasta(t, tilanne, "Testi.");
        return tilanne;
    }

    bool Kysymys() const { return Näkyy("Message") && pohja.Aktiivinen() == pohja.Etsi("Message"); }
    // The start screen made and still loading: its fade runs.
    bool Häivytyksessä() const
    {
        const Alku* alku = Näyttö();
        return alku && alku->isHidden();
    }
    QList<Alku*> Alkuruudut() const { return pohja.findChildren<Alku*>(QString(), Qt::FindDirectChildrenOnly); }
};

struct Ajoitus {
    const char* nimi;
    // The answer's keys, then the keys pressed during the fade, one step each.
    std::vector<Qt::Key> vastaus;
    std::vector<Qt::Key> häivytyksessä;
};
void PrintTo(const Ajoitus& a, std::ostream* ulos) { *ulos << a.nimi; }

class UusiTilanneAjoitukset : public UusiTilanneKesken, public ::testing::WithParamInterface<Ajoitus> {};

TEST_P(UusiTilanneAjoitukset, NäppäimetHäivytyksenAikanaEivätAvaaToistaAlkuruutua)
{
    const Ajoitus& a = GetParam();
    Tilanne& tilanne = Tilanteeseen();
    ASSERT_TRUE(tilanne.alkuavaus.esittely); // the whole opening, fades and pictures
    ASSERT_TRUE(tilanne.isVisible());

    std::deque<Näppäilijä::Vaihe> vaiheet{{[this] { return Kysymys(); }, a.vastaus}};
    for (Qt::Key k : a.häivytyksessä)
        vaiheet.push_back({[this] { return Häivytyksessä(); }, {k}, 150});
    Näppäilijä näppäilijä(pohja, vaiheet);
    Napsauta("Tilanne", "Command10");
    ASSERT_TRUE(Odota([&] { return näppäilijä.Valmis() && !Häivytyksessä() && !Näkyy("Message"); }))
        << "the keys were not all pressed while the start screen faded in";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QList<Alku*> alkuruudut = Alkuruudut();
    ASSERT_EQ(alkuruudut.size(), 1);
    Alku* alku = alkuruudut.front();
    EXPECT_TRUE(alku->isVisible());
    EXPECT_EQ(pohja.Aktiivinen(), alku);
    auto* lista = alku->findChild<QListWidget*>("lista");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->count(), 3);
    EXPECT_FALSE(tilanne.isVisible());
    EXPECT_EQ(ui.lopetukset, 0);
}

INSTANTIATE_TEST_SUITE_P(Kolme, UusiTilanneAjoitukset,
                         ::testing::Values(Ajoitus{"KReturnReturnYhtaaikaa", {Qt::Key_K, Qt::Key_Return, Qt::Key_Return}, {}},
                                           Ajoitus{"KJaHaivytyksessaKahdesti", {Qt::Key_K}, {Qt::Key_Return, Qt::Key_Return}},
                                           Ajoitus{"ReturnKolmesti", {Qt::Key_Return}, {Qt::Key_Return, Qt::Key_Return}}),
                         [](const ::testing::TestParamInfo<Ajoitus>& i) { return std::string(i.param.nimi); });

} // namespace
} // namespace torpi::testi
