// The saved-game reader: a good game comes in whole with its controls' change handling; a
// refused one leaves the running game exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/Virhe.h"
#include "business/Vakuutus.h"
#include "game/Avaus.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"
#include "gamestate/Maararajat.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/TallennusTestitila.h"
#include "livestock/Teuraspainot.h"
#include "market/Automaattiasetukset.h"
#include "property/Tarvikelistat.h"
#include "workforce/Palkat.h"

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

// What no file holds is what a program just started holds, whatever the game before had; the
// program's own settings stay.
TEST_F(TallennusLukija, TheRichGameComesInWholeAndWhatNoFileHoldsIsTheStarts)
{
    peli.m.Hygienia = 55;
    peli.m.Pisteet = 1234;
    peli.m.Perushinta[3] = 7;
    peli.m.Pilvisyys = 5;
    peli.m.Vakuutusmaksut = 999;
    peli.m.VirheMäärä = 4;
    peli.m.OhjeTila = true;
    peli.m.TaustaMusiikki = true;
    peli.m.AnimaatioNopeus = 40;
    peli.ik.Hevostalli.Ratsastus = {"tunti"};
    peli.ik.Sopimukset.Sopimuksia = {"Maito"};
    peli.ik.Kylvö.Ojitetaan = 1;

    ASSERT_TRUE(Avaa("Rikas"));

    Muuttujat m;
    Ikkunatila ik;
    testi::TäytäRikasTila(m, ik);
    TäytäTarvikelistat(m, ik.Tarvikkeet); // the shop's lists follow the flags read
    m.TallenneVersio = testi::TestiVersio;
    m.PerusPalkka = PerusPalkat;
    m.TeurasLiha = Teuraspainot;
    m.OhjeTila = true;
    m.TaustaMusiikki = true;
    m.AnimaatioNopeus = 40;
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

// A file of the game's original format, or with an older block, takes what a program just
// started gives for the values it lacks, never the running game's.
TEST_F(TallennusLukija, AGameWithoutTheBlockTakesWhatTheBlockWouldHoldFromTheStart)
{
    struct Tapaus {
        const char* nimi;
        bool lohko; // the block's first version: loan rate to wage deals
    };
    for (const Tapaus& t : {Tapaus{"Vanha", false}, Tapaus{"Versio1", true}}) {
        SCOPED_TRACE(t.nimi);
        peli.m.LainaKorko = 100;
        peli.m.IstutettavaMetsäHa = 60000;
        peli.m.KasvavaMetsäHa = 40000;
        peli.m.Ylityökorvaukset = 5000000;
        peli.m.Sähkönkulutus = 1000000;
        peli.m.PakkaamoKapasiteetti = 2500;
        peli.m.PakkaamoLaatu = 0.9f;
        peli.m.YlityöPäällä[16] = true;
        peli.m.PalkkaSovittu[3] = true;
        peli.m.KasviAla[2] = 900;
        peli.m.KylvettyAla = 900;
        ASSERT_TRUE(Avaa(t.nimi));
        EXPECT_EQ(peli.m.Päivä, 14);
        EXPECT_EQ(peli.m.TuotantoProsentti[7], 80);
        EXPECT_EQ(peli.m.LainaKorko, t.lohko ? 6.5f : 0);
        EXPECT_EQ(peli.m.IstutettavaMetsäHa, t.lohko ? 2 : 0);
        EXPECT_EQ(peli.m.KasvavaMetsäHa, t.lohko ? 5 : 0);
        EXPECT_EQ(peli.m.Ylityökorvaukset, t.lohko ? 880 : 0);
        EXPECT_EQ(peli.m.Sähkönkulutus, t.lohko ? 345.5f : 0);
        EXPECT_EQ(peli.m.PakkaamoKapasiteetti, 1000);
        EXPECT_EQ(peli.m.PakkaamoLaatu, 0.1f);
        EXPECT_EQ(peli.m.YlityöPäällä[16], t.lohko);
        EXPECT_TRUE(peli.m.YlityöPäällä[15]);
        EXPECT_EQ(peli.m.PalkkaSovittu[3], t.lohko);
        EXPECT_EQ(peli.m.KasviAla[2], 0);
        EXPECT_EQ(peli.m.KylvettyAla, 0);
        EXPECT_EQ(RajanYlittäväKohde(peli.m, peli.ik), nullptr);
    }
}

TEST_F(TallennusLukija, ARefusedGameLeavesTheRunningGameExactlyAsItWasWithOneNotice)
{
    struct Tapaus {
        std::string nimi;
        std::string ilmoitus; // the notice after its opening line
    };
    const std::string kielto = Kielto.substr(std::string("Viesti 0: \nTilanteen avaamisessa esiintyi virhe.\n").size());
    const Tapaus tapaukset[] = {
        {"Peukaloitu", kielto}, // the check does not fit
        // A game that is gone is said to be gone, not tampered with.
        {"Orpo", "Tilannetta \"Orpo\" ei voi avata, koska sen tiedosto Orpo.fxf puuttuu Data kansiosta.\n"},
        {"Puuttuu", "Tilannetta \"Puuttuu\" ei voi avata, koska sen tiedostot puuttuvat Data kansiosta.\n"},
        {"rikas", "Tilannetta \"rikas\" ei voi avata, koska sen tiedostot puuttuvat Data kansiosta.\n"},
        {"../Rikas", kielto},   // no save name
        {"a/b", kielto},
        {"Kirjain", "Tilanteen rivi 2 (Päivä) ei kelpaa: \" 1x \". Tämän takia peli ei suostu avaamaan tilannetta.\n"},
        {"Merkki", "Tilanteen rivi 3 (Kuukausi) ei kelpaa. Tämän takia peli ei suostu avaamaan tilannetta.\n"},
        {"Katkaistu", "Tilanne loppuu kesken: rivillä 201 pitäisi olla Tuotteet.Määrä (14/20). Tämän takia peli ei "
                      "suostu avaamaan tilannetta.\n"},
    };
    // A byte no saved text holds, where the month belongs, under a check that fits.
    const std::string rikas = testi::LueKokonaan(Data("Rikas.sav"));
    std::vector<std::string_view> rivit = Rivit(rikas);
    rivit[2] = "\x05";
    std::string merkki;
    for (std::string_view r : rivit)
        merkki += std::string(r) + "\r\n";
    testi::KirjoitaKokonaan(Data("Merkki.sav"), merkki);
    testi::KirjoitaKokonaan(Data("Merkki.fxf"), Tarkiste(merkki) + "\r\n");

    testi::TäytäRikasTila(peli.m, peli.ik);
    peli.m.Päivä = 3;
    peli.m.VirheMäärä = 2;
    peli.ik.Käyrät.LV = {"1", "2", "3"};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ui.kutsut.clear();
        peli.ik.Tilanne.Kohde = t.nimi;
        const Muuttujat m = peli.m;
        const Ikkunatila ik = peli.ik;
        EXPECT_FALSE(AvaaTilanne(peli));
        EXPECT_TRUE(peli.m == m);
        EXPECT_TRUE(peli.ik == ik);
        EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Viesti 0: \nTilanteen avaamisessa esiintyi virhe.\n" + t.ilmoitus});
    }
    EXPECT_TRUE(fs::exists(juuri / "Data"));
    EXPECT_FALSE(fs::exists(Data("temp.dat")));
}

