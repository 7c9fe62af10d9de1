/*
 * Drawing helpers for the farm landscape: a palette per season, sky, sun and clouds, wavy hills,
 * three kinds of tree, a house, a barn, a fence, furrowed fields, a lake, and snow, rain and
 * flowers. Maatila puts them together back to front, from the sky down to the foreground, so each
 * layer covers the one before it. The helpers that take an Arpa reference read random values from
 * it in call order. Adding, removing or reordering such a call therefore changes every random
 * value drawn after it. Most helpers save and restore the painter, so their pen and brush settings
 * do not leak to the caller.
 */
#include "Maisema.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace assetgen {

Sävyt KaudenSävyt(Kausi k)
{
    // Summer's palette sits after the switch, so Kesä and any value not listed get the summer
    // colours. The trailing flag is true only in winter.
    switch (k) {
    case Kausi::Talvi:
        return {QColor(150, 182, 214), QColor(226, 234, 242), QColor(176, 192, 212), QColor(222, 232, 242),
                QColor(246, 249, 252), QColor(214, 224, 238), QColor(238, 243, 249), QColor(224, 232, 243),
                QColor(64, 96, 88), QColor(90, 110, 100), QColor(96, 82, 74), true};
    case Kausi::Kevät:
        return {QColor(120, 184, 236), QColor(222, 238, 248), QColor(150, 186, 206), QColor(150, 196, 120),
                QColor(156, 208, 110), QColor(118, 170, 84), QColor(150, 112, 82), QColor(128, 94, 68),
                QColor(52, 106, 72), QColor(170, 214, 110), QColor(110, 84, 64), false};
    case Kausi::Syksy:
        return {QColor(128, 152, 184), QColor(232, 220, 200), QColor(150, 158, 170), QColor(176, 150, 86),
                QColor(176, 168, 90), QColor(138, 128, 70), QColor(196, 160, 92), QColor(160, 120, 70),
                QColor(52, 90, 66), QColor(222, 136, 48), QColor(104, 80, 60), false};
    case Kausi::Kesä:
        break;
    }
    return {QColor(84, 164, 232), QColor(214, 236, 250), QColor(140, 180, 200), QColor(124, 184, 92),
            QColor(120, 190, 84), QColor(84, 150, 64), QColor(226, 200, 96), QColor(196, 210, 96),
            QColor(40, 98, 60), QColor(86, 162, 72), QColor(110, 84, 64), false};
}

void Taivas(QPainter& p, const QRectF& alue, QColor ylä, QColor ala)
{
    QLinearGradient g(alue.topLeft(), alue.bottomLeft());
    g.setColorAt(0, ylä);
    g.setColorAt(1, ala);
    p.fillRect(alue, g);
}

void Aurinko(QPainter& p, QPointF keski, double säde, QColor ydin, QColor hehku)
{
    // The halo reaches three times the sun's radius and fades from alpha 120 at the centre to
    // fully clear at its edge.
    QRadialGradient g(keski, säde * 3);
    QColor h0 = hehku, h1 = hehku;
    h0.setAlpha(120);
    h1.setAlpha(0);
    g.setColorAt(0, h0);
    g.setColorAt(1, h1);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(keski, säde * 3, säde * 3);
    p.setBrush(ydin);
    p.drawEllipse(keski, säde, säde);
    p.restore();
}

