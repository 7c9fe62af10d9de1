// One running copy per program folder: the lock in `Data`, and the real program ending at
// once while another copy holds it.
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/qt/YksiKappale.h"

namespace torpi::testi {
namespace {

namespace fs = std::filesystem;

struct YksiKappaleTesti : ::testing::Test {
    fs::path juuri = fs::temp_directory_path() /
                     ("torpi-lukko-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Kansio kansio{juuri};

    YksiKappaleTesti() { fs::create_directories(juuri / "Data"); }
    ~YksiKappaleTesti() override
    {
        std::error_code ec;
        fs::remove_all(juuri, ec);
    }
    fs::path Lukko() const { return juuri / "Data" / "Torpi.lock"; }
};

TEST_F(YksiKappaleTesti, ToinenKappaleEiSaaLukkoa)
{
    auto ensimmäinen = std::make_unique<YksiKappale>(kansio);
    ASSERT_TRUE(ensimmäinen->Varaa());
    EXPECT_TRUE(ensimmäinen->Varaa()); // asking again keeps it
    YksiKappale toinen(kansio);
    EXPECT_FALSE(toinen.Varaa());

    // However long the first copy has been running.
    const QDateTime kauan = QDateTime::currentDateTime().addDays(-2);
    QFile tiedosto(QString::fromStdString(Lukko().string()));
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadWrite));
    ASSERT_TRUE(tiedosto.setFileTime(kauan, QFileDevice::FileModificationTime));
    tiedosto.close();
    EXPECT_FALSE(YksiKappale(kansio).Varaa());

    ensimmäinen.reset();
    EXPECT_TRUE(YksiKappale(kansio).Varaa());
}

TEST_F(YksiKappaleTesti, KaatuneenLukkoOtetaanHaltuun)
{
    // A process that has ended: its lock is left behind as a crash would leave it.
    QProcess loppunut;
    loppunut.start("true", {});
    ASSERT_TRUE(loppunut.waitForFinished(5000));
    const qint64 pid = loppunut.processId() > 0 ? loppunut.processId() : 999999;
    std::ofstream(Lukko()) << pid << "\ntrue\n" << QSysInfo::machineHostName().toStdString() << "\n";
    EXPECT_TRUE(YksiKappale(kansio).Varaa());
}

TEST_F(YksiKappaleTesti, LukotonKansioEiEstäPeliä)
{
    // No lock can be made where `Data` is a file: that is no other copy running.
    fs::remove_all(juuri / "Data");
    std::ofstream(juuri / "Data") << "ei kansio";
    EXPECT_TRUE(YksiKappale(kansio).Varaa());
}

// The built program, started while this test holds its folder's lock, ends at once.
TEST(YksiKappaleOhjelma, ToinenKäynnistysPäättyyHeti)
{
    const fs::path ohjelma = fs::path(TORPI_OHJELMAKANSIO) / "torpi";
    if (!fs::exists(ohjelma))
        GTEST_SKIP() << "the program is not built";
    YksiKappale lukko{Kansio(TORPI_OHJELMAKANSIO)};
    if (!lukko.Varaa())
        GTEST_SKIP() << "a copy of the program is running in the build folder";
    QProcess toinen;
    QProcessEnvironment ympäristö = QProcessEnvironment::systemEnvironment();
    ympäristö.insert("QT_QPA_PLATFORM", "offscreen");
    ympäristö.insert("SDL_AUDIODRIVER", "dummy");
    toinen.setProcessEnvironment(ympäristö);
    toinen.start(QString::fromStdString(ohjelma.string()), {});
    ASSERT_TRUE(toinen.waitForStarted(5000));
    const bool päättyi = toinen.waitForFinished(3000);
    if (!päättyi)
        toinen.kill();
    EXPECT_TRUE(päättyi);
    EXPECT_EQ(toinen.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(toinen.exitCode(), 0);
}

} // namespace
} // namespace torpi::testi
