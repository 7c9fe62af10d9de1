// Panel backgrounds, the message box's misty fields, the report notebook, header strips,
// start-screen pictures, button skins and the small pictures of their own.
#include "Maisema.h"
#include "Resepti.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace assetgen {
namespace {

// Light panels: a soft gradient with a faint pattern of farm motifs.
QImage Valotausta(const Aineisto& a, QColor ylä, QColor ala, const char* kuvio)
{
    // Every picture seeds its own Arpa from its path, so the tilt of each motif comes out the same
    // on every build.
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    QPainter p(&k);
    Pehmeästi(p);
    // The gradient runs from the top-left corner to a point 30% across the bottom, so the colour
    // change is mostly vertical with a slight slant.
    QLinearGradient g(QPointF(0, 0), QPointF(a.leveys * 0.3, a.korkeus));
    g.setColorAt(0, ylä);
    g.setColorAt(1, ala);
    p.fillRect(k.rect(), g);
    // A white glow centred a quarter across and a fifth down, reaching 0.8 of the width, fades
    // from alpha 110 to nothing.
    QRadialGradient valo(QPointF(a.leveys * 0.25, a.korkeus * 0.2), a.leveys * 0.8);
    valo.setColorAt(0, QColor(255, 255, 255, 110));
    valo.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(k.rect(), valo);
    // The motif grid is painted at 13% opacity, which keeps it a faint texture under the panel's
    // contents.
    p.setOpacity(0.13);
    const double väli = 64;
    // Both loops run one cell past the edge so the shifted rows still cover the right and bottom
    // borders; a 200-pixel height gives rows at y 0, 64, 128, 192 and 256.
    for (int r = 0; r * väli < a.korkeus + väli; ++r)
        for (int c = 0; c * väli < a.leveys + väli; ++c) {
            // Odd rows shift half a cell (32 px) for a brick pattern, and each 32-pixel motif is
            // centred on its grid point.
            const double x = c * väli + (r % 2) * väli / 2, y = r * väli;
            // Every other cell is mirrored, and each motif is turned by a random angle of −20 to
            // 20 degrees.
            Emoji(p, QRectF(x - 16, y - 16, 32, 32), QString::fromUtf8(kuvio), (r + c) % 2 == 1, arpa.Väli(-20, 20));
        }
    p.setOpacity(1);
    p.end();
    // Grain goes on after p.end(), because Rae writes the pixels directly rather than through the
    // painter.
    Rae(k, 3, arpa);
    return k;
}

QImage OhraPelto(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    QPainter p(&k);
    Pehmeästi(p);
    const double W = a.leveys, H = a.korkeus;
    // The sky fills the top 40%, and the two clouds sit at a quarter and three quarters of the
    // width.
    Taivas(p, QRectF(0, 0, W, H * 0.4), QColor(150, 196, 236), QColor(240, 244, 236));
    Pilvi(p, QPointF(W * 0.25, H * 0.12), W * 0.2, Qt::white);
    Pilvi(p, QPointF(W * 0.75, H * 0.2), W * 0.15, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 180, 170));
    // The distant hill is drawn first; the field rectangle, starting at 36% of the height, then
    // covers its lower part.
    p.drawPath(Kumpu(0, W, H * 0.34, 6, H, arpa, 2));
    QLinearGradient pelto(QPointF(0, H * 0.34), QPointF(0, H));
    pelto.setColorAt(0, QColor(226, 206, 130));
    pelto.setColorAt(1, QColor(206, 176, 92));
    p.setBrush(pelto);
    p.drawRect(QRectF(0, H * 0.36, W, H));
    // Barley stalks, smaller and paler towards the horizon.
    for (int i = 0; i < 900; ++i) {
        // Raising the random number to the power 1.6 pushes t towards 0, so most stalks crowd near
        // the horizon; t = 0.5 puts a stalk at 0.73 H with scale 1.0.
        const double t = std::pow(arpa(), 1.6);
        const double y = H * 0.38 + t * H * 0.7;
        // x reaches 10 px past each side so leaning stalks still reach the borders.
        const double x = arpa.Väli(-10, W + 10);
        // Scale grows from 0.3 at the horizon to 1.7 at t = 1, giving the perspective.
        const double s = 0.3 + t * 1.4;
        // Near stalks, with larger t, can mix further towards the darker gold.
        const QColor väri = Sekoita(QColor(236, 220, 150), QColor(190, 150, 70), arpa.Väli(0, 1) * (0.4 + t * 0.6));
        p.setPen(QPen(väri.darker(110), std::max(0.8, s), Qt::SolidLine, Qt::RoundCap));
        // The lean runs from −4 to 6 times the scale, so stalks tilt more often to the right.
        const double kallistus = arpa.Väli(-4, 6) * s;
        p.drawLine(QPointF(x, y), QPointF(x + kallistus, y - 22 * s));
        p.setPen(Qt::NoPen);
        p.setBrush(väri);
        // The ear is drawn in a translated and rotated frame at the stalk's tip, turned 3 degrees
        // per pixel of lean; save and restore keep that transform from reaching the next stalk.
        p.save();
        p.translate(x + kallistus, y - 22 * s);
        p.rotate(kallistus * 3);
        p.drawEllipse(QPointF(0, -5 * s), 2.2 * s, 6 * s);
        p.restore();
    }
    // A white wash at alpha 46 lightens the whole field so a panel's contents read over it.
    p.fillRect(k.rect(), QColor(255, 255, 255, 46));
    p.end();
    Rae(k, 4, arpa);
    return k;
}