// No game has a day 0, a month 13, a year before the first or a fourth difficulty: such a file
// would fail on every later day. Whatever play reaches still loads, however odd.
TEST_F(TallennusLukija, ACalendarOrDifficultyNoGameCanHaveIsRefusedAtItsLine)
{
    struct Tapaus {
        int päivä, kuukausi, vuosi, vaikeus;
        const char* rivi; // "" when the game loads
    };
    const Tapaus tapaukset[] = {
        {1, 6, 1980, 0, ""},
        {31, 12, 9999, 2, ""},
        {32, 1, 1985, 1, ""},   // a day step left at an error before the month end
        {200, 2, 1985, 1, ""},  // and again, day after day
        {0, 6, 1980, 1, "rivi 2 (Päivä) ei kelpaa: \" 0 \""},
        {5, 13, 1980, 1, "rivi 3 (Kuukausi) ei kelpaa: \" 13 \""},
        {5, 0, 1980, 1, "rivi 3 (Kuukausi) ei kelpaa: \" 0 \""},
        {5, 6, 1979, 1, "rivi 4 (Vuosi) ei kelpaa: \" 1979 \""},
        {5, 6, -3, 1, "rivi 4 (Vuosi) ei kelpaa: \"-3 \""},
        {5, 6, 1980, 3, "rivi 5 (Vaikeustaso) ei kelpaa: \" 3 \""},
        {5, 6, 32767, 1, "rivi 4 (Vuosi) ei kelpaa: \" 32767 \""}, // its new year would not fit
        {255, 6, 1980, 1, "rivi 2 (Päivä) ei kelpaa: \" 255 \""},  // nor its next day
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(std::to_string(t.päivä) + "." + std::to_string(t.kuukausi) + "." + std::to_string(t.vuosi));
        Muuttujat m;
        Ikkunatila ik;
        m.OhjelmaVersio = testi::TestiVersio;
        m.Päivä = static_cast<Byte>(t.päivä);
        m.Kuukausi = static_cast<Byte>(t.kuukausi);
        m.Vuosi = static_cast<Integer>(t.vuosi);
        m.Vaikeustaso = static_cast<Byte>(t.vaikeus);
        Tallenne("Kalenteri", m, ik);
        peli.m.Päivä = 9;
        ui.kutsut.clear();
        const bool auki = Avaa("Kalenteri");
        EXPECT_EQ(auki, std::string(t.rivi).empty());
        if (auki) {
            EXPECT_EQ(peli.m.Kuukausi, t.kuukausi);
            continue;
        }
        EXPECT_EQ(peli.m.Päivä, 9);
        ASSERT_EQ(ui.kutsut.size(), 1u);
        EXPECT_NE(ui.kutsut[0].find(t.rivi), std::string::npos) << ui.kutsut[0];
    }
}

