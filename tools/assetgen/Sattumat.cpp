// The event window's pictures (fires, thieves, storms, gifts, lawsuits ...). Each event is a
// small stage: a setting and its actors.
#include "Maisema.h"
#include "Resepti.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <vector>

namespace assetgen {
namespace {

// Every scene draws on this 492 by 368 stage. Näyttämö scales it to the asset's real size, so a
// 984 by 736 asset is drawn at scale 2 on both axes.
constexpr double W = 492, H = 368;

// One emoji on the stage. e is its UTF-8 text, and it fills a square koko wide and koko tall
// centred on (x, y).
struct Näyttelijä {
    const char* e;
    double x, y, koko;  // centre and height
    // peili and kierto go straight to Emoji as its mirror flag and its rotation. Actors that leave
    // them out keep false and 0 through aggregate initialisation, so a list names them only where
    // they are needed.
    bool peili = false;
    double kierto = 0;
};

// Draws the actors in list order, so a later entry covers an earlier one where they overlap.
// Indoor scenes and scenes with airborne objects pass varjot as false.
void Näyttelijät(QPainter& p, const std::vector<Näyttelijä>& n, bool varjot = true)
{
    for (const Näyttelijä& a : n) {
        // The shadow's centre sits 0.47·koko below the actor's centre, just above the bottom edge
        // of its square. An actor of size 84 at y 300 gets a shadow centred at y 339.48, with
        // arguments 42 and 6.72.
        if (varjot)
            Varjo(p, QPointF(a.x, a.y + a.koko * 0.47), a.koko * 0.5, a.koko * 0.08, 0.22);
        Emoji(p, QRectF(a.x - a.koko / 2, a.y - a.koko / 2, a.koko, a.koko), QString::fromUtf8(a.e), a.peili, a.kierto);
    }
}

// Paints the outdoor daylight backdrop from back to front: sky over the upper 60 percent, two
// clouds, a far hill, a tree line, then a grass hill whose gradient runs from 55 percent of the
// height to the bottom. Actors drawn later stand on that grass.
void Päivä(QPainter& p, Arpa& arpa, Kausi kausi = Kausi::Kesä)
{
    const Sävyt s = KaudenSävyt(kausi);
    Taivas(p, QRectF(0, 0, W, H * 0.6), s.taivasYlä, s.taivasAla);
    Pilvi(p, QPointF(W * 0.2, H * 0.14), 110, Qt::white);
    Pilvi(p, QPointF(W * 0.75, H * 0.1), 90, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(s.kaukainen);
    p.drawPath(Kumpu(0, W, H * 0.5, 8, H, arpa, 2));
    Metsäraja(p, -5, W + 5, H * 0.52, 34, s.metsä.lighter(112), arpa, s.lumi);
    QLinearGradient g(QPointF(0, H * 0.55), QPointF(0, H));
    g.setColorAt(0, s.nurmi);
    g.setColorAt(1, s.nurmiTumma);
    p.setBrush(g);
    p.drawPath(Kumpu(0, W, H * 0.58, 4, H, arpa, 2));
}

// Night counterpart of Päivä: a dark sky, sixty stars in the upper 45 percent, a pale moon drawn
// with Aurinko and darker hills. lumi switches the tree line and the ground to snowy blue tones.
void Yö(QPainter& p, Arpa& arpa, bool lumi = false)
{
    Taivas(p, QRectF(0, 0, W, H * 0.62), QColor(22, 30, 70), QColor(70, 80, 130));
    p.setPen(Qt::NoPen);
    // Each star takes its alpha (120 to 255), its radius (0.6 to 1.6) and its position from arpa,
    // so the stars vary in brightness and size.
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor(255, 255, 230, static_cast<int>(arpa.Väli(120, 255))));
        const double r = arpa.Väli(0.6, 1.6);
        p.drawEllipse(QPointF(arpa.Väli(0, W), arpa.Väli(0, H * 0.45)), r, r);
    }
    Aurinko(p, QPointF(W * 0.82, H * 0.16), 20, QColor(250, 246, 220), QColor(200, 210, 255));
    p.setBrush(QColor(40, 50, 90));
    p.drawPath(Kumpu(0, W, H * 0.52, 8, H, arpa, 2));
    Metsäraja(p, -5, W + 5, H * 0.54, 36, QColor(30, 46, 60), arpa, lumi);
    QLinearGradient g(QPointF(0, H * 0.55), QPointF(0, H));
    g.setColorAt(0, lumi ? QColor(170, 180, 214) : QColor(50, 76, 70));
    g.setColorAt(1, lumi ? QColor(130, 140, 180) : QColor(30, 50, 50));
    p.setBrush(g);
    p.drawPath(Kumpu(0, W, H * 0.6, 4, H, arpa, 2));
}

// A room: a wall with wainscot and a wooden floor.
void Sisä(QPainter& p, QColor seinä, QColor lattia)
{
    // The wall gradient covers the top 70 percent of the stage, and the floor starts at that
    // height.
    QLinearGradient g(QPointF(0, 0), QPointF(0, H * 0.7));
    g.setColorAt(0, seinä.lighter(112));
    g.setColorAt(1, seinä);
    p.fillRect(QRectF(0, 0, W, H * 0.7), g);
    // Wainscot: the band from 50 to 70 percent of the height is darkened, and a 4-unit rail runs
    // along its top edge.
    p.fillRect(QRectF(0, H * 0.5, W, H * 0.2), seinä.darker(110));
    p.fillRect(QRectF(0, H * 0.5, W, 4), seinä.darker(130));
    // Eight boards, each 4 percent of the height, cover 70 to 102 percent. The floor therefore
    // runs slightly past the stage bottom and leaves no gap. Odd and even boards alternate shades.
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRectF(0, H * 0.7 + i * H * 0.04, W, H * 0.04), i % 2 ? lattia : lattia.darker(108));
}

