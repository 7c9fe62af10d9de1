// The button skins, the pointer and the window pictures, in a program folder of the test's own.
#include <QCursor>

#include <algorithm>
#include <cstdlib>

#include "core/Virhe.h"
#include "game/Lataus.h"
#include "game/windows/IkkunaLataus.h"
#include "game/windows/Kursorit.h"
#include "shell/windows/Kuvaruutu.h"
#include "game/windows/Latauspaneeli.h"
#include "game/windows/Nappikuvat.h"
#include "game/windows/Alku.h"
#include "game/windows/PeliIkkunat.h"
#include "shell/Ikkunakuvat.h"
#include "shell/windows/Kuori.h"

namespace torpi::testi {
namespace {

// Qt writes no GIF: the picture goes in as PNG under the .gif name, which the reader sniffs.
void Gif(const std::filesystem::path& polku, QColor väri)
{
    std::filesystem::create_directories(polku.parent_path());
    QImage kuva(105, 33, QImage::Format_RGB32);
    kuva.fill(väri);
    kuva.save(QString::fromStdString(polku.string()), "PNG");
}

// JPEG keeps a flat colour within a step or two.
bool Lähellä(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4 && std::abs(a.blue() - b.blue()) <= 4;
}

struct NappikuvaTesti : Kuori {
    NappikuvaTesti()
    {
        for (const char* kausi : {"Kesa", "Syksy", "Talvi", "Kevat", "Kesa2", "Syksy2", "Talvi2", "Kevat2"})
            Gif(kansio / ("Kuvat/Buttons/Nappi_" + std::string(kausi) + ".gif"), QColor(0x30, 0x60, 0x30));
        Kuva(kansio / "Kuvat/rahakyltti.jpg", 120, 40, QColor(0x20, 0x20, 0x20));
    }
    QPixmap Iho(const char* ikkuna, const char* nappi) const
    {
        KuvaNappi* n = Osa<KuvaNappi>(ikkuna, nappi);
        return n ? n->Kuva() : QPixmap();
    }
};

TEST_F(NappikuvaTesti, TauluJärjestyksessäJaKoko)
{
    const auto& taulu = NappikuvaTaulu();
    EXPECT_EQ(taulu.size(), 122u);
    EXPECT_EQ(taulu.front().ohjain, "Nappi_Kesä");
    EXPECT_EQ(taulu.back().ikkuna, "Topten");
}

// Without nappi3.jpg the walk stops at the statistics window's first graph button: the rows
// before it are skinned, that one and every later row keep their designed look.
TEST_F(NappikuvaTesti, PuuttuvaTiedostoPysäyttääTaulun)
{
    EXPECT_THROW(LataaNappikuvat(pohja), Virhe);
    EXPECT_FALSE(Iho("Käyrät", "Command2").isNull());
    EXPECT_FALSE(Iho("Työvoima", "Command1").isNull());
    EXPECT_FALSE(Iho("Pankki", "Command1").isNull());
    EXPECT_FALSE(pohja.Etsi("RahaKyltti") == nullptr);
    EXPECT_TRUE(Iho("Käyrät", "Command1").isNull());
    EXPECT_TRUE(Iho("Käyrät", "Command10").isNull());
    EXPECT_TRUE(Iho("Mainonta", "Command1").isNull());

    // With the file in place the whole table runs; a second run gives the same.
    Kuva(kansio / "Kuvat/Buttons/nappi3.jpg", 81, 33, QColor(0x90, 0x90, 0xb0));
    for (int kerta = 0; kerta < 2; ++kerta) {
        EXPECT_NO_THROW(LataaNappikuvat(pohja));
        EXPECT_TRUE(Lähellä(Iho("Käyrät", "Command1").toImage().pixelColor(1, 1), QColor(0x90, 0x90, 0xb0)));
        EXPECT_TRUE(Lähellä(Iho("Mainonta", "Command1").toImage().pixelColor(1, 1), QColor(0xc8, 0xb0, 0x80)));
    }
}

// The pitchfork goes on its targets, the equipment shop keeps the system pointer; a missing
// icon is told once and changes no pointer.
TEST_F(NappikuvaTesti, TalikkoKohteilleen)
{
    LataaKursorit(pohja);
    ASSERT_EQ(ui.ilmoitukset.size(), 1u);
    EXPECT_EQ(pohja.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(peli->m.VirheMäärä, 0);

    Kuva(kansio / "Kuvat/talikko.ico", 32, 32, QColor(0x80, 0x60, 0x20));
    LataaKursorit(pohja);
    // Windows made for their pointer may tell of their own missing pictures; the pointer is
    // not told of again.
    EXPECT_EQ(std::count_if(ui.ilmoitukset.begin(), ui.ilmoitukset.end(),
                            [](const std::string& i) { return i.find("kursoria") != std::string::npos; }),
              1);
    for (const char* nimi : {"Pankki", "Käyrät", "Työvoima", "Mainonta", "Sopimukset", "Message"})
        EXPECT_EQ(pohja.Etsi(nimi)->cursor().shape(), Qt::BitmapCursor) << nimi;
    EXPECT_EQ(pohja.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(pohja.Etsi("Tarvikkeet")->cursor().shape(), Qt::ArrowCursor);
}

// The window pictures go where they belong; a row whose window is not in the program, or a
// control that is not there, takes nothing and reads no file.
TEST_F(NappikuvaTesti, IkkunakuvatTaulusta)
{
    Latauspaneeli paneeli(&pohja);
    IkkunaLataus lataus(pohja, paneeli);
    Kuva(kansio / "Kuvat/pankki.jpg", 80, 60, QColor(0x10, 0x40, 0x80));
    lataus.LataaIkkunakuva({"Pankki", "", "\\Kuvat\\pankki.jpg"});
    EXPECT_NE(pohja.Etsi("Pankki"), nullptr);
    EXPECT_NO_THROW(lataus.LataaIkkunakuva({"EiIkkunaa", "", "\\Kuvat\\Kylväminen.jpg"}));
    EXPECT_NO_THROW(lataus.LataaIkkunakuva({"Pankki", "EiOle", "\\Kuvat\\Puuttuu.gif"}));
    EXPECT_THROW(lataus.LataaIkkunakuva({"Käyrät", "", "\\Kuvat\\Käyrät.jpg"}), Virhe);
}

// The picture, skin and pointer tables name windows and controls as text: a misspelt or
// renamed one would be passed over in play without a word, so every row must find its place.
TEST_F(NappikuvaTesti, JokainenTaulunRiviLöytääPaikkansa)
{
    pohja.Ikkuna<Alku>(); // the start screen is made before any table is read
    const auto löytyy = [&](std::string_view ikkuna, std::string_view ohjain) {
        SCOPED_TRACE(std::string(ikkuna) + "." + std::string(ohjain));
        PeliIkkuna* w = KosketaIkkunaa(pohja, ikkuna);
        ASSERT_NE(w, nullptr);
        EXPECT_NE(EtsiOhjain(*w, ohjain), nullptr);
    };
    for (const Ikkunakuva& k : Ikkunakuvat)
        löytyy(k.ikkuna, k.kohde);
    for (const Nappikuva& n : NappikuvaTaulu())
        if (!(n.ikkuna == "Torpi" && n.ohjain.starts_with("Nappi_"))) // the main window keeps these by season
            löytyy(n.ikkuna, n.ohjain);
    for (const Kursorikohde& k : Kursorikohteet)
        if (k.ikkuna != "Pohja")
            löytyy(k.ikkuna, k.ohjain);
    for (std::string_view ikkuna : Järjestelmäosoitin)
        löytyy(ikkuna, "");
}

} // namespace
} // namespace torpi::testi