// A dairy at level 2 with four levels on order finished at level 6, and no later save opened.
// The order must fit what its plant can still take; the capacities' orders stop at the day step.
TEST_F(TallennusLukija, AnOrderItsPlantCouldNotTakeIsRefusedAtItsLine)
{
    const int meijeri = static_cast<int>(Rakennuslaji::Meijeri);
    struct Tapaus {
        Byte taso;
        Integer tilattu;
        bool auki;
    };
    const Tapaus tapaukset[] = {{2, 3, true}, {2, 4, false}, {5, 0, true}, {5, 1, false}, {0, 254, false}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(::testing::Message() << int{t.taso} << " + " << t.tilattu);
        Muuttujat m;
        Ikkunatila ik;
        testi::TäytäRikasTila(m, ik);
        m.RakennusKoko[LaitosKohta(Rakennuslaji::Meijeri)] = t.taso;
        m.RakennusMääräys[2 * meijeri] = 1;
        m.RakennusMääräys[2 * meijeri + 1] = t.tilattu;
        // A capacity's order past its range is cut at the day step instead.
        m.SiilonKoko = static_cast<Single>(välit::SiilonKoko.ylä - 10);
        m.RakennusMääräys[2 * static_cast<int>(Rakennuslaji::Siilo) + 1] = 30000;
        Tallenne("Meijeri", m, ik);
        ui.kutsut.clear();
        EXPECT_EQ(Avaa("Meijeri"), t.auki);
        if (t.auki)
            continue;
        ASSERT_EQ(ui.kutsut.size(), 1u);
        EXPECT_NE(ui.kutsut[0].find("(RakennusMääräys (12/32)) ei kelpaa: \" " + std::to_string(t.tilattu) + " \""),
                  std::string::npos)
            << ui.kutsut[0];
    }
}