QImage Peltosumu(const Aineisto& a, QColor ylä, QColor ala)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    QPainter p(&k);
    Pehmeästi(p);
    const double W = a.leveys, H = a.korkeus;
    Taivas(p, QRectF(0, 0, W, H), ylä, ala);
    p.setPen(Qt::NoPen);
    // The far hill is the sky's top colour mixed 35% towards grey-green, so both palettes keep
    // their own hue.
    p.setBrush(Sekoita(ylä, QColor(120, 140, 130), 0.35));
    p.drawPath(Kumpu(0, W, H * 0.5, 6, H, arpa, 2));
    // The two forest edges leave a gap from 0.5 W to 0.65 W.
    Metsäraja(p, -10, W * 0.5, H * 0.52, 34, Sekoita(ala, QColor(90, 120, 110), 0.45), arpa);
    Metsäraja(p, W * 0.65, W + 10, H * 0.53, 28, Sekoita(ala, QColor(90, 120, 110), 0.4), arpa);
    p.setBrush(Sekoita(ala, QColor(150, 170, 110), 0.45));
    p.drawPath(Kumpu(0, W, H * 0.62, 4, H, arpa, 2));
    // The field's top edge slopes slightly, from 0.68 H on the left to 0.66 H on the right.
    Pelto(p, QPolygonF({QPointF(0, H * 0.68), QPointF(W, H * 0.66), QPointF(W, H), QPointF(0, H)}),
          Sekoita(ala, QColor(170, 160, 110), 0.4), Sekoita(ala, QColor(150, 140, 96), 0.45), 14,
          QPointF(W * 0.5, H * 0.3));
    // Bands of mist.
    for (int i = 0; i < 5; ++i) {
        // Five mist bands centred at 0.45, 0.57, 0.69, 0.81 and 0.93 of the height, each 48 px
        // tall and whitest (alpha 90) in its middle.
        const double y = H * (0.45 + i * 0.12);
        QLinearGradient g(QPointF(0, y - 24), QPointF(0, y + 24));
        g.setColorAt(0, QColor(255, 255, 255, 0));
        g.setColorAt(0.5, QColor(255, 255, 255, 90));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(0, y - 24, W, 48), g);
    }
    // An evening veil, so the message box's white, shadowed text stands out.
    p.fillRect(k.rect(), QColor(30, 40, 50, 60));
    p.end();
    Rae(k, 3, arpa);
    return k;
}

