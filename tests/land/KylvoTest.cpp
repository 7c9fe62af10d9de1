// Sowing: the estimate's lines, the checks before a sowing starts, what it records and pays,
// and a standing sowing through a saved game.
#include <gtest/gtest.h>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "gamestate/TallennusTestitila.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"
#include "land/Kylvosuunnitelma.h"
#include "market/Perushinnat.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// Each test gets a fresh game on a normal difficulty, with the starting calendar, base prices set,
// a 10 ha field and 100000 in cash. k is the sowing panel's state that the estimate reads and
// writes.
struct Kylvö : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;
    tila::Kylvö& k = peli.ik.Kylvö;

    Kylvö()
    {
        testi::AlkuKalenteri(m);
        m.Vaikeustaso = 1;
        MääritäPerushinnat(peli);
        m.PeltoHa = 10;
        m.Raha = 100000;
    }
    // Hectares go in as decimal text, as the panel's fields would hold them.
    void Suunnitelma(Long mansikka, Long peruna, Long rypsi)
    {
        k.suunnitelma[Kasvilaji::Mansikka] = std::to_string(mansikka);
        k.suunnitelma[Kasvilaji::Peruna] = std::to_string(peruna);
        k.suunnitelma[Kasvilaji::Rypsi] = std::to_string(rypsi);
    }
};

// Flattens a printout into its shown lines. Column rows get a four-space indent, so tests compare
// the layout as well as the text.
std::vector<std::string> Tekstit(const Tuloste& t)
{
    std::vector<std::string> out;
    for (const Tulosterivi& r : t)
        out.push_back((r.sarake ? "    " : "") + r.teksti);
    return out;
}

// 1 ha of strawberries: 25000 for seed, plus 100 tractor rental and 1000 driver's wage, totals
// 26100. Both the estimate and the planned area are kept in k.
TEST_F(Kylvö, TheEstimateOfAHectareOfStrawberries)
{
    Suunnitelma(1, 0, 0);
    EXPECT_EQ(Tekstit(LaskeKylvökulut(m, k)),
              (std::vector<std::string>{"Siemeniin : 25000", "", "Maan kääntäminen",
                                        "    traktorin vuokraus : 100 / ha = 100",
                                        "    traktorin kuljettajan palkka :1000", "", "Kokonais kustannus : 26100"}));
    EXPECT_EQ(k.SuunniteltuAla, 1);
    EXPECT_EQ(k.KustannusArvio, 26100);
}

TEST_F(Kylvö, SeedCostsPerCrop)
{
    // 0.35 in single precision lies just below, so rapeseed loses a unit.
    const struct {
        // The mixed case adds per-crop seed: 2 × 25000 + 3 × 3000 + 174 = 59174.
        Long mansikka, peruna, rypsi, siemenet;
    } tapaukset[] = {{0, 0, 1, 174}, {0, 0, 2, 349}, {0, 0, 10, 1749}, {0, 1, 0, 3000}, {2, 3, 1, 59174}};
    for (const auto& t : tapaukset) {
        Suunnitelma(t.mansikka, t.peruna, t.rypsi);
        EXPECT_EQ(LaskeKylvökulut(m, k)[0].teksti, "Siemeniin : " + std::to_string(t.siemenet));
    }
}

TEST_F(Kylvö, EveryCareBoxWithItsMachineAndManure)
{
    // 2 ha of potatoes with all three care boxes, and an owned tractor and sprayer, so fuel
    // replaces rental. The manure need is 100 kg/ha × 2 = 200 kg.
    Suunnitelma(0, 2, 0);
    k.Lannoitetaan = k.Myrkytetään = k.Ojitetaan = 1;
    m.TarvikeOstettu[Tarvikelaji::Traktori] = true;
    m.TarvikeOstettu[Tarvikelaji::MyrkkyKärry] = true;
    m.TuoteVarasto[Tuote::Lannoite] = 199; // short of 200 kg: all of it is bought
    m.Perushinta[Tuote::Lannoite] = 3;
    m.TuoteKurssi[Tuote::Lannoite] = 1;
    EXPECT_EQ(Tekstit(LaskeKylvökulut(m, k)),
              (std::vector<std::string>{
                  "Siemeniin : 6000", "", "Maan kääntäminen", "    traktorin polttoaineisiin : 2 / ha = 4",
                  "    traktorin kuljettajan palkka :2000", "", "Lannoittamiseen", "    Lantaa kuluu 100 kg / ha.",
                  "    Lannan ostamiseen : 800", "", "Myrkytyksiin", "    Tuholais myrkytys maksaa : 1000",
                  "    Myrkyttämisen bensakulut : 4", "", "Uusinta ojituksiin", "    Salaojitus maksaa : 500", "",
                  "Kokonais kustannus : 10304"}));

    // Enough manure in store costs nothing; the sprayer's rental is shown but not counted.
    m.TuoteVarasto[Tuote::Lannoite] = 200;
    // The manure line changes to what is used from store, and the total drops by exactly the 800
    // for buying it.
    m.TarvikeOstettu[Tarvikelaji::MyrkkyKärry] = false;
    const auto rivit = Tekstit(LaskeKylvökulut(m, k));
    EXPECT_EQ(rivit[8], "    Lantaa kuluu : 200");
    EXPECT_EQ(rivit[12], "    Myrkytyskoneen vuokraus : 200");
    EXPECT_EQ(k.KustannusArvio, 10304 - 800);
}

