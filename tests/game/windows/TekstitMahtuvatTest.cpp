// Every text reads whole in our fonts: captions inside their controls, clear of the values
// and pictures beside them, and the button skins plain under the caption's line.
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/windows/AlkuKuori.h"
#include "game/windows/PeliIkkunat.h"
#include "shell/windows/Asettelu.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Kuvapaneeli.h"
#include "shell/windows/PeliIkkuna.h"

namespace torpi::testi {
namespace {

struct TekstitMahtuvat : AlkuKuori {
    void Aloita()
    {
        Avaa();
        QTest::keyClicks(Ohjain("Nimesi"), "Testaaja");
        Napsauta("Alku", "Command1");
        ASSERT_TRUE(Odota([&] { return Näkyy("Torpi"); }));
    }
    QWidget* Ohjain(const char* ikkuna, const char* nimi)
    {
        PeliIkkuna* i = KosketaIkkunaa(pohja, ikkuna);
        return i ? EtsiOhjain(*i, nimi) : nullptr;
    }
    using AlkuKuori::Ohjain;
};

int Leveys(const QFont& f, const QString& t) { return QFontMetrics(f).horizontalAdvance(t); }

TEST_F(TekstitMahtuvat, KuvatekstitMahtuvatOhjaimiinsa)
{
    Aloita();
    // Labels whose caption must lie inside their own box; `vara` keeps an italic colon off
    // the value that starts where the box ends.
    const struct {
        const char* ikkuna;
        const char* nimi;
        int vara;
    } nimikkeet[] = {
        {"Torpi", "liikevaihtozz", 0},  {"Eläimet", "Label2", 3},  {"Eläimet", "Label4", 3},
        {"Eläimet", "Label5", 3},       {"Eläimet", "Label14", 3}, {"Eläimet", "Label15", 3},
        {"Eläimet", "Label16", 2},
    };
    for (const auto& n : nimikkeet) {
        SCOPED_TRACE(std::string(n.ikkuna) + "." + n.nimi);
        auto* l = qobject_cast<QLabel*>(Ohjain(n.ikkuna, n.nimi));
        ASSERT_NE(l, nullptr);
        EXPECT_LE(Leveys(l->font(), l->text()) + n.vara, l->contentsRect().width()) << l->text().toStdString();
    }

    // The slaughterer's and the tanner's orders: box, spacing and caption up to the limits.
    for (const char* nimi : {"TeurasLehmä", "TeurasLammas", "TeurasSika", "TeurasKana", "TeurasKettu"}) {
        SCOPED_TRACE(nimi);
        auto* c = qobject_cast<QCheckBox*>(Ohjain("Eläimet", nimi));
        ASSERT_NE(c, nullptr);
        EXPECT_LE(c->sizeHint().width(), c->width()) << c->text().toStdString();
    }

    // The products panel's legend: each row and its colon ahead of the value column.
    auto* selite = Ohjain("Tuotteet", "Label2");
    auto* arvo = Ohjain("Tuotteet", "laatu");
    ASSERT_TRUE(selite && arvo);
    EXPECT_LE(selite->geometry().right(), arvo->x());
    for (const char* rivi : {"Laatu:", "Perushinta:", "Pörssikurssi:", "Vuodenaika :", "Yhteishinta:",
                             "x Tuotteita :", "Yhteensä :"})
        EXPECT_LE(Leveys(selite->font(), QString::fromUtf8(rivi)), selite->width()) << rivi;

    // The record list's small button keeps its descenders.
    auto* tyhjennä = Ohjain("Topten", "Command2");
    ASSERT_NE(tyhjennä, nullptr);
    EXPECT_LE(QFontMetrics(tyhjennä->font()).height(), tyhjennä->height() - 4);
    EXPECT_LE(tyhjennä->geometry().bottom(), Ohjain("Topten", "Command1")->y());

    // The labour window's readout stands off the window's edge as the lines under it do.
    EXPECT_GE(Ohjain("Työvoima", "Label10")->x(), Ohjain("Työvoima", "Label7")->x());

    // The animals window's help lies clear of the tanner's and the slaughterer's pictures.
    for (const char* kuva : {"NahkuriKuva", "Teuraskuva"})
        EXPECT_FALSE(Ohjain("Eläimet", "Ohje")->geometry().intersects(Ohjain("Eläimet", kuva)->geometry())) << kuva;
}

// Every name on every page of the equipment shop reads whole, with no sideways scroll bar.
TEST_F(TekstitMahtuvat, TarvikelistanNimetMahtuvat)
{
    Aloita();
    PeliIkkuna* ikkuna = KosketaIkkunaa(pohja, "Tarvikkeet");
    ikkuna->show();
    ikkuna->raise();
    auto* lista = qobject_cast<QListWidget*>(Ohjain("Tarvikkeet", "Lista"));
    ASSERT_NE(lista, nullptr);
    bool pisin = false;
    for (const char* sivu : {"Command2", "Command3", "Command4", "Command6"}) {
        SCOPED_TRACE(sivu);
        QTest::mouseClick(Ohjain("Tarvikkeet", sivu), Qt::LeftButton);
        QCoreApplication::processEvents();
        for (int i = 0; i < lista->count(); ++i) {
            const QListWidgetItem* r = lista->item(i);
            pisin = pisin || r->text() == QString::fromUtf8("Automaattinen syöttölinjasto");
            EXPECT_LE(Leveys(r->font(), r->text()) + 6, lista->viewport()->width()) << r->text().toStdString();
        }
        EXPECT_FALSE(lista->horizontalScrollBar()->isVisible());
        auto* otsikko = qobject_cast<QLabel*>(Ohjain("Tarvikkeet", "otsikko"));
        EXPECT_LE(Leveys(otsikko->font(), otsikko->text()) + 24, otsikko->width()) << otsikko->text().toStdString();
    }
    EXPECT_TRUE(pisin);
    // The description and the price are each one text in dark ink, not a white text over a
    // shifted twin.
    for (const auto& [varjo, teksti] : {std::pair{"info", "info2"}, std::pair{"textihinta", "textiHinta2"},
                                        std::pair{"hinta", "Hinta2"}}) {
        EXPECT_TRUE(Ohjain("Tarvikkeet", varjo)->isHidden()) << varjo;
        EXPECT_LT(Ohjain("Tarvikkeet", teksti)->palette().color(QPalette::WindowText).lightness(), 100) << teksti;
    }
}

// The harvest window and the stable's list wear the look of every other window: a picture
// under the window, skinned buttons, a panel on light wood.
TEST_F(TekstitMahtuvat, SadonkorjuuJaTalliSamassaAsussa)
{
    Aloita();
    for (const char* nimi : {"Command1", "Command2", "Command3", "Command4"}) {
        auto* nappi = qobject_cast<KuvaNappi*>(Ohjain("Nosto", nimi));
        ASSERT_NE(nappi, nullptr) << nimi;
        EXPECT_FALSE(nappi->Kuva().isNull()) << nimi;
    }
    // Where no control lies, the surface shows a picture rather than one flat grey.
    const QImage pinta = KosketaIkkunaa(pohja, "Nosto")->grab().toImage().copy(640, 300, 150, 200);
    int harmaita = 0;
    for (int y = 0; y < pinta.height(); ++y)
        for (int x = 0; x < pinta.width(); ++x)
            harmaita += (pinta.pixel(x, y) & 0xffffff) == 0xe0e0e0;
    EXPECT_LT(harmaita, pinta.width() * pinta.height() / 2);

    auto* paneeli = qobject_cast<Kuvapaneeli*>(Ohjain("Hevostalli", "Ratsastus")->parentWidget());
    ASSERT_NE(paneeli, nullptr);
    EXPECT_FALSE(paneeli->Kuva().isNull());
}

// WCAG's relative luminance, for the contrast of a heading with its strip.
double Valoisuus(QColor c)
{
    const auto kanava = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanava(c.redF()) + 0.7152 * kanava(c.greenF()) + 0.0722 * kanava(c.blueF());
}

// The windows with heading strips.
constexpr const char* Nauhaikkunat[] = {"Eläimet",  "Rakennukset", "Pellot",     "Tuotteet",
                                        "Pankki",   "Tilanne",     "Työvoima",   "Käyrät",
                                        "Tarvikkeet", "Sopimukset", "Mainonta"};

// The headings that lie on a window's heading strips, each with its strip.
std::vector<std::pair<QWidget*, QLabel*>> Nauhaotsikot(PeliIkkuna& ikkuna)
{
    const QRegularExpression nauhanimi(QStringLiteral("^ots(\\(\\d\\))?$"));
    std::vector<std::pair<QWidget*, QLabel*>> parit;
    for (QWidget* nauha : ikkuna.findChildren<QWidget*>()) {
        if (!nauhanimi.match(nauha->objectName()).hasMatch())
            continue;
        const QRect alue(nauha->mapTo(&ikkuna, QPoint(0, 0)), nauha->size());
        for (QLabel* l : ikkuna.findChildren<QLabel*>()) {
            const QRect laatikko(l->mapTo(&ikkuna, QPoint(0, 0)), l->size());
            const bool samassa = l->parentWidget() == nauha || l->parentWidget() == nauha->parentWidget();
            if (l != nauha && samassa && l->font().pixelSize() >= 13 && alue.contains(laatikko.center()))
                parit.emplace_back(nauha, l);
        }
    }
    return parit;
}

// Every heading of every window on each of the three heading strips: under the heading's
// whole box the strip has no picture (each row one colour), and the heading's ink stands out
// from it.
TEST_F(TekstitMahtuvat, OtsikotNauhoillaIlmanKoristeita)
{
    Aloita();
    int otsikoita = 0;
    for (int n = 1; n <= 3; ++n) {
        const QPixmap nauhakuva(QString::fromStdString((ohjelma / "Kuvat" / ("otsikko" + std::to_string(n) + ".jpg")).string()));
        ASSERT_FALSE(nauhakuva.isNull());
        for (const char* nimi : Nauhaikkunat) {
            PeliIkkuna* ikkuna = KosketaIkkunaa(pohja, nimi);
            ASSERT_NE(ikkuna, nullptr) << nimi;
            for (const auto& [nauha, l] : Nauhaotsikot(*ikkuna)) {
                ASSERT_TRUE(AsetaOhjaimenKuva(nauha, nauhakuva));
                // The strip alone, without a heading that lies in it.
                QImage pinta(nauha->size(), QImage::Format_RGB32);
                nauha->render(&pinta, QPoint(), QRegion(), QWidget::DrawWindowBackground);
                const QRect alue(nauha->mapTo(ikkuna, QPoint(0, 0)), nauha->size());
                const QRect laatikko(l->mapTo(ikkuna, QPoint(0, 0)), l->size());
                SCOPED_TRACE(std::string(nimi) + "." + l->objectName().toStdString() + " otsikko" + std::to_string(n));
                ++otsikoita;
                const QRect alle = laatikko.intersected(alue).translated(-alue.topLeft());
                int poikkeama = 0;
                double r = 0, g = 0, b = 0;
                for (int y = alle.top(); y <= alle.bottom(); ++y) {
                    std::vector<int> valot;
                    for (int x = alle.left(); x <= alle.right(); ++x) {
                        const QColor c = pinta.pixelColor(x, y);
                        valot.push_back(qGray(c.rgb()));
                        r += c.redF(), g += c.greenF(), b += c.blueF();
                    }
                    std::vector<int> järjestetty = valot;
                    std::nth_element(järjestetty.begin(), järjestetty.begin() + järjestetty.size() / 2,
                                     järjestetty.end());
                    for (int v : valot)
                        poikkeama = std::max(poikkeama, std::abs(v - järjestetty[järjestetty.size() / 2]));
                }
                EXPECT_LE(poikkeama, 12);
                const double pisteitä = alle.width() * alle.height();
                const double tausta =
                    Valoisuus(QColor::fromRgbF(float(r / pisteitä), float(g / pisteitä), float(b / pisteitä)));
                const double muste = Valoisuus(l->palette().color(QPalette::WindowText));
                EXPECT_GE((std::max(tausta, muste) + 0.05) / (std::min(tausta, muste) + 0.05), 4.5);
            }
        }
    }
    EXPECT_GE(otsikoita, 3 * 15);
}

// Every heading's first letter starts at the one inset from its strip's left end, whichever
// window and strip it lies on, and its box stands in the middle of the strip's height.
TEST_F(TekstitMahtuvat, OtsikotSamallaSisennyksellä)
{
    Aloita();
    int otsikoita = 0;
    for (const char* nimi : Nauhaikkunat) {
        PeliIkkuna* ikkuna = KosketaIkkunaa(pohja, nimi);
        ASSERT_NE(ikkuna, nullptr) << nimi;
        for (const auto& [nauha, otsikko] : Nauhaotsikot(*ikkuna)) {
            SCOPED_TRACE(std::string(nimi) + "." + otsikko->objectName().toStdString());
            ++otsikoita;
            // The heading's white ink alone, on black; the same text on every strip, as the
            // windows keep theirs (a leading blank included).
            otsikko->setText(QString::fromUtf8(" Otsikko :").mid(otsikko->text().startsWith(' ') ? 0 : 1));
            QImage kuva(otsikko->size(), QImage::Format_RGB32);
            kuva.fill(Qt::black);
            otsikko->render(&kuva, QPoint(), QRegion(), QWidget::RenderFlags());
            int vasen = -1;
            for (int x = 0; x < kuva.width() && vasen < 0; ++x)
                for (int y = 0; y < kuva.height() && vasen < 0; ++y)
                    if (qGray(kuva.pixel(x, y)) > 128)
                        vasen = x;
            ASSERT_GE(vasen, 0);
            const int sisennys = otsikko->mapTo(ikkuna, QPoint(vasen, 0)).x() - nauha->mapTo(ikkuna, QPoint(0, 0)).x();
            EXPECT_GE(sisennys, asettelu::OtsikonSisennys - 1);
            EXPECT_LE(sisennys, asettelu::OtsikonSisennys + 3);
            const int keskeltä = otsikko->mapTo(ikkuna, otsikko->rect().center()).y() -
                                 nauha->mapTo(ikkuna, nauha->rect().center()).y();
            EXPECT_LE(std::abs(keskeltä), 1);
        }
    }
    EXPECT_GE(otsikoita, 15);
}

// The season skins lie under captions that fill the main window's buttons: across the
// caption's line each row is one colour, its ornaments only in the corners.
TEST(Nappikuoret, KoristeEiOleKuvatekstinAlla)
{
    const Ohjelmakansio ohjelma;
    for (const char* kausi : {"Kesa", "Syksy", "Talvi", "Kevat"})
        for (const char* korostus : {"", "2"}) {
            const std::string tiedosto = std::string("Nappi_") + kausi + korostus + ".gif";
            SCOPED_TRACE(tiedosto);
            const QImage kuva(QString::fromStdString((ohjelma.Polku() / "Kuvat" / "Buttons" / tiedosto).string()));
            ASSERT_FALSE(kuva.isNull());
            // The caption's line: its middle half in height, inside the edge in width.
            const int ylä = kuva.height() / 4, ala = kuva.height() * 3 / 4;
            int suurin = 0;
            for (int y = ylä; y <= ala; ++y) {
                std::vector<int> valot;
                for (int x = 4; x < kuva.width() - 4; ++x)
                    valot.push_back(qGray(kuva.pixel(x, y)));
                std::nth_element(valot.begin(), valot.begin() + valot.size() / 2, valot.end());
                const int mediaani = valot[valot.size() / 2];
                for (int v : valot)
                    suurin = std::max(suurin, std::abs(v - mediaani));
            }
            EXPECT_LE(suurin, 16);
        }
}

} // namespace
} // namespace torpi::testi