// Draws a window with a white 6-unit frame and two bars crossing at its centre. yö picks the night
// or the day glass gradient.
void Ikkuna(QPainter& p, const QRectF& r, bool yö)
{
    p.setPen(QPen(QColor(250, 248, 240), 6));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, yö ? QColor(30, 40, 80) : QColor(150, 200, 240));
    g.setColorAt(1, yö ? QColor(70, 80, 130) : QColor(220, 240, 250));
    p.setBrush(g);
    p.drawRect(r);
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    // The pen is reset because callers go on to fill shapes, such as desks and tables, that have
    // no outline.
    p.setPen(Qt::NoPen);
}

// Draws a protest sign on a post in a frame moved to tolppa and turned by kierto degrees, so the
// whole sign tilts about that point. save and restore keep the turn out of later drawing.
void Kyltti(QPainter& p, QPointF tolppa, double leveys, const QString& teksti, double kierto, QColor väri)
{
    p.save();
    p.translate(tolppa);
    p.rotate(kierto);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 110, 70));
    // The post runs from 10 above the origin to 80 below it. The board spans 60 to 8 above the
    // origin, so it sits on the post's top.
    p.drawRect(QRectF(-3, -10, 6, 90));
    p.setBrush(väri);
    p.setPen(QPen(väri.darker(150), 1.5));
    const QRectF levy(-leveys / 2, -60, leveys, 52);
    p.drawRect(levy);
    Teksti(p, levy.adjusted(4, 2, -4, -2), teksti, 15, QColor(40, 30, 30));
    p.restore();
}

// Stands määrä flames on the bottom of alue. Each flame is 40 to 100 percent of the area's height
// tall and 0.8 of its own height wide. It is centred on a random x and mirrored when arpa() is
// below 0.5.
void Liekit(QPainter& p, const QRectF& alue, Arpa& arpa, int määrä)
{
    for (int i = 0; i < määrä; ++i) {
        const double h = arpa.Väli(alue.height() * 0.4, alue.height());
        const double x = arpa.Väli(alue.left(), alue.right());
        Emoji(p, QRectF(x - h * 0.4, alue.bottom() - h, h * 0.8, h), QString::fromUtf8("🔥"), arpa() < 0.5);
    }
}

