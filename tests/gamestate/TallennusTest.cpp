// The saved game's format and its writer: the item table, the line forms, the scrambling, the
// check line, the files a save leaves, and the committed fixtures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Merkisto.h"
#include "core/Virhe.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"
#include "gamestate/TallennusTestitila.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;
using testi::LueKokonaan;

// Fixtures are read from here, and PäivitäKiintotiedostot writes them here too when the update
// variable is set.
const fs::path Kiinto = fs::path(TORPI_FIXTURES) / "saves";

// Unscrambles each line of a saved file with Pura, so the tests can index and edit the plain text.
// Liitä goes the other way: it scrambles each plain line and ends it with CR LF.
std::vector<std::string> Selväkieliset(std::string_view sav)
{
    std::vector<std::string> rivit;
    for (std::string_view r : Rivit(sav))
        rivit.push_back(Pura(r));
    return rivit;
}

std::string Liitä(const std::vector<std::string>& selvät)
{
    std::string sav;
    for (const std::string& r : selvät)
        sav += Sekoita(r) + "\r\n";
    return sav;
}

// ui and rnd are declared before peli, so they are built before peli's initializer receives them.
// Reordering these members would hand peli objects that are not yet constructed.
struct RikasPeli {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    RikasPeli() { testi::TäytäRikasTila(peli.m, peli.ik); }
};

TEST(Tallennekohteet, TheTableHoldsTheFormatsItemsAndOnlyPlainFieldsInTheBlock)
{
    // The block's current version writes 88 lines and its version 1 wrote 60. The Versio1 fixture
    // below relies on that difference of 28.
    EXPECT_EQ(KohteidenMäärä(Kohteet()), 375);
    EXPECT_EQ(RivienMäärä(Kohteet()), 368);
    EXPECT_EQ(RivienMäärä(Lisäkohteet()), 88);
    EXPECT_EQ(RivienMäärä(Lisäkohteet(1)), 60);

    // Every accessor reaches a field of the kind its item says (a wrong pairing would throw).
    Muuttujat m;
    Ikkunatila ik;
    // An item covers k.määrä fields, so each index is asked for its place separately.
    for (auto taulu : {Kohteet(), Lisäkohteet()})
        for (const Kohde& k : taulu)
            for (int i = 0; i < k.määrä; ++i) {
                const Paikka p = k.paikka(m, ik, i);
                // Maps the item's format to the variant alternative its Paikka must hold; three
                // formats share the integer alternative. The fallback 99 is never a valid index,
                // so an unlisted format fails the check.
                const std::size_t odotettu = [&] {
                    switch (k.muoto) {
                    case Muoto::Tavu: return std::size_t{0};
                    case Muoto::Kokonaisluku:
                    case Muoto::Valinta:
                    case Muoto::Rulla: return std::size_t{1};
                    case Muoto::Pitkä: return std::size_t{2};
                    case Muoto::Liukuluku: return std::size_t{3};
                    case Muoto::Totuus: return std::size_t{4};
                    case Muoto::Merkkijono: return std::size_t{5};
                    case Muoto::Lista: return std::size_t{6};
                    }
                    return std::size_t{99};
                }();
                EXPECT_EQ(p.index(), odotettu) << k.nimi << " " << i;
            }
}

TEST(Tallennus, ARichStateComesBackEqual)
{
    RikasPeli lähde;
    const std::string sav = KirjoitaTallenne(lähde.peli.m, lähde.peli.ik);

    // Only TallenneVersio may differ after reading, and it is expected to equal the test version
    // rather than the source's value.
    Muuttujat m;
    m.OhjelmaVersio = testi::TestiVersio; // the running program's, which the file does not set
    Ikkunatila ik;
    LueTallenne(sav, m, ik);

    Muuttujat odotettu = lähde.peli.m;
    odotettu.TallenneVersio = testi::TestiVersio;
    EXPECT_TRUE(m == odotettu);
    EXPECT_TRUE(ik == lähde.peli.ik);
    // Spot checks, so that a failure above says where.
    EXPECT_EQ(m.PelaajanNimi, "Äijä Öhman");
    EXPECT_EQ(m.MaanKurssi[Maalaji::Pelto], -250);
    EXPECT_EQ(m.EläinMäärät[5][3], 210);
    EXPECT_EQ(m.SopimusPaikka[3].SopimusTuote, "Hunaja");
    EXPECT_EQ(ik.Käyrät.Eläimiä, (std::vector<String>{"12", "14", "15"}));
    EXPECT_EQ(m.TuotantoProsentti[8], 90);
    EXPECT_TRUE(m.YlityöPäällä[16]);
    EXPECT_FALSE(m.PalkkaSovittu[1]);
}

