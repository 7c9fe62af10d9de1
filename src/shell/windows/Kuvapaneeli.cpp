/*
 * Paints a panel: a light grey fill, then its picture, stretched over the whole panel or at its
 * own size from the top left, then a one-pixel edge, light on top and left, dark on bottom and
 * right.
 */
#include "shell/windows/Kuvapaneeli.h"

#include <QPainter>

namespace torpi {

Kuvapaneeli::Kuvapaneeli(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    QPalette kynä = palette();
    kynä.setColor(QPalette::WindowText, Qt::black);
    setPalette(kynä);
}

void Kuvapaneeli::AsetaKuva(const QPixmap& kuva, bool venytä)
{
    kuva_ = kuva;
    venytä_ = venytä;
    update();
}

void Kuvapaneeli::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xe0, 0xe0, 0xe0));
    if (!kuva_.isNull()) {
        if (venytä_)
            p.drawPixmap(rect(), kuva_);
        else
            p.drawPixmap(0, 0, kuva_);
    }
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(QColor(0xf4, 0xf0, 0xe4));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // The dark pen goes last, so the two corners shared with a light line come out dark.
    p.setPen(QColor(0x50, 0x48, 0x38));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace torpi
