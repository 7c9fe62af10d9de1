// The saved-game reader: a good game comes in whole with its controls' change handling; a
// refused one leaves the running game exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "business/Vakuutus.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"
#include "gamestate/TallennusTestitila.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;

const fs::path Kiinto = fs::path(TORPI_FIXTURES) / "saves";
const std::string Kielto =
    "Viesti 0: \nTilanteen avaamisessa esiintyi virhe.\nTodennäköisesti olet yrittänyt murtaa tilanteen salausta, "
    "tai Torpin versio on uudempi, kuin tilanteen. Tämän takia peli ei suostu avaamaan tilannetta.\n";

class TallennusLukija : public testi::TallennusKansio {
protected:
    void SetUp() override
    {
        TallennusKansio::SetUp();
        for (const auto& e : fs::directory_iterator(Kiinto))
            if (e.path().extension() != ".md")
                fs::copy_file(e.path(), Data(e.path().filename().string()));
    }

    // A game of the given state under `nimi`, with its check file.
    void Tallenne(const std::string& nimi, const Muuttujat& m, const Ikkunatila& ik)
    {
        const std::string sav = KirjoitaTallenne(m, ik);
        testi::KirjoitaKokonaan(Data(nimi + ".sav"), sav);
        testi::KirjoitaKokonaan(Data(nimi + ".fxf"), Tarkiste(sav) + "\r\n");
    }

    bool Avaa(const std::string& nimi)
    {
        peli.ik.Tilanne.Kohde = nimi;
        return AvaaTilanne(peli);
    }
};

TEST_F(TallennusLukija, TheRichGameComesInWholeAndWhatNoFileHoldsStays)
{
    peli.m.Hygienia = 55;
    peli.m.Pisteet = 1234;
    peli.m.Perushinta[3] = 7;
    peli.m.VirheMäärä = 4;
    peli.ik.Hevostalli.Ratsastus = {"tunti"};
    peli.ik.Sopimukset.Sopimuksia = {"Maito"};

    ASSERT_TRUE(Avaa("Rikas"));

    Muuttujat m;
    Ikkunatila ik;
    testi::TäytäRikasTila(m, ik);
    m.TallenneVersio = testi::TestiVersio;
    m.Hygienia = 55;
    m.Pisteet = 1234;
    m.Perushinta[3] = 7;
    ik.Hevostalli.Ratsastus = {"tunti"};
    ik.Sopimukset.Sopimuksia = {"Maito"};
    ik.Tilanne.Kohde = "Rikas";
    // The ticked policies are priced and totalled for the loaded holding.
    Peli hinnoiteltu{ui, rnd, Kansio{}};
    hinnoiteltu.m = m;
    hinnoiteltu.ik = ik;
    PäivitäVakuutus(hinnoiteltu);
    LaskeVaku(hinnoiteltu);
    m.Vakuutusmaksut = hinnoiteltu.m.Vakuutusmaksut;
    EXPECT_GT(m.Vakuutusmaksut, 0);
    EXPECT_EQ(peli.vakuutushinnat, hinnoiteltu.vakuutushinnat);
    EXPECT_TRUE(peli.m == m);
    EXPECT_TRUE(peli.ik == ik);
    EXPECT_EQ(peli.m.VirheMäärä, 0);
    EXPECT_FALSE(peli.m.LatausKäynnissä);
    // The stable's bar moved from 2 to 3: one "siirto"; the headline list is emptied and hidden.
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Ääni: siirto", "Lista tyhjennä", "Lista piilota"}));
    EXPECT_FALSE(fs::exists(Data("temp.dat")));
}

// The premiums of the game that ran before would otherwise be charged at the first month end.
TEST_F(TallennusLukija, ThePremiumsAreThoseOfTheLoadedHoldingAlsoWithTheSameBoxes)
{
    peli.ik.Pankki = {1, 1, 1, 1, 1}; // as the file has them: no box changes
    peli.vakuutushinnat = {999, 999, 999, 999, 999};
    ASSERT_TRUE(Avaa("Rikas"));
    Peli hinnoiteltu{ui, rnd, Kansio{}};
    hinnoiteltu.m = peli.m;
    PäivitäVakuutus(hinnoiteltu);
    EXPECT_EQ(peli.vakuutushinnat, hinnoiteltu.vakuutushinnat);
    EXPECT_NE(peli.vakuutushinnat.VakuPalo, 999);
}

