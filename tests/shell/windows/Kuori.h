#pragma once
// A backdrop with a game on it for window tests: the real windows and the real player door,
// with the platform's modal boxes answered from a script, sounds recorded, and pictures in a
// program folder of the test's own.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "game/windows/IkkunaPelaaja.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Odottaminen.h"
#include "shell/windows/PeliIkkuna.h"
#include "shell/windows/Pohja.h"
#include "support/Aikaraja.h"
#include "support/Ohjelmakansio.h"

namespace torpi::testi {

class TestiPelaaja : public IkkunaPelaaja {
public:
    using IkkunaPelaaja::IkkunaPelaaja;

    std::deque<bool> vikaVastaukset;
    std::vector<std::string> viat;
    std::vector<std::string> ilmoitukset;
    std::vector<std::string> äänet;

    bool VikaKysymys(const std::string& teksti) override
    {
        viat.push_back(teksti);
        if (vikaVastaukset.empty())
            return false;
        const bool v = vikaVastaukset.front();
        vikaVastaukset.pop_front();
        return v;
    }
    void Ilmoitus(const std::string& teksti, const std::string& otsikko) override
    {
        ilmoitukset.push_back(otsikko + ": " + teksti);
    }
    // Sounds are only recorded unless a test asks for the real device as well.
    bool soita = false;
    void Ääni(const std::string& nimi) override
    {
        äänet.push_back(nimi);
        if (soita)
            IkkunaPelaaja::Ääni(nimi);
    }
    // Quitting for real would end the test run and look like a pass.
    void LopetaPeli() override { ++lopetukset; }
    int lopetukset = 0;
};

// A window that stands in for one not built yet; counts its Activates.
class Sijainen : public PeliIkkuna {
public:
    Sijainen(Pohja& pohja, const char* nimi) : PeliIkkuna(pohja, nimi, 12000, 9000) {}
    void Aktivoitu() override { ++aktivoinnit; }
    int aktivoinnit = 0;
};

inline void Kuva(const std::filesystem::path& polku, int leveys, int korkeus, QColor väri)
{
    std::filesystem::create_directories(polku.parent_path());
    QImage kuva(leveys, korkeus, QImage::Format_RGB32);
    kuva.fill(väri);
    kuva.save(QString::fromStdString(polku.string()));
}

// One step's wait for a window state; see `Kuori::Kun`.
class [[nodiscard]] Vastaaja {
public:
    struct Tila {
        explicit Tila(std::source_location m) : missä(m) {}
        std::source_location missä;
        QPointer<QTimer> ajastin, vahti;
        bool vastattu = false;
        bool päättynyt = false;
        // The waits running as the step's body began: the body may take its time in them.
        int odotuksia = 0;

        void Päätä(const char* miksi = "never came in its step")
        {
            if (päättynyt)
                return;
            päättynyt = true;
            for (QTimer* t : {ajastin.data(), vahti.data()})
                if (t) {
                    t->stop();
                    t->deleteLater(); // may be the timer whose slot is running
                }
            if (!vastattu)
                ADD_FAILURE_AT(missä.file_name(), static_cast<int>(missä.line()))
                    << "the awaited window state " << miksi;
        }
    };

    explicit Vastaaja(std::shared_ptr<Tila> tila) : tila_(std::move(tila)) {}
    Vastaaja(Vastaaja&& toinen) noexcept = default;
    Vastaaja& operator=(Vastaaja&& toinen) noexcept
    {
        Lopeta();
        tila_ = std::move(toinen.tila_);
        return *this;
    }
    ~Vastaaja() { Lopeta(); }

    // Ends the step here, before its object goes.
    void Lopeta()
    {
        if (tila_)
            tila_->Päätä();
        tila_.reset();
    }

private:
    std::shared_ptr<Tila> tila_;
};

struct Kuori : ::testing::Test {
    std::filesystem::path kansio;
    Pohja pohja;
    TestiPelaaja ui{pohja};
    // The game's own sequence, or one value for every draw where a test needs a calm world
    // (at 0.5 no random event ever passes its gate).
    struct : Satunnainen {
        PeliSatunnainen peli;
        std::optional<double> aina;
        double Rnd() override { return aina ? *aina : peli.Rnd(); }
    } rnd;
    std::unique_ptr<Peli> peli;

    Kuori()
    {
        kansio = UusiKansio("torpi-kuori");
        Kuva(kansio / "Kuvat/Buttons/nappi2.jpg", 140, 33, QColor(0xc8, 0xb0, 0x80));
        Kuva(kansio / "Kuvat/peltosumu.jpg", 482, 297, QColor(0x70, 0x88, 0x70));
        Kuva(kansio / "Kuvat/peltosumu2.jpg", 482, 297, QColor(0x88, 0x70, 0x70));
        Kuva(kansio / "Kuvat/sattumat/Onnittelu.jpg", 492, 368, QColor(0xe0, 0xc0, 0x40));
        peli = std::make_unique<Peli>(ui, rnd, Kansio(kansio));
        pohja.Kiinnitä(*peli);
        pohja.show();
        QApplication::setActiveWindow(&pohja);
        KäynnistäVartija();
    }
    ~Kuori() override
    {
        // A test that the watch stopped leaves the program closing; the next one in this
        // process starts afresh.
        PeruSulkeminen();
        std::error_code ec;
        std::filesystem::remove_all(kansio, ec);
    }

    Sijainen& Ikkuna(const char* nimi, bool näkyvä = true)
    {
        auto* w = new Sijainen(pohja, nimi);
        w->setVisible(näkyvä);
        return *w;
    }

