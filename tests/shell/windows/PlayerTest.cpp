// The music player panel: its controls, its place and slide, and what its buttons play.
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "shell/Musiikki.h"
#include "shell/windows/Kuori.h"
#include "shell/windows/Player.h"

namespace torpi::testi {
namespace {

// Records each load, start and stop in kutsut, in order, and keeps in ladattu the file name of the
// last load. Loppu lets a test call BiisiLoppui as if a song had ended.
struct FakeSoitin : MidiSoitin {
    std::vector<std::string> kutsut;
    std::string ladattu;
    // Alusta and Vapauta do nothing, so no sound device is touched.
    void Alusta() override {}
    void Lataa(const std::filesystem::path& tiedosto) override
    {
        ladattu = tiedosto.filename().string();
        kutsut.push_back("Lataa " + ladattu);
    }
    bool Ladattu() const override { return !ladattu.empty(); }
    void Käynnistä() override { kutsut.push_back("Käynnistä"); }
    void Pysäytä() override { kutsut.push_back("Pysäytä"); }
    void Vapauta() override {}
    void Loppu() { BiisiLoppui(); }
};

// Notes every place the panel is drawn at (a hidden panel's move comes when it shows).
struct Paikat : QObject {
    // The y of each Move event, in the order they came.
    std::vector<int> ylä;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Move)
            ylä.push_back(static_cast<QWidget*>(o)->y());
        return false;
    }
};

struct PlayerTesti : Kuori {
    FakeSoitin soitin;
    std::unique_ptr<Musiikki> musiikki;
    Sijainen* torpi = nullptr;
    Player* player = nullptr;

    // Three files, in mixed case and out of order, are created in the Midi folder. The music is
    // set up over the fake player, and the panel is put on the main window's surface.
    PlayerTesti()
    {
        std::filesystem::create_directories(kansio / "Midi");
        // The list shows them as A.mid, b.MID, c.mid: sorted without regard to case, whatever the
        // order they were written in.
        for (const char* nimi : {"c.mid", "A.mid", "b.MID"})
            std::ofstream(kansio / "Midi" / nimi) << "MThd";
        musiikki = std::make_unique<Musiikki>(*peli, soitin);
        musiikki->AlustaMidit();
        torpi = &Ikkuna("Torpi");
        player = new Player(*peli, *musiikki, torpi->Pinta());
    }
    // Runs before the members are destroyed, so the panel never outlives the Musiikki it holds.
    ~PlayerTesti() override { delete player; }

    // Both look children up by object name and give null when none matches.
    QListWidget* MidiFile() const { return player->findChild<QListWidget*>("MidiFile"); }
    QWidget* Osa(const char* nimi) const { return player->findChild<QWidget*>(nimi); }
};

TEST_F(PlayerTesti, PaneeliJaSenOsat)
{
    EXPECT_TRUE(player->isHidden());
    EXPECT_EQ(player->objectName(), "Player");
    EXPECT_EQ(player->geometry(), QRect(296, 136, 297, 217));
    EXPECT_EQ(player->findChild<QLabel*>("SoivaBiisi")->text(), "Torpi Midi player");
    struct Nappi {
        const char* nimi;
        const char* teksti;
        const char* vihje;
    };
    for (const Nappi& n : {Nappi{"cmdPlayer1", "Arvo", "Arvotaan seuraava kappale"}, Nappi{"stoppi", "Stop", "Play/Stop"},
                           Nappi{"cmdPlayer2", ">>", "Seuraava kappale"},
                           Nappi{"cmdPlayer3", "Piilota soitin", "Sulje soitin"}}) {
        auto* b = player->findChild<KuvaNappi*>(n.nimi);
        ASSERT_NE(b, nullptr) << n.nimi;
        EXPECT_EQ(b->text(), QString::fromUtf8(n.teksti));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(n.vihje));
    }
    ASSERT_EQ(MidiFile()->count(), 3);
    EXPECT_EQ(MidiFile()->item(0)->text(), "A.mid");
    EXPECT_EQ(MidiFile()->item(1)->text(), "b.MID");
    // Row -1: nothing is chosen until a button or the music chooses it.
    EXPECT_EQ(MidiFile()->currentRow(), -1);
}