TEST_F(TallennusLukija, AGameWithoutTheBlockKeepsWhatTheBlockWouldHold)
{
    peli.m.LainaKorko = 3.5f;
    peli.m.KasvavaMetsäHa = 4;
    peli.m.PakkaamoKapasiteetti = 1000;
    peli.m.PakkaamoLaatu = 0.1f;
    peli.m.YlityöPäällä[16] = false;
    ASSERT_TRUE(Avaa("Vanha"));
    EXPECT_EQ(peli.m.Päivä, 14);
    EXPECT_EQ(peli.m.TuotantoProsentti[7], 80);
    EXPECT_EQ(peli.m.LainaKorko, 3.5f);
    EXPECT_EQ(peli.m.KasvavaMetsäHa, 4);
    EXPECT_EQ(peli.m.PakkaamoLaatu, 0.1f);
    EXPECT_FALSE(peli.m.YlityöPäällä[16]);
    EXPECT_TRUE(peli.m.YlityöPäällä[15]);
}

TEST_F(TallennusLukija, ARefusedGameLeavesTheRunningGameExactlyAsItWas)
{
    struct Tapaus {
        std::string nimi;
        int vikanumero; // 0: refused before reading, no error dialog
    };
    const Tapaus tapaukset[] = {
        {"Peukaloitu", 0}, // the check does not fit
        {"Orpo", 0},       // no check file
        {"Puuttuu", 0},    // no files at all
        {"../Rikas", 0},   // no save name
        {"a/b", 0},
        {"Kirjain", 13},   // a letter where a number belongs
        {"Katkaistu", 62}, // the file ends too early
    };
    testi::TäytäRikasTila(peli.m, peli.ik);
    peli.m.Päivä = 3;
    peli.ik.Käyrät.LV = {"1", "2", "3"};
    for (const Tapaus& t : tapaukset) {
        ui.kutsut.clear();
        peli.ik.Tilanne.Kohde = t.nimi;
        const Muuttujat m = peli.m;
        const Ikkunatila ik = peli.ik;
        if (t.vikanumero)
            ui.vikaVastaukset = {true}; // "go on" cannot half load a game either
        EXPECT_FALSE(AvaaTilanne(peli)) << t.nimi;
        Muuttujat jälkeen = peli.m;
        jälkeen.VirheMäärä = m.VirheMäärä; // the dialog's own count
        EXPECT_TRUE(jälkeen == m) << t.nimi;
        EXPECT_TRUE(peli.ik == ik) << t.nimi;
        ASSERT_FALSE(ui.kutsut.empty()) << t.nimi;
        EXPECT_EQ(ui.kutsut.back(), Kielto) << t.nimi;
        const auto dialogit = ui.Kutsut("VikaKysymys");
        if (t.vikanumero) {
            ASSERT_EQ(dialogit.size(), 1u) << t.nimi;
            EXPECT_NE(dialogit[0].find("Vian paikka : Moduulissa. Avattaessa tilannetta."), std::string::npos);
            EXPECT_NE(dialogit[0].find("vikanro." + std::to_string(t.vikanumero) + " "), std::string::npos)
                << dialogit[0];
        } else {
            EXPECT_TRUE(dialogit.empty()) << t.nimi;
        }
    }
    EXPECT_TRUE(fs::exists(juuri / "Data"));
    EXPECT_FALSE(fs::exists(Data("temp.dat")));
}

TEST_F(TallennusLukija, AGameOfAnotherVersionNamesBothVersions)
{
    peli.m.OhjelmaVersio = 1.7f;
    peli.m.TallenneVersio = 1.2f;
    ui.vikaVastaukset = {false};
    EXPECT_FALSE(Avaa("Kirjain"));
    const auto dialogit = ui.Kutsut("VikaKysymys");
    ASSERT_EQ(dialogit.size(), 1u);
    EXPECT_NE(dialogit[0].find("Tämän torpin versio on 1,7 ja ladattavan tilanteen data:n mukaan tilanteen "
                               "versio on 1,6. Joudut joko jatkamaan"),
              std::string::npos)
        << dialogit[0];
    EXPECT_EQ(peli.m.TallenneVersio, 1.2f);
}

