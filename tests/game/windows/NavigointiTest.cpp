// The main window's buttons open their windows through the transitions, fill them, and the
// windows come back the same way, leaving both windows at their full size.
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include "shell/windows/Kuvaruutu.h"
#include "shell/windows/Paallimmainen.h"
#include "shell/Rahakyltti.h"
#include "shell/windows/SiirtymaIkkuna.h"
#include "game/windows/TorpiKuori.h"

namespace torpi::testi {
namespace {

struct NavigointiTesti : TorpiKuori {
    SiirtymänTauottaja vanha;
    int taukoja = 0;

    NavigointiTesti()
    {
        vanha = AsetaSiirtymänTauottaja([this](const Tauko&) { ++taukoja; });
    }
    ~NavigointiTesti() override { AsetaSiirtymänTauottaja(vanha); }

    void Animaatiot(bool päällä, int nopeus = 100)
    {
        peli->m.Animaatiot = päällä;
        peli->m.AnimaatioNopeus = static_cast<Integer>(nopeus);
        peli->m.KevytOdotus = false;
    }

    struct Paikka {
        Single korkeus, ylä;
        bool operator==(const Paikka&) const = default;
    };
    Paikka Koko(const char* nimi) const
    {
        const PeliIkkuna* w = pohja.Etsi(QString::fromUtf8(nimi));
        return {w->Korkeus(), w->Ylä()};
    }
    QString Teksti(const char* ikkuna, const char* nimi) const { return Osa<QLabel>(ikkuna, nimi)->text(); }
};

// Open, return, open again: each window is at its full size, enabled, and the one in use shows.
TEST_F(NavigointiTesti, AvausJaPaluuPalauttavatKoot)
{
    UusiPeli("Normaali", false);
    for (bool päällä : {true, false}) {
        SCOPED_TRACE(päällä);
        Animaatiot(päällä);
        const Paikka pää = Koko("Torpi");
        taukoja = 0;
        for (int kerta = 0; kerta < 2; ++kerta) {
            Napsauta("Torpi", "Stat");
            ASSERT_TRUE(Näkyy("Käyrät"));
            EXPECT_FALSE(Näkyy("Torpi"));
            EXPECT_EQ(Koko("Torpi"), pää);
            EXPECT_TRUE(pohja.Etsi("Torpi")->isEnabled());
            EXPECT_TRUE(pohja.Etsi("Käyrät")->isEnabled());
            const Paikka käyrät = Koko("Käyrät");

            Napsauta("Käyrät", "Command2");
            EXPECT_TRUE(Näkyy("Torpi"));
            EXPECT_FALSE(Näkyy("Käyrät"));
            EXPECT_EQ(Koko("Torpi"), pää);
            EXPECT_EQ(Koko("Käyrät"), käyrät);
            EXPECT_TRUE(pohja.Etsi("Torpi")->isEnabled());
            EXPECT_TRUE(Nappi("Command4")->hasFocus());
        }
        // Four shrinks and grows a round with the animations, none without.
        EXPECT_EQ(taukoja > 0, päällä);
    }
    EXPECT_EQ(std::count(tui.äänet.begin(), tui.äänet.end(), "klik"), 8);
    EXPECT_TRUE(tui.viat.empty());
}

// Every window button reaches its window, and Esc brings the main window back where the
// window takes Esc; where it takes none, only its "Sulje" does.
TEST_F(NavigointiTesti, JokainenNappiAvaaIkkunansa)
{
    UusiPeli("Normaali", false);
    Animaatiot(true, 100);
    peli->pää.Hepotalli = true;
    torpi().NäytäLukemat();
    const struct {
        const char* nappi;
        const char* ikkuna;
        const char* sulje; // nullptr: Esc
    } tapaukset[] = {
        {"Command1", "Eläimet", nullptr},   {"Command2", "Rakennukset", nullptr}, {"Command3", "Tuotteet", nullptr},
        {"Command5", "Pellot", nullptr},    {"Command6", "Pankki", nullptr},      {"Command7", "Tilanne", nullptr},
        {"Command8", "Työvoima", "Command1"}, {"Command9", "Tarvikkeet", "Command1"},
        {"Command10", "Sopimukset", nullptr}, {"Command11", "Mainonta", nullptr},
        {"Hepotalli", "Hevostalli", nullptr}, {"Stat", "Käyrät", nullptr},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nappi);
        Napsauta("Torpi", t.nappi);
        ASSERT_TRUE(Näkyy(t.ikkuna));
        EXPECT_FALSE(Näkyy("Torpi"));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // As a player's key: to the control that has the focus in the window.
        PeliIkkuna* w = pohja.Etsi(QString::fromUtf8(t.ikkuna));
        QApplication::sendEvent(w->focusWidget() ? w->focusWidget() : w, &esc);
        if (t.sulje) {
            EXPECT_TRUE(Näkyy(t.ikkuna)) << "Esc left a window that takes none";
            Napsauta(t.ikkuna, t.sulje);
        }
        EXPECT_TRUE(Näkyy("Torpi"));
        EXPECT_FALSE(Näkyy(t.ikkuna));
    }
    EXPECT_TRUE(tui.viat.empty());
}

// An event shown while the main window grows back keeps the keys: the grow ends without taking
// them to "Seuraava päivä" under it, so Space closes the event instead of stepping a day.
TEST_F(NavigointiTesti, KasvunAikanaNäytettyTapahtumaPitääNäppäimet)
{
    UusiPeli();
    Animaatiot(true);
    Napsauta("Torpi", "Stat");
    ASSERT_TRUE(Näkyy("Käyrät"));
    PeliIkkuna& pää = torpi();
    bool näytetty = false;
    AsetaSiirtymänTauottaja([&](const Tauko&) {
        if (!näytetty && Näkyy("Torpi") && !pää.isEnabled() && !Näkyy("Käyrät")) {
            näytetty = true;
            tui.Tapahtuma("\\Kuvat\\sattumat\\Onnittelu.jpg", "Onnittelut!", false);
        }
    });
    Napsauta("Käyrät", "Command2");
    ASSERT_TRUE(näytetty) << "the main window's grow paused";
    ASSERT_TRUE(Näkyy("ikkuna"));
    EXPECT_TRUE(pää.isEnabled());
    EXPECT_EQ(pohja.focusWidget(), Osa("ikkuna", "Command1"));

    const std::string päivä = Päivämäärä();
    Paina(Qt::Key_Space);
    EXPECT_FALSE(Näkyy("ikkuna"));
    EXPECT_EQ(Päivämäärä(), päivä);
    EXPECT_TRUE(Nappi("Command4")->hasFocus());
}

// The labour window's list follows the stars on every opening; the statistics window dates
// its time axis and opens the net graph only with an accountant.
TEST_F(NavigointiTesti, TyövoimaJaTilastoTäytetään)
{
    UusiPeli("Normaali", true);
    Animaatiot(false);
    for (int tähdet : {0, 2}) {
        peli->m.Tähdet = static_cast<Byte>(tähdet);
        torpi().Aktivoitu();
        Napsauta("Torpi", "Command8");
        auto* lista = Osa<QListWidget>("Työvoima", "Lista");
        EXPECT_EQ(lista->count(), tähdet == 0 ? 4 : 16);
        EXPECT_EQ(lista->item(0)->text(), "Kirjanpitäjä");
        EXPECT_FALSE(Osa<Kuvaruutu>("Työvoima", "akkuna")->Kuva().isNull());
        Napsauta("Työvoima", "Command1");
    }

    peli->m.Päivä = 3;
    peli->m.Kuukausi = 2;
    peli->m.Vuosi = 1985;
    Napsauta("Torpi", "Stat");
    EXPECT_EQ(Teksti("Käyrät", "aika1"), "1.6.1980");
    EXPECT_EQ(Teksti("Käyrät", "aika2"), "1982");
    EXPECT_EQ(Teksti("Käyrät", "aika3"), "3.2.1985");
    EXPECT_FALSE(Osa("Käyrät", "Command5")->isEnabled());
    Napsauta("Käyrät", "Command2");
    peli->m.Työläiset[Ammatti::Kirjanpitäjä] = 1;
    Napsauta("Torpi", "Stat");
    EXPECT_TRUE(Osa("Käyrät", "Command5")->isEnabled());
}

// The phone opens the contracts window as its button does and goes out of sight; the bank
// shows its figures with its sheets closed.
TEST_F(NavigointiTesti, PuhelinJaPankki)
{
    UusiPeli("Normaali", false);
    Animaatiot(false);
    QWidget* puhelin = Osa("Torpi", "Puhelin");
    puhelin->show();
    Napsauta("Torpi", "Puhelin");
    ASSERT_TRUE(Näkyy("Sopimukset"));
    EXPECT_TRUE(puhelin->isHidden());
    EXPECT_FALSE(Osa<Kuvaruutu>("Sopimukset", "Picture1")->Kuva().isNull());
    EXPECT_FALSE(Osa<Kuvaruutu>("Sopimukset", "Picture2")->Kuva().isNull());
    Napsauta("Sopimukset", "Command1");
    ASSERT_TRUE(Näkyy("Torpi"));

    peli->m.Laina = 1234.5f;
    peli->m.Tili = 20000;
    peli->m.Maksuaika = 12;
    Napsauta("Torpi", "Command6");
    EXPECT_EQ(Teksti("Pankki", "lainaz"), "1234,5");
    EXPECT_EQ(Teksti("Pankki", "tiliz"), "20000");
    EXPECT_EQ(Teksti("Pankki", "Maksuaikaz"), "12");
    EXPECT_TRUE(Osa("Pankki", "Lappu")->isHidden());
    EXPECT_TRUE(Osa("Pankki", "VakuLappu")->isHidden());
    // Esc closes an open sheet first, then the window.
    Osa("Pankki", "Lappu")->show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(pohja.Etsi("Pankki"), &esc);
    EXPECT_TRUE(Näkyy("Pankki"));
    EXPECT_TRUE(Osa("Pankki", "Lappu")->isHidden());
    QApplication::sendEvent(pohja.Etsi("Pankki"), &esc);
    EXPECT_TRUE(Näkyy("Torpi"));
}

// The money sign shows over the windows where the cash changes, and goes back under the main
// window, which shows the cash itself, on every return: with the grow, without it, and from
// windows that change the cash and those that do not.
TEST_F(NavigointiTesti, RahakylttiJääPääikkunanAlle)
{
    UusiPeli("Normaali", false);
    peli->pää.Hepotalli = true;
    torpi().NäytäLukemat();
    const auto päällimmäinen = [&](QWidget* w) {
        return Päällimmäinen(pohja, w->mapTo(&pohja, w->rect().center()));
    };
    for (bool päällä : {true, false}) {
        Animaatiot(päällä);
        for (const char* nappi : {"Command6", "Command1", "Hepotalli"}) {
            SCOPED_TRACE(std::string(nappi) + (päällä ? " animaatiot" : ""));
            Napsauta("Torpi", nappi);
            PäivitäRahakyltti(*peli);
            PeliIkkuna* kyltti = pohja.Etsi("RahaKyltti");
            ASSERT_TRUE(Näkyy("RahaKyltti"));
            EXPECT_EQ(päällimmäinen(kyltti), kyltti);

            PeliIkkuna* auki = pohja.Aktiivinen();
            auto* w = dynamic_cast<SiirtymaIkkuna*>(auki);
            ASSERT_NE(w, nullptr);
            PalaaPääikkunaan(*w);
            ASSERT_TRUE(Näkyy("Torpi"));
            EXPECT_EQ(päällimmäinen(Nappi("Lopetus")), pohja.Etsi("Torpi"));
            EXPECT_TRUE(Näkyy("RahaKyltti")); // only covered: it still carries the cash
        }
    }
    // A box over the main window leaves its corner to it.
    tui.Tapahtuma("", "Tapahtuma", false);
    Napsauta("ikkuna", "Command1");
    EXPECT_EQ(päällimmäinen(Nappi("Lopetus")), pohja.Etsi("Torpi"));
    EXPECT_TRUE(tui.viat.empty());
}

} // namespace
} // namespace torpi::testi