TEST_F(Kylvö, TheCountersAndTheStepper)
{
    // HyväksyMäärä adds 8 ha to the 8 already planned, giving "16".
    Suunnitelma(0, 8, 0);
    HyväksyMäärä(k, Kasvilaji::Peruna, 8);
    EXPECT_EQ(k.suunnitelma[Kasvilaji::Peruna], "16");
    // The counters give 16 ha to sow and 10 − 16 = −6 ha of field left.
    const Kylvömäärät mm = PäivitäMäärät(m, k);
    EXPECT_EQ(mm.kylvetään, 16);
    EXPECT_EQ(mm.eikylvetä, -6);
    // KylvöPlus stops at its second argument; KylvöMiinus stops at zero.
    EXPECT_EQ(KylvöPlus(3, 4), 4);
    EXPECT_EQ(KylvöPlus(4, 4), 4);
    EXPECT_EQ(KylvöMiinus(0), 0);
    EXPECT_EQ(KylvöMiinus(2), 1);
    // The panel's total prices the seed as the panel shows it: 0,35, not the single below it.
    EXPECT_EQ(Teksti(SiemenenHinta(m, Kasvilaji::Rypsi)), "0,35");
    // Priced from the shown 0,35, 2 ha of rapeseed cost 350, where the estimate's seed line gives
    // 349.
    EXPECT_DOUBLE_EQ(SiementenHinta(0.35, Kasvilaji::Rypsi, 2), 350);
    TyhjennäKasvi(k, Kasvilaji::Peruna);
    EXPECT_EQ(SuunnitelmanAla(k), 0);
}

TEST_F(Kylvö, AStartIsRefusedWithoutHectaresBeyondTheFieldsOrBeyondTheCash)
{
    // Three refusals in turn: an empty plan, 11 ha on a 10 ha field, and cash 0,5 short of 26100.
    // Each shows its message and changes neither cash, sown area nor the money sign.
    Tuloste tuloste;
    EXPECT_FALSE(AloitaKylvö(peli, tuloste));
    Suunnitelma(0, 11, 0);
    EXPECT_FALSE(AloitaKylvö(peli, tuloste));
    Suunnitelma(1, 0, 0);
    m.Raha = 26099.5f;
    EXPECT_FALSE(AloitaKylvö(peli, tuloste));
    EXPECT_EQ(ui.Kutsut("Viesti"), (std::vector<std::string>{
                                       "Viesti 0: " + std::string(TyhjäKylvöTeksti),
                                       "Viesti 0: " + std::string(LiianSuuriKylvöTeksti),
                                       "Viesti 0: Kylväminen maksaa liikaa!\n\nRahatilanteesi : 26099,5\n"
                                       "Kylväminen maksaa : 26100\n\nSinulta puuttuu : 0,5",
                                   }));
    EXPECT_EQ(m.Raha, 26099.5f);
    EXPECT_EQ(m.KylvettyAla, 0);
    EXPECT_EQ(m.KasviAla[Kasvilaji::Mansikka], 0);
    EXPECT_TRUE(ui.Kutsut("Rahakyltti").empty());
}

TEST_F(Kylvö, AStartPricesThePlanAnewPaysAndRecords)
{
    // The stale estimate of 5 must be ignored. Cash is exactly 25349 for seed plus 3 × 1100 for
    // turning the land; manure comes from store at no cost.
    Suunnitelma(1, 0, 2);
    k.Lannoitetaan = 1;
    k.KustannusArvio = 5; // an estimate from before the plan changed
    m.TuoteVarasto[Tuote::Lannoite] = 1000;
    m.Raha = 25349 + 3 * 1100;
    Tuloste tuloste;
    ASSERT_TRUE(AloitaKylvö(peli, tuloste));
    EXPECT_EQ(m.Raha, 0); // cash equal to the estimate is enough
    EXPECT_EQ(m.KylvämisenKulut, 28649);
    EXPECT_EQ(m.KylvettyAla, 3);
    EXPECT_EQ(m.KasviAla[Kasvilaji::Mansikka], 1);
    EXPECT_EQ(m.KasviAla[Kasvilaji::Rypsi], 2);
    // One care box gives a care level of 2; all three give 4 below.
    EXPECT_EQ(m.KylvönHoito, 2);
    EXPECT_EQ(tuloste.back().teksti, "Kokonais kustannus : 28649");
    EXPECT_EQ(ui.Kutsut("Rahakyltti"), (std::vector<std::string>{"Rahakyltti näytä: 0"}));

    k.Myrkytetään = k.Ojitetaan = 1;
    m.Raha = 1e6f;
    ASSERT_TRUE(AloitaKylvö(peli, tuloste));
    EXPECT_EQ(m.KylvönHoito, 4);

    // Cancelling clears the plan and its estimate but keeps the care boxes.
    PeruutaKylvö(k);
    EXPECT_EQ(SuunnitelmanAla(k), 0);
    EXPECT_EQ(k.KustannusArvio, 0);
    EXPECT_EQ(k.SuunniteltuAla, 0);
    EXPECT_EQ(k.Lannoitetaan, 1); // the boxes stay
}