TEST_F(PlayerTesti, AvautuuKolmannekseenJaEscPiilottaa)
{
    // Opening shows the panel at (267, 200), gives it the focus and plays the "siirto" sound once.
    player->Avaa();
    EXPECT_FALSE(player->isHidden());
    EXPECT_EQ(player->pos(), QPoint(267, 200));
    EXPECT_TRUE(player->hasFocus());
    EXPECT_EQ(ui.äänet, std::vector<std::string>{"siirto"});

    // Escape hides the panel from each of these children, so the panel is reopened on every pass.
    for (const char* osa : {"MidiFile", "stoppi", "cmdPlayer1"}) {
        player->Avaa();
        QTest::keyClick(Osa(osa), Qt::Key_Escape);
        EXPECT_TRUE(player->isHidden()) << osa;
    }
    player->Avaa();
    QTest::keyClick(player, Qt::Key_A); // other keys do nothing
    EXPECT_FALSE(player->isHidden());
    QTest::keyClick(player, Qt::Key_Escape);
    EXPECT_TRUE(player->isHidden());
    EXPECT_TRUE(soitin.kutsut.empty()); // showing or hiding does not touch the music
}

TEST_F(PlayerTesti, LiukuuYlhäältäPikseliKerrallaanJaTakaisin)
{
    // With animations on, the panel slides in one pixel at a time: from -200 to 200 that is 200 −
    // (−200) + 1 = 401 moves.
    peli->m.Animaatiot = true;
    Paikat paikat;
    player->installEventFilter(&paikat);
    player->Avaa();
    ASSERT_GE(paikat.ylä.size(), 2u);
    EXPECT_EQ(paikat.ylä.front(), -200);
    EXPECT_EQ(paikat.ylä.back(), 200);
    EXPECT_EQ(paikat.ylä.size(), 401u);
    EXPECT_EQ(player->x(), 267);

    paikat.ylä.clear();
    player->Avaa(); // already shown: it stays
    EXPECT_TRUE(paikat.ylä.empty());

    // Closing slides the panel back up from 199 to -101, one pixel per move.
    QTest::mouseClick(Osa("cmdPlayer3"), Qt::LeftButton);
    EXPECT_TRUE(player->isHidden());
    ASSERT_FALSE(paikat.ylä.empty());
    EXPECT_EQ(paikat.ylä.front(), 199);
    EXPECT_EQ(paikat.ylä.back(), -101);
    EXPECT_EQ(ui.äänet, (std::vector<std::string>{"siirto", "siirto", "siirto"}));
}

TEST_F(PlayerTesti, NapitSoittavatJaListaSeuraaValintaa)
{
    player->Avaa();
    // With no row chosen, ">>" plays row 0, A.mid, and selects that row.
    Napsauta("Torpi", "cmdPlayer2"); // nothing chosen yet: the first
    EXPECT_EQ(soitin.kutsut, (std::vector<std::string>{"Lataa A.mid", "Käynnistä"}));
    EXPECT_EQ(MidiFile()->currentRow(), 0);

    // Choosing an entry plays nothing; ">>" then plays the one after it.
    soitin.kutsut.clear();
    // Row 1 is b.MID, so the next ">>" loads the entry after it, c.mid.
    MidiFile()->setCurrentRow(1);
    EXPECT_TRUE(soitin.kutsut.empty());
    Napsauta("Torpi", "cmdPlayer2");
    EXPECT_EQ(soitin.ladattu, "c.mid");

    // "Arvo" draws a song; the test only checks that it moved off A.mid and row 0.
    Napsauta("Torpi", "cmdPlayer1");
    EXPECT_NE(soitin.ladattu, "A.mid");
    EXPECT_NE(MidiFile()->currentRow(), 0);

    soitin.kutsut.clear();
    // Stop only stops the song: nothing is loaded or started.
    Napsauta("Torpi", "stoppi");
    EXPECT_EQ(soitin.kutsut, std::vector<std::string>{"Pysäytä"});

    // A song's end, and the first song of a game, move the list's selection with them.
    musiikki->Valitse(2);
    EXPECT_EQ(MidiFile()->currentRow(), 2);
    soitin.Loppu();
    EXPECT_EQ(MidiFile()->currentRow(), 0);
    EXPECT_EQ(soitin.ladattu, "A.mid");
    // Five "siirto" sounds have played by the end, one of them from the single opening at the
    // start of this test.
    EXPECT_EQ(ui.äänet, (std::vector<std::string>{"siirto", "siirto", "siirto", "siirto", "siirto"}));
}

} // namespace
} // namespace torpi::testi
