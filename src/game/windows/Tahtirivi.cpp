/*
 * Drives five QLabel star images for the main window. All five are created on one rectangle and
 * then laid out in a row. Each is given the earned or missing picture by the game's star count,
 * and the one under the pointer is shown 1.1 times larger. `venytetty_` records which images are
 * stretched so that only those get resized back.
 */
#include "game/windows/Tahtirivi.h"

#include <QLabel>

#include <cmath>
#include <string>

#include "gamestate/Peli.h"
#include "game/windows/Torpi.h"

namespace torpi {

namespace {

constexpr const char* Järjestys[Tähtirivi::Tähtiä] = {"Ensimmäinen", "Toinen", "Kolmas", "Neljäs", "Viides"};
constexpr const char* Vihje =
    " tähti. Klikkaa tähteä nähdäksesti mitä sinun on saavutettava, jotta tilasi ansaitsee kyseisen tähden.";

// Rounds 1.1 times the size, e.g. 25 px gives 27.5, which `lround` makes 28.
int Kymmenesosalla(int pikselit)
{
    return static_cast<int>(std::lround(pikselit * 1.1));
}

} // namespace

Tähtirivi::Tähtirivi(Torpi& torpi)
{
    for (int i = 0; i < Tähtiä; ++i) {
        const std::string nimi = "TP_Kuva(" + std::to_string(i) + ")";
        // Each image starts at the same position and size; `Asettele` then places them in a row.
        kuvat_[i] = torpi.LuoOsa<QLabel>(nimi.c_str(), 2520, 480, 375, 375);
        kuvat_[i]->setAlignment(Qt::AlignCenter);
    }
}

void Tähtirivi::Asettele()
{
    // Runs from left to right because each image reads its left neighbour's already-moved x. With
    // equal widths w, image i ends at x0 + i·w.
    for (int i = 1; i < Tähtiä; ++i)
        kuvat_[i]->move(kuvat_[i - 1]->x() + kuvat_[i]->width(), kuvat_[i]->y());
}

void Tähtirivi::AsetaVihjeet()
{
    for (int i = 0; i < Tähtiä; ++i)
        kuvat_[i]->setToolTip(QString::fromUtf8(Järjestys[i]) + QString::fromUtf8(Vihje));
}

void Tähtirivi::AsetaKuvat(const QPixmap& keltainen, const QPixmap& musta)
{
    keltainen_ = keltainen;
    musta_ = musta;
    for (int i = 0; i < Tähtiä; ++i)
        Venytä(i, false);
}

void Tähtirivi::Näytä(const Peli& peli)
{
    for (int i = 0; i < Tähtiä; ++i) {
        QLabel* kuva = kuvat_[i];
        kuva->setVisible(peli.m.TähtiJärjestelmä);
        // Images with an index below `Tähdet` are yellow: with 2 stars, images 0 and 1 are yellow
        // and 2 to 4 are dark.
        kuva->setPixmap(i < peli.m.Tähdet ? keltainen_ : musta_);
    }
}

int Tähtirivi::Indeksi(const QWidget* w) const
{
    for (int i = 0; i < Tähtiä; ++i)
        if (kuvat_[i] == w)
            return i;
    return -1;
}

void Tähtirivi::Venytä(int k, bool venytä)
{
    QLabel* kuva = kuvat_[k];
    venytetty_[k] = venytä;
    kuva->setScaledContents(venytä);
    // Not stretched, an image takes its own picture's size.
    const QSize koko = venytä ? QSize(Kymmenesosalla(keltainen_.width()), Kymmenesosalla(keltainen_.height()))
                              : (kuva->pixmap().isNull() ? kuva->size() : kuva->pixmap().size());
    kuva->resize(koko);
}

void Tähtirivi::Hiiri(int k)
{
    for (int i = 0; i < Tähtiä; ++i) {
        if (i == k)
            Venytä(i, true);
        else if (venytetty_[i])
            Venytä(i, false);
    }
}

void Tähtirivi::Palauta()
{
    for (int i = 0; i < Tähtiä; ++i)
        if (venytetty_[i])
            Venytä(i, false);
}

} // namespace torpi