// A file past what the game reads is not a game that is gone, nor one tampered with.
TEST_F(TallennusLukija, AFileTooBigToReadIsSaidToBeTooBig)
{
    for (const char* pääte : {".sav", ".fxf"}) {
        SCOPED_TRACE(pääte);
        fs::copy_file(Data("Rikas.sav"), Data("Suuri.sav"), fs::copy_options::overwrite_existing);
        fs::copy_file(Data("Rikas.fxf"), Data("Suuri.fxf"), fs::copy_options::overwrite_existing);
        fs::resize_file(Data(std::string("Suuri") + pääte), 64u << 20); // sparse: no disk is filled
        ui.kutsut.clear();
        EXPECT_FALSE(Avaa("Suuri"));
        EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Viesti 0: \nTilanteen avaamisessa esiintyi virhe.\nTilannetta "
                                                      "\"Suuri\" ei voi avata, koska sen tiedosto Suuri" +
                                                      std::string(pääte) + " on liian suuri luettavaksi.\n"});
    }
}

// A folder where a file of the game should be is said to be one, not a tampered game.
TEST_F(TallennusLukija, AFolderInPlaceOfAFileIsSaidToBeOne)
{
    for (const char* pääte : {".sav", ".fxf"}) {
        SCOPED_TRACE(pääte);
        for (const char* tiedosto : {"Kansio.sav", "Kansio.fxf"})
            fs::remove_all(Data(tiedosto));
        fs::copy_file(Data("Rikas.sav"), Data("Kansio.sav"));
        fs::copy_file(Data("Rikas.fxf"), Data("Kansio.fxf"));
        fs::remove(Data(std::string("Kansio") + pääte));
        fs::create_directory(Data(std::string("Kansio") + pääte));
        const Muuttujat ennen = peli.m;
        ui.kutsut.clear();
        EXPECT_FALSE(Avaa("Kansio"));
        EXPECT_TRUE(peli.m == ennen);
        EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Viesti 0: \nTilanteen avaamisessa esiintyi virhe.\nTilannetta "
                                                      "\"Kansio\" ei voi avata, koska sen tiedoston Kansio" +
                                                      std::string(pääte) + " paikalla on kansio.\n"});
    }
}

TEST_F(TallennusLukija, AGameOfAnotherVersionGetsOnlyTheVersionAdvice)
{
    peli.m.OhjelmaVersio = 1.7f;
    peli.m.TallenneVersio = 1.2f;
    EXPECT_FALSE(Avaa("Kirjain"));
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{
                             "Viesti 0: \nTilanteen avaamisessa esiintyi virhe.\nTämän torpin versio on 1,7 ja ladattavan "
                             "tilanteen data:n mukaan tilanteen versio on 1,6. Joudut joko jatkamaan tilannetta "
                             "vanhemmalla torpi:n versiolla tai aloittamalla uusi tilanne. Jos ongelma ei kuitenkaan "
                             "johdu tästä ota yhteyttä pelin tekijään.\n"});
    EXPECT_EQ(peli.m.TallenneVersio, 1.2f);
}

// A player whose "siirto" fails: the stable's reaction to its bar then raises an error.
class ÄänetönPelaaja : public testi::FakePelaaja {
public:
    void Ääni(const std::string& nimi) override
    {
        FakePelaaja::Ääni(nimi);
        if (nimi == "siirto")
            Heitä(virhe::Ominaisuus);
    }
};