// Draws a plume of pilviä puffs rising up and to the right from alku. Puff i has radius
// koko·(0.5+0.25i), is shifted by (0.4i, −0.8i)·koko and has alpha 170−20i. With koko 30 and five
// puffs, the last puff has radius 45, sits 48 right and 96 up, and has alpha 90.
void Savu(QPainter& p, QPointF alku, double koko, int pilviä, QColor väri)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < pilviä; ++i) {
        QColor c = väri;
        c.setAlpha(170 - i * 20);
        p.setBrush(c);
        const double r = koko * (0.5 + i * 0.25);
        p.drawEllipse(alku + QPointF(i * koko * 0.4, -i * koko * 0.8), r, r * 0.8);
    }
}

// Renders one event picture. It makes a fresh image, lets piirrä paint it in stage units, then
// adds a vignette and grain. The same arpa, built from the asset's path, feeds both the scene and
// Rae.
QImage Näyttämö(const Aineisto& a, void (*piirrä)(QPainter&, Arpa&))
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    {
        QPainter p(&k);
        Pehmeästi(p);
        // From here on the scene draws in W by H units, whatever the asset's pixel size.
        p.scale(a.leveys / W, a.korkeus / H);
        piirrä(p, arpa);
        // The vignette comes after the scene, so it darkens the actors as well.
        Vinjetti(p, QRectF(0, 0, W, H), 0.22);
    }
    Rae(k, 4, arpa);
    return k;
}

// Protest scene: two tilted signs in front of the barn, the two people beside them, a megaphone,
// and mirrored animals on the right.
void Aktivisti(QPainter& p, Arpa& arpa)
{
    Päivä(p, arpa);
    Lato(p, QPointF(300, 230), 150, 80, QColor(168, 50, 38), QColor(70, 64, 66));
    Kyltti(p, QPointF(90, 250), 120, QString::fromUtf8("VAPAUS"), -6, QColor(250, 240, 180));
    Kyltti(p, QPointF(210, 262), 120, QString::fromUtf8("ELÄIMILLE!"), 5, QColor(200, 240, 200));
    Näyttelijät(p, {{"🧑", 80, 300, 84}, {"👩", 200, 310, 84, true}, {"📢", 140, 260, 48},
                   {"🐑", 380, 300, 56, true}, {"🐖", 440, 330, 50, true}, {"🐓", 350, 340, 40, true}});
}

// Underground room: a brick wall, a warm lamp glow from the upper left, a dark floor strip, and a
// figure with a briefcase and money.
void Alamaailma(QPainter& p, Arpa& arpa)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(40, 36, 50));
    p.setPen(Qt::NoPen);
    // Sixteen rows of bricks in 46 by 18 cells, each brick 42 by 14, leaving 4-unit mortar gaps.
    // Odd rows shift by half a brick, and starting the columns at −1 keeps their left edge
    // covered.
    for (int r = 0; r < 16; ++r)
        for (int c = -1; c < 12; ++c) {
            p.setBrush(Sekoita(QColor(90, 60, 60), QColor(70, 50, 56), arpa()));
            p.drawRect(QRectF(c * 46 + (r % 2) * 23 + 2, r * 18 + 2, 42, 14));
        }
    // The glow is centred just below the lamp bulb drawn at (120, 40) and fades to transparent 260
    // units out.
    QRadialGradient valo(QPointF(120, 60), 260);
    valo.setColorAt(0, QColor(255, 220, 140, 150));
    valo.setColorAt(1, QColor(255, 220, 140, 0));
    p.fillRect(QRectF(0, 0, W, H), valo);
    p.fillRect(QRectF(0, H * 0.78, W, H * 0.22), QColor(50, 46, 56));
    p.setBrush(QColor(30, 30, 36));
    p.drawRect(QRectF(116, 40, 8, 260));
    p.setBrush(QColor(255, 230, 150));
    p.drawEllipse(QPointF(120, 40), 14, 10);
    Näyttelijät(p, {{"🕴️", 300, 200, 230}, {"💼", 390, 290, 60}, {"💰", 200, 300, 56}});
}

