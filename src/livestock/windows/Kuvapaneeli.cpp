/*
 * Fills the panel light grey and draws its picture unscaled from the top-left corner. It then
 * draws the edge: dark lines on the top and left, light lines on the bottom and right.
 */
#include "livestock/windows/Kuvapaneeli.h"

#include <QPainter>

namespace torpi {

Kuvapaneeli::Kuvapaneeli(QWidget* parent) : QWidget(parent) {}

void Kuvapaneeli::AsetaKuva(const QPixmap& kuva)
{
    kuva_ = kuva;
    update();
}

void Kuvapaneeli::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(192, 192, 192));
    if (!kuva_.isNull())
        p.drawPixmap(0, 0, kuva_);
    // A sunken edge like the other panels of the game.
    p.setPen(QColor(0x5a, 0x50, 0x3e));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(QColor(0xe8, 0xe2, 0xcc));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

} // namespace torpi
