/*
 * Tests how `LueAsetukset` fills the game's variables and the start-up settings from
 * `Data/Asetukset.dat`, one value per line, and which message it sends through the fake player.
 * Each test fixture gets its own folder with a `Data` subfolder, and a `Peli` built on that
 * folder. `KaikkiPäälle` first sets every value to something other than the defaults, so that a
 * value a reading fails to touch still shows. `Luetut` then gathers what was read, in file order,
 * and compares it with the expected values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gamestate/Asetukset.h"
#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"
#include "support/UusiKansio.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;

// The nine values in file order: the flags as 0/1 and the speed.
struct Arvot {
    // The cursor flag comes from `Alkuasetukset` and the rest come from `Muuttujat`, but the order
    // here is the file's line order; `Luetut` fills the fields in this same order.
    int resoluutio, animaatiot, nopeus, kursori, musiikki, satunnainen, autotallennus, äänet, kevyt;
    friend bool operator==(const Arvot&, const Arvot&) = default;
};

class Asetukset : public ::testing::Test {
protected:
    fs::path juuri = testi::UusiKansio("torpi-asetukset");
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    // Members are initialised in the order they are declared, so `juuri`, `ui` and `rnd` already
    // exist when `peli` is built from them.
    Peli peli{ui, rnd, Kansio{juuri}};
    Alkuasetukset alku;

    void SetUp() override
    {
        fs::create_directories(juuri / "Data");
    }
    void TearDown() override { fs::remove_all(juuri); }

    // Binary mode writes "\r\n" and a byte-order mark exactly as given, so the line-end cases
    // reach the reader unchanged; each call replaces the earlier file.
    void Kirjoita(const std::string& sisältö) { std::ofstream(juuri / "Data" / "Asetukset.dat", std::ios::binary) << sisältö; }

    // Every setting on and the speed at 77, so a reading that leaves a value alone shows.
    void KaikkiPäälle()
    {
        Muuttujat& m = peli.m;
        m.ResoluutionVaihto = m.Animaatiot = m.TaustaMusiikki = m.SatunnainenBiisi = true;
        m.Autotallennus = m.Ääniefektit = m.KevytOdotus = alku.OmaKursori = true;
        m.AnimaatioNopeus = 77;
    }

    // The bools go into the int fields as 0 or 1, so a flag compares directly with the 0/1 in the
    // expected values.
    Arvot Luetut() const
    {
        const Muuttujat& m = peli.m;
        return {m.ResoluutionVaihto, m.Animaatiot, m.AnimaatioNopeus, alku.OmaKursori, m.TaustaMusiikki,
                m.SatunnainenBiisi, m.Autotallennus, m.Ääniefektit, m.KevytOdotus};
    }
};

struct Tapaus {
    const char* nimi;
    const char* sisältö;
    Arvot odotus;
    const char* viesti; // "" for no message
};

// A message numbers the bad lines from 1 and uses the singular wording when only one line is bad.
// Lines after the ninth are neither read nor reported, as the tenth-line case expects no message.
const Tapaus Tapaukset[] = {
    {"all off", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n", {0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
    {"numbers and words switch on", "-1\r\n1\r\n50\r\nTrue\r\ntrue\r\nTRUE\r\n7\r\n-1\r\n1\r\n",
     {1, 1, 50, 1, 1, 1, 1, 1, 1}, ""},
    {"False in any case and a tenth bad line", "False\r\nfalse\r\n0\r\nFALSE\r\n0\r\n0\r\n0\r\n0\r\n0\r\nroskaa\r\n",
     {0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
    {"plain line feeds, a byte-order mark and no last line end", "\xEF\xBB\xBF" "1\n0\n20\n1\n0\n1\n0\n1\n0",
     {1, 0, 20, 1, 0, 1, 0, 1, 0}, ""},
    {"speed rounds halves to even", "0\n0\n50,5\n0\n0\n0\n0\n0\n0\n", {0, 0, 50, 0, 0, 0, 0, 0, 0}, ""},
    {"speed past the top is held at 100", "0\n0\n500\n0\n0\n0\n0\n0\n0\n", {0, 0, 100, 0, 0, 0, 0, 0, 0}, ""},
    {"speed past an Integer is held too", "0\n0\n99999999\n0\n0\n0\n0\n0\n0\n", {0, 0, 100, 0, 0, 0, 0, 0, 0}, ""},
    {"negative speed is 0", "0\n0\n-40\n0\n0\n0\n0\n0\n0\n", {0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
    {"a short file: the missing lines are off", "1\n1\n30\n1\n1\n1\n1\n", {1, 1, 30, 1, 1, 1, 1, 0, 0},
     "Torpi ei ymmärtänyt \\Data kansion Asetukset.dat tiedoston rivejä 8, 9. Niiden asetukset ovat nyt "
     "oletusarvoissaan (pois päältä, nopeus 0)."},
    {"a bad line takes its own default, not the line before", "1\nkyllä\n1\n1\n\n1\n1\n1\n1\n",
     {1, 0, 1, 1, 0, 1, 1, 1, 1},
     "Torpi ei ymmärtänyt \\Data kansion Asetukset.dat tiedoston rivejä 2, 5. Niiden asetukset ovat nyt "
     "oletusarvoissaan (pois päältä, nopeus 0)."},
    {"a bad speed is 0", "1\n1\nnopea\n1\n1\n1\n1\n1\n1\n", {1, 1, 0, 1, 1, 1, 1, 1, 1},
     "Torpi ei ymmärtänyt \\Data kansion Asetukset.dat tiedoston riviä 3. Sen asetus on nyt oletusarvossaan "
     "(pois päältä, nopeus 0)."},
    {"an empty file", "", {0, 0, 0, 0, 0, 0, 0, 0, 0},
     "Torpi ei ymmärtänyt \\Data kansion Asetukset.dat tiedoston rivejä 1, 2, 3, 4, 5, 6, 7, 8, 9. Niiden "
     "asetukset ovat nyt oletusarvoissaan (pois päältä, nopeus 0)."},
};

TEST_F(Asetukset, EachLineGoesToItsFieldAndABadLineToItsDefault)
{
    for (const Tapaus& t : Tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The values are reset before each case, so a case cannot pass on values left over from
        // the case before.
        KaikkiPäälle();
        // The calls are cleared so that only this case's message is compared.
        ui.kutsut.clear();
        Kirjoita(t.sisältö);
        LueAsetukset(peli, alku);
        EXPECT_EQ(Luetut(), t.odotus);
        if (*t.viesti == '\0')
            EXPECT_TRUE(ui.kutsut.empty());
        else
            EXPECT_EQ(ui.kutsut, std::vector<std::string>{std::string("Ilmoitus Torpi: ") + t.viesti});
    }
}

// A file far past nine short lines is read a line at a time: an over-long line is a bad line,
// and the lines after it still count.
TEST_F(Asetukset, AnOverLongLineIsABadLineAndTheRestStillRead)
{
    KaikkiPäälle();
    // A line of 4 MiB (4 << 20 bytes) of '1', far longer than any real setting.
    const std::string pitkä(4u << 20, '1');
    Kirjoita("0\n" + pitkä + "\n25\n1\n0\n1\n0\n1\n0\n" + pitkä);
    LueAsetukset(peli, alku);
    EXPECT_EQ(Luetut(), (Arvot{0, 0, 25, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(ui.kutsut, std::vector<std::string>{"Ilmoitus Torpi: Torpi ei ymmärtänyt \\Data kansion Asetukset.dat "
                                                  "tiedoston riviä 2. Sen asetus on nyt oletusarvossaan (pois päältä, "
                                                  "nopeus 0)."});

    // One huge line without an end: every line is bad, and nothing is held but a line's worth.
    ui.kutsut.clear();
    Kirjoita(pitkä);
    LueAsetukset(peli, alku);
    EXPECT_EQ(Luetut(), (Arvot{0, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(ui.kutsut.size(), 1u);
    EXPECT_NE(ui.kutsut[0].find("rivejä 1, 2, 3, 4, 5, 6, 7, 8, 9."), std::string::npos);
}

TEST_F(Asetukset, WithoutTheFileOneMessageAndNothingChanges)
{
    KaikkiPäälle();
    LueAsetukset(peli, alku);
    // With no file, every value stays as `KaikkiPäälle` left it, the speed included.
    EXPECT_EQ(Luetut(), (Arvot{1, 1, 77, 1, 1, 1, 1, 1, 1}));
    ASSERT_EQ(ui.kutsut.size(), 1u);
    // `rfind` at position 0 checks only the start of the message, so the message may go on after
    // this text.
    EXPECT_EQ(ui.kutsut[0].rfind("Ilmoitus Torpi: Torpi ei löytänyt \\Data kansiosta Asetukset.dat tiedostoa.", 0), 0u);
}

TEST_F(Asetukset, TheFileIsFoundWhateverTheCaseOfItsName)
{
    std::ofstream(juuri / "Data" / "ASETUKSET.DAT") << "0\n1\n10\n0\n0\n0\n0\n0\n0\n";
    LueAsetukset(peli, alku);
    EXPECT_EQ(Luetut(), (Arvot{0, 1, 10, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(ui.kutsut.empty());
}

} // namespace
} // namespace torpi
