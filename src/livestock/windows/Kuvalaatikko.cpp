/*
 * Draws a picture either stretched over the whole control or shrunk to fit and centred, with an
 * optional one-pixel black border, and turns a left-button release inside the control into the
 * Napsautettu signal.
 */
#include "livestock/windows/Kuvalaatikko.h"

#include <QMouseEvent>
#include <QPainter>

namespace torpi {

Kuvalaatikko::Kuvalaatikko(bool venytetty, QWidget* parent) : QWidget(parent), venytetty_(venytetty)
{
    // Without tracking, move events would arrive only while a button is held, and HiiriPaalla
    // would not fire on a plain hover.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void Kuvalaatikko::AsetaKuva(const QPixmap& kuva)
{
    kuva_ = kuva;
    update();
}

void Kuvalaatikko::AsetaReunus(bool reunus)
{
    if (reunus_ == reunus)
        return;
    reunus_ = reunus;
    update();
}

void Kuvalaatikko::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!kuva_.isNull()) {
        if (venytetty_) {
            p.drawPixmap(rect(), kuva_);
        } else {
            // scaled keeps the aspect ratio inside the control, and boundedTo stops the picture
            // growing past its own size: a 100×50 picture in a 400×400 box stays 100×50 and is
            // drawn at (150, 175).
            const QSize koko = kuva_.size().scaled(size(), Qt::KeepAspectRatio).boundedTo(kuva_.size());
            p.drawPixmap(QRect(QPoint((width() - koko.width()) / 2, (height() - koko.height()) / 2), koko), kuva_);
        }
    }
    if (reunus_) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Kuvalaatikko::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Napsautettu();
}

void Kuvalaatikko::mouseMoveEvent(QMouseEvent* e)
{
    emit HiiriPaalla();
    QWidget::mouseMoveEvent(e);
}

} // namespace torpi