    template <class W = QWidget>
    W* Osa(const char* ikkuna, const char* nimi) const
    {
        PeliIkkuna* i = pohja.Etsi(QString::fromUtf8(ikkuna));
        return i ? i->findChild<W*>(QString::fromUtf8(nimi)) : nullptr;
    }

    bool Näkyy(const char* nimi) const
    {
        const PeliIkkuna* i = pohja.Etsi(QString::fromUtf8(nimi));
        return i && !i->isHidden();
    }

    // Runs `teko` once `ehto` holds, from the event passes of whatever wait is running, for as
    // long as the returned step lives. A step ends once `teko` has run, when its object goes or
    // when the next `Kun` begins; an unanswered poller left running would answer a later,
    // unrelated box, so it stops there and the step fails, naming where it was set. A poller
    // answers once. A wait that nobody ends before the tests' ceiling fails too and is ended
    // by hiding every window.
    [[nodiscard]] Vastaaja Kun(std::function<bool()> ehto, std::function<void()> teko,
                               std::source_location missä = std::source_location::current())
    {
        if (const auto edellinen = avoin_.lock())
            edellinen->Päätä();
        auto tila = std::make_shared<Vastaaja::Tila>(missä);
        avoin_ = tila;
        viimeinen_ = missä;
        tila->ajastin = new QTimer(&pohja);
        tila->vahti = new QTimer(&pohja);
        tila->vahti->setSingleShot(true);
        QObject::connect(tila->ajastin, &QTimer::timeout, tila->ajastin, [tila, ehto, teko] {
            if (tila->päättynyt || tila->vastattu || !ehto())
                return;
            // The step stands while its body runs, however long a loaded machine takes, so the
            // watch does not count the body's time against the box it answers.
            tila->vastattu = true;
            tila->odotuksia = OdotuksiaKesken();
            tila->ajastin->stop();
            teko();
            tila->Päätä();
        });
        QObject::connect(tila->vahti, &QTimer::timeout, &pohja, [this, tila] {
            tila->Päätä("did not come before the tests' ceiling");
            for (PeliIkkuna* w : pohja.Ikkunat())
                w->hide();
        });
        tila->ajastin->start(1);
        tila->vahti->start(AikarajaMs());
        return Vastaaja(std::move(tila));
    }

    // A key as the player presses it: to whatever has the keyboard focus.
    void Paina(Qt::Key näppäin) { QTest::keyClick(pohja.windowHandle(), näppäin); }

    void Napsauta(const char* ikkuna, const char* nappi)
    {
        QWidget* n = Osa(ikkuna, nappi);
        ASSERT_NE(n, nullptr) << ikkuna << "." << nappi;
        QTest::mouseClick(n, Qt::LeftButton);
    }

    // The program's message box, answered with "Sulje" as soon as it shows; the second form
    // keeps its text.
    [[nodiscard]] Vastaaja SuljeViesti(std::source_location missä = std::source_location::current())
    {
        return Kun([this] { return Näkyy("Message"); }, [this] { Napsauta("Message", "sulje"); }, missä);
    }
    [[nodiscard]] Vastaaja SuljeViesti(std::string& teksti,
                                       std::source_location missä = std::source_location::current())
    {
        return Kun([this] { return Näkyy("Message"); },
                   [this, &teksti] {
                       teksti = peli->m.ViestiTeksti;
                       Napsauta("Message", "sulje");
                   },
                   missä);
    }

    // How many of the watch's passes in a row a wait may stand with no step awaiting it. A
    // box answered through the real X server closes only when the server's key comes back,
    // so there it may stand for longer.
    int vartijanArmo = QGuiApplication::platformName() == QLatin1String("xcb") ? 2000 : 50;

private:
    std::weak_ptr<Vastaaja::Tila> avoin_;
    std::optional<std::source_location> viimeinen_;
    int vartioidut_ = 0;

    // A step whose body runs awaits only the waits it began in, not a box its body opens.
    bool AskelAvoinna() const
    {
        const auto tila = avoin_.lock();
        return tila && !tila->päättynyt && (!tila->vastattu || OdotuksiaKesken() <= tila->odotuksia);
    }

    // One watch for the whole test: a box that waits for the player while no step awaits it
    // (it stayed up after its step, or a second box came that no step expected) would hold
    // the test until the run's ceiling. It fails the test at once, naming the window and the
    // last step, and ends every wait so the test can finish.
    void KäynnistäVartija()
    {
        auto* vartija = new QTimer(&pohja);
        QObject::connect(vartija, &QTimer::timeout, &pohja, [this] {
            if (OdotuksiaKesken() == 0 || AskelAvoinna() || OhjelmaSulkeutuu()) {
                vartioidut_ = 0;
                return;
            }
            if (++vartioidut_ < vartijanArmo)
                return;
            vartioidut_ = 0;
            std::string ikkunat;
            for (const QObject* o : pohja.children()) {
                const auto* w = qobject_cast<const PeliIkkuna*>(o);
                if (w && !w->isHidden())
                    ikkunat += (ikkunat.empty() ? "" : ", ") + w->objectName().toStdString();
            }
            std::string askel = "no step was set";
            if (viimeinen_)
                askel = "the last step was set at " + std::string(viimeinen_->file_name()) + ":" +
                        std::to_string(viimeinen_->line()) + " and has ended";
            ADD_FAILURE() << "a box waits for the player with no step awaiting it; windows up (topmost last): "
                          << ikkunat << "; the message box's text: \"" << peli->m.ViestiTeksti << "\"; " << askel;
            AloitaSulkeminen();
            for (PeliIkkuna* w : pohja.Ikkunat())
                w->hide();
        });
        vartija->start(10);
    }
};

} // namespace torpi::testi
