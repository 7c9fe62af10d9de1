// Small pictures: stars, weather, the twenty products, the pitchfork pointer and the
// pictures the windows keep for themselves.
#include "Maisema.h"
#include "Resepti.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

// The star's outline alternates between the outer and inner radius over ten points. Point 0 is an
// outer tip straight up at -π/2, and each step turns 36°. Even points are tips and odd points are
// notches.
QPainterPath Tähtipolku(QPointF c, double ulko, double sisä)
{
    QPainterPath polku;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? sisä : ulko;
        const double k = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF q(c.x() + r * std::cos(k), c.y() + r * std::sin(k));
        // The first point starts the path and each later point draws a line to it.
        i ? polku.lineTo(q) : polku.moveTo(q);
    }
    polku.closeSubpath();
    return polku;
}

// Earned: solid gold with a shine. Missing: a pale grey outline, hollow in the middle.
QImage Tähti(const Aineisto& a, bool ansaittu)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    // The centre sits one pixel below the middle, which gives the wider lower half of the star a
    // little more room.
    const QPointF c(a.leveys / 2.0, a.korkeus / 2.0 + 1);
    // Half a pixel is taken off the radius so the 1.6-wide outline stays inside the image. At
    // width 24: R = 11.5 and the inner radius is about 5.2.
    const double R = a.leveys / 2.0 - 0.5;
    const QPainterPath tähti = Tähtipolku(c, R, R * 0.45);
    if (ansaittu) {
        QLinearGradient g(QPointF(0, 0), QPointF(0, a.korkeus));
        g.setColorAt(0, QColor(255, 236, 120));
        g.setColorAt(1, QColor(240, 168, 20));
        p.setPen(QPen(QColor(150, 90, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(g);
        p.drawPath(tähti);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 230, 200));
        // This small pale ellipse, up and to the left of the centre, is the shine.
        p.drawEllipse(c + QPointF(-R * 0.22, -R * 0.2), R * 0.16, R * 0.12);
    } else {
        p.setPen(QPen(QColor(90, 96, 104), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(196, 200, 206));
        p.drawPath(tähti);
        p.setBrush(QColor(120, 126, 134));
        p.setPen(Qt::NoPen);
        // The darker inner star, about 42% of the size, makes the missing star look hollow.
        p.drawPath(Tähtipolku(c, R * 0.42, R * 0.2));
    }
    p.end();
    return k;
}

// A rounded badge tile with transparent corners, the look of every small icon.
QImage Merkkilaatta(int w, int h, QColor ylä, QColor ala, double säde = 9)
{
    QImage k = UusiKuva(w, h);
    QPainter p(&k);
    Pehmeästi(p);
    Laatta(p, QRectF(0, 0, w, h), säde, ylä, ala, ala.darker(135), 1.5);
    Kiilto(p, QRectF(0, 0, w, h), säde, 0.3);
    return k;
}

QImage Sää(const Aineisto& a, QColor ylä, QColor ala, const char* e1, const char* e2 = nullptr, int rakeita = 0)
{
    // The corner radius of the weather tiles is 8, against 9 for the default badge.
    QImage k = Merkkilaatta(a.leveys, a.korkeus, ylä, ala, 8);
    QPainter p(&k);
    Pehmeästi(p);
    const QRectF r(3, 3, a.leveys - 6, a.korkeus - 6);
    // With two emoji, the second is drawn first, smaller and at the top left, so the first covers
    // part of it from the bottom right.
    if (e2) {
        Emoji(p, QRectF(r.left(), r.top(), r.width() * 0.7, r.height() * 0.7), QString::fromUtf8(e2));
        Emoji(p, QRectF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.25, r.width() * 0.75, r.height() * 0.75),
              QString::fromUtf8(e1));
    } else {
        Emoji(p, r, QString::fromUtf8(e1));
    }
    // The hail stones stay 10 px from the sides and fall in the band from 62% of the height down
    // to 5 px above the bottom edge.
    if (rakeita) {
        // The Arpa is built from the picture's path, so each picture that uses hail gets its own
        // scatter.
        Arpa arpa(a.polku);
        p.setPen(QPen(QColor(120, 140, 170), 0.8));
        p.setBrush(Qt::white);
        for (int i = 0; i < rakeita; ++i)
            p.drawEllipse(QPointF(arpa.Väli(10, a.leveys - 10), arpa.Väli(a.korkeus * 0.62, a.korkeus - 5)), 2.2, 2.2);
    }
    p.end();
    return k;
}

