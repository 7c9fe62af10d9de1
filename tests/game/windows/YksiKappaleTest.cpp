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
#include "support/Aikaraja.h"
#include "support/UusiKansio.h"

namespace torpi::testi {
namespace {

namespace fs = std::filesystem;

struct YksiKappaleTesti : ::testing::Test {
    fs::path juuri = UusiKansio("torpi-lukko");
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
    ASSERT_TRUE(loppunut.waitForFinished(AikarajaMs()));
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

// The built program, started from a program folder whose lock this test holds, ends at once.
// The folder is the test's own, so a game played from the build folder changes nothing here.
TEST(YksiKappaleOhjelma, ToinenKäynnistysPäättyyHeti)
{
    const fs::path rakennettu = fs::path(TORPI_OHJELMAKANSIO) / "torpi";
    ASSERT_TRUE(fs::exists(rakennettu)) << "the tests are built with the program";
    const fs::path juuri = UusiKansio("torpi-lukko");
    struct Siivous {
        fs::path p;
        ~Siivous()
        {
            std::error_code ec;
            fs::remove_all(p, ec);
        }
    } siivous{juuri};
    fs::create_directories(juuri / "Data");
    // The program finds its folder from where it was started: a link of its own there.
    const fs::path ohjelma = juuri / "torpi";
    std::error_code ec;
    fs::create_hard_link(rakennettu, ohjelma, ec);
    if (ec)
        fs::copy_file(rakennettu, ohjelma);

    YksiKappale lukko{Kansio(juuri)};
    ASSERT_TRUE(lukko.Varaa());
    QProcess toinen;
    QProcessEnvironment ympäristö = QProcessEnvironment::systemEnvironment();
    ympäristö.insert("QT_QPA_PLATFORM", "offscreen");
    ympäristö.insert("SDL_AUDIODRIVER", "dummy");
    toinen.setProcessEnvironment(ympäristö);
    toinen.start(QString::fromStdString(ohjelma.string()), {});
    ASSERT_TRUE(toinen.waitForStarted(AikarajaMs()));
    const bool päättyi = toinen.waitForFinished(AikarajaMs());
    if (!päättyi)
        toinen.kill();
    EXPECT_TRUE(päättyi);
    EXPECT_EQ(toinen.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(toinen.exitCode(), 0);
    // Nothing but its own lock was made in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(juuri / "Data"), fs::directory_iterator()), 1);
}

} // namespace
} // namespace torpi::testi