// Ruled at the report's line pitch: each printed line sits between two rules, right of the margin.
QImage Vihko(const Aineisto& a)
{
    using namespace torpi::aineistot;
    // The paper colour is the image's fill, so no extra background pass is needed.
    QImage k = UusiKuva(a.leveys, a.korkeus, QColor(252, 250, 240));
    QPainter p(&k);
    Pehmeästi(p);
    // Whole pixels, so a rule is one crisp row the text can stay off.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(170, 196, 226), 1));
    // Rules start at VihkonEnsimmäinenViiva and repeat every VihkonRivi pixels, the same constants
    // the report's text layout uses.
    for (int y = VihkonEnsimmäinenViiva; y < a.korkeus; y += VihkonRivi)
        p.drawLine(0, y, a.leveys, y);
    p.setPen(QPen(QColor(230, 130, 130), 1));
    p.drawLine(VihkonMarginaali, 0, VihkonMarginaali, a.korkeus);
    // Antialiasing is restored only after the rules and the margin line, so the punch holes come
    // out round.
    Pehmeästi(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 210, 200));
    // Holes every 80 px from y = 60, centred in the strip left of the margin line.
    for (int y = 60; y < a.korkeus; y += 80)
        p.drawEllipse(QPointF(VihkonMarginaali / 2.0, y), 5, 5);
    p.end();
    return k;
}

// The strip's two ends, as the scenes finish their boards and ribbons: each end turns away
// into shade, the board is nailed on at both ends, a ribbon's seams are stitched round its
// ends. Nothing here is as light as the white heading, which starts a little in from the left.
void Päät(QPainter& p, double W, double H, int laji)
{
    // Each end band is 12 px wide; the shade darkens from its inner edge to the image border.
    constexpr double pää = 12;
    for (const bool oikea : {false, true}) {
        const double x0 = oikea ? W - pää : 0;
        QLinearGradient varjo(QPointF(oikea ? W - pää : pää, 0), QPointF(oikea ? W : 0, 0));
        varjo.setColorAt(0, QColor(0, 0, 0, 0));
        varjo.setColorAt(1, QColor(0, 0, 0, 95));
        p.fillRect(QRectF(x0, 0, pää, H), varjo);
        // Nails and stitching sit 6.5 px from the border, inside the shaded band.
        const double x = oikea ? W - 6.5 : 6.5;
        // laji 1 is the wooden board: two nails at 28% and 72% of the height, each a dark-rimmed
        // head with a small highlight up and to the left.
        if (laji == 1) {
            for (const double y : {H * 0.28, H * 0.72}) {
                p.setPen(QPen(QColor(40, 26, 12, 160), 1));
                p.setBrush(QColor(150, 146, 136));
                p.drawEllipse(QPointF(x, y), 2.2, 2.2);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(200, 196, 186));
                p.drawEllipse(QPointF(x - 0.6, y - 0.6), 0.9, 0.9);
            }
        } else {
            // Ribbons get a dashed line (2 px on, 2 px off) from y 3.5 to H − 5.5, matching the
            // rows of Otsikko's seams; its colour is the seam colour for that laji.
            QPen pisto(laji == 2 ? QColor(200, 230, 160, 150) : QColor(200, 220, 250, 140), 1);
            pisto.setDashPattern({2, 2});
            p.setPen(pisto);
            p.drawLine(QPointF(x, 3.5), QPointF(x, H - 5.5));
        }
    }
}