TEST(Tallennus, SinglesKeepSevenSignificantDigits)
{
    struct Tapaus {
        Single arvo;
        const char* rivi;
        Single takaisin;
    };
    // Numbers are written with a decimal comma, a leading blank when not negative and a trailing
    // blank, kept to seven significant digits. For example, 12345678 becomes " 1,234568E+07 " and
    // reads back as 12345680.
    const Tapaus tapaukset[] = {
        {12345678.0f, " 1,234568E+07 ", 12345680.0f},
        {-0.5f, "-0,5 ", -0.5f},
        {0.000012f, " 1,2E-05 ", 0.000012f},
        {1234567.0f, " 1234567 ", 1234567.0f},
        {2.0f / 3.0f, " 0,6666667 ", 0.6666667f},
    };
    for (const Tapaus& t : tapaukset) {
        Muuttujat m;
        Ikkunatila ik;
        testi::AlkuKalenteri(m);
        // With every list empty, no list lines shift the later lines, so Raha stays at a fixed
        // index.
        ik.Pellot.Metsuri_Prioriteetti.clear();
        m.Raha = t.arvo;
        const auto rivit = Selväkieliset(KirjoitaTallenne(m, ik));
        EXPECT_EQ(rivit[129], t.rivi) << t.rivi; // item 137, every list empty
        Muuttujat luettu;
        LueTallenne(KirjoitaTallenne(m, ik), luettu, ik);
        EXPECT_EQ(luettu.Raha, t.takaisin) << t.rivi;
    }
}

TEST(Tallennus, EmptyListsAndTextsGiveTheirLines)
{
    Muuttujat m;
    Ikkunatila ik;
    ik.Pellot.Metsuri_Prioriteetti.clear();
    const auto rivit = Selväkieliset(KirjoitaTallenne(m, ik));
    // 368 main lines, then the block's version and count lines, then its 88 value lines, for 458
    // in all.
    ASSERT_EQ(rivit.size(), 368u + 2u + 88u);
    for (int rivi : {121, 122, 123, 124, 125, 126, 127}) // the seven list counts
        EXPECT_EQ(rivit[static_cast<std::size_t>(rivi)], " 0 ") << rivi;
    EXPECT_EQ(rivit[128], "");          // `PelaajanNimi`
    EXPECT_EQ(rivit[153], "Kaikki");    // `MyyMunaTyyli`
    EXPECT_EQ(rivit[368], " 2 ");       // the block's version
    EXPECT_EQ(rivit[369], " 88 ");      // and its value lines
    // An empty line stays empty when scrambled.
    EXPECT_EQ(Sekoita(""), "");
}

