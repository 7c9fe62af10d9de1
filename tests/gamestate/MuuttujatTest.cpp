/*
 * Checks the game's variable record and its window state. A fresh record is all zero, false or
 * empty. Each table is indexed by the game's own numbers, so it can start at 1 or at an enum value
 * rather than at 0. An index outside its range raises Virhe number virhe::Indeksi and leaves the
 * record untouched. Animal counts run species by species. Wages, plants and plant positions, and
 * the automatic-sale rows each use their own order, and the helpers that convert between these
 * orders are checked here too.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "gamestate/Peli.h"

namespace torpi {
namespace {

// Returns the number of the Virhe that the action raised, or 0 if the action finished normally.
// Any other exception type passes on to the test.
int VirheNumero(auto&& teko)
{
    try {
        teko();
    } catch (const Virhe& v) {
        return v.Numero();
    }
    return 0;
}

TEST(Muuttujat, FreshRecordIsAllZeroFalseOrEmpty)
{
    const Muuttujat m;
    // Compares each element with a value-initialized element of its own type, so the same lambda
    // works for tables of numbers, bools and strings.
    auto nollaa = [](const auto& taulu) {
        for (const auto& x : taulu)
            if (x != std::remove_cvref_t<decltype(x)>{})
                return false;
        return true;
    };
    EXPECT_EQ(m.OhjelmaVersio, 0.0f);
    EXPECT_EQ(m.Raha, 0.0f);
    EXPECT_FALSE(m.KysyntäLaki);
    EXPECT_TRUE(m.PelaajanNimi.empty());
    EXPECT_TRUE(m.Vuodenaika.empty());
    EXPECT_TRUE(nollaa(m.KasviKurssi));
    EXPECT_TRUE(nollaa(m.TarvikeOstettu));
    EXPECT_TRUE(nollaa(m.RakennusMääräys));
    EXPECT_TRUE(nollaa(m.TuoteVarasto));
    EXPECT_TRUE(nollaa(m.SopimusPaikka));
    for (const auto& laji : m.EläinMäärät)
        EXPECT_TRUE(nollaa(laji));
    EXPECT_EQ(m.VanhaNäyttötila, Näyttötila{});
}

TEST(Muuttujat, TablesIndexWithTheGamesOwnNumbers)
{
    Muuttujat m;
    // TarvikeOstettu starts at index 1, and MyrkkyKärry is its last index. The front and back
    // checks below, together with the size of 34, confirm this.
    m.TarvikeOstettu[1] = true;
    m.TarvikeOstettu[Tarvikelaji::MyrkkyKärry] = true;
    m.KasviSato[Kasvilaji::Mansikka] = 5;
    // KasviSato starts at Mansikka and ends at index 8.
    m.KasviSato[8] = 7;
    // SopimusPaikka ends at place 3, and place 4 is refused further down.
    m.SopimusPaikka[3].SopimusTuote = "Maito";

    EXPECT_TRUE(m.TarvikeOstettu.alkiot.front());
    EXPECT_TRUE(m.TarvikeOstettu.alkiot.back());
    EXPECT_EQ(m.KasviSato.alkiot.front(), 5);
    EXPECT_EQ(m.KasviSato.alkiot.back(), 7);
    EXPECT_EQ(m.SopimusPaikka.alkiot.back().SopimusTuote, "Maito");
    EXPECT_EQ(m.TarvikeOstettu.size(), 34u);
}

TEST(Muuttujat, IndexOutsideItsRangeIsError9)
{
    Muuttujat m;
    const Muuttujat& c = m;
    // The values 0 and 35 fall one outside each end of the 1–34 range that TarvikeOstettu accepts.
    EXPECT_EQ(VirheNumero([&] { m.TarvikeOstettu[0] = true; }), virhe::Indeksi);
    EXPECT_EQ(VirheNumero([&] { m.TarvikeOstettu[35] = true; }), virhe::Indeksi);
    EXPECT_EQ(VirheNumero([&] { (void)c.KasviKurssi[0]; }), virhe::Indeksi);
    EXPECT_EQ(VirheNumero([&] { (void)c.SopimusPaikka[4]; }), virhe::Indeksi);
    // TuoteVarasto accepts 0 up to Tuotteita − 1, and an unsigned index is range-checked in the
    // same way as a signed one.
    EXPECT_EQ(VirheNumero([&] { m.TuoteVarasto[-1] = 1; }), virhe::Indeksi);
    EXPECT_EQ(VirheNumero([&] { m.TuoteVarasto[Tuotteita] = 1; }), virhe::Indeksi);
    EXPECT_EQ(VirheNumero([&] { m.RakennusMääräys[32u] = 1; }), virhe::Indeksi);
    // The first index is the species, 0 to 5, and the second is the class, 0 to 3.
    EXPECT_EQ(VirheNumero([&] { m.EläinMäärät[6][0] = 1; }), virhe::Indeksi);
    EXPECT_EQ(VirheNumero([&] { m.EläinMäärät[0][4] = 1; }), virhe::Indeksi);
    EXPECT_EQ(VirheNumero([&] { (void)PerusPalkkaKohta(static_cast<Ammatti>(17)); }), virhe::Indeksi);
    EXPECT_EQ(VirheNumero([&] { (void)LaitosKohta(Rakennuslaji::Varasto); }), virhe::Indeksi);
    EXPECT_EQ(VirheNumero([&] { (void)TuotantoKohta(Rakennuslaji::Kasvihuone); }), virhe::Indeksi);
    // Every store above threw before writing, so the record still equals a fresh one.
    EXPECT_TRUE(m == Muuttujat{}); // a refused store changes nothing
}

// The saved game and the whole game walk the animal counts species after species,
// each species' four classes together: count (s, c) is the element 4 × s + c.
TEST(Muuttujat, AnimalCountsAreSpeciesMajor)
{
    Muuttujat m;
    m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Uros] = 15;
    m.EläinMäärät[Eläinlaji::Sika][Eläinluokka::Nuori] = 5;

    std::vector<Long> jono;
    for (const auto& laji : m.EläinMäärät)
        for (Long n : laji)
            jono.push_back(n);
    ASSERT_EQ(jono.size(), 24u);
    // The element 4 × s + c can equal 15 only when the species is 3 and the class is 3, which is
    // Siipikarja Uros. It can equal 5 only when both are 1, which is Sika Nuori.
    EXPECT_EQ(jono[4 * 3 + 3], 15);
    EXPECT_EQ(jono[4 * 1 + 1], 5);
    EXPECT_EQ(AikuisNimi[Eläinlaji::Kettu][1], "Uros Kettu");
    EXPECT_EQ(AikuisNimi[Eläinlaji::Hevonen][0], "Tamma");
}

TEST(Lajit, OrdersThatDifferFromTheMainOnes)
{
    // Wage positions follow an order different from Ammatti's. LaitosKohta and TuotantoKohta
    // likewise map a building to its place in their own tables.
    EXPECT_EQ(PerusPalkkaKohta(Ammatti::Nahkuri), 0);
    EXPECT_EQ(PerusPalkkaKohta(Ammatti::Tallimestari), 1);
    EXPECT_EQ(PerusPalkkaKohta(Ammatti::Puutarhuri), 3);
    EXPECT_EQ(PerusPalkkaKohta(Ammatti::Vahtikoira), 13);
    EXPECT_EQ(PerusPalkkaKohta(Ammatti::Varastotyöntekijä), 16);
    EXPECT_EQ(LaitosKohta(Rakennuslaji::Saha), 0);
    EXPECT_EQ(LaitosKohta(Rakennuslaji::Pakkaamo), 12);
    EXPECT_EQ(TuotantoKohta(Rakennuslaji::Teurastamo), 3);
    EXPECT_EQ(TuotantoKohta(Rakennuslaji::Pakkaamo), 8);
    EXPECT_EQ(TarvikeNimi[Tarvikelaji::AutomaattinenSyöttölinjasto], "Automaattinen syöttölinjasto");
    EXPECT_EQ(TarvikeNimi[Tarvikelaji::Traktori], "Traktori");
    EXPECT_EQ(TuoteNimi[Tuote::Hunaja], "Hunaja");
    EXPECT_EQ(KasviNimi[Kasvilaji::Rypsi], "Rypsi");
    EXPECT_EQ(KasviNimi[4], "");
}

TEST(Ikkunatila, WindowsStartAsCreated)
{
    const Ikkunatila ik;
    for (const auto& rivi : ik.Tuotteet.rivit) {
        EXPECT_EQ(rivi.Value, 0);
        EXPECT_EQ(rivi.Tyyli, "Kaikki");
        EXPECT_EQ(rivi.Määrä, "0");
    }
    // These are the sliders' starting positions: 1 for products and 2 for the horse stable.
    EXPECT_EQ(ik.Tuotteet.rulla, 1);
    EXPECT_EQ(ik.Eläimet.TeurasKettuUrosRaja, "10");
    EXPECT_EQ(ik.Hevostalli.rulla, 2);
    EXPECT_EQ(ik.Pellot.Metsuri_Prioriteetti.size(), 4u);
    EXPECT_TRUE(ik.Käyrät.Rahatila.empty());
    EXPECT_TRUE(ik.Tilanne.Kohde.empty());
}

TEST(Ikkunatila, SaleRowsKeepTheWindowsOrder)
{
    tila::Tuotteet t;
    // Rivi(Kananmuna) lands on row 0 and OstaRehu on row 5. A product's row is found through
    // AutomaattiRiviKohta, for example Lannoite gives 9, which is the MyyLanta row.
    t.Rivi(Tuote::Kananmuna).Value = 1;
    t.OstaRehu().Tyyli = "Puolet";
    EXPECT_EQ(t.rivit[0].Value, 1);
    EXPECT_EQ(t.rivit[5].Tyyli, "Puolet");
    EXPECT_EQ(AutomaattiRivit[OstaRehuRivi].nimi, "OstaRehu");
    EXPECT_EQ(AutomaattiRivit[9].nimi, "MyyLanta");
    EXPECT_EQ(AutomaattiRiviKohta(Tuote::Lannoite), 9);
}

} // namespace
} // namespace torpi
