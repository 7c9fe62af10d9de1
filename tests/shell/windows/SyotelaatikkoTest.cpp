// The program's own input box, asked through the player door and answered by keys as a player
// answers it: it opens with the keys and the mark in its text, the name offered selected;
// Return takes the text, Esc gives nothing, Tab goes round the text and the two buttons, and a
// Return still held from the key that brought the box up answers nothing.
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <string>
#include <vector>

#include "shell/windows/Kultamerkki.h"
#include "shell/windows/Kuori.h"
#include "shell/windows/Nappaimisto.h"

namespace torpi::testi {
namespace {

struct Syötelaatikko : Kuori {
    Sijainen& alla = Ikkuna("Torpi");
    KuvaNappi* nappi = new KuvaNappi("Sulje", alla.Pinta());
    std::string vastaus = "(ei vastattu)";

    Syötelaatikko()
    {
        // The button that asks, as the story's "Sulje" asks the name, with the keys on it.
        nappi->setGeometry(20, 20, 120, 33);
        nappi->show();
        QObject::connect(nappi, &QPushButton::clicked, nappi, [this] { vastaus = Kysy(); });
        nappi->setFocus();
        // A box of the platform in its place would wait for ever: it fails the test and goes.
        auto* vahti = new QTimer(&pohja);
        QObject::connect(vahti, &QTimer::timeout, vahti, [] {
            if (QWidget* laatikko = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a box of the platform asked: " << laatikko->metaObject()->className();
                laatikko->close();
            }
        });
        vahti->start(10);
    }