// A heading strip: a white heading may lie anywhere along it, so it is dark enough for white
// letters and its decoration runs the whole length in rows (grain, seams), never a picture
// under the text.
QImage Otsikko(const Aineisto& a, int laji)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    const QRectF r(0, 0, a.leveys, a.korkeus);
    const double W = a.leveys, H = a.korkeus;
    // Each seam is a 1-pixel line across the full width.
    const auto sauma = [&](double y, QColor väri) {
        p.setPen(QPen(väri, 1));
        p.drawLine(QPointF(0, y), QPointF(W, y));
    };
    if (laji == 1) {
        // Stained wood with a faint grain along the board.
        Taivas(p, r, QColor(128, 84, 48), QColor(96, 60, 32));
        p.setPen(QPen(QColor(70, 42, 20, 70), 1));
        // Six grain lines at y 5.5, 10.5 … 30.5; the half-pixel offset lands each 1-pixel line on
        // one pixel row.
        for (int i = 0; i < 6; ++i) {
            const double y = 5 + i * 5 + 0.5;
            p.drawLine(QPointF(0, y), QPointF(W, y));
        }
    } else if (laji == 2) {
        // A green ribbon with a light seam along both edges.
        Taivas(p, r, QColor(76, 124, 52), QColor(52, 96, 36));
        // The seams at 3.5 and H − 5.5 are the rows where Päät's stitching starts and ends.
        sauma(3.5, QColor(200, 230, 160, 150));
        sauma(H - 5.5, QColor(200, 230, 160, 150));
    } else {
        // A deep evening-blue ribbon with a light seam above and below.
        Taivas(p, r, QColor(58, 102, 160), QColor(36, 72, 126));
        sauma(3.5, QColor(200, 220, 250, 140));
        sauma(H - 5.5, QColor(200, 220, 250, 140));
    }
    // The sheen fades from alpha 60 at the top to nothing at 45% of the height.
    QLinearGradient kiilto(r.topLeft(), r.bottomLeft());
    kiilto.setColorAt(0, QColor(255, 255, 255, 60));
    kiilto.setColorAt(0.45, QColor(255, 255, 255, 0));
    p.fillRect(r, kiilto);
    // The ends are drawn after the sheen, so their shade and nails lie on top of it.
    Päät(p, W, H, laji);
    // A 2-pixel dark strip along the bottom edge.
    p.fillRect(QRectF(0, H - 2, W, 2), QColor(0, 0, 0, 70));
    p.end();
    return k;
}

QImage Merkki(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus, Qt::white);
    QPainter p(&k);
    Pehmeästi(p);
    // With the centre 100 px down and R = 86, the circle ends at y 186, just above the title band
    // that starts at 192.
    const QPointF c(a.leveys / 2.0, 100);
    const double R = 86;
    QPainterPath ympyrä;
    ympyrä.addEllipse(c, R, R);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    // The shadow is offset by (3, 4) and drawn before the clip is set, so it falls outside the
    // circle.
    p.drawEllipse(c + QPointF(3, 4), R, R);
    p.save();
    // The clip confines the farm scene to the circle; restore drops it again so the rim and the
    // title are not cut.
    p.setClipPath(ympyrä);
    Arpa arpa(a.polku);
    // The scene's rectangle is wider than the circle (275.2 by 197.8 px for R = 86), so the clip
    // crops it on every side.
    Maatila(p, QRectF(c.x() - R * 1.6, c.y() - R, R * 3.2, R * 2.3), Kausi::Kesä, arpa);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(168, 50, 38), 7));
    p.drawEllipse(c, R, R);
    Teksti(p, QRectF(0, 192, a.leveys, 44), "TORPI", 40, QColor(168, 50, 38), Qt::AlignCenter, Qt::white, 2, true,
           true);
    p.end();
    return k;
}