// Christmas: a snowy night, a house, snowflakes over the whole stage, then the tree, gifts and
// Santa in front.
void Joulu(QPainter& p, Arpa& arpa)
{
    Yö(p, arpa, true);
    Talo(p, QPointF(250, 250), 190, 80, QColor(168, 50, 38), QColor(70, 64, 66), true, true);
    Hiutaleet(p, QRectF(0, 0, W, H), 160, arpa);
    Näyttelijät(p, {{"🎄", 120, 240, 130}, {"🎁", 170, 320, 56}, {"🎁", 110, 330, 44}, {"🎅", 330, 300, 96, true}});
}

// The smoke is drawn before the actors, so the 140-unit tractor at (290, 260) covers the lower end
// of the plume that starts at (300, 190).
void Korjaaja(QPainter& p, Arpa& arpa)
{
    Päivä(p, arpa);
    Lato(p, QPointF(40, 220), 140, 80, QColor(168, 50, 38), QColor(70, 64, 66));
    Savu(p, QPointF(300, 190), 24, 5, QColor(120, 120, 120));
    // The two tools use kierto to lie tilted, at 20 and −30 degrees.
    Näyttelijät(p, {{"🚜", 290, 260, 140}, {"🧑‍🔧", 160, 290, 100, true}, {"🔧", 400, 320, 48, false, 20},
                   {"🪛", 430, 280, 40, false, -30}});
}

// The arpa argument is unused, so this picture depends only on the constants below.
void Lakimies(QPainter& p, Arpa&)
{
    Sisä(p, QColor(200, 190, 170), QColor(150, 110, 80));
    Ikkuna(p, QRectF(40, 40, 110, 110), false);
    // The desk relies on Ikkuna having reset the pen, so its top and legs draw without an outline.
    p.setBrush(QColor(120, 80, 50));
    p.drawRect(QRectF(160, 250, 300, 20));
    p.drawRect(QRectF(180, 270, 20, 80));
    p.drawRect(QRectF(420, 270, 20, 80));
    Näyttelijät(p, {{"🧑‍💼", 300, 170, 150}, {"💼", 400, 230, 50}, {"📄", 220, 234, 40, false, -10},
                   {"⚖️", 100, 250, 60}}, false);
}

// Draws a tilted newspaper on a brown ground, in a frame centred on the stage and turned −4
// degrees.
void Lehti(QPainter& p, Arpa&)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(130, 110, 90));
    p.save();
    p.translate(W / 2, H / 2);
    p.rotate(-4);
    p.setPen(Qt::NoPen);
    // The shadow rectangle is the paper shifted 6 right and 6 down. The paper drawn next covers
    // all of it except that offset rim.
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(QRectF(-190, -150, 390, 310));
    p.setBrush(QColor(246, 242, 230));
    p.drawRect(QRectF(-196, -156, 390, 310));
    Teksti(p, QRectF(-186, -150, 370, 40), QString::fromUtf8("PÄIVÄN UUTISET"), 30, QColor(30, 30, 30),
           Qt::AlignCenter, Qt::transparent, 0, true, true);
    p.fillRect(QRectF(-186, -108, 370, 3), QColor(30, 30, 30));
    Teksti(p, QRectF(-186, -98, 370, 30), QString::fromUtf8("Markkinoilla myllerrystä!"), 20, QColor(150, 30, 30));
    p.setBrush(QColor(230, 226, 214));
    p.drawRect(QRectF(-186, -58, 170, 120));
    Emoji(p, QRectF(-170, -50, 140, 104), QString::fromUtf8("📉"));
    p.setBrush(QColor(150, 150, 150));
    // Eight grey text lines in the right-hand column. Every fourth line (i % 4 == 3) is shortened
    // to 110.
    for (int i = 0; i < 8; ++i)
        p.drawRect(QRectF(0, -54 + i * 15, i % 4 == 3 ? 110 : 180, 6));
    // Four full-width lines under the picture, with the last one 150 shorter.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(-186, 76 + i * 15, 370 - (i == 3 ? 150 : 0), 6));
    p.restore();
}