TEST_F(TallennusLukija, TheStablesBarSetsThePriceOnlyWhenItMoves)
{
    struct Tapaus {
        Integer näkyy, tallennettu;
        Integer hinta; // after the load
        bool ääni;
    };
    const Tapaus tapaukset[] = {
        {2, 4, 100, true},
        {3, 3, 55, false}, // the price read from the file stands
        {4, 0, 20, true},
    };
    for (const Tapaus& t : tapaukset) {
        Muuttujat m;
        Ikkunatila ik;
        m.RatsastusTuntihinta = 55;
        ik.Hevostalli.rulla = t.tallennettu;
        Tallenne("Talli", m, ik);
        peli.ik.Hevostalli.rulla = t.näkyy;
        ui.kutsut.clear();
        ASSERT_TRUE(Avaa("Talli"));
        EXPECT_EQ(peli.m.RatsastusTuntihinta, t.hinta);
        EXPECT_EQ(ui.Kutsut("Ääni: siirto").size(), t.ääni ? 1u : 0u);
    }
}

TEST_F(TallennusLukija, TheLimitBoxesKeepWholeNumbersOfZeroOrMore)
{
    Muuttujat m;
    Ikkunatila ik;
    ik.Eläimet.TeurasLehmäRaja = "2,9";
    ik.Eläimet.TeurasSonniRaja = "-0,5";
    ik.Eläimet.TeurasLammasRaja = "abc";
    ik.Eläimet.TeurasPässiRaja = "";
    ik.Eläimet.TeurasSikaRaja = " 1E3 ";
    ik.Eläimet.TeurasKarjuRaja = "-";
    Tallenne("Rajat", m, ik);
    ASSERT_TRUE(Avaa("Rajat"));
    const tila::Eläimet& e = peli.ik.Eläimet;
    EXPECT_EQ(e.TeurasLehmäRaja, "2");
    EXPECT_EQ(e.TeurasSonniRaja, "0");
    EXPECT_EQ(e.TeurasLammasRaja, "0");
    EXPECT_EQ(e.TeurasPässiRaja, "0");
    EXPECT_EQ(e.TeurasSikaRaja, "1000");
    EXPECT_EQ(e.TeurasKarjuRaja, "0");
    EXPECT_EQ(e.TeurasKanaRaja, "10"); // unchanged
}

TEST_F(TallennusLukija, TheBlockOfALaterVersionGivesTheValuesThisOneKnows)
{
    Muuttujat m;
    Ikkunatila ik;
    m.LainaKorko = 7.5f;
    m.PalkkaSovittu[16] = true;
    std::vector<std::string> rivit;
    const std::string sav = KirjoitaTallenne(m, ik);
    for (std::string_view r : Rivit(sav))
        rivit.push_back(Pura(r));
    const std::size_t lisä = rivit.size() - 88 - 2;
    const auto kirjoita = [&](const std::vector<std::string>& selvät) {
        std::string sav;
        for (const auto& r : selvät)
            sav += Sekoita(r) + "\r\n";
        testi::KirjoitaKokonaan(Data("Uusi.sav"), sav);
        testi::KirjoitaKokonaan(Data("Uusi.fxf"), Tarkiste(sav) + "\r\n");
    };

    auto uudempi = rivit;
    uudempi[lisä] = " 3 ";
    uudempi[lisä + 1] = " 89 ";
    uudempi.push_back("tuleva arvo");
    kirjoita(uudempi);
    ASSERT_TRUE(Avaa("Uusi"));
    EXPECT_EQ(peli.m.LainaKorko, 7.5f);
    EXPECT_TRUE(peli.m.PalkkaSovittu[16]);

    // Version 2 with a line too many, and lines after the block, are not ours.
    for (auto muuta : {+[](std::vector<std::string>& r, std::size_t l) { r[l + 1] = " 89 "; r.push_back("x"); },
                       +[](std::vector<std::string>& r, std::size_t) { r.push_back(""); }}) {
        auto rikki = rivit;
        muuta(rikki, lisä);
        kirjoita(rikki);
        ui.vikaVastaukset = {false};
        EXPECT_FALSE(Avaa("Uusi"));
    }
}

} // namespace
} // namespace torpi