QImage Alaotsikko(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus, Qt::white);
    QPainter p(&k);
    Pehmeästi(p);
    // The tile is inset 10 px at the sides and 14 px at the top and bottom; Kiilto uses the same
    // rectangle and radius so the sheen follows its corners.
    Laatta(p, QRectF(10, 14, a.leveys - 20, a.korkeus - 28), 36, QColor(120, 180, 90), QColor(70, 140, 60),
           QColor(50, 110, 46), 2);
    Kiilto(p, QRectF(10, 14, a.leveys - 20, a.korkeus - 28), 36, 0.3);
    Emoji(p, QRectF(28, 24, 52, 52), QString::fromUtf8("🌾"));
    // The right emoji is mirrored and ends 28 px from the right edge, matching the left one's 28
    // px inset.
    Emoji(p, QRectF(a.leveys - 80, 24, 52, 52), QString::fromUtf8("🐄"), true);
    Teksti(p, QRectF(0, 14, a.leveys, a.korkeus - 28), QString::fromUtf8("Maatilapeli"), 34, Qt::white,
           Qt::AlignCenter, QColor(40, 90, 40), 2, true, true);
    p.end();
    return k;
}

QImage Banneri(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus, Qt::black);
    QPainter p(&k);
    Pehmeästi(p);
    QLinearGradient g(QPointF(0, 0), QPointF(0, a.korkeus));
    g.setColorAt(0, QColor(70, 40, 30));
    g.setColorAt(1, QColor(30, 18, 14));
    p.setPen(QPen(QColor(214, 170, 80), 1.5));
    p.setBrush(g);
    // Insetting by 1 px keeps the 1.5-pixel border inside the image.
    p.drawRoundedRect(QRectF(1, 1, a.leveys - 2, a.korkeus - 2), 8, 8);
    Emoji(p, QRectF(10, 6, 34, 32), QString::fromUtf8("🚜"));
    Emoji(p, QRectF(a.leveys - 44, 6, 34, 32), QString::fromUtf8("🐄"), true);
    Teksti(p, QRectF(0, 0, a.leveys, a.korkeus), QString::fromUtf8("TORPI · maatilapeli"), 22, QColor(250, 214, 120),
           Qt::AlignCenter, QColor(90, 50, 20), 1.2, true, true);
    p.end();
    return k;
}

// Button skins fill their whole rectangle: the buttons stretch them under the caption.
QImage Nappi(const Aineisto& a, QColor ylä, QColor ala, QColor reuna, const char* koriste = nullptr,
             bool korostus = false)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    const QRectF r(0, 0, a.leveys, a.korkeus);
    Taivas(p, r, ylä, ala);
    // The season's ornament stays in the corners above and below the caption's line: the
    // buttons stretch the skin under captions that fill their whole width.
    if (koriste) {
        // Highlighted skins show the ornament at 70% opacity, plain ones at 50%.
        p.setOpacity(korostus ? 0.7 : 0.5);
        // The two 7-pixel ornaments sit in the top-left corner and, mirrored, in the bottom-right
        // corner.
        const double h = 7;
        Emoji(p, QRectF(3, 1, h, h), QString::fromUtf8(koriste));
        Emoji(p, QRectF(a.leveys - 3 - h, a.korkeus - 1 - h, h, h), QString::fromUtf8(koriste), true);
        p.setOpacity(1);
    }
    QLinearGradient kiilto(r.topLeft(), QPointF(0, a.korkeus * 0.5));
    kiilto.setColorAt(0, QColor(255, 255, 255, korostus ? 150 : 110));
    kiilto.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, a.leveys, a.korkeus * 0.5), kiilto);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(korostus ? QColor(250, 200, 60) : reuna, korostus ? 2.5 : 1.2));
    // The rim is inset by half its pen width, so its outer edge meets the image border: 1.25 for
    // the 2.5-pixel gold rim, 0.6 for the 1.2-pixel plain rim.
    const double d = korostus ? 1.25 : 0.6;
    p.drawRect(r.adjusted(d, d, -d, -d));
    p.end();
    return k;
}

