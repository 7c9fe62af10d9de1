// The bank's loan and deposit sheet by the keyboard: it opens with the keys in the amount box,
// Return there is "Valmis", and closing it gives the keys back to the button that opened it.
#include <QLineEdit>
#include <QtTest/QTest>

#include "business/windows/Pankki.h"
#include "business/windows/PankkiKuori.h"
#include "shell/windows/Kultamerkki.h"

namespace torpi::testi {
namespace {

struct PankkiNäppäimet : PankkiKuori {
    void SetUp() override
    {
        PankkiKuori::SetUp();
        Avaa<Pankki>();
        ASSERT_TRUE(Näkyy("Pankki"));
    }

    QWidget* Fokus() const { return pohja.focusWidget(); }
    QLineEdit* Summa() const { return Osa<QLineEdit>("Pankki", "Summa"); }
    bool LappuAuki() const { return !Osa("Pankki", "Lappu")->isHidden(); }

    void Näppäile(const char* teksti)
    {
        for (const char* c = teksti; *c; ++c)
            QTest::keyClick(pohja.windowHandle(), *c);
    }
    void Return(bool toisto = false)
    {
        QKeyEvent alas(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", toisto);
        QKeyEvent ylös(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r", toisto);
        QApplication::sendEvent(Fokus(), &alas);
        QApplication::sendEvent(Fokus(), &ylös);
    }

    // Tab to the bank's button and Return on it: the sheet opens with the keys in the amount
    // box, the amount offered selected to be typed over.
    void AvaaLappu(const char* nappi)
    {
        QWidget* kohde = Osa("Pankki", nappi);
        for (int i = 0; i < 20 && Fokus() != kohde; ++i)
            Paina(Qt::Key_Tab);
        ASSERT_EQ(Fokus(), kohde);
        Paina(Qt::Key_Return);
        ASSERT_TRUE(LappuAuki());
        ASSERT_EQ(Fokus(), Summa());
        EXPECT_EQ(Summa()->selectedText(), Summa()->text());
    }

    // The keys and their mark are back on the button that opened the sheet.
    void NapillaTaas(const char* nappi)
    {
        EXPECT_FALSE(LappuAuki());
        QWidget* avaaja = Osa("Pankki", nappi);
        ASSERT_EQ(Fokus(), avaaja);
        EXPECT_GE(Kultaa(pohja.grab().toImage(), *avaaja, pohja), Kehyksen(*avaaja));
    }
};

TEST_F(PankkiNäppäimet, LainaJaTalletusNäppäimillä)
{
    AvaaLappu("Command2");
    Näppäile("2000");
    Return();
    EXPECT_EQ(peli->m.Laina, 2000);
    EXPECT_EQ(peli->m.Raha, 7000);
    Paina(Qt::Key_Escape);
    NapillaTaas("Command2");

    AvaaLappu("Command4");
    Näppäile("3000");
    Return();
    EXPECT_EQ(peli->m.Tili, 3000);
    EXPECT_EQ(peli->m.Raha, 4000);
    // A Return held down deposits no more.
    Return(true);
    Return(true);
    EXPECT_EQ(peli->m.Tili, 3000);
    // "Sulje" by the keys, then by the mouse: either way the keys go back.
    for (int i = 0; i < 10 && Fokus() != Osa("Pankki", "Command7"); ++i)
        Paina(Qt::Key_Tab);
    ASSERT_EQ(Fokus(), Osa("Pankki", "Command7"));
    Paina(Qt::Key_Return);
    NapillaTaas("Command4");
    AvaaLappu("Command4");
    Napsauta("Pankki", "Command7");
    NapillaTaas("Command4");
    EXPECT_TRUE(Näkyy("Pankki"));
    EXPECT_TRUE(tui.viat.empty());
}

} // namespace
} // namespace torpi::testi
