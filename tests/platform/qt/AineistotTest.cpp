// The built program folder: every file of the shared table is there, found through the
// game's resolver, and decodes; every asset path written in the game's sources resolves too.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Aineistot.h"
#include "platform/Kansio.h"
#include "platform/NimienVertailu.h"

#ifndef TORPI_OHJELMAKANSIO
#error "assets/Assets.cmake gives the window tests the built program folder"
#endif

namespace torpi {
namespace {

namespace fs = std::filesystem;
using aineistot::Aineisto;
using aineistot::Laji;

Kansio Ohjelmakansio() { return Kansio(fs::path(TORPI_OHJELMAKANSIO)); }

std::string Tavut(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Takes everything from the last dot, lower-cased through code points; a path without a dot gives
// an empty string. For example, "\Kuvat\Café.JPG" gives ".jpg".
std::string Pääte(std::string_view polku)
{
    const auto piste = polku.rfind('.');
    return piste == std::string_view::npos ? std::string() : nimi::Utf8(nimi::Pienillä(nimi::Koodit(polku.substr(piste))));
}

// Keeps everything up to and including the last backslash. With no backslash, npos + 1 wraps to 0
// and the result is empty. For example, "\Äänet\Klik1.wav" gives "\Äänet\".
std::string KansioOsa(std::string_view polku) { return std::string(polku.substr(0, polku.find_last_of('\\') + 1)); }

QImage Lue(const fs::path& p, QByteArray* muoto = nullptr)
{
    // Reads a file that Etsi has already resolved; the platform path goes straight to Qt.
    QImageReader r(QString::fromStdString(p.string()));
    if (muoto)
        *muoto = r.format();  // read from the content, before the reader moves on
    return r.read();
}

// Little-endian: reads n bytes starting at i, the last byte being the most significant. Bytes 01
// 00 give 1, and 44 AC 00 00 gives 44100.
uint32_t Le(const std::string& s, size_t i, int n)
{
    uint32_t v = 0;
    for (int j = n - 1; j >= 0; --j)
        v = v << 8 | static_cast<uint8_t>(s[i + static_cast<size_t>(j)]);
    return v;
}

TEST(AssetTable, IsConsistent)
{
    std::set<std::u32string> nähdyt;
    std::map<std::u32string, std::string> kansiot;
    for (const Aineisto& a : aineistot::Kaikki()) {
        SCOPED_TRACE(std::string(a.polku));
        const std::string polku(a.polku);
        EXPECT_EQ(nimi::Utf8(nimi::Nfc(nimi::Koodit(polku))), polku) << "file names are stored composed (NFC)";
        // Keys fold case and composition, so two entries that differ only in those are caught
        // here.
        EXPECT_TRUE(nähdyt.insert(nimi::VertailuAvain(polku)).second) << "two entries name one file";
        // One spelling per folder: the build writes a folder for each spelling it meets.
        const std::string kansio = KansioOsa(polku);
        // emplace keeps the first spelling seen for a folder key. A later entry such as
        // "\kuvat\x.gif" after "\Kuvat\..." gets the stored "\Kuvat\" back and fails the check
        // below.
        auto [l, uusi] = kansiot.emplace(nimi::VertailuAvain(kansio), kansio);
        EXPECT_EQ(l->second, kansio);
        const std::string pääte = Pääte(polku);
        switch (a.laji) {
        case Laji::Ääni: EXPECT_EQ(pääte, ".wav"); break;
        case Laji::Musiikki: EXPECT_EQ(pääte, ".mid"); break;
        case Laji::Data: EXPECT_TRUE(pääte == ".dat" || pääte == ".txt"); break;
        // Every remaining kind is a picture, and only pictures carry a width and height to check.
        default:
            EXPECT_TRUE(pääte == ".jpg" || pääte == ".gif" || pääte == ".ico") << pääte;
            EXPECT_GT(a.leveys, 0);
            EXPECT_GT(a.korkeus, 0);
        }
    }
    // The names the game builds from numbers are all in the table.
    for (int n = 1; n <= aineistot::Valotaustoja; ++n)
        EXPECT_NE(aineistot::Hae(aineistot::Valotausta(n)), nullptr) << n;
    for (int n = 1; n <= aineistot::Otsikoita; ++n)
        EXPECT_NE(aineistot::Hae(aineistot::Otsikko(n)), nullptr) << n;
    for (int n = 1; n <= 3; ++n)
        EXPECT_NE(aineistot::Hae(aineistot::ÄäniPolku(aineistot::Klik(n))), nullptr) << n;
    EXPECT_EQ(aineistot::ÄäniPolku("Sairas.wav"), R"(\Äänet\Sairas.wav)");
}

TEST(AssetFolder, EveryPictureIsThereAndDecodesAtItsSize)
{
    const Kansio kansio = Ohjelmakansio();
    int kuvia = 0;
    for (const Aineisto& a : aineistot::Kaikki()) {
        if (!aineistot::OnKuva(a.laji))
            continue;
        SCOPED_TRACE(std::string(a.polku));
        // Resolves the path through Etsi as the game would, not by joining it to the folder, so
        // case and composition differences are exercised.
        const auto p = kansio.Etsi(std::string(a.polku));
        ASSERT_TRUE(p) << "missing from " << TORPI_OHJELMAKANSIO;
        QByteArray muoto;
        const QImage k = Lue(*p, &muoto);
        ASSERT_FALSE(k.isNull()) << "Qt cannot decode it";
        const std::string pääte = Pääte(a.polku);
        // QImageReader names JPEG "jpeg"; for the other formats the name is the extension without
        // its dot.
        EXPECT_EQ(muoto.toStdString(), pääte == ".jpg" ? "jpeg" : pääte.substr(1)) << "the format the name promises";
        EXPECT_EQ(k.width(), a.leveys);
        EXPECT_EQ(k.height(), a.korkeus);
        EXPECT_GE(std::min(k.width(), k.height()), 16);
        // A real picture, not a flat fill.
        std::set<QRgb> värit;
        // Samples every second pixel in both directions and stops once 8 colours are seen. A flat
        // fill or an image with few colours stays under 8.
        for (int y = 0; y < k.height() && värit.size() < 8; y += 2)
            for (int x = 0; x < k.width() && värit.size() < 8; x += 2)
                värit.insert(k.pixel(x, y));
        EXPECT_GE(värit.size(), 8u);
        ++kuvia;
    }
    // Keeps the loop from passing when the table yields few or no pictures.
    EXPECT_GT(kuvia, 150);
}

TEST(AssetFolder, GameSpellingsReachTheSameFiles)
{
    const Kansio kansio = Ohjelmakansio();
    // Mixed case, lower-case folders, '/' separators and numbered variants, all as the game writes
    // them.
    for (const char* polku : {R"(\kuvat\Tähti.gif)", R"(\Kuvat\Sattumat\Pako.jpg)", R"(\Kuvat\sattumat\pako.jpg)",
                              "/Kuvat/Tuotteet/jauho.gif", R"(\kuvat\sää\raekuuro.gif)", R"(\Kuvat\Ohrapelto2.jpg)",
                              R"(\Kuvat\Eläimet\tamma.gif)", R"(\kuvat\vihko.gif)", R"(\kuvat\Buttons\Nappi_Kesa.gif)",
                              R"(\Äänet\Virhe.wav)", R"(\Äänet\klik3.wav)", R"(\Data\Asetukset.dat)"})
        EXPECT_TRUE(kansio.Etsi(polku)) << polku;
    // A variant the sound rule never forms stays unfound ("Klik" gets no number).
    EXPECT_FALSE(kansio.Etsi(aineistot::ÄäniPolku("Klik")));
}

TEST(AssetFolder, StarsTellEarnedFromMissing)
{
    const Kansio kansio = Ohjelmakansio();
    auto Kylläisyys = [&](const char* polku) {
        // Converting to ARGB32 gives qAlpha a real alpha value whatever format the file decodes
        // to.
        const QImage k = Lue(*kansio.Etsi(polku)).convertToFormat(QImage::Format_ARGB32);
        double summa = 0;
        int n = 0;
        for (int y = 0; y < k.height(); ++y)
            for (int x = 0; x < k.width(); ++x)
                if (qAlpha(k.pixel(x, y)) > 128) {
                    summa += QColor::fromRgba(k.pixel(x, y)).hsvSaturationF();
                    ++n;
                }
        // Only pixels more than half opaque count; with none, the result is 0, which reads as
        // grey.
        return n ? summa / n : 0.0;
    };
    EXPECT_GT(Kylläisyys(R"(\Kuvat\Tähti.gif)"), 0.5) << "an earned star is golden";
    EXPECT_LT(Kylläisyys(R"(\Kuvat\Tähti2.gif)"), 0.15) << "a missing star is grey";
}

TEST(AssetFolder, PitchforkPointerHasItsTipAtTheHotSpot)
{
    const QImage k = Lue(*Ohjelmakansio().Etsi(R"(\kuvat\talikko.ico)")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(k.size(), QSize(32, 32));
    // The hot spot must be fully opaque, and the two opposite corners fully transparent.
    EXPECT_EQ(qAlpha(k.pixel(aineistot::TalikkoKärkiX, aineistot::TalikkoKärkiY)), 255);
    EXPECT_EQ(qAlpha(k.pixel(31, 0)), 0);
    EXPECT_EQ(qAlpha(k.pixel(0, 31)), 0);
}

TEST(AssetFolder, SoundsAreShortQuietPcm)
{
    const Kansio kansio = Ohjelmakansio();
    for (const Aineisto& a : aineistot::Kaikki()) {
        if (a.laji != Laji::Ääni)
            continue;
        SCOPED_TRACE(std::string(a.polku));
        const auto p = kansio.Etsi(std::string(a.polku));
        ASSERT_TRUE(p);
        const std::string s = Tavut(*p);
        // The checks read a fixed 44-byte header.
        ASSERT_GE(s.size(), 44u);
        EXPECT_EQ(s.substr(0, 4), "RIFF");
        EXPECT_EQ(s.substr(8, 8), "WAVEfmt ");
        // Offsets: 20 holds the format (1 is PCM), 22 the channels, 24 the sample rate, 34 the
        // bits per sample, 36 "data" and 40 the data size.
        EXPECT_EQ(Le(s, 20, 2), 1u) << "PCM";
        EXPECT_EQ(Le(s, 34, 2), 16u);
        EXPECT_EQ(s.substr(36, 4), "data");
        const uint32_t tavuja = Le(s, 40, 4), taajuus = Le(s, 24, 4), kanavia = Le(s, 22, 2);
        // The file may hold nothing past the data, so no further chunks are allowed.
        ASSERT_EQ(s.size(), 44u + tavuja);
        // Each sample takes 2 bytes per channel. Mono at 44100 Hz with 22050 data bytes gives 0.25
        // s.
        const double sekunnit = static_cast<double>(tavuja) / (2.0 * kanavia * taajuus);
        // The game waits for every effect to finish.
        EXPECT_GT(sekunnit, 0.02);
        EXPECT_LT(sekunnit, 1.5);
        int huippu = 0;
        // Peak absolute value over signed 16-bit samples; 16384 is half of 32768.
        for (size_t i = 44; i + 1 < s.size(); i += 2)
            huippu = std::max(huippu, std::abs(static_cast<int16_t>(Le(s, i, 2))));
        EXPECT_GT(huippu, 1000);
        EXPECT_LT(huippu, 16384) << "quiet: under half of full scale";
    }
}

TEST(AssetFolder, MusicFolderHoldsAPlaylist)
{
    const Kansio kansio = Ohjelmakansio();
    const auto midi = kansio.Etsi(R"(\Midi\)");
    ASSERT_TRUE(midi);
    int kappaleita = 0;
    for (const auto& e : fs::directory_iterator(*midi)) {
        if (Pääte(e.path().filename().string()) != ".mid")
            continue;
        SCOPED_TRACE(e.path().string());
        const std::string s = Tavut(e.path());
        ASSERT_GE(s.size(), 22u);
        EXPECT_EQ(s.substr(0, 4), "MThd");
        EXPECT_NE(s.find("MTrk"), std::string::npos);
        EXPECT_NE(s.find("\xff\x2f", 0), std::string::npos) << "tracks end";
        ++kappaleita;
    }
    // Shuffling never draws the first song, so it needs more than one to choose from.
    EXPECT_GE(kappaleita, 5);
}

// Splits on CR LF only, so a lone LF stays inside its line. Text after the last CR LF becomes the
// last line, and a trailing CR LF adds no empty line. For example, "a\r\nb" gives {"a","b"} and
// "a\r\n" gives {"a"}.
std::vector<std::string> Rivit(const std::string& s)
{
    std::vector<std::string> rivit;
    size_t alku = 0;
    for (size_t i; (i = s.find("\r\n", alku)) != std::string::npos; alku = i + 2)
        rivit.push_back(s.substr(alku, i - alku));
    if (alku < s.size())
        rivit.push_back(s.substr(alku));
    return rivit;
}

TEST(AssetFolder, DataFilesShipInTheirFormats)
{
    const Kansio kansio = Ohjelmakansio();
    const auto asetukset = kansio.Etsi(R"(\Data\Asetukset.dat)");
    ASSERT_TRUE(asetukset);
    const auto rivit = Rivit(Tavut(*asetukset));
    ASSERT_EQ(rivit.size(), 9u);
    for (const std::string& r : rivit)
        EXPECT_TRUE(std::regex_match(r, std::regex("-?[0-9]+"))) << r;
    EXPECT_EQ(rivit[0], "0") << "windowed by default";

    const auto hevoset = kansio.Etsi(R"(\Data\RaviHevoset.txt)");
    ASSERT_TRUE(hevoset);
    const std::string s = Tavut(*hevoset);
    // Holds only when the first LF directly follows a CR. With no line break at all, npos is
    // compared with npos + 1, which wraps to 0, and the check fails.
    EXPECT_EQ(s.find('\n'), s.find("\r\n") + 1) << "lines end with CR LF";
    const auto nimet = Rivit(s);
    ASSERT_EQ(nimet.size(), 1u + aineistot::HevosnimiäEnintään) << "a heading line and the names";
    std::set<std::string> eri;
    for (size_t i = 1; i < nimet.size(); ++i) {
        EXPECT_FALSE(nimet[i].empty());
        // Passing through code points and back leaves valid UTF-8 unchanged.
        EXPECT_EQ(nimi::Utf8(nimi::Koodit(nimet[i])), nimet[i]) << "valid UTF-8";
        eri.insert(nimet[i]);
    }
    // The set drops repeats, so any duplicate name makes it smaller than the name count.
    EXPECT_EQ(eri.size(), nimet.size() - 1);
}

// Every literal asset path in the game's sources, and every sound name handed to
// `SoitaÄäni`, names a file of the built folder.
TEST(AssetFolder, PathsWrittenInTheSourcesResolve)
{
#ifndef TORPI_LAHDEKANSIO
    GTEST_SKIP() << "no source folder given";
#else
    const Kansio kansio = Ohjelmakansio();
    // Group 1 is a raw string literal, matched lazily up to its first closing delimiter. Group 2
    // is an ordinary literal with its escapes still written.
    const std::regex merkkijono(R"re(R"\((.*?)\)"|"((?:[^"\\\n]|\\.)*)")re");
    const std::regex ääni(R"re(SoitaÄäni\s*\(\s*"([^"]*)"\s*\))re");
    const std::regex polku(R"re(^[\\/](kuvat|äänet|midi)[\\/].*)re", std::regex::icase);
    int tarkistettuja = 0;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(TORPI_LAHDEKANSIO) / "src")) {
        const std::string pääte = e.path().extension().string();
        if (pääte != ".cpp" && pääte != ".h")
            continue;
        const std::string teksti = Tavut(e.path());
        for (std::sregex_iterator m(teksti.begin(), teksti.end(), merkkijono), loppu; m != loppu; ++m) {
            // In ordinary literals a doubled backslash becomes one, as the compiler would read it;
            // raw literals are taken as written.
            std::string arvo = (*m)[1].matched ? (*m)[1].str() : std::regex_replace((*m)[2].str(), std::regex(R"(\\\\)"), "\\");
            // std::regex compares bytes, so icase alone would not fold an upper-case Ä in äänet;
            // the key is therefore lower-cased first.
            const std::string avain = nimi::Utf8(nimi::Pienillä(nimi::Koodit(arvo)));
            if (!std::regex_match(avain, polku))
                continue;
            const std::string p = Pääte(arvo);
            // arvo cannot be empty here, because the pattern above needs at least a separator, a
            // folder name and another separator.
            const bool kansioPolku = arvo.back() == '\\' || arvo.back() == '/';
            if (!kansioPolku && p != ".jpg" && p != ".gif" && p != ".ico" && p != ".wav" && p != ".mid")
                continue;  // the start of a name the code completes
            EXPECT_TRUE(kansio.Etsi(arvo)) << arvo << " in " << e.path().string();
            ++tarkistettuja;
        }
        for (std::sregex_iterator m(teksti.begin(), teksti.end(), ääni), loppu; m != loppu; ++m) {
            const std::string n = (*m)[1].str();
            // The name "klik" stands for the three numbered click files, and each must resolve.
            if (n == "klik")
                for (int i = 1; i <= 3; ++i)
                    EXPECT_TRUE(kansio.Etsi(aineistot::ÄäniPolku(aineistot::Klik(i)))) << e.path().string();
            else
                EXPECT_TRUE(kansio.Etsi(aineistot::ÄäniPolku(n))) << n << " in " << e.path().string();
            ++tarkistettuja;
        }
    }
    // Records how many paths were checked, so a run that matched nothing shows up in the test
    // report.
    RecordProperty("checked", tarkistettuja);
#endif
}

} // namespace
} // namespace torpi
