/*
 * Paints the label's pixmap smoothly stretched over its contents rectangle, then draws the QFrame
 * border on top.
 */
#include "livestock/windows/Kuvalappu.h"

#include <QPainter>

namespace torpi {

void Kuvalappu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap kuva = pixmap();
    if (!kuva.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(contentsRect(), kuva);
    }
    drawFrame(&p);
}

} // namespace torpi
