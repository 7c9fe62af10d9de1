// Input that arrives while a handler runs a pass of events of its own, and windows told to go
// while a method of theirs runs: what reaches which window, and when a window really goes.
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/windows/Kuori.h"
#include "shell/windows/Sovellus.h"

namespace torpi::testi {
namespace {

// A window with one button, whose press runs `painettu` and counts itself.
class Nappi_ikkuna : public PeliIkkuna {
public:
    Nappi_ikkuna(Pohja& pohja, const char* nimi) : PeliIkkuna(pohja, nimi, 4500, 3000)
    {
        nappi = Luo<QPushButton>("Nappi", 300, 300, 1500, 495, "Paina");
        QObject::connect(nappi, &QPushButton::clicked, nappi, [this] {
            ++painalluksia;
            if (painettu)
                painettu();
        });
    }
    QPushButton* nappi;
    int painalluksia = 0;
    std::function<void()> painettu;
};

struct SisäkkäinenSyöte : Kuori {
    Nappi_ikkuna& Ikkuna(const char* nimi)
    {
        auto* w = new Nappi_ikkuna(pohja, nimi);
        w->show();
        return *w;
    }
    // A few passes of events as a handler runs them (a transition, a fade).
    static void Kierroksia(int n)
    {
        for (int i = 0; i < n; ++i)
            Tapahtumakierros();
    }
    // A press of `w`'s button from the next pass of events, by the pointer where it stands.
    void PainaKierroksella(Nappi_ikkuna& w)
    {
        const QPointer<QPushButton> nappi = w.nappi;
        QTimer::singleShot(0, &pohja, [this, nappi] {
            if (nappi)
                QTest::mouseClick(pohja.windowHandle(), Qt::LeftButton, {}, nappi->mapTo(&pohja, nappi->rect().center()));
        });
    }
};

TEST_F(SisäkkäinenSyöte, KierroksenAikanaVainEdessäOlevaSaaSyötteenJaOmaKäsittelijäEiAlaUudelleen)
{
    Nappi_ikkuna& alla = Ikkuna("Alla");
    alla.AsetaVasen(0);
    Nappi_ikkuna& edessä = Ikkuna("Edessä");
    edessä.AsetaVasen(6000);
    ASSERT_EQ(pohja.Edessä(), &edessä);

    struct Tapaus {
        const char* nimi;
        Nappi_ikkuna* kohde;
        bool perille;
    };
    // From a handler of the window in front, with a loop of its own running.
    edessä.painettu = [&] {
        if (edessä.painalluksia > 1)
            return;
        for (const Tapaus& t : {Tapaus{"the window behind", &alla, false},
                                Tapaus{"the window whose handler waits", &edessä, false}}) {
            const int ennen = t.kohde->painalluksia;
            PainaKierroksella(*t.kohde);
            Kierroksia(5);
            EXPECT_EQ(t.kohde->painalluksia - ennen, t.perille ? 1 : 0) << t.nimi;
        }
    };
    QTest::mouseClick(edessä.nappi, Qt::LeftButton);
    EXPECT_EQ(edessä.painalluksia, 1);
    EXPECT_EQ(alla.painalluksia, 0);

    // From a handler of the window behind (a timer's, say), the window in front takes input.
    alla.painettu = [&] {
        PainaKierroksella(edessä);
        Kierroksia(5);
    };
    edessä.painettu = {};
    QMetaObject::invokeMethod(alla.nappi, &QPushButton::click);
    EXPECT_EQ(edessä.painalluksia, 2);
    alla.painettu = {};

    // Outside every loop of the program's own, Qt's rules hold: a shown window takes its clicks.
    QTest::mouseClick(alla.nappi, Qt::LeftButton);
    EXPECT_EQ(alla.painalluksia, 2);
}

TEST_F(SisäkkäinenSyöte, PiilotettuTaiEstettyIkkunaEiSaaNäppäimiä)
{
    Nappi_ikkuna& w = Ikkuna("Ikkuna");
    // A handler of no window in front, as a timer's: it hides or disables the window whose
    // button has the keys, then runs passes of its own while Space is pressed.
    Nappi_ikkuna& käsittelijä = Ikkuna("Käsittelijä");
    käsittelijä.hide();
    const std::pair<const char*, std::function<void()>> muutokset[] = {{"disabled", [&] { w.setEnabled(false); }},
                                                                        {"hidden", [&] { w.hide(); }}};
    for (const auto& [nimi, muutos] : muutokset) {
        w.show();
        w.setEnabled(true);
        w.nappi->setFocus();
        ASSERT_EQ(pohja.Edessä(), &w);
        const int ennen = w.painalluksia;
        käsittelijä.painettu = [&] {
            muutos();
            QTimer::singleShot(0, &pohja, [&] {
                QTest::keyClick(pohja.windowHandle(), Qt::Key_Space);
                QTest::keyClick(&pohja, Qt::Key_Space);
            });
            Kierroksia(5);
        };
        QMetaObject::invokeMethod(käsittelijä.nappi, &QPushButton::click);
        EXPECT_EQ(w.painalluksia, ennen) << nimi;
    }
}

TEST_F(SisäkkäinenSyöte, KäytössäOlevaIkkunaPoistuuVastaKunSenKäsittelijäOnPalannut)
{
    Nappi_ikkuna& w = Ikkuna("Poistuva");
    QPointer<Nappi_ikkuna> elossa(&w);
    std::vector<std::string> kulku;
    w.painettu = [&] {
        // Told to go from a pass of events its own handler runs, as "Uusi tilanne" unloads.
        QTimer::singleShot(0, &pohja, [&] { elossa->Poista(); });
        Kierroksia(5);
        kulku.push_back(elossa ? "elossa" : "poissa");
        kulku.push_back(elossa->isVisible() ? "näkyy" : "piilossa");
        elossa->show(); // what goes on running in it shows nothing any more
        kulku.push_back(elossa->isVisible() ? "näkyy" : "piilossa");
        kulku.push_back(pohja.Etsi("Poistuva") || pohja.Tehty<Nappi_ikkuna>() ? "löytyy" : "ei löydy");
        Kierroksia(5);
        kulku.push_back(elossa ? "elossa" : "poissa");
    };
    QTest::mouseClick(w.nappi, Qt::LeftButton);
    EXPECT_EQ(kulku, (std::vector<std::string>{"elossa", "piilossa", "piilossa", "ei löydy", "elossa"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return elossa.isNull(); }, AikarajaMs()));

    // Not in use, it goes at once.
    Nappi_ikkuna& toinen = Ikkuna("Toinen");
    QPointer<Nappi_ikkuna> toinenElossa(&toinen);
    toinen.Poista();
    EXPECT_TRUE(toinenElossa.isNull());
}

TEST(Sovellus, PeliIkkunaLöytyySenOsistaMuttaEiOmastaIkkunastaan)
{
    Pohja pohja;
    auto* w = new PeliIkkuna(pohja, "Ikkuna", 4500, 3000);
    auto* nappi = new QPushButton(w->Pinta());
    auto* ajastin = new QTimer(nappi);
    auto* valikko = new QWidget(nappi, Qt::Popup);
    EXPECT_EQ(Sovellus::Ikkunasta(w), w);
    EXPECT_EQ(Sovellus::Ikkunasta(nappi), w);
    EXPECT_EQ(Sovellus::Ikkunasta(ajastin), w);
    EXPECT_EQ(Sovellus::Ikkunasta(valikko), nullptr);
    EXPECT_EQ(Sovellus::Ikkunasta(&pohja), nullptr);
}

} // namespace
} // namespace torpi::testi