void Pilvi(QPainter& p, QPointF keski, double leveys, QColor väri)
{
    // The cloud's height is 32% of its width. It is a flat rounded base with three puffs, and the
    // middle puff is the tallest.
    const double w = leveys, h = leveys * 0.32;
    QPainterPath polku;
    polku.setFillRule(Qt::WindingFill);
    polku.addRoundedRect(QRectF(keski.x() - w / 2, keski.y() - h * 0.2, w, h * 0.55), h * 0.27, h * 0.27);
    polku.addEllipse(QPointF(keski.x() - w * 0.22, keski.y()), w * 0.2, h * 0.5);
    polku.addEllipse(QPointF(keski.x() + w * 0.02, keski.y() - h * 0.25), w * 0.24, h * 0.72);
    polku.addEllipse(QPointF(keski.x() + w * 0.25, keski.y() - h * 0.02), w * 0.17, h * 0.45);
    // Merging the overlapping shapes into one outline stops the gradient from being painted twice
    // where they overlap.
    polku = polku.simplified();
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient g(QPointF(0, keski.y() - h), QPointF(0, keski.y() + h * 0.4));
    g.setColorAt(0, väri);
    // The underside shades a quarter of the way towards a bluish grey.
    g.setColorAt(1, Sekoita(väri, QColor(150, 170, 200), 0.25));
    p.setBrush(g);
    p.drawPath(polku);
    p.restore();
}

QPainterPath Kumpu(double x0, double x1, double taso, double vaihtelu, double pohja, Arpa& arpa, int aaltoja)
{
    double vaihe[3], taajuus[3], paino[3];
    for (int i = 0; i < 3; ++i) {
        // The three sine waves get random phases. Their frequencies are about aaltoja·0.6, ·1.2
        // and ·1.8 cycles across the span, each plus up to one random cycle. With aaltoja = 2 the
        // first wave makes 1.2 to 2.2 cycles.
        vaihe[i] = arpa() * 2 * std::numbers::pi;
        taajuus[i] = (aaltoja * (i + 1) * 0.6 + arpa()) * 2 * std::numbers::pi / (x1 - x0);
        // The weights 1/1.5, 1/2.5 and 1/3.5 add up to about 1.35, so the ridge can stray up to
        // about 1.35·vaihtelu from taso.
        paino[i] = 1.0 / (i + 1.5);
    }
    QPainterPath polku(QPointF(x0, pohja));
    // The ridge is sampled every 4 px and runs past x1 so the right end is not cut short. It is
    // then closed down to pohja to make a fillable shape.
    for (double x = x0; x <= x1 + 4; x += 4) {
        double y = 0;
        for (int i = 0; i < 3; ++i)
            y += paino[i] * std::sin(vaihe[i] + taajuus[i] * (x - x0));
        polku.lineTo(x, taso - y * vaihtelu);
    }
    polku.lineTo(x1 + 4, pohja);
    polku.closeSubpath();
    return polku;
}

void Kuusi(QPainter& p, QPointF juuri, double korkeus, QColor väri, bool lumi)
{
    // The tree is 0.42 of its height wide. At height 100, the three layers have bottoms 8, 33 and
    // 58 above the root, each 48 tall, with widths 42, 32 and 22.
    const double w = korkeus * 0.42;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 66, 50));
    p.drawRect(QRectF(juuri.x() - w * 0.06, juuri.y() - korkeus * 0.12, w * 0.12, korkeus * 0.12));
    for (int kerros = 0; kerros < 3; ++kerros) {
        const double ala = juuri.y() - korkeus * (0.08 + kerros * 0.25);
        const double ylä = ala - korkeus * 0.48;
        const double lev = w * (1.0 - kerros * 0.24);
        QPolygonF kolmio({QPointF(juuri.x() - lev / 2, ala), QPointF(juuri.x(), ylä), QPointF(juuri.x() + lev / 2, ala)});
        // Every second layer is 8% darker, so the tiers stay apart.
        p.setBrush(kerros % 2 ? väri.darker(108) : väri);
        p.drawPolygon(kolmio);
        // The right half a shade darker gives the flat trees their light from the left.
        p.setBrush(QColor(0, 0, 0, 28));
        p.drawPolygon(QPolygonF({QPointF(juuri.x(), ylä), QPointF(juuri.x() + lev / 2, ala), QPointF(juuri.x(), ala)}));
        if (lumi) {
            p.setBrush(QColor(250, 252, 255));
            // The snow cap is a four-point patch hanging from each layer's top, a little wider on
            // the left.
            p.drawPolygon(QPolygonF({QPointF(juuri.x() - lev * 0.22, ylä + (ala - ylä) * 0.45), QPointF(juuri.x(), ylä),
                                     QPointF(juuri.x() + lev * 0.2, ylä + (ala - ylä) * 0.42),
                                     QPointF(juuri.x(), ylä + (ala - ylä) * 0.3)}));
        }
    }
    p.restore();
}