// TV studio: three spotlight glows centred on the top edge at x 100, 250 and 400 overlap and add
// up.
void Media(QPainter& p, Arpa&)
{
    Sisä(p, QColor(70, 80, 120), QColor(90, 80, 90));
    for (int i = 0; i < 3; ++i) {
        QRadialGradient valo(QPointF(100 + i * 150, 0), 280);
        valo.setColorAt(0, QColor(255, 250, 210, 90));
        valo.setColorAt(1, QColor(255, 250, 210, 0));
        p.fillRect(QRectF(0, 0, W, H), valo);
    }
    Näyttelijät(p, {{"🎥", 110, 200, 120, true}, {"🧑‍🌾", 300, 200, 150}, {"🎤", 210, 190, 60, false, -20},
                   {"✨", 420, 90, 60}, {"⭐", 60, 70, 44}});
}

void Metsästäjä(QPainter& p, Arpa& arpa)
{
    Päivä(p, arpa, Kausi::Syksy);
    // Six spruces spaced 90 apart, each shifted by up to 10 and 150 to 220 tall, stand in front of
    // the autumn backdrop.
    for (int i = 0; i < 6; ++i)
        Kuusi(p, QPointF(20 + i * 90 + arpa.Väli(-10, 10), 330), arpa.Väli(150, 220), QColor(40, 90, 60));
    Näyttelijät(p, {{"🧔‍♂️", 300, 260, 110}, {"🦆", 110, 90, 60, true}, {"🦌", 140, 300, 100}, {"🐾", 420, 330, 40}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 120, 30));
    // Qt takes chord angles in sixteenths of a degree, so 0 to 180·16 gives the upper half of the
    // 76 by 40 ellipse. The hunter is drawn first, so this orange cap lies over the top of his
    // 110-unit square (y 205 to 315).
    p.drawChord(QRectF(262, 196, 76, 40), 0, 180 * 16);
}

// Storm scene: its own grey sky instead of Päivä, random dark clouds, a lightning bolt, a leaning
// birch, a house and rain over everything.
void Myrsky(QPainter& p, Arpa& arpa)
{
    Taivas(p, QRectF(0, 0, W, H * 0.6), QColor(60, 66, 84), QColor(130, 136, 150));
    for (int i = 0; i < 5; ++i)
        Pilvi(p, QPointF(arpa.Väli(0, W), arpa.Väli(20, 90)), arpa.Väli(140, 220), QColor(110, 116, 130));
    // The bolt is an open zigzag stroked with a thick round-capped pen, not filled.
    QPainterPath salama(QPointF(330, 40));
    salama.lineTo(300, 120);
    salama.lineTo(326, 120);
    salama.lineTo(290, 210);
    p.setPen(QPen(QColor(255, 250, 170), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(salama);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 90, 80));
    p.drawPath(Kumpu(0, W, H * 0.58, 4, H, arpa, 2));
    Talo(p, QPointF(240, 270), 150, 70, QColor(150, 46, 36), QColor(60, 56, 60));
    // The birch is drawn at the origin of a frame moved to (130, 300) and turned 18 degrees, so it
    // leans about its base point.
    p.save();
    p.translate(130, 300);
    p.rotate(18);
    Koivu(p, QPointF(0, 0), 190, QColor(90, 150, 70));
    p.restore();
    // Rain comes after the house and the tree, so it falls in front of them.
    Sade(p, QRectF(0, 0, W, H), 220, arpa, QColor(200, 210, 230, 150));
    Näyttelijät(p, {{"🍃", 420, 150, 30, false, 30}, {"🍃", 380, 110, 24}, {"🪵", 420, 320, 50, false, 30}}, false);
}