TEST_F(Kylvö, AStandingSowingSurvivesASaveAndNeverLeaksIntoAnotherGame)
{
    // 3 ha of potatoes and 4 of rapeseed, so 7 ha sown.
    Suunnitelma(0, 3, 4);
    Tuloste tuloste;
    ASSERT_TRUE(AloitaKylvö(peli, tuloste));
    const std::string sav = KirjoitaTallenne(m, peli.ik);

    // Read into a game with a sowing of its own: the saved one replaces it.
    Muuttujat luettu;
    luettu.KasviAla[Kasvilaji::Mansikka] = 9;
    luettu.KylvettyAla = 9;
    luettu.KylvämisenKulut = 999;
    Ikkunatila ik;
    LueTallenne(sav, luettu, ik);
    EXPECT_EQ(luettu.KasviAla, m.KasviAla);
    EXPECT_EQ(luettu.KylvettyAla, 7);
    EXPECT_EQ(luettu.KylvämisenKulut, m.KylvämisenKulut);
    EXPECT_EQ(luettu.KylvönHoito, m.KylvönHoito);

    // A file of the block's first version, and one without the block, hold no sowing.
    std::vector<std::string> rivit;
    for (std::string_view r : Rivit(sav))
        rivit.push_back(std::string(r));
    // The block starts 88 lines before the last two lines, and its header reads " 2 ".
    const std::size_t lohko = rivit.size() - 2 - 88;
    ASSERT_EQ(Pura(rivit[lohko]), " 2 ");
    const int v1rivejä = 60;
    std::string v1, vanha;
    for (std::size_t i = 0; i < lohko; ++i)
        vanha += rivit[i] + "\r\n";
    // The first version is the file up to the block, then the header " 1 " with a count of 60,
    // then the block's first 60 lines. "vanha" is the file up to the block only.
    v1 = vanha + Sekoita(" 1 ") + "\r\n" + Sekoita(" 60 ") + "\r\n";
    for (std::size_t i = lohko + 2; i < lohko + 2 + v1rivejä; ++i)
        v1 += rivit[i] + "\r\n";
    for (const std::string* tiedosto : {&v1, &vanha}) {
        Muuttujat toinen = luettu;
        LueTallenne(*tiedosto, toinen, ik);
        EXPECT_EQ(toinen.KasviAla, (Taulu<Long, 1, 8>{}));
        EXPECT_EQ(toinen.KylvettyAla, 0);
        EXPECT_EQ(toinen.KylvämisenKulut, 0);
        // Both files read without a sowing, while the fields before the block, like Raha, still
        // come through.
        EXPECT_EQ(toinen.Raha, m.Raha);
    }
}

// A file saved before the sowing was saved reads as before, without a sowing.
TEST(KylvöTallenteessa, AFileOfTheBlocksFirstVersionStillReads)
{
    // The fixture file is read into a copy of the rich state. The result must equal that state
    // with its sowing cleared and both versions set to the test version, and the window state must
    // come through unchanged.
    Muuttujat rikas;
    Ikkunatila rikasIk;
    testi::TäytäRikasTila(rikas, rikasIk);

    Muuttujat m = rikas; // a running game with a sowing of its own
    m.OhjelmaVersio = testi::TestiVersio;
    Ikkunatila ik;
    LueTallenne(testi::LueKokonaan(std::filesystem::path(TORPI_FIXTURES) / "saves" / "Versio1.sav"), m, ik);

    Muuttujat odotettu = rikas;
    TyhjennäKylvö(odotettu);
    odotettu.OhjelmaVersio = testi::TestiVersio;
    odotettu.TallenneVersio = testi::TestiVersio;
    EXPECT_TRUE(m == odotettu);
    EXPECT_EQ(m.KylvettyAla, 0);
    EXPECT_EQ(m.PalkkaSovittu, rikas.PalkkaSovittu); // the block's own values came in
    EXPECT_TRUE(ik == rikasIk);
}

} // namespace
} // namespace torpi
