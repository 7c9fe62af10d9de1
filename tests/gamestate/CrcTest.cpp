/*
 * Tests `clsCRC`, which keeps a running checksum register under one of two algorithms: 0 is a
 * 16-bit one, and any other choice is CRC-32, which reads back as -1. The `Add*` calls extend the
 * register and return its value. The `Calculate*` calls start fresh, as `CalculateFile` shows by
 * ignoring an earlier `AddString`. Results are signed `Long`. Errors arrive as `Virhe` exceptions,
 * whose numbers `VirheNumero` extracts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Virhe.h"
#include "gamestate/clsCRC.h"
#include "support/UusiKansio.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;

std::vector<Byte> Tavut(std::string_view s)
{
    return {s.begin(), s.end()};
}

// Returns 0 when nothing is thrown, so an expected error code fails the check if the call
// succeeds; exceptions other than `Virhe` pass through.
int VirheNumero(auto&& toimi)
{
    try {
        toimi();
    } catch (const Virhe& v) {
        return v.Numero();
    }
    return 0;
}

class CrcTiedosto : public ::testing::Test {
protected:
    fs::path kansio = testi::UusiKansio("torpi-crc");

    void TearDown() override { fs::remove_all(kansio); }

    fs::path Kirjoita(const std::string& nimi, const std::string& sisältö)
    {
        const fs::path p = kansio / nimi;
        // Binary mode keeps "\r\n", "\0" and high bytes as raw file bytes.
        std::ofstream(p, std::ios::binary) << sisältö;
        return p;
    }
};

TEST(Crc, KnownCheckValuesOfBothAlgorithms)
{
    clsCRC crc;
    const auto numerot = Tavut("123456789");
    EXPECT_EQ(crc.Algorithm(), -1);
    // Results are signed, so 0xCBF43926, whose top bit is set, comes out negative.
    EXPECT_EQ(crc.CalculateBytes(numerot), -873187034); // 0xCBF43926
    EXPECT_EQ(crc.CalculateString("123456789"), -873187034);

    crc.Algorithm(0);
    EXPECT_EQ(crc.Algorithm(), 0);
    EXPECT_EQ(crc.CalculateBytes(numerot), 12739); // 0x31C3
    EXPECT_EQ(crc.CalculateString("123456789"), 12739);

    // Any non-zero choice is CRC-32, and its table survives the switch back and forth.
    crc.Algorithm(2);
    EXPECT_EQ(crc.Algorithm(), -1);
    EXPECT_EQ(crc.CalculateBytes(numerot), -873187034);
}

TEST(Crc, SignFollowsTheTopBit)
{
    clsCRC crc;
    EXPECT_EQ(crc.CalculateString("a"), static_cast<Long>(0xE8B7BE43u));
    EXPECT_LT(crc.Value(), 0);
    EXPECT_EQ(crc.CalculateString("The quick brown fox jumps over the lazy dog"), 0x414FA339);
}

TEST(Crc, ClearAndReselectingStartOver)
{
    // Both algorithms start at 0, `Clear` returns to 0, and choosing the same algorithm again also
    // resets the register.
    for (Long algoritmi : {0, 1}) {
        SCOPED_TRACE(algoritmi);
        clsCRC crc;
        crc.Algorithm(algoritmi);
        EXPECT_EQ(crc.Value(), 0);
        crc.AddString("jotain");
        crc.Clear();
        EXPECT_EQ(crc.Value(), 0);
        crc.AddString("jotain");
        ASSERT_NE(crc.Value(), 0);
        crc.Algorithm(algoritmi);
        EXPECT_EQ(crc.Value(), 0);
    }
}

TEST(Crc, HalvesAddUpToTheWhole)
{
    const auto kaikki = Tavut("Torpan tallenne, jonka tarkiste lasketaan paloissa.");
    const std::span<const Byte> s(kaikki);
    for (Long algoritmi : {0, 1}) {
        SCOPED_TRACE(algoritmi);
        clsCRC crc;
        crc.Algorithm(algoritmi);
        const Long kokonaan = crc.CalculateBytes(kaikki);
        crc.Clear();
        // Splitting after 20 bytes, and splitting the string at a different point, must both give
        // the checksum of the whole.
        crc.AddBytes(s.first(20));
        EXPECT_EQ(crc.AddBytes(s.subspan(20)), kokonaan);
        crc.Clear();
        crc.AddString("Torpan tallenne, ");
        EXPECT_EQ(crc.AddString("jonka tarkiste lasketaan paloissa."), kokonaan);
    }
}

TEST(Crc, StringsAreTakenAsSingleBytes)
{
    clsCRC crc;
    const std::vector<Byte> yksitavuinen{0x45, 0x6C, 0xE4, 0x69, 0x6E, 0x20, 0x80}; // "Eläin €"
    // The source text must become one byte per character before it is checksummed, giving the
    // bytes listed above.
    EXPECT_EQ(crc.CalculateString("Eläin €"), crc.CalculateBytes(yksitavuinen));
}

TEST(Crc, ValueStoredIsReadBackAsTheRegisterSees)
{
    clsCRC crc;
    crc.Value(0x12345678);
    // Under CRC-32, the stored register reads back inverted, so storing 0 reads as -1, with all
    // bits set.
    EXPECT_EQ(crc.Value(), ~0x12345678);
    crc.Value(0);
    EXPECT_EQ(crc.Value(), -1);

    // Continuing from a stored register is continuing that checksum.
    const auto alku = Tavut("12345");
    const auto loppu = Tavut("6789");
    crc.CalculateBytes(alku);
    const Long väli = crc.Value();
    crc.Clear();
    // Storing `~väli` makes the register read as `väli` again, so adding "6789" completes the
    // checksum of "123456789".
    crc.Value(~väli);
    EXPECT_EQ(crc.AddBytes(loppu), -873187034);

    crc.Algorithm(0);
    crc.Value(0x7FFF1234);
    // The 16-bit algorithm keeps only the low 16 bits and reads them back without inverting them.
    EXPECT_EQ(crc.Value(), 0x1234);
}

TEST(Crc, EmptySequencesAreRefusedWithoutTouchingTheChecksum)
{
    clsCRC crc;
    const Long ennen = crc.CalculateString("123");
    const std::vector<Byte> tyhjä;
    EXPECT_EQ(VirheNumero([&] { crc.AddBytes(tyhjä); }), virhe::Indeksi);
    EXPECT_EQ(VirheNumero([&] { crc.AddString(""); }), virhe::Indeksi);
    EXPECT_EQ(VirheNumero([&] { crc.CalculateBytes(tyhjä); }), virhe::Indeksi);
    EXPECT_EQ(VirheNumero([&] { crc.CalculateString(""); }), virhe::Indeksi);
    EXPECT_EQ(crc.Value(), ennen);
}

TEST(Crc, TextTheCodePageCannotHoldIsAnError)
{
    clsCRC crc;
    EXPECT_EQ(VirheNumero([&] { crc.AddString("Ω"); }), virhe::AliohjelmaPuuttuu);
}

TEST_F(CrcTiedosto, FileIsCheckedByItsRawBytes)
{
    // The length 17 keeps the embedded "\0". Ending the literal after "\xFF" stops the hex escape
    // from taking in the digits that follow.
    const std::string sisältö("rivi\r\n\0\xFF" "123456789", 17);
    const fs::path p = Kirjoita("tallenne.sav", sisältö);
    clsCRC crc;
    crc.AddString("aiempaa");
    const auto arvo = crc.CalculateFile(p);
    ASSERT_TRUE(arvo.has_value());
    EXPECT_EQ(*arvo, crc.CalculateBytes(Tavut(sisältö)));

    crc.Algorithm(0);
    EXPECT_EQ(crc.CalculateFile(Kirjoita("numerot", "123456789")), 12739);
}

TEST_F(CrcTiedosto, EmptyFileGivesNoValueAndKeepsTheChecksum)
{
    const fs::path p = Kirjoita("tyhjä.sav", "");
    clsCRC crc;
    const Long kesken = crc.AddString("kesken");
    // An empty file gives an empty optional rather than a value, and the register keeps the value
    // it had from "kesken".
    EXPECT_FALSE(crc.CalculateFile(p).has_value());
    EXPECT_EQ(crc.Value(), kesken);
}

TEST_F(CrcTiedosto, MissingFileOrAFolderIsFileNotFound)
{
    clsCRC crc;
    EXPECT_EQ(VirheNumero([&] { crc.CalculateFile(kansio / "puuttuu.sav"); }), virhe::EiTiedostoa);
    // A folder given as the file is reported with the same error as a missing file.
    EXPECT_EQ(VirheNumero([&] { crc.CalculateFile(kansio); }), virhe::EiTiedostoa);
}

} // namespace
} // namespace torpi