void Onnittelu(QPainter& p, Arpa& arpa)
{
    QRadialGradient g(QPointF(W / 2, H * 0.45), W * 0.7);
    g.setColorAt(0, QColor(255, 246, 200));
    g.setColorAt(1, QColor(250, 190, 110));
    p.fillRect(QRectF(0, 0, W, H), g);
    p.setPen(Qt::NoPen);
    const QColor värit[] = {QColor(230, 60, 80), QColor(60, 150, 230), QColor(90, 190, 90), QColor(250, 200, 40),
                            QColor(180, 90, 210)};
    // Each confetti piece is an 8 by 4 rectangle at a random spot, turned 0 to 180 degrees, which
    // covers every direction a rectangle can face. Kokonais(0, 4) indexes the five colours, so its
    // result must stay within 0..4.
    for (int i = 0; i < 140; ++i) {
        p.save();
        p.translate(arpa.Väli(0, W), arpa.Väli(0, H));
        p.rotate(arpa.Väli(0, 180));
        p.setBrush(värit[arpa.Kokonais(0, 4)]);
        p.drawRect(QRectF(-4, -2, 8, 4));
        p.restore();
    }
    Näyttelijät(p, {{"🏆", W / 2, 170, 170}, {"⭐", 110, 110, 70}, {"⭐", 380, 110, 70}, {"🎉", 90, 270, 90},
                   {"🎉", 400, 270, 90, true}}, false);
    // The plaque and then its text use the same rectangle, so the text centres on the plaque.
    Laatta(p, QRectF(150, 280, 192, 52), 12, QColor(220, 60, 60), QColor(170, 30, 40), QColor(120, 20, 30), 2);
    Teksti(p, QRectF(150, 280, 192, 52), QString::fromUtf8("ONNEA!"), 30, Qt::white, Qt::AlignCenter,
           QColor(120, 20, 30), 1.5, true, true);
}

// Escape scene: the fence runs from 0 to 200 and from 300 to the right edge. The piece between
// them is a 40-long section turned 35 degrees at (230, 250), and the animals beside the gap are
// mirrored.
void Pako(QPainter& p, Arpa& arpa)
{
    Päivä(p, arpa);
    Aita(p, 0, 200, 250, 34, QColor(150, 120, 90));
    p.save();
    p.translate(230, 250);
    p.rotate(35);
    Aita(p, 0, 40, 0, 34, QColor(150, 120, 90));
    p.restore();
    Aita(p, 300, W, 250, 34, QColor(150, 120, 90));
    Näyttelijät(p, {{"🐄", 260, 300, 90, true}, {"🐖", 380, 320, 64, true}, {"🐑", 440, 270, 60, true},
                   {"🐓", 330, 340, 44, true}, {"🧑‍🌾", 90, 290, 100}, {"💨", 170, 300, 40}});
}

