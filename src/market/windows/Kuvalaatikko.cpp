/*
 * Stores a fill colour, a picture, a border flag and an overlay callback, and each setter asks for
 * a repaint. paintEvent layers them in a fixed order: fill, stretched picture, overlay, then
 * border.
 */
#include "market/windows/Kuvalaatikko.h"

#include <QPainter>

namespace torpi {

Kuvalaatikko::Kuvalaatikko(QWidget* parent) : QWidget(parent) {}

void Kuvalaatikko::AsetaKuva(const QPixmap& kuva)
{
    kuva_ = kuva;
    update();
}

void Kuvalaatikko::AsetaTausta(const QColor& väri)
{
    tausta_ = väri;
    update();
}

void Kuvalaatikko::AsetaKehys(bool kehys)
{
    // An unchanged border asks for no repaint, so repeated hover resets cost nothing.
    if (kehys_ == kehys)
        return;
    kehys_ = kehys;
    update();
}

void Kuvalaatikko::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (tausta_.isValid())
        p.fillRect(rect(), tausta_);
    if (!kuva_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), kuva_);
    }
    if (piirros_)
        piirros_(p);
    if (kehys_) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace torpi