void Tuotelaatta(QPainter& p, const Aineisto& a, QColor väri)
{
    // The tile is inset by 1 px and has a fixed corner radius of 12. It fills from a lighter shade
    // at the top to the given colour, with a darker edge.
    Laatta(p, QRectF(1, 1, a.leveys - 2, a.korkeus - 2), 12, väri.lighter(118), väri, väri.darker(140), 1.5);
    Kiilto(p, QRectF(1, 1, a.leveys - 2, a.korkeus - 2), 12, 0.35);
}

QImage Tuote(const Aineisto& a, QColor väri, const char* e, const char* taka = nullptr)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    Tuotelaatta(p, a, väri);
    // The margin is 14% of the width: 6.72 px at width 48.
    const double m = a.leveys * 0.14;
    // The back emoji is drawn before the front one so that the front one overlaps it.
    if (taka)
        Emoji(p, QRectF(m * 0.6, m * 0.6, a.leveys * 0.55, a.korkeus * 0.55), QString::fromUtf8(taka));
    Varjo(p, QPointF(a.leveys / 2.0, a.korkeus - m * 1.05), a.leveys * 0.3, 3, 0.2);
    // With a back emoji, the front one shrinks to 56% of the size and moves to the lower right.
    // Without one, it fills the tile inside the margin.
    const QRectF etu = taka ? QRectF(a.leveys * 0.32, a.korkeus * 0.3, a.leveys * 0.56, a.korkeus * 0.56)
                            : QRectF(m, m, a.leveys - 2 * m, a.korkeus - 2 * m);
    Emoji(p, etu, QString::fromUtf8(e));
    p.end();
    return k;
}

// A sack with a word and a motif: fodder in burlap, flour in paper.
QImage Säkki(const Aineisto& a, QColor tile, QColor säkki, const char* sana, const char* e)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    Tuotelaatta(p, a, tile);
    const double W = a.leveys, H = a.korkeus;
    Varjo(p, QPointF(W / 2, H * 0.86), W * 0.3, 3, 0.2);
    // The sack's body flares out towards the bottom and is closed along its top edge at 24% of the
    // height.
    QPainterPath s;
    s.moveTo(W * 0.3, H * 0.24);
    s.cubicTo(W * 0.18, H * 0.5, W * 0.16, H * 0.86, W * 0.3, H * 0.86);
    s.lineTo(W * 0.7, H * 0.86);
    s.cubicTo(W * 0.84, H * 0.86, W * 0.82, H * 0.5, W * 0.7, H * 0.24);
    s.closeSubpath();
    p.setPen(QPen(säkki.darker(150), 1.4));
    p.setBrush(säkki);
    p.drawPath(s);
    p.setBrush(säkki.darker(112));
    // The gathered neck is a five-point crown, a shade darker than the body.
    p.drawPolygon(QPolygonF({QPointF(W * 0.33, H * 0.25), QPointF(W * 0.28, H * 0.13), QPointF(W * 0.5, H * 0.2),
                             QPointF(W * 0.72, H * 0.13), QPointF(W * 0.67, H * 0.25)}));
    p.setPen(QPen(QColor(150, 100, 60), 2));
    // The tie is drawn across the neck.
    p.drawLine(QPointF(W * 0.31, H * 0.26), QPointF(W * 0.69, H * 0.26));
    Emoji(p, QRectF(W * 0.36, H * 0.34, W * 0.28, H * 0.26), QString::fromUtf8(e));
    // The word goes on the lower belly, below the motif, in type 13% of the height.
    Teksti(p, QRectF(0, H * 0.62, W, H * 0.16), QString::fromUtf8(sana), H * 0.13, QColor(90, 60, 40));
    p.end();
    return k;
}