void Lehtipuu(QPainter& p, QPointF juuri, double korkeus, QColor lehvä, QColor runko)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(runko);
    // The trunk fills the lower half of the tree. The crown is a large ellipse with two smaller
    // ones lower at the sides, plus a faint highlight at the upper left.
    p.drawRoundedRect(QRectF(juuri.x() - korkeus * 0.05, juuri.y() - korkeus * 0.5, korkeus * 0.1, korkeus * 0.5), 2, 2);
    const double r = korkeus * 0.3;
    const QPointF k(juuri.x(), juuri.y() - korkeus * 0.66);
    p.setBrush(lehvä);
    p.drawEllipse(k, r, r * 1.05);
    p.drawEllipse(k + QPointF(-r * 0.55, r * 0.3), r * 0.62, r * 0.6);
    p.drawEllipse(k + QPointF(r * 0.55, r * 0.3), r * 0.62, r * 0.6);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(k + QPointF(-r * 0.3, -r * 0.35), r * 0.45, r * 0.4);
    p.restore();
}

void Koivu(QPainter& p, QPointF juuri, double korkeus, QColor lehvä, bool lehdetön)
{
    p.save();
    p.setPen(Qt::NoPen);
    // The trunk is at least 2 px wide, so birches at small sizes keep a visible trunk.
    const double w = std::max(2.0, korkeus * 0.05);
    p.setBrush(QColor(244, 242, 236));
    p.drawRect(QRectF(juuri.x() - w / 2, juuri.y() - korkeus * 0.85, w, korkeus * 0.85));
    p.setBrush(QColor(50, 50, 50));
    // The bark marks are seeded from the root position. Each birch gets its own pattern, and the
    // pattern repeats each time the tree is drawn at the same spot.
    Arpa a(static_cast<uint64_t>(juuri.x() * 7919 + juuri.y()));
    for (double y = juuri.y() - korkeus * 0.8; y < juuri.y() - 2; y += korkeus * 0.09)
        p.drawRect(QRectF(juuri.x() - w / 2 + (a() < 0.5 ? 0 : w * 0.4), y, w * 0.6, std::max(1.0, korkeus * 0.012)));
    if (lehdetön) {
        p.setPen(QPen(QColor(90, 80, 76), std::max(1.0, w * 0.35), Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 5; ++i) {
            const double y = juuri.y() - korkeus * (0.45 + i * 0.09);
            // The bare branches alternate sides and get shorter going up: ±0.16, 0.14, 0.12, 0.10
            // and 0.08 of the height.
            const double s = (i % 2 ? 1 : -1) * korkeus * (0.16 - i * 0.02);
            p.drawLine(QPointF(juuri.x(), y), QPointF(juuri.x() + s, y - korkeus * 0.12));
        }
    } else {
        const QPointF k(juuri.x(), juuri.y() - korkeus * 0.7);
        const double r = korkeus * 0.2;
        p.setBrush(lehvä);
        p.drawEllipse(k + QPointF(0, -r * 0.4), r * 0.85, r * 1.4);
        p.drawEllipse(k + QPointF(-r * 0.5, r * 0.4), r * 0.6, r * 0.8);
        p.drawEllipse(k + QPointF(r * 0.5, r * 0.4), r * 0.6, r * 0.8);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(k + QPointF(-r * 0.3, -r * 0.7), r * 0.35, r * 0.6);
    }
    p.restore();
}

void Metsäraja(QPainter& p, double x0, double x1, double taso, double korkeus, QColor väri, Arpa& arpa, bool lumi)
{
    // The spacing, height, sinking below the line and darkening of each spruce are all random.
    // Spruces are 18–30% of korkeus apart, 70–110% of korkeus tall, sunk up to 8% below taso, and
    // darkened by up to 15%.
    for (double x = x0; x < x1; x += korkeus * arpa.Väli(0.18, 0.3)) {
        const double h = korkeus * arpa.Väli(0.7, 1.1);
        Kuusi(p, QPointF(x, taso + arpa.Väli(0, korkeus * 0.08)), h, Sekoita(väri, QColor(0, 0, 0), arpa.Väli(0, 0.15)), lumi);
    }
}

// va is the bottom left corner of the wall, and the roof is 55% of the wall height. Layers go
// wall, seams, corner boards, chimney, roof, shaded right half, snow, eave board, windows and
// door. Each later layer covers the earlier ones.
void Talo(QPainter& p, QPointF va, double w, double h, QColor seinä, QColor katto, bool lumi, bool valot)
{
    const double kattoH = h * 0.55;
    p.save();
    p.setPen(Qt::NoPen);
    Varjo(p, QPointF(va.x() + w / 2, va.y()), w * 0.65, h * 0.12, 0.25);
    p.setBrush(seinä);
    p.drawRect(QRectF(va.x(), va.y() - h, w, h));
    // Board seams.
    p.setBrush(QColor(0, 0, 0, 22));
    // The board seams fall every twelfth of the width and are at least 0.6 px thick.
    for (double x = va.x() + w / 12; x < va.x() + w; x += w / 12)
        p.drawRect(QRectF(x, va.y() - h, std::max(0.6, w / 160), h));
    const QColor valkoinen(246, 244, 238);
    p.setBrush(valkoinen);
    const double nurkka = std::max(2.0, w * 0.04);
    p.drawRect(QRectF(va.x(), va.y() - h, nurkka, h));
    p.drawRect(QRectF(va.x() + w - nurkka, va.y() - h, nurkka, h));
    // Chimney, roof and its eaves.
    p.setBrush(QColor(120, 110, 104));
    // The chimney is drawn before the roof, so the roof hides its lower part.
    p.drawRect(QRectF(va.x() + w * 0.68, va.y() - h - kattoH * 0.95, w * 0.08, kattoH * 0.7));
    // The roof overhangs the wall by 6% on each side and has a flat top from 18% to 82% of the
    // width.
    QPolygonF kattoPoly({QPointF(va.x() - w * 0.06, va.y() - h + 1), QPointF(va.x() + w * 0.18, va.y() - h - kattoH),
                         QPointF(va.x() + w * 0.82, va.y() - h - kattoH), QPointF(va.x() + w * 1.06, va.y() - h + 1)});
    p.setBrush(katto);
    p.drawPolygon(kattoPoly);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawPolygon(QPolygonF({QPointF(va.x() + w * 0.5, va.y() - h - kattoH), QPointF(va.x() + w * 0.82, va.y() - h - kattoH),
                             QPointF(va.x() + w * 1.06, va.y() - h + 1), QPointF(va.x() + w * 0.5, va.y() - h + 1)}));
    if (lumi) {
        p.setBrush(QColor(250, 252, 255));
        p.drawPolygon(QPolygonF({QPointF(va.x() - w * 0.03, va.y() - h - kattoH * 0.1), QPointF(va.x() + w * 0.18, va.y() - h - kattoH - 2),
                                 QPointF(va.x() + w * 0.82, va.y() - h - kattoH - 2),
                                 QPointF(va.x() + w * 1.03, va.y() - h - kattoH * 0.1),
                                 QPointF(va.x() + w * 0.8, va.y() - h - kattoH * 0.55),
                                 QPointF(va.x() + w * 0.2, va.y() - h - kattoH * 0.6)}));
    }
    p.setBrush(valkoinen);
    p.drawRect(QRectF(va.x() - w * 0.06, va.y() - h - 1, w * 1.12, std::max(1.5, h * 0.04)));
    // Windows in white frames, and the door.
    const double iw = w * 0.15, ih = h * 0.38;
    // Lit windows are used for the winter farm: Maatila passes valot only in winter.
    const QColor lasi = valot ? QColor(255, 214, 120) : QColor(120, 160, 190);
    // Three windows sit at 14%, 62% and 80% of the width, and the door between them starts at 38%.
    for (double fx : {0.14, 0.62, 0.80}) {
        const QRectF ikkuna(va.x() + w * fx, va.y() - h * 0.72, iw, ih);
        p.setBrush(valkoinen);
        // The white frame extends 2 px around the glass. The two 1.5 px bars then cut the pane
        // into four.
        p.drawRect(ikkuna.adjusted(-2, -2, 2, 2));
        p.setBrush(lasi);
        p.drawRect(ikkuna);
        p.setBrush(valkoinen);
        p.drawRect(QRectF(ikkuna.center().x() - 0.75, ikkuna.top(), 1.5, ikkuna.height()));
        p.drawRect(QRectF(ikkuna.left(), ikkuna.center().y() - 0.75, ikkuna.width(), 1.5));
    }
    p.setBrush(valkoinen);
    p.drawRect(QRectF(va.x() + w * 0.38, va.y() - h * 0.78, w * 0.17, h * 0.78));
    p.setBrush(QColor(94, 120, 96));
    p.drawRect(QRectF(va.x() + w * 0.40, va.y() - h * 0.74, w * 0.13, h * 0.74));
    p.restore();
}

void Lato(QPainter& p, QPointF va, double w, double h, QColor seinä, QColor katto, bool lumi)
{
    p.save();
    p.setPen(Qt::NoPen);
    Varjo(p, QPointF(va.x() + w / 2, va.y()), w * 0.65, h * 0.12, 0.25);
    // The ridge rises 60% of the wall height above the eaves, making a five-point gable.
    const double harja = h * 0.6;
    QPolygonF pääty({QPointF(va.x(), va.y()), QPointF(va.x(), va.y() - h), QPointF(va.x() + w / 2, va.y() - h - harja),
                     QPointF(va.x() + w, va.y() - h), QPointF(va.x() + w, va.y())});
    p.setBrush(seinä);
    p.drawPolygon(pääty);
    p.setBrush(QColor(0, 0, 0, 22));
    for (double x = va.x() + w / 10; x < va.x() + w; x += w / 10)
        p.drawRect(QRectF(x, va.y() - h - harja, std::max(0.6, w / 140), h + harja));
    p.setBrush(katto);
    const double r = std::max(2.0, w * 0.05);
    // The roof is a bent band of thickness r along both slopes, reaching r past the walls. r is 5%
    // of the width but at least 2 px.
    p.drawPolygon(QPolygonF({QPointF(va.x() - r, va.y() - h + r * 0.6), QPointF(va.x() + w / 2, va.y() - h - harja - r),
                             QPointF(va.x() + w + r, va.y() - h + r * 0.6), QPointF(va.x() + w + r * 0.3, va.y() - h + r * 1.6),
                             QPointF(va.x() + w / 2, va.y() - h - harja + r * 0.6),
                             QPointF(va.x() - r * 0.3, va.y() - h + r * 1.6)}));
    if (lumi) {
        p.setBrush(QColor(250, 252, 255));
        p.drawPolygon(QPolygonF({QPointF(va.x() - r, va.y() - h + r * 0.2), QPointF(va.x() + w / 2, va.y() - h - harja - r - 2),
                                 QPointF(va.x() + w + r, va.y() - h + r * 0.2), QPointF(va.x() + w / 2, va.y() - h - harja)}));
    }
    const QColor valkoinen(246, 244, 238);
    const QRectF ovi(va.x() + w * 0.3, va.y() - h * 0.8, w * 0.4, h * 0.8);
    p.setBrush(valkoinen);
    // The door frame is widened on the top and sides only, so it meets the ground.
    p.drawRect(ovi.adjusted(-2, -2, 2, 0));
    p.setBrush(seinä.darker(125));
    p.drawRect(ovi);
    p.setPen(QPen(valkoinen, std::max(1.5, w * 0.02)));
    // The diagonal cross and the middle line make the barn door's bracing.
    p.drawLine(ovi.topLeft(), ovi.bottomRight());
    p.drawLine(ovi.topRight(), ovi.bottomLeft());
    p.drawLine(QPointF(ovi.center().x(), ovi.top()), QPointF(ovi.center().x(), ovi.bottom()));
    p.setPen(Qt::NoPen);
    p.setBrush(valkoinen);
    // The round white vent sits in the gable, about halfway up the ridge.
    p.drawEllipse(QPointF(va.x() + w / 2, va.y() - h - harja * 0.45), w * 0.06, w * 0.06);
    p.restore();
}

void Aita(QPainter& p, double x0, double x1, double y, double korkeus, QColor väri)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(väri);
    const double w = std::max(2.0, korkeus * 0.12);
    // Posts are 0.9 of the fence height apart, counted from x0, and the last post stops at or
    // before x1. The two rails run the full span at 80% and 40% of the height.
    for (double x = x0; x <= x1; x += korkeus * 0.9)
        p.drawRect(QRectF(x - w / 2, y - korkeus, w, korkeus));
    p.drawRect(QRectF(x0, y - korkeus * 0.8, x1 - x0, w * 0.8));
    p.drawRect(QRectF(x0, y - korkeus * 0.4, x1 - x0, w * 0.8));
    p.restore();
}

