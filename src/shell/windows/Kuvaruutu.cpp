/*
 * Draws the picture, smoothly scaled to fill the control when stretched, else at its own size from
 * the top left, and nothing without one; no palette colour is used, so disabling changes nothing.
 */
#include "shell/windows/Kuvaruutu.h"

#include <QPainter>

namespace torpi {

Kuvaruutu::Kuvaruutu(bool venytetty, QWidget* parent) : QWidget(parent), venytetty_(venytetty) {}

void Kuvaruutu::AsetaKuva(const QPixmap& kuva)
{
    kuva_ = kuva;
    update();
}

void Kuvaruutu::paintEvent(QPaintEvent*)
{
    if (kuva_.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (venytetty_)
        p.drawPixmap(rect(), kuva_);
    else
        p.drawPixmap(0, 0, kuva_);
}

} // namespace torpi
