/*
 * Keeps the last printed lines and draws them anew at each paint. `Tulosta` and `AsetaTausta` only
 * store their input and ask for a repaint; `paintEvent` draws the background, a grey frame and
 * then the lines from the top down.
 */
#include "shell/windows/Tulostealue.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/qt/Fontit.h"

namespace torpi {

Tulostealue::Tulostealue(const char* fontti, double pt, bool lihava, QWidget* parent)
    : QWidget(parent), fontti_(PeliFontti(fontti, pt, lihava))
{
}

void Tulostealue::Tulosta(const Tuloste& rivit)
{
    rivit_ = rivit;
    update();
}

QString Tulostealue::Teksti() const
{
    QStringList rivit;
    for (const Tulosterivi& r : rivit_)
        rivit << QString(r.sarake, ' ') + QString::fromStdString(r.teksti);
    return rivit.join('\n');
}

void Tulostealue::AsetaTausta(const QColor& väri)
{
    tausta_ = väri;
    update();
}

void Tulostealue::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A default `QColor` is invalid, so until `AsetaTausta` is called the background is left
    // unfilled.
    if (tausta_.isValid())
        p.fillRect(rect(), tausta_);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setFont(fontti_);
    p.setPen(Qt::black);
    const QFontMetrics mitat(fontti_);
    // The first baseline lies 3 pixels below the top. A line's column counts in average character
    // widths from a 4-pixel margin, so column 5 starts at 4 + 5 × that width.
    int y = 3 + mitat.ascent();
    for (const Tulosterivi& r : rivit_) {
        p.drawText(4 + r.sarake * mitat.averageCharWidth(), y, QString::fromStdString(r.teksti));
        y += mitat.height();
    }
}

} // namespace torpi