void Pelto(QPainter& p, const QPolygonF& alue, QColor a, QColor b, int kaistoja, QPointF pako)
{
    p.save();
    QPainterPath rajaus;
    rajaus.addPolygon(alue);
    rajaus.closeSubpath();
    // Clipping to the field keeps the furrow wedges, which reach far outside it, within the
    // field's edges. The restore below removes the clip again.
    p.setClipPath(rajaus, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(a);
    p.drawPath(rajaus);
    const QRectF r = alue.boundingRect();
    // The wedges run from the vanishing point to a baseline one field-height below the field, over
    // three times its width. This makes the furrows converge across the whole field.
    const double ala = r.bottom() + r.height();
    const double leveys = r.width() * 3;
    p.setBrush(b);
    // Every second slot of kaistoja·3 gets a wedge: kaistoja = 10 gives slots 0, 2 … 28, which is
    // 15 dark wedges.
    for (int i = 0; i < kaistoja * 3; i += 2) {
        const double xa = r.center().x() - leveys / 2 + leveys * i / (kaistoja * 3);
        const double xb = r.center().x() - leveys / 2 + leveys * (i + 1) / (kaistoja * 3);
        p.drawPolygon(QPolygonF({pako, QPointF(xa, ala), QPointF(xb, ala)}));
    }
    p.restore();
}

void Järvi(QPainter& p, const QRectF& alue, QColor ylä, QColor ala)
{
    QLinearGradient g(alue.topLeft(), alue.bottomLeft());
    g.setColorAt(0, ylä);
    g.setColorAt(1, ala);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(alue);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.5, Qt::SolidLine, Qt::RoundCap));
    // The three glints get shorter going down the lake and shift 12 px further right each time.
    for (int i = 1; i < 4; ++i) {
        const double y = alue.top() + alue.height() * i / 4.0;
        const double w = alue.width() * (0.25 - i * 0.04);
        p.drawLine(QPointF(alue.center().x() - w + i * 12, y), QPointF(alue.center().x() + w * 0.3 + i * 12, y));
    }
    p.restore();
}