// Spoiled food on a shelf in a pale room, with flies, a germ, green stink curls and mould spots.
void Pilaantunut(QPainter& p, Arpa& arpa)
{
    Sisä(p, QColor(190, 200, 170), QColor(130, 110, 90));
    p.setBrush(QColor(140, 100, 60));
    p.drawRect(QRectF(60, 250, 370, 12));
    Näyttelijät(p, {{"🧀", 120, 220, 70}, {"🍞", 210, 220, 70}, {"🥛", 300, 214, 80}, {"🥕", 380, 222, 64},
                   {"🪰", 170, 130, 40}, {"🪰", 330, 110, 34, true}, {"🦠", 420, 150, 44}}, false);
    p.setPen(QPen(QColor(110, 170, 60, 200), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Four curls rise from y 180 to 130 at x 110, 200, 290 and 380. Each is a cubic curve that
    // bends left and then right.
    for (int i = 0; i < 4; ++i) {
        QPainterPath haju(QPointF(110 + i * 90, 180));
        haju.cubicTo(95 + i * 90, 160, 125 + i * 90, 150, 110 + i * 90, 130);
        p.drawPath(haju);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 170, 80, 120));
    // Ten translucent green spots at random points among the foods, between x 90 and 410 and y 200
    // and 245.
    for (int i = 0; i < 10; ++i)
        p.drawEllipse(QPointF(arpa.Väli(90, 410), arpa.Väli(200, 245)), arpa.Väli(4, 8), arpa.Väli(3, 6));
}

// Relatives visiting outdoors by the house. Suku2 shows a visit at a table indoors.
void Suku(QPainter& p, Arpa& arpa)
{
    Päivä(p, arpa);
    Talo(p, QPointF(260, 240), 200, 90, QColor(168, 50, 38), QColor(70, 64, 66));
    Näyttelijät(p, {{"👵", 120, 270, 100}, {"👴", 220, 280, 96, true}, {"🎁", 170, 330, 50}, {"🧺", 70, 330, 50}});
}

void Suku2(QPainter& p, Arpa&)
{
    Sisä(p, QColor(236, 214, 170), QColor(170, 120, 80));
    Ikkuna(p, QRectF(330, 50, 120, 110), false);
    p.setBrush(QColor(160, 110, 70));
    p.drawRect(QRectF(90, 250, 320, 16));
    p.setBrush(QColor(250, 250, 246));
    // The white cloth strip, drawn after the table, covers the table's top edge.
    p.drawRect(QRectF(90, 244, 320, 8));
    Näyttelijät(p, {{"👩", 120, 180, 110}, {"👨", 210, 170, 120, true}, {"👧", 290, 200, 80}, {"🥧", 340, 226, 50}, {"☕", 390, 228, 40}, {"🎁", 200, 222, 46}}, false);
}

// Accident beside the barn: an ambulance, an injured person, a plaster and a tilted ladder.
void Tapaturma(QPainter& p, Arpa& arpa)
{
    Päivä(p, arpa);
    Lato(p, QPointF(40, 230), 140, 70, QColor(168, 50, 38), QColor(70, 64, 66));
    Näyttelijät(p, {{"🚑", 340, 260, 130}, {"🤕", 170, 290, 100}, {"🩹", 240, 330, 44}, {"🪜", 110, 250, 80, false, 20}});
}

// Cattle disease on an autumn day, with a vet, a thermometer and germs. Tauti2 shows pigs and
// sheep with a syringe.
void Tauti(QPainter& p, Arpa& arpa)
{
    Päivä(p, arpa, Kausi::Syksy);
    Näyttelijät(p, {{"🐄", 170, 270, 140}, {"🧑‍⚕️", 350, 250, 120, true}, {"🌡️", 260, 200, 50, false, 30},
                   {"🦠", 90, 160, 40}, {"🦠", 250, 120, 30}});
}

void Tauti2(QPainter& p, Arpa& arpa)
{
    Päivä(p, arpa, Kausi::Syksy);
    Näyttelijät(p, {{"🐖", 160, 280, 120}, {"🐑", 300, 290, 100, true}, {"💉", 400, 200, 60, false, -20},
                   {"🦠", 120, 170, 40}, {"🦠", 230, 150, 30}, {"🤒", 420, 100, 50}});
}

// Barn fire at night. The glow's centre x, 245, equals 130 plus half of the 230 given to Lato, and
// the flame area spans those same 230 units from x 130.
void Tulipalo(QPainter& p, Arpa& arpa)
{
    Yö(p, arpa);
    Lato(p, QPointF(130, 280), 230, 110, QColor(150, 46, 36), QColor(60, 56, 60));
    QRadialGradient hehku(QPointF(245, 200), 260);
    hehku.setColorAt(0, QColor(255, 160, 60, 170));
    hehku.setColorAt(1, QColor(255, 160, 60, 0));
    p.fillRect(QRectF(0, 0, W, H), hehku);
    Savu(p, QPointF(260, 120), 30, 5, QColor(90, 90, 100));
    // The flames come last, so the smoke and the glow lie behind them.
    Liekit(p, QRectF(130, 120, 230, 160), arpa, 9);
}

// House fire, following the same pattern: the glow is centred at 140, which is 40 plus half of the
// house's 200, with a fire engine and a firefighter on the right.
void Tulipalo2(QPainter& p, Arpa& arpa)
{
    Yö(p, arpa);
    Talo(p, QPointF(40, 270), 200, 90, QColor(150, 46, 36), QColor(60, 56, 60));
    QRadialGradient hehku(QPointF(140, 200), 220);
    hehku.setColorAt(0, QColor(255, 160, 60, 160));
    hehku.setColorAt(1, QColor(255, 160, 60, 0));
    p.fillRect(QRectF(0, 0, W, H), hehku);
    Savu(p, QPointF(150, 130), 26, 4, QColor(90, 90, 100));
    Liekit(p, QRectF(50, 140, 180, 120), arpa, 6);
    Näyttelijät(p, {{"🚒", 370, 280, 140, true}, {"🧑‍🚒", 270, 300, 80}});
}

// Courtroom: a judge behind a bench drawn as a dark front with a lighter top board.
void Tuomari(QPainter& p, Arpa&)
{
    Sisä(p, QColor(170, 130, 100), QColor(120, 80, 60));
    p.setBrush(QColor(100, 66, 44));
    p.drawRect(QRectF(100, 200, 290, 100));
    p.setBrush(QColor(130, 90, 60));
    p.drawRect(QRectF(90, 190, 310, 16));
    Näyttelijät(p, {{"🧑‍⚖️", 245, 130, 140}, {"⚖️", 380, 60, 70}, {"📜", 140, 170, 44}}, false);
}

// Thieves at night by a dark barn. Varkaita2 shows a house, a box, footprints and an open lock.
void Varkaita(QPainter& p, Arpa& arpa)
{
    Yö(p, arpa);
    Lato(p, QPointF(60, 270), 180, 90, QColor(110, 40, 40), QColor(40, 40, 50));
    Näyttelijät(p, {{"🥷", 320, 250, 120}, {"💰", 390, 300, 56}, {"🔦", 250, 270, 40, false, -20}});
}

void Varkaita2(QPainter& p, Arpa& arpa)
{
    Yö(p, arpa);
    Talo(p, QPointF(270, 260), 180, 80, QColor(110, 40, 40), QColor(40, 40, 50));
    Näyttelijät(p, {{"🥷", 130, 250, 110, true}, {"📦", 200, 300, 50}, {"👣", 330, 320, 44}, {"🔓", 60, 170, 44}});
}

} // namespace