QImage Kohdistin(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    // Two strokes on the same rounded rectangle: the 5-pixel dark one under the 3-pixel gold one
    // leaves a 1-pixel dark edge on each side.
    const QRectF r = QRectF(0, 0, a.leveys, a.korkeus).adjusted(2, 2, -2, -2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 80, 10), 5));
    p.drawRoundedRect(r, 10, 10);
    p.setPen(QPen(QColor(255, 204, 60), 3));
    p.drawRoundedRect(r, 10, 10);
    // Corner brackets make the frame read as a selection even over busy pictures.
    p.setPen(QPen(QColor(255, 244, 200), 2, Qt::SolidLine, Qt::RoundCap));
    const double l = 14;
    for (QPointF c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        // sx and sy point inwards from each corner; every bracket starts 4 px in and runs 14 px
        // along both sides.
        const double sx = c.x() < r.center().x() ? 1 : -1, sy = c.y() < r.center().y() ? 1 : -1;
        const QPointF s = c + QPointF(sx * 4, sy * 4);
        p.drawLine(s, s + QPointF(sx * l, 0));
        p.drawLine(s, s + QPointF(0, sy * l));
    }
    p.end();
    return k;
}

QImage Diplomi(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    const QRectF r(0, 0, a.leveys, a.korkeus);
    // The radial fill is lightest in the centre and reaches its edge colour 0.7 of the width out.
    QRadialGradient g(r.center(), a.leveys * 0.7);
    g.setColorAt(0, QColor(255, 248, 226));
    g.setColorAt(1, QColor(236, 214, 164));
    p.setPen(QPen(QColor(150, 110, 50), 1.5));
    p.setBrush(g);
    // The 0.75 inset keeps the 1.5-pixel outer border inside the image.
    p.drawRect(r.adjusted(0.75, 0.75, -0.75, -0.75));
    p.setPen(QPen(QColor(190, 150, 70), 1));
    p.setBrush(Qt::NoBrush);
    // A double inner frame at 5 and 8 px from the edge.
    p.drawRect(r.adjusted(5, 5, -5, -5));
    p.drawRect(r.adjusted(8, 8, -8, -8));
    // No stars of its own: the window's text says how many the farm has earned.
    Emoji(p, QRectF(a.leveys - 34, a.korkeus - 38, 30, 34), QString::fromUtf8("🏅"));
    p.end();
    return k;
}

