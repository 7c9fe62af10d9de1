// The equipment lists, the shop's pages and its trades.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/Nollaus.h"
#include "gamestate/Peli.h"
#include "property/Tarvikekauppa.h"
#include "property/Tarvikelistat.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi::testi {
namespace {

using Nimet = std::vector<String>;
using enum Tarvikelaji;

// The game runs on a fake player and scripted randomness; t is the shop window's state, which
// every helper and check reads.
struct Tarvikkeet : ::testing::Test {
    FakePelaaja ui;
    SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;
    tila::Tarvikkeet& t = peli.ik.Tarvikkeet;

    // Chooses the row of that name on the page shown.
    void Valitse(const std::string& nimi)
    {
        // Searches only the rows of the page shown now, and passes the found index to the
        // selection.
        for (std::size_t i = 0; i < t.Lista.size(); ++i)
            if (t.Lista[i] == nimi)
                return ValitseTarvike(peli, static_cast<int>(i));
        // FAIL returns from this void helper, so a missing name ends the test here.
        FAIL() << nimi << " is not on the page";
    }
    // Shows a page, picks a row and presses the trade button; on a shop page that buys.
    void Osta(Kauppasivu sivu, const std::string& nimi)
    {
        NäytäKauppasivu(peli, sivu);
        Valitse(nimi);
        TarvikeKauppa(peli);
    }
};

TEST_F(Tarvikkeet, UudenPelinListat)
{
    const auto tarkista = [&] {
        // A new game has 9 supplies, 19 accessories and 6 machines on sale, and nothing owned.
        EXPECT_EQ(t.Tarvikkeita.size(), 9u);
        EXPECT_EQ(t.Tarvikkeita.front(), "Palohälyttimet");
        EXPECT_EQ(t.Tarvikkeita.back(), "Lannanpolttouuni");
        ASSERT_EQ(t.Lisälaitteet.size(), 19u);
        EXPECT_EQ(t.Lisälaitteet[0], "UV-Valot");
        EXPECT_EQ(t.Lisälaitteet[1], "Lattiakanala");
        EXPECT_EQ(t.Lisälaitteet[2], "Hautomo");
        EXPECT_EQ(t.Työkoneet, (Nimet{"Traktori", "Puimuri", "Metsäkone", "Lannoitus kärry", "Ojittaja",
                                      "Myrkky kärry"}));
        EXPECT_TRUE(t.Tavarat.empty());
        // An empty string from TarvikelistaVirhe means the lists agree with each other and with
        // the owned flags.
        EXPECT_EQ(TarvikelistaVirhe(peli), "");
    };
    tarkista();
    // The reset loads the shop afresh, its page included.
    m.TarvikeOstettu[Kaivo] = true;
    TäytäTarvikelistat(peli);
    NäytäOmistetut(peli);
    // Runs after a purchase and the owned page, so the reset must undo both the lists and the
    // window: hidden panel, price "0".
    NollaaTilanne(peli);
    tarkista();
    EXPECT_FALSE(t.akkuna);
    EXPECT_EQ(t.hinta, "0");
}

TEST_F(Tarvikkeet, TallenteenListatLajienJärjestyksessä)
{
    for (Tarvikelaji l : {Energiansäästövalot, Lattiakanala, PakkaamonLiukuhihna})
        m.TarvikeOstettu[l] = true;
    TäytäTarvikelistat(peli);
    // The owned list follows the order of the kinds, not the order they were set. Each owned piece
    // leaves its sale list: 9 − 1 supplies and 19 − 2 accessories, so Hautomo moves up to index 1.
    EXPECT_EQ(t.Tavarat, (Nimet{"Energiansäästövalot", "Lattiakanala", "Pakkaamon liukuhihna"}));
    EXPECT_EQ(t.Tarvikkeita, (Nimet{"Palohälyttimet", "Sähkö paimenpoika", "Varashälyttimet",
                                    "Suuri lämminvesivaraaja", "Kaivo", "Aurinkokeräimet", "Tuulivoimala",
                                    "Lannanpolttouuni"}));
    ASSERT_EQ(t.Lisälaitteet.size(), 17u);
    EXPECT_EQ(t.Lisälaitteet[0], "UV-Valot");
    EXPECT_EQ(t.Lisälaitteet[1], "Hautomo");
    EXPECT_EQ(t.Lisälaitteet[2], "Kerimäkone");
    EXPECT_EQ(t.Lisälaitteet.back(), "Kaavintakone");
    EXPECT_EQ(TarvikelistaVirhe(peli), "");
}

TEST_F(Tarvikkeet, OstoSivulta)
{
    m.Raha = 25000;
    NäytäKauppasivu(peli, Kauppasivu::Tarvikkeet);
    EXPECT_EQ(t.otsikko, "Yleiset tarvikkeet");
    EXPECT_EQ(t.info, "Tarvikkeet sisältävät yleisiä tarvikkeita maatilan jokapäiväisiin tarpeisiin.");
    EXPECT_EQ(t.Command5, "Osta");
    Valitse("Tuulivoimala");
    EXPECT_EQ(t.tn, "Tuulivoimala");
    EXPECT_EQ(t.hinta, "10000");
    EXPECT_EQ(t.info.rfind("Tuulivoimala on vihreää ilmaista", 0), 0u);
    ui.kutsut.clear();
    TarvikeKauppa(peli);
    // 25000 − 10000 = 15000; after the buy the page loses the row, the selection is cleared to −1,
    // and price and info are reset.
    EXPECT_EQ(m.Raha, 15000);
    EXPECT_TRUE(m.TarvikeOstettu[Tuulivoimala]);
    EXPECT_EQ(t.Tavarat, (Nimet{"Tuulivoimala"}));
    EXPECT_EQ(t.Tarvikkeita.size(), 8u);
    EXPECT_EQ(std::ranges::count(t.Lista, "Tuulivoimala"), 0);
    EXPECT_EQ(t.Lista, t.Tarvikkeita);
    EXPECT_EQ(t.valittu, -1);
    EXPECT_EQ(t.info, "");
    EXPECT_EQ(t.hinta, "0");
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: klik", "Rahakyltti näytä: 15000"}));

    // Equal to the cash is enough; one more is refused with nothing changed.
    m.Raha = 2000;
    // A price of 2000 against 2000 in cash is accepted and leaves 0.
    Osta(Kauppasivu::Lisälaitteet, "UV-Valot");
    EXPECT_EQ(m.Raha, 0);
    m.Raha = 2999;
    NäytäKauppasivu(peli, Kauppasivu::Lisälaitteet);
    Valitse("Hautomo");
    // A copy of the whole window state, so the refused buy can be shown to change nothing at all.
    const Ikkunatila ennen = peli.ik;
    ui.kutsut.clear();
    TarvikeKauppa(peli);
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: virhe", "Viesti 0: Rahasi eivät riitä!\n\nRahatilanteesi "
                                                                  "on 2999\nTarvike maksaa 3000\nSinulta puuttuu 1"}));
    EXPECT_TRUE(peli.ik == ennen);
    EXPECT_FALSE(m.TarvikeOstettu[Hautomo]);
    EXPECT_EQ(TarvikelistaVirhe(peli), "");
}

