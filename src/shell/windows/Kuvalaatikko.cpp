#include "shell/windows/Kuvalaatikko.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "shell/windows/PeliIkkuna.h"

namespace torpi {

Kuvalaatikko::Kuvalaatikko(bool venytetty, QWidget* parent) : QWidget(parent), venytetty_(venytetty)
{
    setMouseTracking(true);
}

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
        if (venytetty_) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(rect(), kuva_);
        } else {
            const QSize koko = kuva_.size().scaled(size(), Qt::KeepAspectRatio).boundedTo(kuva_.size());
            p.drawPixmap(QRect(QPoint((width() - koko.width()) / 2, (height() - koko.height()) / 2), koko), kuva_);
        }
    }
    if (piirros_)
        piirros_(p);
    if (kehys_) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Kuvalaatikko::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Napsautettu();
    QWidget::mouseReleaseEvent(e);
}

void Kuvalaatikko::mouseMoveEvent(QMouseEvent* e)
{
    // A picture with a hover of its own keeps the move: passed on, the window's surface would
    // clear the title the picture has just written. The window still hears it as the bare
    // surface first, so a button the pointer left straight for the picture shrinks back.
    if (isSignalConnected(QMetaMethod::fromSignal(&Kuvalaatikko::HiiriPaalla))) {
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* ikkuna = qobject_cast<PeliIkkuna*>(w)) {
                ikkuna->HiiriPinnalla();
                break;
            }
        emit HiiriPaalla();
        e->accept();
        return;
    }
    QWidget::mouseMoveEvent(e);
}

} // namespace torpi