QImage Rahakyltti(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    const QRectF r(0, 0, a.leveys, a.korkeus);
    Taivas(p, r, QColor(236, 248, 226), QColor(200, 228, 190));
    p.setPen(QPen(QColor(120, 170, 120, 70), 1));
    for (int i = 0; i < 8; ++i) {
        QPainterPath aalto(QPointF(0, 3 + i * 3));
        for (int x = 0; x <= a.leveys; x += 4)
            aalto.lineTo(x, 3 + i * 3 + 2 * std::sin(x / 9.0 + i));
        p.drawPath(aalto);
    }
    p.setPen(QPen(QColor(90, 140, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    // No coins: the caption and the amount, in millions too, fill the sign from end to end.
    p.end();
    return k;
}

} // namespace

void PaneeliReseptit(Reseptit& r)
{
    // Valotausta(n) for n from 1 to Valotaustoja reads valot[n − 1], so Valotaustoja must not
    // exceed the five entries here.
    const struct { QColor ylä, ala; const char* kuvio; } valot[] = {
        {QColor(255, 250, 222), QColor(244, 228, 170), "🌾"}, {QColor(236, 250, 226), QColor(196, 230, 180), "🍀"},
        {QColor(232, 244, 255), QColor(192, 218, 244), "☁️"}, {QColor(255, 240, 228), QColor(246, 206, 180), "🍎"},
        {QColor(244, 236, 252), QColor(216, 204, 238), "🌼"},
    };
    for (int n = 1; n <= torpi::aineistot::Valotaustoja; ++n) {
        const auto v = valot[n - 1];
        // The palette is captured by value, so each recipe keeps its own colours after the loop
        // ends.
        r.kuvat[torpi::aineistot::Valotausta(n)] = [v](const Aineisto& a) { return Valotausta(a, v.ylä, v.ala, v.kuvio); };
    }
    for (int n = 1; n <= torpi::aineistot::Otsikoita; ++n)
        r.kuvat[torpi::aineistot::Otsikko(n)] = [n](const Aineisto& a) { return Otsikko(a, n); };
    r.kuvat[R"(\Kuvat\OhraPelto2.jpg)"] = OhraPelto;
    // The two misty fields share one drawing and differ only in their sky colours.
    r.kuvat[R"(\Kuvat\peltosumu.jpg)"] = [](const Aineisto& a) {
        return Peltosumu(a, QColor(112, 136, 164), QColor(176, 184, 176));
    };
    r.kuvat[R"(\Kuvat\peltosumu2.jpg)"] = [](const Aineisto& a) {
        return Peltosumu(a, QColor(150, 116, 128), QColor(196, 176, 160));
    };
    r.kuvat[R"(\Kuvat\Vihko.gif)"] = Vihko;
    r.kuvat[R"(\Kuvat\vinku.jpg)"] = Merkki;
    r.kuvat[R"(\Kuvat\software.jpg)"] = Alaotsikko;
    r.kuvat[R"(\Kuvat\vinkulabs.jpg)"] = Banneri;

    r.kuvat[R"(\Kuvat\Buttons\nappi.jpg)"] = [](const Aineisto& a) {
        return Nappi(a, QColor(255, 236, 186), QColor(226, 186, 110), QColor(150, 110, 50));
    };
    r.kuvat[R"(\Kuvat\Buttons\nappi2.jpg)"] = [](const Aineisto& a) {
        return Nappi(a, QColor(246, 244, 226), QColor(206, 212, 176), QColor(120, 128, 96));
    };
    r.kuvat[R"(\Kuvat\Buttons\nappi3.jpg)"] = [](const Aineisto& a) {
        return Nappi(a, QColor(230, 242, 255), QColor(170, 200, 232), QColor(80, 110, 150));
    };
    // Each season gives two skins: a plain one and a highlighted one.
    const struct { const char* nimi; QColor ylä, ala, reuna; const char* koriste; } kaudet[] = {
        {"Kesa", QColor(214, 242, 180), QColor(150, 206, 110), QColor(70, 120, 50), "🌻"},
        {"Syksy", QColor(252, 222, 170), QColor(230, 160, 90), QColor(140, 80, 30), "🍁"},
        {"Talvi", QColor(240, 248, 255), QColor(190, 214, 240), QColor(90, 120, 160), "❄️"},
        {"Kevat", QColor(236, 250, 200), QColor(196, 230, 140), QColor(100, 140, 60), "🌷"},
    };
    for (const auto& kausi : kaudet) {
        // The paths are built as Nappi_<season>.gif for the plain skin and Nappi_<season>2.gif for
        // the highlighted one.
        const std::string polku = std::string(R"(\Kuvat\Buttons\Nappi_)") + kausi.nimi;
        r.kuvat[polku + ".gif"] = [kausi](const Aineisto& a) { return Nappi(a, kausi.ylä, kausi.ala, kausi.reuna, kausi.koriste); };
        // The highlighted skin lightens the top colour to 106% and the bottom to 112%, and passes
        // korostus = true for the gold rim and stronger sheen.
        r.kuvat[polku + "2.gif"] = [kausi](const Aineisto& a) {
            return Nappi(a, kausi.ylä.lighter(106), kausi.ala.lighter(112), kausi.reuna, kausi.koriste, true);
        };
    }
    r.kuvat[R"(\Kuvat\Kohdistin.gif)"] = Kohdistin;
    r.kuvat[R"(\Kuvat\diplomi1.gif)"] = Diplomi;
    r.kuvat[R"(\Kuvat\rahakyltti.jpg)"] = Rahakyltti;
}

} // namespace assetgen