QImage Lankut(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    Tuotelaatta(p, a, QColor(200, 226, 240));
    const double W = a.leveys, H = a.korkeus;
    Varjo(p, QPointF(W / 2, H * 0.8), W * 0.36, 3, 0.2);
    for (int i = 0; i < 4; ++i) {
        // Odd planks shift 3 px right so the stack looks loosely piled. Each plank is 11% of the
        // height, and the planks start 12% apart.
        const QRectF lauta(W * 0.14 + (i % 2) * 3, H * (0.3 + i * 0.12), W * 0.7, H * 0.11);
        p.setPen(QPen(QColor(150, 100, 50), 1));
        // Each plank down the stack is 4% darker than the one above.
        p.setBrush(QColor(232, 190, 130).darker(100 + i * 4));
        p.drawRect(lauta);
        p.setPen(QPen(QColor(190, 140, 80), 0.8));
        p.drawLine(QPointF(lauta.left() + 4, lauta.center().y()), QPointF(lauta.right() - 10, lauta.center().y() + 0.8));
        p.setBrush(QColor(214, 170, 110));
        p.setPen(QPen(QColor(150, 100, 50), 1));
        // An oval at the plank's right end shows its end grain.
        p.drawEllipse(QPointF(lauta.right(), lauta.center().y()), H * 0.03, H * 0.055);
    }
    p.end();
    return k;
}

QImage Turkki(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    Tuotelaatta(p, a, QColor(214, 200, 236));
    const double W = a.leveys, H = a.korkeus;
    QPainterPath nahka;
    // Winding fill, then simplified() below, merges the body and the four legs into one outline.
    // Without it, the stroke would show where the shapes overlap.
    nahka.setFillRule(Qt::WindingFill);
    nahka.addRoundedRect(QRectF(W * 0.3, H * 0.24, W * 0.4, H * 0.46), W * 0.16, W * 0.16);
    for (int i = 0; i < 4; ++i) {
        // The legs go to the left and right at 30% and 60% of the height.
        const double sx = i % 2 ? 1 : -1, y = i < 2 ? H * 0.3 : H * 0.6;
        nahka.addEllipse(QPointF(W / 2 + sx * W * 0.22, y), W * 0.1, H * 0.06);
    }
    p.setPen(QPen(QColor(150, 70, 20), 1.2));
    QLinearGradient g(QPointF(0, H * 0.2), QPointF(0, H * 0.8));
    g.setColorAt(0, QColor(246, 140, 50));
    g.setColorAt(1, QColor(214, 100, 30));
    p.setBrush(g);
    p.drawPath(nahka.simplified());
    // The tail with its white tip.
    QPainterPath häntä(QPointF(W * 0.5, H * 0.68));
    häntä.cubicTo(W * 0.5, H * 0.82, W * 0.66, H * 0.86, W * 0.78, H * 0.8);
    // The tail is one thick round-capped stroke rather than a filled shape.
    p.setPen(QPen(QColor(226, 112, 36), W * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(häntä);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 248, 244));
    p.drawEllipse(QPointF(W * 0.79, H * 0.79), W * 0.065, W * 0.055);
    p.setPen(QPen(QColor(255, 200, 140, 160), 1));
    // These six faint slanted strokes suggest hair on the pelt.
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(W * (0.4 + i * 0.04), H * 0.35), QPointF(W * (0.38 + i * 0.04), H * 0.6));
    // The head tells whose fur it is.
    Emoji(p, QRectF(W * 0.34, H * 0.06, W * 0.32, H * 0.26), QString::fromUtf8("🦊"));
    p.end();
    return k;
}