// The controls' reactions to what was read run under the error dialog: leaving there refuses
// the game whole, going on takes it in with the rest of the reactions done.
TEST_F(TallennusLukija, AnErrorInAReactionToTheReadGameNeverLeavesItHalfTakenIn)
{
    ÄänetönPelaaja äänetön;
    Peli p{äänetön, rnd, Kansio{juuri}};
    p.m.OhjelmaVersio = testi::TestiVersio;
    p.m.Päivä = 9;
    p.ik.Hevostalli.rulla = 0; // "Rikas" moves it to 3
    p.ik.Tilanne.Kohde = "Rikas";
    const Muuttujat ennen = p.m;
    const Ikkunatila ikEnnen = p.ik;

    äänetön.vikaVastaukset = {false};
    EXPECT_FALSE(AvaaTilanne(p));
    const auto viat = äänetön.Kutsut("VikaKysymys");
    ASSERT_EQ(viat.size(), 1u);
    EXPECT_NE(viat[0].find("Vian paikka : Moduulissa. Avattaessa tilannetta."), std::string::npos);
    Muuttujat jälkeen = p.m;
    jälkeen.VirheMäärä = ennen.VirheMäärä;
    EXPECT_TRUE(jälkeen == ennen);
    EXPECT_TRUE(p.ik == ikEnnen);

    äänetön.vikaVastaukset = {true};
    ASSERT_TRUE(AvaaTilanne(p));
    EXPECT_EQ(p.m.Päivä, 14);
    EXPECT_EQ(p.ik.Hevostalli.rulla, 3);
    EXPECT_EQ(p.m.VirheMäärä, 0);
    EXPECT_FALSE(p.m.LatausKäynnissä);
}