void SattumaReseptit(Reseptit& r)
{
    const struct { const char* nimi; void (*piirrä)(QPainter&, Arpa&); } näytöt[] = {
        {"aktivisti.jpg", Aktivisti}, {"alamaailma.jpg", Alamaailma}, {"joulu.jpg", Joulu},
        {"korjaaja.jpg", Korjaaja},   {"lakimies.jpg", Lakimies},     {"lehti.jpg", Lehti},
        {"media.jpg", Media},         {"Metsästäjä.jpg", Metsästäjä}, {"myrsky.jpg", Myrsky},
        {"Onnittelu.jpg", Onnittelu}, {"Pako.jpg", Pako},             {"pilaantunut.jpg", Pilaantunut},
        {"suku.jpg", Suku},           {"suku2.jpg", Suku2},           {"tapaturma.jpg", Tapaturma},
        {"Tauti.jpg", Tauti},         {"Tauti2.jpg", Tauti2},         {"tulipalo.jpg", Tulipalo},
        {"tulipalo2.jpg", Tulipalo2}, {"tuomari.jpg", Tuomari},       {"varkaita.jpg", Varkaita},
        {"varkaita2.jpg", Varkaita2},
    };
    for (const auto& n : näytöt) {
        // The function pointer is copied into the lambda because n refers into näytöt, a local
        // array that no longer exists once SattumaReseptit returns.
        auto piirrä = n.piirrä;
        // operator[] replaces any earlier recipe stored under the same key.
        r.kuvat[std::string(R"(\Kuvat\sattumat\)") + n.nimi] = [piirrä](const Aineisto& a) { return Näyttämö(a, piirrä); };
    }
}

} // namespace assetgen
