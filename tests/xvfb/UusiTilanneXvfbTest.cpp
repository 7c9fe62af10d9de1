// "Uusi tilanne" on a bare X display, answered and then pressed on while the start screen
// fades in, as a player who keeps a finger on Return does: the keys go through the X server
// with their own timing, and the game comes out on one whole start screen.
#include <QListWidget>
#include <QProcess>

#include <ostream>
#include <string>

#include "xvfb/RikasKuori.h"

namespace torpi::testi {
namespace {

struct Näppäilyt {
    const char* nimi;
    // xdotool's words, sent from the moment the question is in front.
    QStringList sanat;
};
void PrintTo(const Näppäilyt& n, std::ostream* ulos) { *ulos << n.nimi; }

class XUusiTilanne : public XRikasKuori, public ::testing::WithParamInterface<Näppäilyt> {};

TEST_P(XUusiTilanne, PainalluksetHäivytyksenAikanaJättävätYhdenKokonaisenAlkuruudun)
{
    Paina("Alku", "Command2", [&] { return Edessä("Torpi"); });
    ASSERT_FALSE(HasFatalFailure());
    Paina("Torpi", "Command7", [&] { return Edessä("Tilanne"); });
    ASSERT_FALSE(HasFatalFailure());
    const Alku* vanha = Näyttö();

    // The keys start once the question is in front and run on by themselves, through the
    // answer and the start screen's fade.
    QProcess näppäimet;
    auto kysymykselle = Kun([&] { return Edessä("Message"); },
                            [&] { näppäimet.start("xdotool", GetParam().sanat); });
    QWidget* uusi = Osa("Tilanne", "Command10");
    ASSERT_NE(uusi, nullptr);
    const QPoint kohta = uusi->mapToGlobal(uusi->rect().center());
    QProcess::execute("xdotool", {"mousemove", QString::number(kohta.x()), QString::number(kohta.y()), "click", "1"});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const Alku* alku = Näyttö();
            return näppäimet.state() == QProcess::NotRunning && alku && alku != vanha && alku->isVisible();
        },
        AikarajaMs() / 2))
        << "no start screen came after the keys";
    kysymykselle.Lopeta();
    // The last key's release, and whatever it set going, has its turn.
    QTest::qWait(500);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QList<Alku*> alkuruudut = pohja.findChildren<Alku*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(alkuruudut.size(), 1);
    EXPECT_TRUE(Edessä("Alku"));
    EXPECT_FALSE(Näkyy("Message")) << "a question asked again: " << peli->m.ViestiTeksti;
    auto* lista = alkuruudut.front()->findChild<QListWidget*>("lista");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->count(), 3);
    EXPECT_EQ(ui.lopetukset, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ajoitukset, XUusiTilanne,
    ::testing::Values(Näppäilyt{"KReturnReturnYhtaaikaa", {"key", "K", "Return", "Return"}},
                      Näppäilyt{"KJaReturnitValein",
                                {"key", "K", "sleep", "0.4", "key", "Return", "sleep", "0.4", "key", "Return"}},
                      Näppäilyt{"ReturnKolmestiValein",
                                {"key", "Return", "sleep", "0.4", "key", "Return", "sleep", "0.4", "key", "Return"}},
                      // Held through the answer and the whole fade, the server repeating it.
                      Näppäilyt{"ReturnPidettyHaivytyksenYli", {"keydown", "Return", "sleep", "3.5", "keyup", "Return"}}),
    [](const ::testing::TestParamInfo<Näppäilyt>& i) { return std::string(i.param.nimi); });

} // namespace
} // namespace torpi::testi