TEST(Tallennus, TheWriterRefusesWhatItCouldNotReadBack)
{
    // Returns the number of the error the writer throws, or 0 when it writes. Each case below
    // breaks one field of an otherwise default state.
    const auto kirjoita = [](auto muuta) {
        Muuttujat m;
        Ikkunatila ik;
        muuta(m, ik);
        try {
            (void)KirjoitaTallenne(m, ik);
        } catch (const Virhe& v) {
            return v.Numero();
        }
        return 0;
    };
    // Texts that cannot be stored give 5, an out-of-range choice or roll gives 380, and an
    // infinite Single gives 6.
    EXPECT_EQ(kirjoita([](Muuttujat& m, Ikkunatila&) { m.PelaajanNimi = "Lumi ☃"; }), 5);
    EXPECT_EQ(kirjoita([](Muuttujat& m, Ikkunatila&) { m.PelaajanNimi = "kaksi\nriviä"; }), 5);
    EXPECT_EQ(kirjoita([](Muuttujat& m, Ikkunatila&) { m.PelaajanNimi = "ÿ"; }), 5); // past the byte when shifted
    EXPECT_EQ(kirjoita([](Muuttujat&, Ikkunatila& ik) { ik.Tuotteet.rivit[3].Määrä = "1\t2"; }), 5);
    EXPECT_EQ(kirjoita([](Muuttujat&, Ikkunatila& ik) { ik.Pankki.VakuutusPalo = 2; }), 380);
    EXPECT_EQ(kirjoita([](Muuttujat&, Ikkunatila& ik) { ik.Hevostalli.rulla = 5; }), 380);
    EXPECT_EQ(kirjoita([](Muuttujat& m, Ikkunatila&) { m.Raha = std::numeric_limits<Single>::infinity(); }), 6);
    EXPECT_EQ(kirjoita([](Muuttujat& m, Ikkunatila&) { m.PelaajanNimi = "Åke Ärrä-Öljy é ü"; }), 0);
}

TEST(Tallennus, StorableCharactersAreThoseThatStayInOneByte)
{
    EXPECT_TRUE(TallennettavaTeksti("Äijä öljy Åke é ü ø €"));
    EXPECT_FALSE(TallennettavaTeksti("ý"));  // 0xFD + 3 passes the byte
    EXPECT_FALSE(TallennettavaTeksti("☃"));
    EXPECT_FALSE(TallennettavaTeksti("a\rb"));
    // Tallennettavat drops what cannot be stored rather than refusing it: the snowman, the tab and
    // the broken byte go, and "Äijä" remains.
    EXPECT_EQ(Tallennettavat("Ä☃i\tj\xFFä"), "Äijä");
}