void Hiutaleet(QPainter& p, const QRectF& alue, int määrä, Arpa& arpa, QColor väri)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < määrä; ++i) {
        QColor c = väri;
        // Each flake gets a random opacity from 150 to 255 and a random radius from 0.8 to 2.6.
        c.setAlpha(static_cast<int>(arpa.Väli(150, 255)));
        p.setBrush(c);
        const double r = arpa.Väli(0.8, 2.6);
        p.drawEllipse(QPointF(arpa.Väli(alue.left(), alue.right()), arpa.Väli(alue.top(), alue.bottom())), r, r);
    }
    p.restore();
}

void Sade(QPainter& p, const QRectF& alue, int määrä, Arpa& arpa, QColor väri)
{
    p.save();
    p.setPen(QPen(väri, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < määrä; ++i) {
        const QPointF a(arpa.Väli(alue.left(), alue.right()), arpa.Väli(alue.top(), alue.bottom()));
        const double l = arpa.Väli(6, 14);
        // Each streak slants left by a quarter of its length, which is 6–14 px.
        p.drawLine(a, a + QPointF(-l * 0.25, l));
    }
    p.restore();
}

void Kukkia(QPainter& p, const QRectF& alue, int määrä, Arpa& arpa)
{
    const QColor värit[] = {QColor(250, 250, 250), QColor(250, 214, 60), QColor(214, 90, 160), QColor(120, 140, 230)};
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < määrä; ++i) {
        const QPointF k(arpa.Väli(alue.left(), alue.right()), arpa.Väli(alue.top(), alue.bottom()));
        // Flowers grow from radius 1.2 at the top of the area to 3.0 at the bottom, so the nearer
        // ones look larger.
        const double r = 1.2 + 1.8 * (k.y() - alue.top()) / std::max(1.0, alue.height());
        p.setBrush(värit[arpa.Kokonais(0, 3)]);
        p.drawEllipse(k, r, r);
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(k, r * 0.35, r * 0.35);
    }
    p.restore();
}

