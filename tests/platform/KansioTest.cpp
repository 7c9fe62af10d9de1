/*
 * Tests the resolver that maps a game path, written with backslashes or slashes and in any letter
 * case or composition, onto an entry under a program folder. Etsi finds what exists, Kohde chooses
 * where to write, the Tarkasti variants keep the last name exact, and Kirjoitusasu respells a path
 * as the folder does. Each test gets a fresh folder from SetUp, with one file placed outside the
 * program root, and TearDown removes it all. The NimienVertailu tests check the key behind the
 * matching and that bytes which are not UTF-8 pass through unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Virhe.h"
#include "platform/Kansio.h"
#include "platform/NimienVertailu.h"
#include "support/UusiKansio.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// "ä" and "Ä" written apart, as some file systems and archivers store them.
const std::string a_ = "a\xCC\x88";
// Upper-case counterpart, so one test can change case and composition in the same letter.
const std::string A_ = "A\xCC\x88";

class KansioTest : public ::testing::Test {
protected:
    // Members initialise in declaration order: ulkona exists before juuri is formed inside it and
    // before kansio is built on juuri. SetUp fills the folder only after kansio is constructed, so
    // each lookup must see the disk as it stands when called.
    fs::path ulkona = testi::UusiKansio("torpi-kansio");
    fs::path juuri = ulkona / "ohjelma";
    Kansio kansio{juuri};

    void SetUp() override
    {
        // The names force choices: Savetus.dat twice, differing only in case; LEIPÄ.GIF beside the
        // accentless leipa.gif; and a folder spelt with decomposed letters that game paths reach
        // in composed form.
        for (const std::string& tiedosto : {
                 "Kuvat/Tähti.gif"s,
                 "Kuvat/Café.JPG"s,
                 "Kuvat/Šakki.gif"s,
                 "Kuvat/S" + a_ + a_ + "/1.gif",
                 "Kuvat/Tuotteet/LEIPÄ.GIF"s,
                 "Kuvat/Tuotteet/leipa.gif"s,
                 "Data/Savetus.dat"s,
                 "Data/savetus.dat"s,
                 "Äänet/Klik1.wav"s,
                 "Asetukset.dat"s,
             })
            Luo(juuri / tiedosto);
        // An empty folder, so a game path ending in a separator has a directory to resolve to.
        fs::create_directories(juuri / "Midi");
        // Lies beside the program root, not under it; the refusal test aims its ".." paths at this
        // file.
        Luo(ulkona / "salainen.txt");
    }
    void TearDown() override { fs::remove_all(ulkona); }

    static void Luo(const fs::path& p)
    {
        fs::create_directories(p.parent_path());
        // One byte of content; parent folders are made first because the list nests them.
        std::ofstream(p) << "x";
    }
};

TEST_F(KansioTest, GamePathsFindTheirFiles)
{
    struct Tapaus {
        std::string pelipolku;
        std::string odotettu; // under the program folder; empty: nothing found
    };
    // Between Data/Savetus.dat and Data/savetus.dat, "\DATA\SAVETUS.DAT" matches both by key and
    // neither exactly. 'S' sorts before 's' by byte, which matches the expected Savetus.dat. The
    // doubled separator counts as one. A file used as a folder finds nothing.
    const Tapaus tapaukset[] = {
        {"\\Kuvat\\Tähti.gif", "Kuvat/Tähti.gif"},
        {"\\kuvat\\TÄHTI.GIF", "Kuvat/Tähti.gif"},
        {"/kuvat/t" + a_ + "hti.gif", "Kuvat/Tähti.gif"},
        {"\\kuvat\\sää\\1.gif", "Kuvat/S" + a_ + a_ + "/1.gif"},
        {"\\KUVAT\\S" + A_ + "Ä\\1.gif", "Kuvat/S" + a_ + a_ + "/1.gif"},
        {"/kuvat/tuotteet/leipä.gif", "Kuvat/Tuotteet/LEIPÄ.GIF"},
        {"/kuvat/tuotteet/leipa.gif", "Kuvat/Tuotteet/leipa.gif"},
        {"\\kuvat\\CAFÉ.jpg", "Kuvat/Café.JPG"},
        {"\\kuvat\\šakki.GIF", "Kuvat/Šakki.gif"},
        {"\\ÄÄNET\\klik1.WAV", "Äänet/Klik1.wav"},
        {"\\Kuvat\\\\Tähti.gif", "Kuvat/Tähti.gif"},
        {"\\Asetukset.dat", "Asetukset.dat"},
        {"\\midi\\", "Midi"},
        // The exact name wins; between two other spellings the smaller name does.
        {"\\Data\\Savetus.dat", "Data/Savetus.dat"},
        {"\\data\\savetus.dat", "Data/savetus.dat"},
        {"\\DATA\\SAVETUS.DAT", "Data/Savetus.dat"},
        // Accents are letters of their own.
        {"\\kuvat\\tuotteet\\leipö.gif", ""},
        {"\\Kuvat\\Tahti.gif", ""},
        {"\\kuvat\\saa\\1.gif", ""},
        {"\\Kuvat\\Puuttuu.gif", ""},
        {"\\Puuttuu\\Tähti.gif", ""},
        {"\\Kuvat\\Tähti.gif\\1.gif", ""},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.pelipolku);
        const auto löytö = kansio.Etsi(t.pelipolku);
        if (t.odotettu.empty()) {
            // The message is streamed only when the expectation fails, that is when löytö holds a
            // path, so it shows the file that was wrongly found.
            EXPECT_FALSE(löytö.has_value()) << *löytö;
        } else {
            // ASSERT ends the whole test body, not just this case, so the dereference below runs
            // only on a value.
            ASSERT_TRUE(löytö.has_value());
            // Both sides are normalised so that separator style or a trailing separator cannot
            // make equal paths differ.
            EXPECT_EQ(löytö->lexically_normal(), (juuri / t.odotettu).lexically_normal());
        }
    }
}

TEST_F(KansioTest, PathsThatWouldLeaveOrGuessAreRefused)
{
    // Refused: a path without a leading separator, an empty path, any ".." or "." component, and
    // an embedded NUL. The s suffix keeps the NUL inside the string; a plain literal would end
    // there.
    for (const std::string& pelipolku : {
             "Asetukset.dat"s, ""s, "\\..\\salainen.txt"s, "/../salainen.txt"s,
             "\\Kuvat\\..\\..\\salainen.txt"s, "\\Kuvat\\.\\Tähti.gif"s, "\\Data\\.."s,
             "\\Kuvat\\T\0hti.gif"s}) {
        SCOPED_TRACE(pelipolku);
        EXPECT_FALSE(kansio.Etsi(pelipolku).has_value());
        try {
            kansio.Kohde(pelipolku);
            ADD_FAILURE() << "Kohde took it";
        } catch (const Virhe& v) {
            // Kohde must refuse by throwing Virhe with this number; another exception type makes
            // the test error out.
            EXPECT_EQ(v.Numero(), virhe::Tiedostonimi);
        }
    }
}

TEST_F(KansioTest, WritesGoToExistingFoldersOrAsWritten)
{
    struct Tapaus {
        std::string pelipolku;
        std::string odotettu;
    };
    // Existing folders and files take their on-disk spelling (SAVETUS.DAT becomes Savetus.dat). A
    // new name is written composed, and a new name inside the decomposed folder goes into it.
    // Missing folders keep the spelling given.
    const Tapaus tapaukset[] = {
        {"\\data\\Uusi.sav", "Data/Uusi.sav"},
        {"\\DATA\\SAVETUS.DAT", "Data/Savetus.dat"},
        {"\\Data\\T" + a_ + "hti.sav", "Data/Tähti.sav"},
        {"\\kuvat\\sää\\uusi.gif", "Kuvat/S" + a_ + a_ + "/uusi.gif"},
        {"\\Tallenteet\\Uusi\\Peli.sav", "Tallenteet/Uusi/Peli.sav"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.pelipolku);
        EXPECT_EQ(kansio.Kohde(t.pelipolku).lexically_normal(), (juuri / t.odotettu).lexically_normal());
    }
}

// A saved game's file is its exact name: only its folders resolve without regard to case.
TEST_F(KansioTest, ExactNamesFindAndWriteOnlyThemselves)
{
    struct Tapaus {
        std::string pelipolku;
        std::string löytyy; // "" nothing
        std::string kohde;
    };
    // "\DATA\SAVETUS.DAT" matches neither file exactly, so it finds nothing. KohdeTarkasti then
    // writes SAVETUS.DAT into the existing Data folder, where Kohde picked Savetus.dat.
    const Tapaus tapaukset[] = {
        {"\\Data\\Savetus.dat", "Data/Savetus.dat", "Data/Savetus.dat"},
        {"\\data\\savetus.dat", "Data/savetus.dat", "Data/savetus.dat"},
        {"\\DATA\\SAVETUS.DAT", "", "Data/SAVETUS.DAT"},
        {"\\Data\\Autosave.sav", "", "Data/Autosave.sav"},
        {"\\Uusi\\Peli.sav", "", "Uusi/Peli.sav"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.pelipolku);
        const auto löytö = kansio.EtsiTarkasti(t.pelipolku);
        EXPECT_EQ(löytö.has_value(), !t.löytyy.empty());
        if (löytö)
            EXPECT_EQ(löytö->lexically_normal(), (juuri / t.löytyy).lexically_normal());
        EXPECT_EQ(kansio.KohdeTarkasti(t.pelipolku).lexically_normal(), (juuri / t.kohde).lexically_normal());
    }
    // The exact variants refuse ".." as well: EtsiTarkasti returns nothing and KohdeTarkasti
    // throws.
    EXPECT_FALSE(kansio.EtsiTarkasti("\\Data\\..").has_value());
    EXPECT_THROW(kansio.KohdeTarkasti("\\Data\\..\\x.sav"), Virhe);
}

TEST_F(KansioTest, APathIsSpeltAsTheFolderSpellsIt)
{
    // Each existing component is respelt as on disk; from the first missing one on, the path stays
    // as given. A trailing separator is kept, and a ".." path comes back unchanged instead of
    // being refused.
    EXPECT_EQ(kansio.Kirjoitusasu("\\kuvat\\tähti.gif"), "\\Kuvat\\Tähti.gif");
    EXPECT_EQ(kansio.Kirjoitusasu("\\kuvat\\puuttuu\\x.jpg"), "\\Kuvat\\puuttuu\\x.jpg");
    EXPECT_EQ(kansio.Kirjoitusasu("\\DATA\\"), "\\Data\\");
    EXPECT_EQ(kansio.Kirjoitusasu("\\..\\x"), "\\..\\x");
}

TEST(NimienVertailu, CompositionAndCaseMakeOneKey)
{
    using nimi::VertailuAvain;
    EXPECT_EQ(VertailuAvain("S" + A_ + "Ä"), VertailuAvain("sää"));
    EXPECT_NE(VertailuAvain("sää"), VertailuAvain("saa"));
    EXPECT_NE(VertailuAvain("ö"), VertailuAvain("ä"));
    // Case folding reaches past the Finnish letters, including ligature-like letters and a letter
    // with a caron.
    EXPECT_EQ(VertailuAvain("ÅÖÉÇÑÆØŒŸǍ"), VertailuAvain("åöéçñæøœÿǎ"));
    // Marks in either order end up the same; a mark outside the table stays as written and is
    // not jumped over.
    EXPECT_EQ(nimi::Nfc(nimi::Koodit("e\xCC\x81\xCC\xA7")), nimi::Nfc(nimi::Koodit("e\xCC\xA7\xCC\x81")));
    EXPECT_EQ(nimi::Utf8(nimi::Nfc(nimi::Koodit("o\xCC\x88\xCC\x84"))), "ö\xCC\x84");
    EXPECT_EQ(nimi::Utf8(nimi::Nfc(nimi::Koodit("o\xCC\x84\xCC\x88"))), "o\xCC\x84\xCC\x88");
}

TEST(NimienVertailu, BytesThatAreNotUtf8SurviveAndMatchOnlyThemselves)
{
    const std::string latin1("T\xE4hti", 5);
    // Non-UTF-8 bytes go through Koodit, Nfc and Utf8 unchanged.
    EXPECT_EQ(nimi::Utf8(nimi::Nfc(nimi::Koodit(latin1))), latin1);
    EXPECT_NE(nimi::VertailuAvain(latin1), nimi::VertailuAvain("Tähti"));
    // They are not case-folded either: the same name with a different byte in that place keeps a
    // different key.
    EXPECT_NE(nimi::VertailuAvain(latin1), nimi::VertailuAvain("T\xC4hti"));
}

} // namespace
} // namespace torpi