TEST_F(Tarvikkeet, RahanPuuteDesimaaleilla)
{
    m.Raha = 1234.5f;
    NäytäKauppasivu(peli, Kauppasivu::Tarvikkeet);
    Valitse("Kaivo");
    TarvikeKauppa(peli);
    // Amounts use a decimal comma: 8000 − 1234.5 = 6765.5.
    EXPECT_EQ(ui.Kutsut("Viesti"), (std::vector<std::string>{"Viesti 0: Rahasi eivät riitä!\n\nRahatilanteesi on "
                                                             "1234,5\nTarvike maksaa 8000\nSinulta puuttuu 6765,5"}));
}

TEST_F(Tarvikkeet, MyyntiTakaisinKauppaan)
{
    m.Raha = 1e6f;
    Osta(Kauppasivu::Lisälaitteet, "Pakkaamon liukuhihna");
    Osta(Kauppasivu::Lisälaitteet, "UV-Valot");
    Osta(Kauppasivu::Tarvikkeet, "Kaivo");
    NäytäOmistetut(peli);
    EXPECT_EQ(t.otsikko, "Ostetut laitteet, koneet ja tarvikkeet");
    EXPECT_EQ(t.info, "Listassa on kaikki ostamasi lisälaitteet.");
    EXPECT_EQ(t.Command5, "Myy");
    EXPECT_EQ(t.hinta, "");
    EXPECT_EQ(t.textihinta, "");
    // Nothing chosen yet: selling does nothing.
    const float raha = m.Raha;
    TarvikeKauppa(peli);
    EXPECT_EQ(m.Raha, raha);
    EXPECT_EQ(t.Tavarat.size(), 3u);

    Valitse("Pakkaamon liukuhihna");
    EXPECT_EQ(t.hinta, "15000");
    TarvikeKauppa(peli);
    // A sale pays the shown price, and the piece goes back on sale.
    EXPECT_EQ(m.Raha, raha + 15000);
    EXPECT_FALSE(m.TarvikeOstettu[PakkaamonLiukuhihna]);
    EXPECT_EQ(t.Lisälaitteet.back(), "Pakkaamon liukuhihna");
    EXPECT_EQ(t.Tavarat, (Nimet{"UV-Valot", "Kaivo"}));
    EXPECT_EQ(t.Lista, t.Tavarat);

    // A piece back on sale goes to the end of its list.
    Valitse("UV-Valot");
    TarvikeKauppa(peli);
    EXPECT_EQ(t.Lisälaitteet.back(), "UV-Valot");
    EXPECT_EQ(t.Lisälaitteet.front(), "Lattiakanala");
    EXPECT_EQ(TarvikelistaVirhe(peli), "");
    // A second press after a sale pays nothing.
    TarvikeKauppa(peli);
    EXPECT_EQ(t.Tavarat, (Nimet{"Kaivo"}));
    // UV-Valot, bought for 2000, sold for 2000 / 4 × 3 = 1500, and paid only once.
    EXPECT_EQ(m.Raha, raha + 15000 + 1500);

    for (Long hinta : {5000, 15000, 2000000})
        EXPECT_EQ(Myyntihinta(hinta), hinta / 4 * 3);
}