TEST(Tallennus, TheCheckLineHasOneToEightCharactersAndNeverALineEnd)
{
    // The key is walked from its second character and wraps around. With key "abcdef", the sixth
    // text character meets 'a' and the seventh meets 'b' again.
    EXPECT_EQ(LaskeTarkiste("0", "abcdef"), std::string(1, '0' ^ 'b'));
    EXPECT_EQ(LaskeTarkiste("1234567", "abcdef"),
              (std::string{'1' ^ 'b', '2' ^ 'c', '3' ^ 'd', '4' ^ 'e', '5' ^ 'f', '6' ^ 'a', '7' ^ 'b'}));
    // The empty input's checksum is written as "0", and "123456789" gives the standard CRC-32
    // check value. So the hex text is uppercase and has no leading zeros.
    EXPECT_EQ(Tarkiste(""), LaskeTarkiste("0", TarkisteAvain));
    EXPECT_EQ(Tarkiste("123456789"), LaskeTarkiste("CBF43926", TarkisteAvain));
    EXPECT_EQ(Tarkiste("a"), LaskeTarkiste("E8B7BE43", TarkisteAvain));
    // Every digit at every place of the key.
    const std::string kaikki = LaskeTarkiste("0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF", TarkisteAvain);
    // The .fxf holds this text on one line ended by CR LF, so no encoded character may be CR, LF
    // or NUL.
    EXPECT_EQ(kaikki.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
}

class TallennusTiedostot : public testi::TallennusKansio {
protected:
    void SetUp() override
    {
        TallennusKansio::SetUp();
        // Runs after the base SetUp so that the rich state lands in the fixture's fresh game.
        testi::TäytäRikasTila(peli.m, peli.ik);
    }
};

TEST_F(TallennusTiedostot, ASaveLeavesThePairAndSavetusAndNothingElse)
{
    peli.ik.Tilanne.Kohde = "Äijän tila";
    peli.m.VirheMäärä = 3;
    // The save must also reset VirheMäärä from 3 to 0 and must ask no fault question.
    ASSERT_TRUE(TallennaTilanne(peli));
    EXPECT_EQ(Tiedostot(), (std::vector<std::string>{"Savetus.dat", "Äijän tila.fxf", "Äijän tila.sav"}));
    // Savetus.dat records the last name in single-byte encoding, which is how the start screen
    // finds the game to offer.
    EXPECT_EQ(LueKokonaan(Data("Savetus.dat")), KoodaaYksitavuiseksi("Äijän tila") + "\r\n");
    const std::string sav = LueKokonaan(Data("Äijän tila.sav"));
    EXPECT_EQ(LueKokonaan(Data("Äijän tila.fxf")), Tarkiste(sav) + "\r\n");
    EXPECT_EQ(peli.m.VirheMäärä, 0);
    EXPECT_TRUE(ui.Kutsut("VikaKysymys").empty());

    // A second save of the unchanged game gives the same bytes.
    ASSERT_TRUE(TallennaTilanne(peli));
    EXPECT_EQ(LueKokonaan(Data("Äijän tila.sav")), sav);
    EXPECT_EQ(Tiedostot().size(), 3u);
}

TEST_F(TallennusTiedostot, OnlyExactlyAutosaveLeavesSavetusAlone)
{
    peli.ik.Tilanne.Kohde = "Oma";
    ASSERT_TRUE(TallennaTilanne(peli));
    // Only the exact name "Autosave" skips Savetus.dat. The lowercase name below is recorded like
    // any hand save.
    peli.ik.Tilanne.Kohde = "Autosave";
    ASSERT_TRUE(TallennaTilanne(peli));
    EXPECT_EQ(LueKokonaan(Data("Savetus.dat")), "Oma\r\n");
    peli.ik.Tilanne.Kohde = "autosave";
    ASSERT_TRUE(TallennaTilanne(peli));
    EXPECT_EQ(LueKokonaan(Data("Savetus.dat")), "autosave\r\n");
}

TEST_F(TallennusTiedostot, AnUnstorableTextFailsTheSaveLoudlyAndWritesNothing)
{
    peli.ik.Tilanne.Kohde = "Lumi";
    peli.m.PelaajanNimi = "Lumi ☃";
    ui.vikaVastaukset = {true};
    // The text is refused before any file is opened, so nothing is left behind.
    EXPECT_FALSE(TallennaTilanne(peli));
    ASSERT_EQ(ui.Kutsut("VikaKysymys").size(), 1u);
    EXPECT_NE(ui.kutsut.back().find("Vian paikka : Moduulissa. Tallennettaessa tilannetta."), std::string::npos);
    EXPECT_TRUE(Tiedostot().empty());
}

TEST_F(TallennusTiedostot, ANameThatIsNoSaveNameWritesNothing)
{
    // None of these names may produce a file, not even one outside Data through "../".
    for (const char* nimi : {"../x", "a/b", "", "kaksitoista1"}) {
        peli.ik.Tilanne.Kohde = nimi;
        ui.vikaVastaukset = {false};
        EXPECT_FALSE(TallennaTilanne(peli)) << nimi;
    }
    EXPECT_TRUE(Tiedostot().empty());
    EXPECT_FALSE(fs::exists(juuri / "x.sav"));
}

// The committed fixtures, made by this writer from the rich state. Run the tests with
// TORPI_PAIVITA_TALLENTEET=1 to write them anew after a deliberate change of the format.
void PäivitäKiintotiedostot(const std::string& sav)
{
    // An empty fxf argument writes only the .sav file, which is how "Orpo" ends up without its
    // check file.
    const auto pari = [](const std::string& nimi, const std::string& s, const std::string& fxf) {
        testi::KirjoitaKokonaan(Kiinto / (nimi + ".sav"), s);
        if (!fxf.empty())
            testi::KirjoitaKokonaan(Kiinto / (nimi + ".fxf"), fxf);
    };
    const auto tarkiste = [](const std::string& s) { return Tarkiste(s) + "\r\n"; };
    auto selvät = Selväkieliset(sav);
    pari("Rikas", sav, tarkiste(sav));

    // Dropping the last 2 + 88 lines removes the whole block, which gives a save with no block at
    // all.
    auto vanha = selvät;
    vanha.resize(vanha.size() - 2 - 88);
    pari("Vanha", Liitä(vanha), tarkiste(Liitä(vanha)));

    // The block as its first version wrote it, before the sowing was saved.
    auto versio1 = selvät;
    // 472 lines minus the 28 newest gives 444. The version line is then at 444 - 62 = 382 and the
    // count line at 383, matching the rich fixture's positions.
    versio1.resize(versio1.size() - 28);
    versio1[versio1.size() - 62] = " 1 ";
    versio1[versio1.size() - 61] = " 60 ";
    pari("Versio1", Liitä(versio1), tarkiste(Liitä(versio1)));

    std::string peukaloitu = sav;
    peukaloitu[Rivit(sav)[0].size() + 2 + 2] += 1; // the day 14 becomes 15
    pari("Peukaloitu", peukaloitu, tarkiste(sav));

    pari("Orpo", sav, "");

    auto kirjain = selvät;
    // The check is recomputed from the edited lines, so only the reader's number parsing can
    // refuse the stray letter.
    kirjain[1] = " 1x ";
    pari("Kirjain", Liitä(kirjain), tarkiste(Liitä(kirjain)));

    auto katkaistu = selvät;
    // Keeps the first 200 lines with a fitting check, so the reader meets a file that ends early.
    katkaistu.resize(200);
    pari("Katkaistu", Liitä(katkaistu), tarkiste(Liitä(katkaistu)));

    // Two thousand million foresters, past any staff play can hire.
    auto metsurit = selvät;
    metsurit[104] = " 2000000000 ";
    pari("Metsurit", Liitä(metsurit), tarkiste(Liitä(metsurit)));
}

TEST(TallennusKiinto, TheWriterReproducesTheFixtureByteForByte)
{
    RikasPeli rikas;
    const std::string sav = KirjoitaTallenne(rikas.peli.m, rikas.peli.ik);
    // Rewriting first makes the comparisons below pass. This is only meant after a deliberate
    // change of the format.
    if (std::getenv("TORPI_PAIVITA_TALLENTEET"))
        PäivitäKiintotiedostot(sav);
    EXPECT_EQ(sav, LueKokonaan(Kiinto / "Rikas.sav"));
    EXPECT_EQ(Tarkiste(sav) + "\r\n", LueKokonaan(Kiinto / "Rikas.fxf"));
}

TEST(TallennusKiinto, TheFixturesLinesStandWhereTheFormatPutsThem)
{
    const auto rivit = Selväkieliset(LueKokonaan(Kiinto / "Rikas.sav"));
    // The rich state's lists add 14 lines, so PelaajanNimi moves from 128 in an empty state to
    // 142. That gives 368 + 14 + 2 + 88 = 472 lines.
    ASSERT_EQ(rivit.size(), 368u + 14u + 2u + 88u);
    const std::vector<std::pair<std::size_t, std::string>> odotetut = {
        {0, " 1,6 "},            // the version
        {1, " 14 "},             // `Päivä`
        {3, " 1983 "},           // `Vuosi`
        {6, "-4,25 "},           // `Karisma`
        {75, "-250 "},           // `MaanKurssi` of Pelto comes first
        {76, " 480 "},
        {120, " 3 "},            // the stable's bar
        {121, " 4 "},            // the lumberjacks' tasks
        {122, "Hakkuun raivaus"},
        {126, " 2 "},            // `LV`
        {128, "-350,5"},
        {142, "Äijä Öhman"},     // `PelaajanNimi`
        {143, " 123456,5 "},     // `Raha`
        {167, "Puolet"},         // `MyyMunaTyyli`
        {228, "10 vuotta"},      // `Tavoite`
        {229, "True"},           // `YlityöPäällä`(0)
        {316, "Maito"},          // the first contract
        {381, " 80 "},           // `TuotantoProsentti`(7)
        {382, " 2 "},            // the block: version,
        {383, " 88 "},           // its lines,
        {384, " 6,5 "},          // `LainaKorko` first
        {443, "False"},          // `PalkkaSovittu`(16) last of version 1
        {444, " 3 "},            // `KasviAla`(1)
        {471, " 28649 "},        // `KylvämisenKulut` last
    };
    for (const auto& [rivi, teksti] : odotetut)
        EXPECT_EQ(rivit[rivi], teksti) << "line " << rivi;
}

} // namespace
} // namespace torpi
