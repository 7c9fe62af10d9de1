// The asset generator's files replace the old ones whole: a reader of the program folder
// during a rebuild sees the old picture or the new one, never half of one.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assetgen/Kirjoitus.h"
#include "support/UusiKansio.h"

namespace torpi::testi {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Täyte(std::size_t koko, std::uint8_t arvo)
{
    return std::vector<std::uint8_t>(koko, arvo);
}

std::vector<std::uint8_t> Lue(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Nimet(const fs::path& kansio)
{
    std::vector<std::string> nimet;
    for (const auto& e : fs::directory_iterator(kansio))
        nimet.push_back(e.path().filename().string());
    return nimet;
}

struct KirjoitusTesti : ::testing::Test {
    fs::path juuri = UusiKansio("torpi-assetgen");
    fs::path kuva = juuri / "Kuvat" / "sää" / "pilvinen.gif";
    ~KirjoitusTesti() override
    {
        std::error_code ec;
        fs::remove_all(juuri, ec);
    }
};

TEST_F(KirjoitusTesti, NewFileTakesTheOldOnesPlaceWhole)
{
    ASSERT_TRUE(assetgen::KirjoitaKokonaan(kuva, Täyte(3000, 1))); // its folders made on the way
    ASSERT_TRUE(assetgen::KirjoitaKokonaan(kuva, Täyte(100, 2)));
    EXPECT_EQ(Lue(kuva), Täyte(100, 2));
    EXPECT_EQ(Nimet(kuva.parent_path()), std::vector<std::string>{"pilvinen.gif"});
}

TEST_F(KirjoitusTesti, AWriteThatStopsHalfwayLeavesTheOldFile)
{
    ASSERT_TRUE(assetgen::KirjoitaKokonaan(kuva, Täyte(3000, 1)));
    // Files may grow to a few hundred bytes only, for the superuser as well.
    rlimit ennen{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &ennen), 0);
    const auto vanhaSignaali = std::signal(SIGXFSZ, SIG_IGN);
    rlimit pieni = ennen;
    pieni.rlim_cur = 500;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &pieni), 0);
    const bool kirjoitettu = assetgen::KirjoitaKokonaan(kuva, Täyte(5000, 2));
    setrlimit(RLIMIT_FSIZE, &ennen);
    std::signal(SIGXFSZ, vanhaSignaali);

    EXPECT_FALSE(kirjoitettu);
    EXPECT_EQ(Lue(kuva), Täyte(3000, 1));
    EXPECT_EQ(Nimet(kuva.parent_path()), std::vector<std::string>{"pilvinen.gif"});
}

} // namespace
} // namespace torpi::testi