// The bar moves from where a program just started has it (2), whatever the running game shows.
TEST_F(TallennusLukija, TheStablesBarSetsThePriceOnlyWhenItMoves)
{
    struct Tapaus {
        Integer näkyy, tallennettu;
        Integer hinta; // after the load
        bool ääni;
    };
    const Tapaus tapaukset[] = {
        {2, 4, 100, true},
        {3, 2, 55, false}, // the price read from the file stands
        {3, 3, 80, true},
        {4, 0, 20, true},
    };
    for (const Tapaus& t : tapaukset) {
        Muuttujat m;
        Ikkunatila ik;
        testi::AlkuKalenteri(m);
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
    testi::AlkuKalenteri(m);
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
    testi::AlkuKalenteri(m);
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

namespace torpi {
namespace {

// Every numeric item outside what the rules can give it is refused at its line, and the
// running game stays as it was; the range's own edges still load.
TEST_F(TallennusLukija, AnItemNoPlayCanGiveIsRefusedAtItsLine)
{
    struct Tapaus {
        const char* nimi;
        std::function<void(Muuttujat&)> muuta;
        const char* kohde; // "" when the game loads
        const char* loppu = " ei kelpaa";
    };
    const char* const Lauma = "Tilanteessa on eläimiä yhteensä yli 100000, enemmän kuin tilalla voi olla (rivi ";
    const char* const Maa = "Tilanteessa on maata hehtaareina yhteensä yli 100000, enemmän kuin tilalla voi olla (rivi ";
    using L = Eläinlaji;
    using C = Eläinluokka;
    const Tapaus tapaukset[] = {
        {"a wage below zero", [](Muuttujat& m) { m.Palkka[Ammatti::Metsuri] = -30000; }, "(Palkka (5/17))"},
        {"a production limit of 255", [](Muuttujat& m) { m.TuotantoProsentti[0] = 255; }, "(TuotantoProsentti (1/8))"},
        {"the ninth production limit", [](Muuttujat& m) { m.TuotantoProsentti[8] = 101; }, "(TuotantoProsentti(8))"},
        {"10^8 cattle", [](Muuttujat& m) { m.EläinMäärät[L::Nauta][C::Naaras] = 100000000; }, "(EläinMäärät (1/24))"},
        {"a negative count of hens", [](Muuttujat& m) { m.EläinMäärät[L::Siipikarja][C::Nuori] = -1; },
         "(EläinMäärät (14/24))"},
        {"2 000 000 000 foresters", [](Muuttujat& m) { m.Työläiset[Ammatti::Metsuri] = 2000000000; },
         "(Työläiset (5/17))"},
        {"a worker less than none", [](Muuttujat& m) { m.Työläiset[Ammatti::Siivooja] = -1; }, "(Työläiset (10/17))"},
        {"a plant at level 6", [](Muuttujat& m) { m.RakennusKoko[12] = 6; }, "(RakennusKoko (9/9))"},
        {"a sixth star", [](Muuttujat& m) { m.Tähdet = 6; }, "(Tähdet)"},
        {"advertising days below zero", [](Muuttujat& m) { m.MainosPäivät[2] = -5; }, "(MainosPäivät (3/4))"},
        {"contracts kept below zero", [](Muuttujat& m) { m.OnnistuneetSopimukset = -1; }, "(OnnistuneetSopimukset)"},
        {"a care of the sowing no plan gives", [](Muuttujat& m) { m.KylvönHoito = 5; }, "(KylvönHoito)"},
        {"10^9 hectares of field", [](Muuttujat& m) { m.PeltoHa = 1e9f; }, "(PeltoHa)"},
        // A herd past the largest is told as the sum of its animals, at the line that passes it.
        {"the largest herd in every class", [](Muuttujat& m) {
             for (auto& laji : m.EläinMäärät)
                 for (Long& n : laji)
                     n = EläimiäEnintään;
         }, Lauma, "13, EläinMäärät (2/24))."},
        {"one animal past the largest herd in all", [](Muuttujat& m) {
             m.EläinMäärät = {};
             m.EläinMäärät[L::Siipikarja][C::Naaras] = EläimiäEnintään;
             m.EläinMäärät[L::Kettu][C::Nuori] = 1;
         }, Lauma, "29, EläinMäärät (18/24))."},
        // So is land past the largest holding's, at the kind that passes it.
        {"a hectare of pasture past the land in all", [](Muuttujat& m) {
             m.LaidunmaaHa = 1 + MaataEnintään - (m.PeltoHa + m.MetsäHa + m.JoutomaaHa);
         }, Maa, "100, LaidunmaaHa)."},
        {"every edge play can reach", [](Muuttujat& m) {
             m.Palkka[Ammatti::Metsuri] = 0;
             m.TuotantoProsentti[0] = 100;
             m.EläinMäärät = {};
             m.EläinMäärät[L::Nauta][C::Naaras] = EläimiäEnintään;
             m.Työläiset[Ammatti::Metsuri] = TyöläisiäEnintään;
             m.RakennusKoko[12] = 5;
             m.RakennusMääräys[2 * static_cast<int>(Rakennuslaji::Pakkaamo) + 1] = 0; // it has no room
             m.Tähdet = 5;
             m.KylvönHoito = 4;
             m.PeltoHa = PeltoaEnintään; // the holding's land, all of it field
             m.MetsäHa = m.JoutomaaHa = m.LaidunmaaHa = m.IstutettavaMetsäHa = m.KasvavaMetsäHa = 0;
         }, ""},
        {"the land in all at the largest holding's", [](Muuttujat& m) {
             m.LaidunmaaHa = MaataEnintään - (static_cast<double>(m.PeltoHa) + m.MetsäHa + m.JoutomaaHa +
                                               m.IstutettavaMetsäHa + m.KasvavaMetsäHa);
         }, ""},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        Muuttujat m;
        Ikkunatila ik;
        testi::TäytäRikasTila(m, ik);
        m.OhjelmaVersio = testi::TestiVersio;
        t.muuta(m);
        Tallenne("Raja", m, ik);
        peli.m.Päivä = 9;
        const Muuttujat ennen = peli.m;
        ui.kutsut.clear();
        const bool auki = Avaa("Raja");
        EXPECT_EQ(auki, std::string(t.kohde).empty());
        if (auki)
            continue;
        EXPECT_TRUE(peli.m == ennen);
        ASSERT_EQ(ui.kutsut.size(), 1u);
        EXPECT_NE(ui.kutsut[0].find(std::string(t.kohde) + t.loppu), std::string::npos) << ui.kutsut[0];
    }
}

// A real file with more foresters than any staff: refused at its line before a day could
// draw for each of them.
TEST_F(TallennusLukija, TheFileOfTwoThousandMillionForestersIsRefused)
{
    testi::TäytäRikasTila(peli.m, peli.ik);
    const Muuttujat m = peli.m;
    EXPECT_FALSE(Avaa("Metsurit"));
    EXPECT_TRUE(peli.m == m);
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{
                             "Viesti 0: \nTilanteen avaamisessa esiintyi virhe.\nTilanteen rivi 105 (Työläiset (5/17)) "
                             "ei kelpaa: \" 2000000000 \". Tämän takia peli ei suostu avaamaan tilannetta.\n"});
}

// A flag's line is "True", "False", 0 or -1, as no writer wrote anything else.
TEST_F(TallennusLukija, AFlagIsZeroOrMinusOne)
{
    Muuttujat m;
    Ikkunatila ik;
    testi::TäytäRikasTila(m, ik);
    ik.Pellot.Metsuri_Prioriteetti.clear();
    for (const auto sarja : KäyräSarjat)
        (ik.Käyrät.*sarja).clear();
    const std::string tyhjin = KirjoitaTallenne(m, ik);
    const std::vector<std::string_view> rivit = Rivit(tyhjin);
    // The first equipment flag: item 276, less the seven lines the empty lists spare.
    constexpr std::size_t Lippu = 276 - 7 - 1;
    ASSERT_EQ(Pura(rivit[Lippu - 1]).find_first_not_of(" 0123456789"), std::string::npos); // an insurance box
    for (const auto& [rivi, kelpaa] : {std::pair{" -1 ", true}, {"0", true}, {"true", true}, {" 5 ", false},
                                       {"0,5", false}}) {
        SCOPED_TRACE(rivi);
        std::string sav;
        for (std::size_t i = 0; i < rivit.size(); ++i)
            sav += (i == Lippu ? Sekoita(rivi) : std::string(rivit[i])) + "\r\n";
        testi::KirjoitaKokonaan(Data("Lippu.sav"), sav);
        testi::KirjoitaKokonaan(Data("Lippu.fxf"), Tarkiste(sav) + "\r\n");
        ui.kutsut.clear();
        EXPECT_EQ(Avaa("Lippu"), kelpaa);
        if (!kelpaa) {
            ASSERT_EQ(ui.kutsut.size(), 1u);
            EXPECT_NE(ui.kutsut[0].find("(TarvikeOstettu (1/34)) ei kelpaa"), std::string::npos) << ui.kutsut[0];
        }
    }
}

// The accountant keeps what the amount box shows: a saved text's leading digits, else 0.
TEST_F(TallennusLukija, AnAmountBoxShowsWhatTheSaleKeeps)
{
    const std::pair<const char*, const char*> tapaukset[] = {
        {"2,9", "2"}, {" 12 ", "12"}, {"12abc", "12"}, {"abc", "0"}, {"-5", "0"}, {"", "0"}, {"0040", "0040"},
    };
    Muuttujat m;
    Ikkunatila ik;
    testi::TäytäRikasTila(m, ik);
    m.OhjelmaVersio = testi::TestiVersio;
    for (std::size_t i = 0; i < std::size(tapaukset); ++i)
        ik.Tuotteet.rivit[static_cast<int>(i)].Määrä = tapaukset[i].first;
    Tallenne("Määrät", m, ik);
    ASSERT_TRUE(Avaa("Määrät"));
    for (std::size_t i = 0; i < std::size(tapaukset); ++i) {
        SCOPED_TRACE(tapaukset[i].first);
        const String& näkyy = peli.ik.Tuotteet.rivit[static_cast<int>(i)].Määrä;
        EXPECT_EQ(näkyy, tapaukset[i].second);
        EXPECT_EQ(PidettäväMäärä(tapaukset[i].first), PidettäväMäärä(näkyy));
    }
}

} // namespace
} // namespace torpi