TEST_F(Tarvikkeet, SivunVaihtoPoistaaValinnan)
{
    m.Raha = 1e6f;
    NäytäKauppasivu(peli, Kauppasivu::Tarvikkeet);
    Valitse("Kaivo");
    NäytäKauppasivu(peli, Kauppasivu::Lisälaitteet);
    EXPECT_EQ(t.hinta, "8000"); // still shown, but nothing is chosen
    // Changing the page cleared the selection, so the trade neither buys nor charges.
    TarvikeKauppa(peli);
    EXPECT_TRUE(t.Tavarat.empty());
    EXPECT_EQ(m.Raha, 1e6f);

    // The last supply bought leaves the page empty; the page says so when shown again.
    for (int n = 1; n <= 9; ++n)
        Osta(Kauppasivu::Tarvikkeet, std::string(TarvikeNimi[n]));
    EXPECT_TRUE(t.Lista.empty());
    EXPECT_EQ(t.info, "");
    NäytäKauppasivu(peli, Kauppasivu::Tarvikkeet);
    EXPECT_EQ(t.info, "Olet jo ostanut kaikki tarvikkeet.");
    // With the window state and every flag cleared, the owned page shows the empty-list message.
    peli.ik.Tarvikkeet = {};
    m.TarvikeOstettu = {};
    NäytäOmistetut(peli);
    EXPECT_EQ(t.info, "Et ole vielä ostanut yhtään lisälaitetta.");
}

// Buys, sales and breakdowns in random order keep every name in exactly one list.
TEST_F(Tarvikkeet, SatunnainenKauppaPitääListatEheinä)
{
    // A fixed seed makes the 2000 rounds repeat exactly. Actions 0 and 1 buy from the supply or
    // accessory page, pressing trade even on an empty page; 2 sells up to two owned pieces; 3
    // returns one; 4 reloads the lists only about once in 50 such rounds.
    std::mt19937 gen(2024);
    m.Raha = 5e6f;
    for (int kierros = 0; kierros < 2000; ++kierros) {
        const int teko = static_cast<int>(gen() % 5);
        if (teko <= 1) {
            const auto sivu = teko == 0 ? Kauppasivu::Tarvikkeet : Kauppasivu::Lisälaitteet;
            NäytäKauppasivu(peli, sivu);
            if (!t.Lista.empty())
                ValitseTarvike(peli, static_cast<int>(gen() % t.Lista.size()));
            TarvikeKauppa(peli);
        } else if (teko == 2) {
            NäytäOmistetut(peli);
            for (int myynnit = static_cast<int>(gen() % 3); myynnit > 0 && !t.Lista.empty(); --myynnit) {
                ValitseTarvike(peli, static_cast<int>(gen() % t.Lista.size()));
                TarvikeKauppa(peli);
            }
        } else if (teko == 3 && !t.Tavarat.empty()) {
            PalautaKauppaan(peli, static_cast<int>(gen() % t.Tavarat.size())); // a breakdown
        } else if (teko == 4 && gen() % 50 == 0) {
            TäytäTarvikelistat(peli); // a saved game read back
        }
        ASSERT_EQ(TarvikelistaVirhe(peli), "") << "round " << kierros;
        // The owned list must always hold one name for each set flag.
        ASSERT_EQ(static_cast<long>(t.Tavarat.size()), std::ranges::count(m.TarvikeOstettu, true));
    }
    // An index equal to the owned count is out of range, and the call throws Virhe.
    EXPECT_THROW(PalautaKauppaan(peli, static_cast<int>(t.Tavarat.size())), Virhe);
}

} // namespace
} // namespace torpi::testi