QImage Makkara(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    Tuotelaatta(p, a, QColor(250, 226, 170));
    const double W = a.leveys, H = a.korkeus;
    Varjo(p, QPointF(W / 2, H * 0.78), W * 0.34, 3, 0.2);
    // The sausage is a single curved stroke. It is drawn wide and dark first, then slightly
    // narrower and lighter: 0.2W against 0.17W leaves a dark rim of 0.015W on each side.
    QPainterPath kaari(QPointF(W * 0.2, H * 0.4));
    kaari.cubicTo(W * 0.3, H * 0.86, W * 0.7, H * 0.86, W * 0.8, H * 0.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 40, 30), W * 0.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(kaari);
    p.setPen(QPen(QColor(176, 70, 50), W * 0.17, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(kaari);
    p.setPen(QPen(QColor(230, 140, 120, 170), W * 0.04, Qt::SolidLine, Qt::RoundCap));
    QPainterPath kiilto(QPointF(W * 0.3, H * 0.5));
    kiilto.cubicTo(W * 0.38, H * 0.66, W * 0.5, H * 0.68, W * 0.6, H * 0.64);
    p.drawPath(kiilto);
    p.setPen(QPen(QColor(240, 230, 210), 2, Qt::SolidLine, Qt::RoundCap));
    // The two short pale lines at the ends are the tied skin.
    p.drawLine(QPointF(W * 0.18, H * 0.36), QPointF(W * 0.15, H * 0.28));
    p.drawLine(QPointF(W * 0.82, H * 0.36), QPointF(W * 0.85, H * 0.28));
    p.end();
    return k;
}

QImage Lanta(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    Tuotelaatta(p, a, QColor(206, 226, 170));
    const double W = a.leveys, H = a.korkeus;
    // The heap's outline runs up from the bottom left, over a low top at 36% of the height, and
    // back down to the bottom right.
    QPainterPath kasa(QPointF(W * 0.14, H * 0.8));
    kasa.cubicTo(W * 0.2, H * 0.4, W * 0.4, H * 0.34, W * 0.5, H * 0.36);
    kasa.cubicTo(W * 0.62, H * 0.34, W * 0.82, H * 0.42, W * 0.86, H * 0.8);
    kasa.closeSubpath();
    p.setPen(QPen(QColor(70, 44, 24), 1.2));
    p.setBrush(QColor(120, 80, 44));
    p.drawPath(kasa);
    p.setPen(QPen(QColor(220, 190, 90), 1.4, Qt::SolidLine, Qt::RoundCap));
    Arpa arpa(a.polku);
    // Fourteen short straw flecks are scattered over the heap, each with its own random length and
    // angle.
    for (int i = 0; i < 14; ++i) {
        const QPointF q(arpa.Väli(W * 0.25, W * 0.75), arpa.Väli(H * 0.48, H * 0.76));
        p.drawLine(q, q + QPointF(arpa.Väli(-5, 5), arpa.Väli(-3, 3)));
    }
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 2; ++i) {
        // The two steam wisps rise from 30% to 13% of the height, 14% of the width apart.
        QPainterPath höyry(QPointF(W * (0.42 + i * 0.14), H * 0.3));
        höyry.cubicTo(W * (0.38 + i * 0.14), H * 0.24, W * (0.46 + i * 0.14), H * 0.2, W * (0.42 + i * 0.14), H * 0.13);
        p.drawPath(höyry);
    }
    Emoji(p, QRectF(W * 0.62, H * 0.2, W * 0.22, H * 0.22), QString::fromUtf8("🌱"));
    p.end();
    return k;
}

// The pitchfork: its middle tine's tip is the pointer's hot spot at the top left.
QImage Talikko(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    // The tip position comes from shared constants, so the drawing and the pointer's hot spot
    // refer to the same point. Every tine and the handle are placed relative to it.
    const double x0 = torpi::aineistot::TalikkoKärkiX, y0 = torpi::aineistot::TalikkoKärkiY;
    QPainterPath piikit;
    piikit.moveTo(x0, y0);
    piikit.lineTo(x0 + 10, y0 + 10);
    piikit.moveTo(x0 + 0.5, y0 + 8);
    piikit.quadTo(x0 + 3, y0 + 13, x0 + 8, y0 + 14);
    piikit.moveTo(x0 + 8, y0 + 0.5);
    piikit.quadTo(x0 + 13, y0 + 3, x0 + 14, y0 + 8);
    piikit.moveTo(x0 + 7, y0 + 15);
    piikit.quadTo(x0 + 14, y0 + 14, x0 + 15, y0 + 7);
    QPainterPath varsi(QPointF(x0 + 11, y0 + 11));
    varsi.lineTo(a.leveys - 2, a.korkeus - 2);
    p.setBrush(Qt::NoBrush);
    // Each part is stroked twice, dark and wide first and then lighter and narrower on top, which
    // gives it an outline. The dark handle goes down before the dark tines so the tines' outline
    // covers the handle's join.
    p.setPen(QPen(QColor(20, 20, 20), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(varsi);
    p.setPen(QPen(QColor(20, 20, 20), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(piikit);
    p.setPen(QPen(QColor(184, 130, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(varsi);
    p.setPen(QPen(QColor(220, 226, 232), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(piikit);
    p.end();
    // The tip pixel itself must be solid, or the pointer would seem to miss by one.
    k.setPixelColor(static_cast<int>(x0), static_cast<int>(y0), QColor(20, 20, 20));
    return k;
}

QImage Ikoni(const Aineisto& a, QColor ylä, QColor ala, const char* e, bool pallo = false)
{
    // The corner radius is a quarter of the width, which makes these badges rounder than the
    // product tiles.
    QImage k = Merkkilaatta(a.leveys, a.korkeus, ylä, ala, a.leveys * 0.25);
    QPainter p(&k);
    Pehmeästi(p);
    const double m = a.leveys * 0.14;
    Emoji(p, QRectF(m, m, a.leveys - 2 * m, a.korkeus - 2 * m), QString::fromUtf8(e));
    if (pallo) {
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(QColor(220, 40, 40));
        // The red dot sits 7 px in from the top right corner.
        p.drawEllipse(QPointF(a.leveys - 7, 7), 5, 5);
    }
    p.end();
    return k;
}

QImage TorpiIkoni(const Aineisto& a)
{
    QImage k = Merkkilaatta(a.leveys, a.korkeus, QColor(150, 206, 240), QColor(120, 190, 90), 7);
    QPainter p(&k);
    Pehmeästi(p);
    // The house stands 6 px above the bottom and 5 px in from each side. Its wall height is 32% of
    // the icon height.
    Talo(p, QPointF(5, a.korkeus - 6), a.leveys - 10, a.korkeus * 0.32, QColor(176, 50, 38), QColor(70, 64, 66));
    p.end();
    return k;
}

QImage Mittari(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    const QRectF r(0, 0, a.leveys, a.korkeus);
    // The gradient runs left to right, light in the middle and dark at both edges, for a metallic
    // frame.
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(120, 126, 134));
    g.setColorAt(0.5, QColor(214, 220, 226));
    g.setColorAt(1, QColor(110, 116, 124));
    p.fillRect(r, g);
    // A 3 px frame is left around the dark face.
    p.fillRect(r.adjusted(3, 3, -3, -3), QColor(36, 40, 46));
    p.setPen(QPen(QColor(200, 206, 212, 160), 1));
    for (int i = 1; i < 4; ++i) {
        // The tick marks sit at a quarter, a half and three quarters of the inner height. At
        // height 100 that gives y = 26.5, 50 and 73.5.
        const double y = 3 + (a.korkeus - 6) * i / 4.0;
        p.drawLine(QPointF(3, y), QPointF(8, y));
    }
    p.end();
    return k;
}

QImage Taulu(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus, QColor(250, 250, 244));
    QPainter p(&k);
    // Lines fall every 10 px and every fifth line is stronger. The +0.5 puts each 1-wide line on
    // pixel centres, and this function does not call Pehmeästi.
    for (int x = 0; x < a.leveys; x += 10) {
        p.setPen(QPen(x % 50 ? QColor(214, 226, 236) : QColor(170, 196, 220), 1));
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, a.korkeus));
    }
    // Horizontal lines are counted up from the bottom row, so the stronger lines line up with the
    // bottom edge rather than the top.
    for (int y = a.korkeus - 1; y >= 0; y -= 10) {
        p.setPen(QPen((a.korkeus - 1 - y) % 50 ? QColor(214, 226, 236) : QColor(170, 196, 220), 1));
        p.drawLine(QPointF(0, y + 0.5), QPointF(a.leveys, y + 0.5));
    }
    p.end();
    return k;
}

QImage Sulje(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    const QRectF r(0, 0, a.leveys, a.korkeus);
    Taivas(p, r, QColor(255, 236, 186), QColor(226, 186, 110));
    QLinearGradient kiilto(r.topLeft(), QPointF(0, a.korkeus * 0.5));
    kiilto.setColorAt(0, QColor(255, 255, 255, 120));
    kiilto.setColorAt(1, QColor(255, 255, 255, 0));
    // The gloss covers only the top half and fades to clear at its lower edge.
    p.fillRect(QRectF(0, 0, a.leveys, a.korkeus * 0.5), kiilto);
    p.setPen(QPen(QColor(150, 110, 50), 1.2));
    // The rectangle is inset by half the pen width, so the 1.2-wide border stays inside the image.
    p.drawRect(r.adjusted(0.6, 0.6, -0.6, -0.6));
    p.end();
    return k;
}

} // namespace

void KuvakeReseptit(Reseptit& r)
{
    // Each key is a backslash-separated path, and the value is the function that draws it from the
    // given Aineisto.
    r.kuvat[R"(\Kuvat\Tähti.gif)"] = [](const Aineisto& a) { return Tähti(a, true); };
    r.kuvat[R"(\Kuvat\Tähti2.gif)"] = [](const Aineisto& a) { return Tähti(a, false); };

    const QColor kirkas1(150, 206, 250), kirkas2(96, 166, 232), harmaa1(196, 210, 226), harmaa2(140, 160, 186),
        synkkä1(120, 130, 150), synkkä2(70, 80, 104);
    // The helper captures the registry by reference and each registered lambda copies its colours
    // and emoji. The emoji are string literals, so the copied pointers stay valid after
    // registration.
    auto sää = [&r](const char* nimi, QColor y, QColor a, const char* e1, const char* e2 = nullptr, int rakeita = 0) {
        r.kuvat[std::string(R"(\Kuvat\sää\)") + nimi] = [=](const Aineisto& x) { return Sää(x, y, a, e1, e2, rakeita); };
    };
    sää("aurinkoinen.gif", kirkas1, kirkas2, "☀️");
    sää("aurinkopuolipilvinen.gif", kirkas1, kirkas2, "🌤️");
    sää("aurinkopilvinen.gif", kirkas1, harmaa2, "⛅");
    sää("pilvinen.gif", harmaa1, harmaa2, "☁️");
    sää("sadekuuro.gif", harmaa1, harmaa2, "🌦️");
    sää("sateinen.gif", harmaa1, synkkä1, "🌧️");
    sää("lumisateinen.gif", QColor(226, 236, 248), harmaa1, "🌨️");
    // For the blizzard, the snow cloud is drawn behind and the snowflake in front.
    sää("lumipyry.gif", harmaa1, synkkä1, "❄️", "🌨️");
    sää("ukkonen.gif", synkkä1, synkkä2, "⛈️");
    // The hail shower is a plain cloud with nine hail stones added by Sää.
    sää("raekuuro.gif", harmaa1, synkkä1, "☁️", nullptr, 9);

    auto tuote = [&r](const char* nimi, QColor väri, const char* e, const char* taka = nullptr) {
        r.kuvat[std::string(R"(\Kuvat\tuotteet\)") + nimi] = [=](const Aineisto& a) { return Tuote(a, väri, e, taka); };
    };
    tuote("maito.gif", QColor(180, 214, 246), "🥛");
    tuote("liha.gif", QColor(250, 200, 190), "🥩");
    tuote("villa.gif", QColor(220, 200, 240), "🧶");
    tuote("muna.gif", QColor(250, 230, 170), "🥚", "🪺");
    tuote("vihannes.gif", QColor(200, 236, 180), "🥕", "🥬");
    tuote("juusto.gif", QColor(250, 226, 150), "🧀");
    tuote("vilja.gif", QColor(240, 226, 170), "🌾");
    tuote("leipä.gif", QColor(246, 216, 170), "🍞");
    tuote("vaate.gif", QColor(190, 220, 250), "🧥");
    tuote("leivos.gif", QColor(250, 210, 226), "🍰");
    tuote("marja.gif", QColor(226, 246, 200), "🍓", "🫐");
    tuote("viini.gif", QColor(236, 200, 220), "🍷");
    tuote("hunaja.gif", QColor(252, 226, 150), "🍯");
    tuote("puu.gif", QColor(206, 230, 190), "🪵");
    r.kuvat[R"(\Kuvat\tuotteet\rehu.gif)"] = [](const Aineisto& a) {
        return Säkki(a, QColor(210, 236, 170), QColor(206, 176, 120), "REHU", "🌽");
    };
    r.kuvat[R"(\Kuvat\tuotteet\jauho.gif)"] = [](const Aineisto& a) {
        return Säkki(a, QColor(246, 222, 180), QColor(248, 246, 238), "JAUHO", "🌾");
    };
    // These four products have their own drawings instead of the shared tile-and-emoji layout.
    r.kuvat[R"(\Kuvat\tuotteet\lauta.gif)"] = Lankut;
    r.kuvat[R"(\Kuvat\tuotteet\turkki.gif)"] = Turkki;
    r.kuvat[R"(\Kuvat\tuotteet\makkara.gif)"] = Makkara;
    r.kuvat[R"(\Kuvat\tuotteet\lanta.gif)"] = Lanta;

    // The pointer and the window icon are registered under .ico names.
    r.kuvat[R"(\Kuvat\talikko.ico)"] = Talikko;
    r.kuvat[R"(\Kuvat\ikkunat\Torpi.ico)"] = TorpiIkoni;
    // Only the phone icon gets the red notification dot.
    r.kuvat[R"(\Kuvat\ikkunat\Puhelin.gif)"] = [](const Aineisto& a) {
        return Ikoni(a, QColor(255, 246, 210), QColor(250, 210, 130), "☎️", true);
    };
    r.kuvat[R"(\Kuvat\ikkunat\Soitin.gif)"] = [](const Aineisto& a) {
        return Ikoni(a, QColor(230, 220, 255), QColor(180, 160, 236), "🎵");
    };
    // The plant icons are plain badges without the dot.
    auto kasvi = [&r](const char* nimi, QColor y, QColor a, const char* e) {
        r.kuvat[std::string(R"(\Kuvat\ikkunat\)") + nimi] = [=](const Aineisto& x) { return Ikoni(x, y, a, e); };
    };
    kasvi("Mansikka.gif", QColor(236, 250, 220), QColor(170, 214, 140), "🍓");
    kasvi("Peruna.gif", QColor(246, 232, 206), QColor(196, 160, 110), "🥔");
    kasvi("Rypsi.gif", QColor(250, 248, 200), QColor(200, 210, 90), "🌼");
    kasvi("Tähkä.gif", QColor(250, 240, 206), QColor(214, 186, 110), "🌾");
    r.kuvat[R"(\Kuvat\ikkunat\Mittari.gif)"] = Mittari;
    r.kuvat[R"(\Kuvat\ikkunat\Taulu.jpg)"] = Taulu;
    r.kuvat[R"(\Kuvat\ikkunat\Sulje.jpg)"] = Sulje;
}

} // namespace assetgen
