// The four advertising media and the lock over a medium not yet open.
#include "Maisema.h"
#include "Resepti.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace assetgen {
namespace {

// An advertising medium on a tile of its own colour.
QImage Mainos(const Aineisto& a, QColor ylä, QColor ala, const char* e, const char* toinen = nullptr)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    const QRectF r(0, 0, a.leveys, a.korkeus);
    // The background is a vertical gradient from the top colour to the bottom colour. The radial
    // light centred at 40% of the height then brightens the middle.
    Taivas(p, r, ylä, ala);
    QRadialGradient valo(QPointF(a.leveys * 0.5, a.korkeus * 0.4), a.leveys * 0.6);
    valo.setColorAt(0, QColor(255, 255, 255, 120));
    valo.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(r, valo);
    Varjo(p, QPointF(a.leveys / 2.0, a.korkeus * 0.86), a.leveys * 0.3, 5, 0.25);
    Emoji(p, QRectF(a.leveys * 0.16, a.korkeus * 0.1, a.leveys * 0.68, a.korkeus * 0.76), QString::fromUtf8(e));
    // The optional second emoji, smaller, goes in the top right corner over the main one.
    if (toinen)
        Emoji(p, QRectF(a.leveys * 0.64, a.korkeus * 0.06, a.leveys * 0.3, a.korkeus * 0.3), QString::fromUtf8(toinen));
    p.setPen(QPen(ala.darker(140), 1.5));
    p.setBrush(Qt::NoBrush);
    // The border is inset by half its 1.5 pen width so it is not clipped at the edges.
    p.drawRect(r.adjusted(0.75, 0.75, -0.75, -0.75));
    p.end();
    return k;
}

QImage Juliste(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    const QRectF r(0, 0, a.leveys, a.korkeus);
    Taivas(p, r, QColor(200, 230, 250), QColor(150, 200, 120));
    // A poster on a wooden pillar.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 100, 60));
    // The pillar starts at mid-height and runs to the bottom. The poster drawn next covers its
    // top.
    p.drawRect(QRectF(a.leveys * 0.46, a.korkeus * 0.5, a.leveys * 0.08, a.korkeus * 0.5));
    p.save();
    // Moving the origin to the poster's centre makes the −3° rotation turn the poster about itself
    // instead of about the image corner.
    p.translate(a.leveys / 2.0, a.korkeus * 0.42);
    p.rotate(-3);
    const QRectF levy(-a.leveys * 0.34, -a.korkeus * 0.36, a.leveys * 0.68, a.korkeus * 0.66);
    p.setBrush(QColor(0, 0, 0, 50));
    // The shadow is offset by 3 px inside the rotated frame, so it tilts with the poster.
    p.drawRect(levy.translated(3, 3));
    p.setBrush(QColor(255, 240, 170));
    p.setPen(QPen(QColor(200, 150, 60), 1.5));
    p.drawRect(levy);
    Emoji(p, QRectF(levy.left() + 8, levy.top() + 6, levy.width() - 16, levy.height() * 0.58), QString::fromUtf8("🐄"));
    // The type size is fixed at 9.5 rather than scaled from the image height.
    Teksti(p, QRectF(levy.left(), levy.top() + levy.height() * 0.66, levy.width(), levy.height() * 0.3),
           QString::fromUtf8("TORPIN TUOTTEET"), 9.5, QColor(150, 40, 30));
    // The frame is restored before the border, so the border stays square.
    p.restore();
    p.setPen(QPen(QColor(60, 100, 60), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.75, 0.75, -0.75, -0.75));
    p.end();
    return k;
}

QImage Lukko(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    const QRectF r(0, 0, a.leveys, a.korkeus);
    Taivas(p, r, QColor(206, 210, 216), QColor(150, 156, 166));
    p.setPen(QPen(QColor(255, 255, 255, 60), 6));
    // The stripes rise at 45°, since each spans korkeus both ways, and are spaced 22 px apart.
    // Starting at x = −korkeus covers the lower left corner as well.
    for (double x = -a.korkeus; x < a.leveys; x += 22)
        p.drawLine(QPointF(x, a.korkeus), QPointF(x + a.korkeus, 0));
    Varjo(p, QPointF(a.leveys / 2.0, a.korkeus * 0.86), a.leveys * 0.25, 5, 0.3);
    Emoji(p, QRectF(a.leveys * 0.22, a.korkeus * 0.1, a.leveys * 0.56, a.korkeus * 0.74), QString::fromUtf8("🔒"));
    p.setPen(QPen(QColor(90, 96, 106), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.75, 0.75, -0.75, -0.75));
    p.end();
    return k;
}

} // namespace

void MainosReseptit(Reseptit& r)
{
    r.kuvat[R"(\Kuvat\juliste.jpg)"] = Juliste;
    r.kuvat[R"(\Kuvat\sanomalehti.jpg)"] = [](const Aineisto& a) {
        return Mainos(a, QColor(246, 240, 226), QColor(210, 200, 180), "📰");
    };
    r.kuvat[R"(\Kuvat\radio.jpg)"] = [](const Aineisto& a) {
        return Mainos(a, QColor(255, 226, 190), QColor(236, 170, 110), "📻", "🎶");
    };
    r.kuvat[R"(\Kuvat\televisio.jpg)"] = [](const Aineisto& a) {
        return Mainos(a, QColor(210, 220, 250), QColor(140, 160, 220), "📺");
    };
    r.kuvat[R"(\Kuvat\lukko.gif)"] = Lukko;
}

} // namespace assetgen
