// The display-mode switch and its restore, and quitting.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "gamestate/Peli.h"
#include "shell/Lopetus.h"
#include "shell/Musiikki.h"
#include "shell/Nayttotila.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// Both fakes write into one log, so the order of quitting shows.
struct Loki {
    // One log shared by both fakes, so the order of the quitting steps shows across them.
    std::vector<std::string> rivit;
};

struct FakeNäyttö : Näyttö {
    // Holds the log by reference; the fixture declares the log before both fakes so it outlives
    // them.
    explicit FakeNäyttö(Loki& l) : loki(l) {}
    Loki& loki;
    // What Vaihda answers, set per case in the table below.
    Vaihto vastaus = Vaihto::Onnistui;
    bool palautusKaatuu = false;

    // A fixed current mode; the tests expect it saved as the old mode and handed back to Palauta.
    Näyttötila Nykyinen() override { return {1920, 1080, 32, 60}; }
    Vaihto Vaihda(const Näyttötila& t) override
    {
        // Logs only width and height, the part the expectations compare.
        loki.rivit.push_back("Vaihda " + std::to_string(t.leveys) + "x" + std::to_string(t.korkeus));
        return vastaus;
    }
    void Palauta(const Näyttötila& t) override
    {
        loki.rivit.push_back("Palauta " + std::to_string(t.leveys) + "x" + std::to_string(t.korkeus));
        if (palautusKaatuu)
            throw std::runtime_error("display");
    }
};

// Only stopping and releasing are logged, so quitting can be shown to release the music rather
// than stop it.
struct FakeSoitin : MidiSoitin {
    explicit FakeSoitin(Loki& l) : loki(l) {}
    Loki& loki;
    void Alusta() override {}
    void Lataa(const std::filesystem::path&) override {}
    bool Ladattu() const override { return false; }
    void Käynnistä() override {}
    void Pysäytä() override { loki.rivit.push_back("Pysäytä"); }
    void Vapauta() override { loki.rivit.push_back("Vapauta"); }
};

struct Nayttotila : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Loki loki;
    FakeNäyttö näyttö{loki};
    FakeSoitin soitin{loki};
    Musiikki musiikki{peli, soitin};
};

TEST_F(Nayttotila, AsetusPoisEiKosketaNäyttöön)
{
    // With the setting as Peli starts it, neither the switch nor the restore touches the display
    // or sets the flag.
    VaihdaNäyttötila(peli, näyttö);
    PalautaNäyttötila(peli, näyttö);
    EXPECT_TRUE(loki.rivit.empty());
    EXPECT_FALSE(peli.m.NäyttötilaVaihdettu);
}

TEST_F(Nayttotila, VaihtoJaPalautusVastauksenMukaan)
{
    struct Tapaus {
        Vaihto vastaus;
        bool vaihdettu;
        std::vector<std::string> viestit;
        std::vector<std::string> palautus;
    };
    // A switch that succeeds is restored to the saved mode; one that needs a restart or is not
    // supported only tells the player, and no restore follows.
    const Tapaus tapaukset[] = {
        {Vaihto::Onnistui, true, {}, {"Palauta 1920x1080"}},
        {Vaihto::VaatiiUudelleenkäynnistyksen, false,
         {"Ilmoitus Torpi: Kone vaatii uudelleen käynnistyksen jotta asetukset tulevat voimaan."}, {}},
        {Vaihto::Ei, false,
         {"Ilmoitus Torpi: Näytönohjaimesi ei tue 800 x 600 näytöntarkkuutta! Ota asetuksista 800 x 600 tarkkuus "
          "pois käytöstä ja käynnistä peli uudestaan."},
         {}},
    };
    for (const Tapaus& t : tapaukset) {
        peli.m.ResoluutionVaihto = true;
        peli.m.NäyttötilaVaihdettu = true; // an earlier switch does not count
        näyttö.vastaus = t.vastaus;
        ui.kutsut.clear();
        loki.rivit.clear();
        VaihdaNäyttötila(peli, näyttö);
        EXPECT_EQ(peli.m.NäyttötilaVaihdettu, t.vaihdettu);
        EXPECT_EQ(peli.m.VanhaNäyttötila, (Näyttötila{1920, 1080, 32, 60}));
        // Whatever the answer, the switch asks for 800x600 and saves the old mode first.
        EXPECT_EQ(loki.rivit, std::vector<std::string>{"Vaihda 800x600"});
        EXPECT_EQ(ui.kutsut, t.viestit);

        loki.rivit.clear();
        PalautaNäyttötila(peli, näyttö);
        EXPECT_EQ(loki.rivit, t.palautus);
        EXPECT_EQ(peli.m.NäyttötilaVaihdettu, t.vaihdettu); // the restore keeps the flag
    }
}

TEST_F(Nayttotila, LopetusPysäyttääMusiikinEnnenNäyttöäJaPäättyyAina)
{
    peli.m.ResoluutionVaihto = true;
    VaihdaNäyttötila(peli, näyttö);
    loki.rivit.clear();
    // The music is released before the display is restored, and the ending callback runs last.
    LopetaPeli(peli, musiikki, näyttö, [&] { loki.rivit.push_back("loppu"); });
    EXPECT_EQ(loki.rivit, (std::vector<std::string>{"Vapauta", "Palauta 1920x1080", "loppu"}));
    EXPECT_TRUE(ui.kutsut.empty());

    // A restore that fails is told, and the program still ends.
    näyttö.palautusKaatuu = true;
    loki.rivit.clear();
    LopetaPeli(peli, musiikki, näyttö, [&] { loki.rivit.push_back("loppu"); });
    // A failing restore still lets the ending callback run, and the failure is told once with its
    // place recorded.
    EXPECT_EQ(loki.rivit.back(), "loppu");
    EXPECT_EQ(peli.m.VianPaikka, "Moduulissa. Lopettaessa torpi peliä.");
    ASSERT_EQ(ui.kutsut.size(), 1u);
    EXPECT_EQ(ui.kutsut[0].rfind("Ilmoitus Torpi: Torpi ei ehkä kyennyt sammuttamaan oikein", 0), 0u);
}

} // namespace
} // namespace torpi
