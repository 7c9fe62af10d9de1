#pragma once
// The focus mark as the player sees it: its straw gold counted on the backdrop's picture.
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QWidget>
#include <gtest/gtest.h>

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

// The captions `nimikkeet` beside `ohjain`, which has the keys, read whole: the mark changes
// none of their pixels between `merkillä` and `ilman`, pictures of `pohja` with and without it,
// and raised over their neighbours they show no more of their text.
inline void KuvatekstitKokonaan(QWidget& pohja, const QWidget& ohjain, const QImage& merkillä, const QImage& ilman,
                                const std::vector<const char*>& nimikkeet)
{
    for (const char* nimi : nimikkeet) {
        SCOPED_TRACE(nimi);
        auto* nimike = ohjain.parentWidget()->findChild<QLabel*>(nimi);
        ASSERT_TRUE(nimike && nimike->isVisible());
        EXPECT_EQ(Eroja(merkillä, ilman, *nimike, pohja), 0) << "the mark lies over the caption";
        const int näkyvä = Tekstipisteitä(pohja, *nimike);
        nimike->raise();
        EXPECT_EQ(näkyvä, Tekstipisteitä(pohja, *nimike)) << "the caption's text is covered";
        EXPECT_GT(näkyvä, 20);
    }
}

} // namespace torpi::testi