    std::string Kysy() { return ui.Syöte("Onneksi olkoon, pääsit Top 10 joukkoon. Kirjoita nimesi", "Top 10 Torpari", "Matti"); }
    QLineEdit* Teksti() const { return Osa<QLineEdit>("Syötelaatikko", "Teksti"); }
    std::string Fokus() const
    {
        const QWidget* f = pohja.focusWidget();
        return f ? f->objectName().toStdString() : "(ei mitään)";
    }
    void Kirjoita(const char* teksti)
    {
        for (const char* c = teksti; *c; ++c)
            QTest::keyClick(pohja.windowHandle(), *c);
    }
    int Merkki(const QWidget& w) { return Kultaa(pohja.grab().toImage(), w, pohja); }
};

TEST_F(Syötelaatikko, AvautuuTekstiinJaKirjoitettuNimiHyväksytäänReturnilla)
{
    bool näkyi = false;
    auto askel = Kun([&] { return Näkyy("Syötelaatikko"); },
                     [&] {
                         näkyi = true;
                         QLineEdit* t = Teksti();
                         ASSERT_NE(t, nullptr);
                         EXPECT_EQ(Fokus(), "Teksti");
                         EXPECT_EQ(t->text(), "Matti");
                         EXPECT_EQ(t->selectedText(), "Matti");
                         EXPECT_GE(Merkki(*t), Kehyksen(*t)) << "no mark in the text";
                         EXPECT_EQ(Merkki(*nappi), 0) << "a second mark under the box";
                         EXPECT_FALSE(alla.isEnabled());
                         // The title and the prompt read whole, wrapped at their spaces.
                         for (const char* nimi : {"Otsikko(1)", "Txt(1)"}) {
                             const auto* l = Osa<QLabel>("Syötelaatikko", nimi);
                             ASSERT_NE(l, nullptr) << nimi;
                             const QRect tarve = QFontMetrics(l->font()).boundingRect(
                                 l->contentsRect(), Qt::AlignHCenter | Qt::TextWordWrap, l->text());
                             EXPECT_TRUE(l->contentsRect().contains(tarve)) << nimi;
                         }
                         EXPECT_EQ(Osa<QLabel>("Syötelaatikko", "Otsikko(1)")->text(), "Top 10 Torpari");
                         Kirjoita("Liisa");
                         Paina(Qt::Key_Return);
                     });
    Paina(Qt::Key_Return); // on the asking button
    ASSERT_TRUE(näkyi);
    EXPECT_EQ(vastaus, "Liisa");
    EXPECT_FALSE(Näkyy("Syötelaatikko"));
    EXPECT_TRUE(alla.isEnabled());
    EXPECT_EQ(pohja.focusWidget(), nappi);
    EXPECT_GE(Merkki(*nappi), Kehyksen(*nappi)) << "no mark back on the asking button";
}

// Each walk of keys from the box's opening, with what the box gives and where Tab took the keys.
TEST_F(Syötelaatikko, NäppäimetVastaavatKutenNapit)
{
    struct Tapaus {
        std::vector<Qt::Key> ennen; // pressed before the last key
        const char* kirjoitettu;    // typed after them ("" for nothing)
        Qt::Key viimeinen;
        std::vector<std::string> fokukset; // where each key of `ennen` left the keys
        std::string vastaus;
    };
    const Tapaus tapaukset[] = {
        {{}, "", Qt::Key_Return, {}, "Matti"},
        {{}, "", Qt::Key_Escape, {}, ""},
        {{}, "Liisa", Qt::Key_Escape, {}, ""},
        {{Qt::Key_Tab}, "", Qt::Key_Return, {"ok"}, "Matti"},
        {{Qt::Key_Tab}, "", Qt::Key_Escape, {"ok"}, ""},
        {{Qt::Key_Tab, Qt::Key_Tab}, "", Qt::Key_Return, {"ok", "peruuta"}, ""},
        {{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}, "Ville", Qt::Key_Return, {"ok", "peruuta", "Teksti"}, "Ville"},
        {{Qt::Key_Backtab}, "", Qt::Key_Return, {"peruuta"}, ""},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(std::string("typed \"") + t.kirjoitettu + "\", " + std::to_string(t.ennen.size()) + " keys before");
        std::vector<std::string> fokukset;
        auto askel = Kun([&] { return Näkyy("Syötelaatikko"); },
                         [&] {
                             for (Qt::Key k : t.ennen) {
                                 Paina(k);
                                 fokukset.push_back(Fokus());
                             }
                             Kirjoita(t.kirjoitettu);
                             Paina(t.viimeinen);
                         });
        EXPECT_EQ(Kysy(), t.vastaus);
        EXPECT_EQ(fokukset, t.fokukset);
        EXPECT_FALSE(Näkyy("Syötelaatikko"));
    }
}

// Return as the keyboard sends it, held down on the asking button: its repeats, of both kinds
// X makes, leave the box up; a new press takes the name.
TEST_F(Syötelaatikko, PidettyReturnEiHyväksy)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == pohja.windowHandle(); },
                                AikarajaMs() / 10));
    quint64 aika = 1000;
    const auto lähetä = [&](QEvent::Type laji, bool toisto) {
        QKeyEvent e(laji, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, "\r", toisto);
        e.setTimestamp(aika);
        QApplication::sendEvent(pohja.windowHandle(), &e);
    };
    bool pysyi = false;
    auto askel = Kun([&] { return Näkyy("Syötelaatikko"); },
                     [&] {
                         aika += 600;
                         for (int i = 0; i < 12; ++i) {
                             aika += 40;
                             lähetä(QEvent::KeyRelease, i % 3 != 2);
                             if (i % 3 == 2)
                                 QCoreApplication::processEvents(); // the press of a pair, in a later pass
                             lähetä(QEvent::KeyPress, i % 3 != 2);
                         }
                         QCoreApplication::processEvents();
                         pysyi = Näkyy("Syötelaatikko");
                         aika += 150;
                         lähetä(QEvent::KeyRelease, false);
                         EXPECT_TRUE(QTest::qWaitFor([this] { return !pohja.Näppäimet().Odottaa(); },
                                                     AikarajaMs() / 10));
                         pysyi = pysyi && Näkyy("Syötelaatikko");
                         aika += 100;
                         lähetä(QEvent::KeyPress, false);
                     });
    lähetä(QEvent::KeyPress, false);
    EXPECT_TRUE(pysyi) << "the held Return answered the box";
    EXPECT_EQ(vastaus, "Matti");
    aika += 60;
    lähetä(QEvent::KeyRelease, false);
}

} // namespace
} // namespace torpi::testi