void Maatila(QPainter& p, const QRectF& a, Kausi kausi, Arpa& arpa)
{
    const Sävyt s = KaudenSävyt(kausi);
    const double W = a.width(), H = a.height(), x0 = a.left(), y0 = a.top();
    // The horizon is at half height. The sky runs down to 56% so the hills drawn over it leave no
    // gap.
    const double horisontti = y0 + H * 0.5;
    Taivas(p, QRectF(x0, y0, W, H * 0.56), s.taivasYlä, s.taivasAla);
    // The sun's place and colour depend on the season: low on the left in autumn, high on the
    // right in spring and summer, and low and pale in winter.
    if (kausi == Kausi::Syksy)
        Aurinko(p, QPointF(x0 + W * 0.2, y0 + H * 0.3), H * 0.045, QColor(255, 226, 170), QColor(255, 200, 140));
    else if (kausi != Kausi::Talvi)
        Aurinko(p, QPointF(x0 + W * 0.82, y0 + H * 0.14), H * 0.05, QColor(255, 244, 190), QColor(255, 236, 150));
    else
        Aurinko(p, QPointF(x0 + W * 0.3, y0 + H * 0.34), H * 0.04, QColor(255, 240, 220), QColor(255, 220, 200));
    const QColor pilvi = kausi == Kausi::Syksy ? QColor(236, 232, 230) : QColor(255, 255, 255);
    // The four clouds are spaced about 24% of the width apart, with random jitter, height and
    // size.
    for (int i = 0; i < 4; ++i)
        Pilvi(p, QPointF(x0 + W * (0.1 + 0.24 * i + arpa.Väli(-0.04, 0.04)), y0 + H * arpa.Väli(0.07, 0.26)),
              W * arpa.Väli(0.1, 0.17), pilvi);

    p.setPen(Qt::NoPen);
    p.setBrush(s.kaukainen);
    p.drawPath(Kumpu(x0, x0 + W, horisontti - H * 0.03, H * 0.03, y0 + H, arpa, 2));
    // The two forest lines leave a gap from 45% to 70% of the width, where the yard stands.
    Metsäraja(p, x0 - 10, x0 + W * 0.45, horisontti + H * 0.005, H * 0.08, s.metsä.lighter(115), arpa, s.lumi);
    Metsäraja(p, x0 + W * 0.7, x0 + W + 10, horisontti + H * 0.01, H * 0.07, s.metsä.lighter(115), arpa, s.lumi);
    p.setBrush(s.kumpu);
    p.drawPath(Kumpu(x0, x0 + W, horisontti + H * 0.03, H * 0.012, y0 + H, arpa, 2));

    // Fields on the slope below the yard.
    const QPointF pako(x0 + W * 0.45, horisontti - H * 0.2);
    Pelto(p, QPolygonF({QPointF(x0, horisontti + H * 0.07), QPointF(x0 + W * 0.42, horisontti + H * 0.05),
                        QPointF(x0 + W * 0.5, y0 + H * 0.72), QPointF(x0, y0 + H * 0.8)}),
          s.pelto1, s.pelto1.darker(s.lumi ? 104 : 112), 10, pako);
    Pelto(p, QPolygonF({QPointF(x0 + W * 0.55, horisontti + H * 0.06), QPointF(x0 + W, horisontti + H * 0.07),
                        QPointF(x0 + W, y0 + H * 0.78), QPointF(x0 + W * 0.62, y0 + H * 0.72)}),
          s.pelto2, s.pelto2.darker(s.lumi ? 103 : 110), 12, QPointF(x0 + W * 0.7, horisontti - H * 0.2));

    // The yard: barn, house and a birch.
    const QColor punainen = kausi == Kausi::Talvi ? QColor(160, 48, 40) : QColor(168, 50, 38);
    const QColor katto(70, 64, 66);
    // The barn is drawn before the house, so the house, further down and nearer, overlaps it.
    Lato(p, QPointF(x0 + W * 0.58, horisontti + H * 0.08), W * 0.13, H * 0.075, punainen.darker(105), katto, s.lumi);
    Talo(p, QPointF(x0 + W * 0.38, horisontti + H * 0.1), W * 0.17, H * 0.085, punainen, katto, s.lumi, kausi == Kausi::Talvi);
    // Both birches are bare in winter, and only then.
    Koivu(p, QPointF(x0 + W * 0.34, horisontti + H * 0.1), H * 0.2, s.lehvä, kausi == Kausi::Talvi);
    Koivu(p, QPointF(x0 + W * 0.76, horisontti + H * 0.09), H * 0.16, s.lehvä, kausi == Kausi::Talvi);

    // Foreground meadow with a fence.
    QLinearGradient nurmi(QPointF(0, y0 + H * 0.68), QPointF(0, y0 + H));
    nurmi.setColorAt(0, s.nurmi);
    nurmi.setColorAt(1, s.nurmiTumma);
    p.setBrush(nurmi);
    // The foreground meadow covers the lower parts of the fields.
    p.drawPath(Kumpu(x0, x0 + W, y0 + H * 0.74, H * 0.02, y0 + H, arpa, 2));
    Aita(p, x0 + W * 0.02, x0 + W * 0.98, y0 + H * 0.79, H * 0.045,
         s.lumi ? QColor(120, 100, 84) : QColor(150, 120, 90));
    if (kausi == Kausi::Kesä || kausi == Kausi::Kevät)
        Kukkia(p, QRectF(x0, y0 + H * 0.82, W, H * 0.16), kausi == Kausi::Kesä ? 70 : 40, arpa);
    if (kausi == Kausi::Syksy) {
        p.setBrush(QColor(214, 120, 40));
        // In autumn, sixty orange ellipses are scattered over the bottom fifth as fallen leaves.
        for (int i = 0; i < 60; ++i)
            p.drawEllipse(QPointF(x0 + arpa.Väli(0, W), y0 + arpa.Väli(H * 0.8, H)), 2.5, 1.5);
    }
    // The snowfall is drawn last, over the whole picture, including the sky and the buildings.
    if (s.lumi)
        Hiutaleet(p, QRectF(x0, y0, W, H), 160, arpa);
}

} // namespace assetgen
