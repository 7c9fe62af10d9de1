// A control that a shown picture or panel of its window lies over is out of the keys' reach:
// Tab passes it by, it gives the keys up when it is covered (to the covering sheet, where
// that holds controls), and a window that comes back to the front does not give them to it.
// A control that goes grey in an open sheet leaves the keys in that sheet.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <set>
#include <string>

#include "shell/windows/Kuori.h"
#include "shell/windows/Kultamerkki.h"

namespace torpi::testi {
namespace {

struct Peitetyt : Kuori {
    Sijainen& ikkuna = Ikkuna("Testi");
    QWidget* pinta = ikkuna.Pinta();
    KuvaNappi* a = Nappi("A", pinta, QRect(10, 10, 100, 30));
    KuvaNappi* b = Nappi("B", pinta, QRect(10, 60, 100, 30));
    // Over "B", made after it, so stacked above it.
    QLabel* kuva = Kuvaksi(new QLabel(pinta), QRect(0, 50, 200, 100));

    static KuvaNappi* Nappi(const char* nimi, QWidget* vanhempi, QRect paikka)
    {
        auto* n = new KuvaNappi(QString::fromUtf8(nimi), vanhempi);
        n->setObjectName(QString::fromUtf8(nimi));
        n->setGeometry(paikka);
        n->show();
        return n;
    }
    static QLabel* Kuvaksi(QLabel* l, QRect paikka)
    {
        l->setObjectName("Kuva");
        l->setGeometry(paikka);
        l->setAutoFillBackground(true);
        return l;
    }
    QWidget* Fokus() const { return QApplication::focusWidget(); }
    static std::string Nimi(const QWidget* w) { return w ? w->objectName().toStdString() : "(ei mitään)"; }
};

TEST_F(Peitetyt, TabEiMenePeitetylle)
{
    struct Tapaus {
        const char* mikä;
        QRect kuvanPaikka;
        bool näkyvissä;
        QWidget* tabinJälkeen; // Tab from "A"
    };
    for (const Tapaus& t : {Tapaus{"no picture", QRect(0, 50, 200, 100), false, b},
                            Tapaus{"over B", QRect(0, 50, 200, 100), true, a},
                            Tapaus{"over half of B", QRect(60, 50, 200, 100), true, b},
                            Tapaus{"beside B", QRect(150, 0, 100, 100), true, b}}) {
        SCOPED_TRACE(t.mikä);
        kuva->setGeometry(t.kuvanPaikka);
        kuva->setVisible(t.näkyvissä);
        a->setFocus();
        Paina(Qt::Key_Tab);
        EXPECT_EQ(Fokus(), t.tabinJälkeen) << "Tab went to " << Nimi(Fokus());
        a->setFocus();
        QTest::keyClick(pohja.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Fokus(), t.tabinJälkeen) << "Shift+Tab went to " << Nimi(Fokus());
    }
}

// Shown or raised over the control with the keys, the picture takes them from it; the
// window's own shown again over it, it does not get them back.
TEST_F(Peitetyt, PeitettyEiPidäEikäSaaNäppäimiä)
{
    b->setFocus();
    kuva->lower();
    kuva->show();
    EXPECT_EQ(Fokus(), b) << "a picture under the control took its keys";
    kuva->raise();
    EXPECT_EQ(Fokus(), a) << "the covered control kept the keys";
    kuva->hide();
    b->setFocus();
    kuva->show();
    EXPECT_EQ(Fokus(), a) << "the covered control kept the keys";

    // The window leaves with the keys on "B" and comes back with the picture over it.
    kuva->hide();
    b->setFocus();
    ikkuna.hide();
    kuva->show();
    ikkuna.show();
    EXPECT_EQ(Fokus(), a) << "the keys came back to the covered " << Nimi(Fokus());
}

// A sheet with controls of its own shown over the control with the keys takes them, on its
// first control and with the mark, though the window's next control comes first in the Tab
// order; Tab and Shift+Tab then go round what is in sight, never to the covered one.
TEST_F(Peitetyt, PeittäväArkkiOttaaNäppäimet)
{
    KuvaNappi* c = Nappi("C", pinta, QRect(300, 10, 100, 30)); // after "B" in the Tab order
    auto* arkki = new QWidget(pinta);
    arkki->setObjectName("Arkki");
    arkki->setAutoFillBackground(true);
    arkki->setGeometry(0, 50, 250, 120); // over "B", not over "A"
    KuvaNappi* nappi = Nappi("ArkinNappi", arkki, QRect(10, 10, 100, 30));
    auto* rivi = new QLineEdit(arkki);
    rivi->setObjectName("ArkinRivi");
    rivi->setGeometry(10, 60, 150, 30);
    rivi->show();

    b->setFocus();
    arkki->show();
    ASSERT_EQ(Fokus(), nappi) << "the keys went to " << Nimi(Fokus());
    EXPECT_GE(Kultaa(pohja.grab().toImage(), *nappi, pohja), Kehyksen(*nappi)) << "no mark on the sheet's button";

    const std::set<std::string> näkyvät{Nimi(a), Nimi(c), Nimi(nappi), Nimi(rivi)};
    for (const bool eteen : {true, false}) {
        SCOPED_TRACE(eteen ? "Tab" : "Shift+Tab");
        std::set<std::string> pysäkit;
        for (int i = 0; i < 8 && (i == 0 || Fokus() != nappi); ++i) {
            if (eteen)
                Paina(Qt::Key_Tab);
            else
                QTest::keyClick(pohja.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
            pysäkit.insert(Nimi(Fokus()));
        }
        EXPECT_EQ(Fokus(), nappi) << "the keys never came round to the sheet's button";
        EXPECT_EQ(pysäkit, näkyvät);
    }
}

// A control that goes grey in an open sheet hands the keys to the sheet's next control,
// round to its first, and not to the window's first control outside the sheet.
TEST_F(Peitetyt, HarmaantunutAntaaNäppäimetArkinSeuraavalle)
{
    auto* arkki = new QWidget(pinta);
    arkki->setObjectName("Arkki");
    arkki->setGeometry(300, 10, 200, 200);
    KuvaNappi* eka = Nappi("Eka", arkki, QRect(10, 10, 100, 30));
    KuvaNappi* toka = Nappi("Toka", arkki, QRect(10, 50, 100, 30));
    KuvaNappi* kolmas = Nappi("Kolmas", arkki, QRect(10, 90, 100, 30));
    a->setFocus();
    arkki->show();
    for (const auto& [harmaa, seuraava] : {std::pair{toka, kolmas}, std::pair{kolmas, eka}}) {
        SCOPED_TRACE(Nimi(harmaa));
        for (KuvaNappi* n : {eka, toka, kolmas})
            n->setEnabled(true);
        harmaa->setFocus();
        harmaa->setEnabled(false);
        EXPECT_EQ(Fokus(), seuraava) << "the keys went to " << Nimi(Fokus());
    }
}

} // namespace
} // namespace torpi::testi
