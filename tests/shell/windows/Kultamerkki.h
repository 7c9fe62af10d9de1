#pragma once
// The focus mark as the player sees it: its straw gold counted on the backdrop's picture.
#include <QColor>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "shell/windows/Fokusmerkki.h"

namespace torpi::testi {

inline bool Kultainen(QColor c)
{
    return std::abs(c.red() - 0xf4) + std::abs(c.green() - 0xc4) + std::abs(c.blue() - 0x3c) < 60;
}

// Pixels of the mark's gold inside `alue`, given in `w`'s own coordinates (by default its whole
// rect and the band round it, where the mark of a list, a field or a slider lies), on `kuva`,
// a picture of `pohja`.
inline int Kultaa(const QImage& kuva, const QWidget& w, const QWidget& pohja, QRect alue = QRect())
{
    if (alue.isNull()) {
        const int l = Fokusmerkki::Leveys;
        alue = w.rect().adjusted(-l, -l, l, l);
    }
    const QRect ruudulla = QRect(w.mapTo(&pohja, alue.topLeft()), alue.size()) & kuva.rect();
    int n = 0;
    for (int y = ruudulla.top(); y <= ruudulla.bottom(); ++y)
        for (int x = ruudulla.left(); x <= ruudulla.right(); ++x)
            n += Kultainen(kuva.pixelColor(x, y));
    return n;
}

// Enough gold for a frame round `w`: half its width and height.
inline int Kehyksen(const QWidget& w)
{
    return (w.width() + w.height()) / 2;
}

// Pixels of `w`'s rect that differ between two pictures of `pohja`.
inline int Eroja(const QImage& a, const QImage& b, const QWidget& w, const QWidget& pohja)
{
    const QRect r = QRect(w.mapTo(&pohja, QPoint(0, 0)), w.size()) & a.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// How many pixels of the screen `pohja`, less the mark, `nimike`'s text takes: fewer than
// with the caption raised over its neighbours where one covers it.
inline int Tekstipisteitä(QWidget& pohja, QLabel& nimike)
{
    const QString teksti = nimike.text();
    const QImage kirjoitettu = Fokusmerkki::IlmanMerkkiä(pohja).toImage();
    nimike.setText(QString());
    const QImage tyhjä = Fokusmerkki::IlmanMerkkiä(pohja).toImage();
    nimike.setText(teksti);
    return Eroja(kirjoitettu, tyhjä, nimike, pohja);
}

// The pixels of `alue` on the screen `pohja` that `n` shows: where the screen, less the mark,
// changes when `n` and what stands on it draw nothing. An empty or covered part of its rect
// is none of them.
inline std::vector<QPoint> Näyttämät(QWidget& pohja, QWidget& n, QRect alue)
{
    alue &= pohja.rect();
    const QImage kanssa = Fokusmerkki::IlmanMerkkiä(pohja, alue).toImage();
    auto* poissa = new QGraphicsOpacityEffect;
    poissa->setOpacity(0);
    n.setGraphicsEffect(poissa);
    const QImage ilman = Fokusmerkki::IlmanMerkkiä(pohja, alue).toImage();
    n.setGraphicsEffect(nullptr);
    std::vector<QPoint> pisteet;
    for (int y = 0; y < kanssa.height(); ++y)
        for (int x = 0; x < kanssa.width(); ++x)
            if (kanssa.pixel(x, y) != ilman.pixel(x, y))
                pisteet.push_back(alue.topLeft() + QPoint(x, y));
    return pisteet;
}

// How much of each side of the mark's band `alue` (a rect of the pictures) shows its gold:
// for the top, the right, the bottom and the left side, the positions along it where the
// band, the mark's width deep, has a pixel gold with the mark and not without it (a skin's
// own gold does not count).
struct Sivu {
    const char* nimi;
    int kultaa;
    int pituus;
};
inline std::array<Sivu, 4> Sivuittain(const QImage& merkillä, const QImage& ilman, QRect alue)
{
    alue &= merkillä.rect();
    const auto kultaa = [&](int x, int y) {
        return Kultainen(merkillä.pixelColor(x, y)) && !Kultainen(ilman.pixelColor(x, y));
    };
    std::array<Sivu, 4> sivut{{{"top", 0, alue.width()},
                               {"right", 0, alue.height()},
                               {"bottom", 0, alue.width()},
                               {"left", 0, alue.height()}}};
    const int syvyys = std::min({Fokusmerkki::Leveys, alue.width(), alue.height()});
    for (int x = alue.left(); x <= alue.right(); ++x) {
        bool ylä = false, ala = false;
        for (int d = 0; d < syvyys; ++d) {
            ylä = ylä || kultaa(x, alue.top() + d);
            ala = ala || kultaa(x, alue.bottom() - d);
        }
        sivut[0].kultaa += ylä;
        sivut[2].kultaa += ala;
    }
    for (int y = alue.top(); y <= alue.bottom(); ++y) {
        bool oikea = false, vasen = false;
        for (int d = 0; d < syvyys; ++d) {
            oikea = oikea || kultaa(alue.right() - d, y);
            vasen = vasen || kultaa(alue.left() + d, y);
        }
        sivut[1].kultaa += oikea;
        sivut[3].kultaa += vasen;
    }
    return sivut;
}

// The mark shows on every side of its band `alue`, at least half of each side's length.
inline void JokaSivuPuoliksi(const QImage& merkillä, const QImage& ilman, const QRect& alue)
{
    for (const Sivu& sivu : Sivuittain(merkillä, ilman, alue))
        EXPECT_GE(2 * sivu.kultaa, sivu.pituus)
            << "the mark's " << sivu.nimi << " side shows gold along " << sivu.kultaa << " of " << sivu.pituus << " px";
}

// The captions `nimikkeet` beside `ohjain`, which has the keys, read whole: the mark changes
// none of the pixels they show between `merkillä` and `ilman`, pictures of `pohja` with and
// without it, and raised over their neighbours they show no more of their text.
inline void KuvatekstitKokonaan(QWidget& pohja, const QWidget& ohjain, const QImage& merkillä, const QImage& ilman,
                                const std::vector<const char*>& nimikkeet)
{
    for (const char* nimi : nimikkeet) {
        SCOPED_TRACE(nimi);
        auto* nimike = ohjain.parentWidget()->findChild<QLabel*>(nimi);
        ASSERT_TRUE(nimike && nimike->isVisible());
        const QRect alue(nimike->mapTo(&pohja, QPoint(0, 0)), nimike->size());
        int muuttuneita = 0;
        for (const QPoint& p : Näyttämät(pohja, *nimike, alue))
            muuttuneita += merkillä.pixel(p) != ilman.pixel(p);
        EXPECT_EQ(muuttuneita, 0) << "the mark lies over the caption";
        const int näkyvä = Tekstipisteitä(pohja, *nimike);
        nimike->raise();
        EXPECT_EQ(näkyvä, Tekstipisteitä(pohja, *nimike)) << "the caption's text is covered";
        EXPECT_GT(näkyvä, 20);
    }
}

} // namespace torpi::testi
