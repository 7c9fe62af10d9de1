// Backgrounds of the indoor windows: shelves of goods, the statistics room, the contracts
// desk and the advertising wall.
#include "Maisema.h"
#include "Resepti.h"

#include <QLinearGradient>

#include <cmath>

namespace assetgen {
namespace {

// A wooden wall with shelves of the holding's goods.
QImage Hyllyt(const Aineisto& a)
{
    // Draws in fixed 800 by 600 units with no scaling, so the layout fills the image as laid out
    // only at that size. The painter is ended explicitly before Rae alters the pixels.
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    QPainter p(&k);
    Pehmeästi(p);
    // Seventeen vertical planks of 50 cover x 0 to 850, past the right edge. Each gets a random
    // shade and a 2-unit dark seam on its left.
    for (int i = 0; i < 800 / 50 + 1; ++i) {
        const QColor lauta = Sekoita(QColor(226, 196, 150), QColor(206, 170, 122), arpa());
        p.fillRect(QRectF(i * 50, 0, 50, 600), lauta);
        p.fillRect(QRectF(i * 50, 0, 2, 600), QColor(150, 112, 72, 120));
    }
    const char* tavarat[] = {"🥛", "🧀", "🍞", "🥚", "🍯", "🍷", "🥕", "🌾", "🍓", "🥐", "🌭", "🧶",
                             "🥩", "🧺", "🫙", "🥔", "🥬", "🍎", "🪵", "🧥"};
    // Four shelves at y 140, 280, 420 and 560, each a 14-unit board with an 8-unit shadow beneath
    // it.
    for (int rivi = 0; rivi < 4; ++rivi) {
        const double y = 140 + rivi * 140;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(140, 96, 56));
        p.drawRect(QRectF(0, y, 800, 14));
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRect(QRectF(0, y + 14, 800, 8));
        // Goods start 20 to 50 in from the left and step 70 to 110 apart until x 780. Each is 54
        // to 74 square with its bottom on the shelf. Kokonais(0, 19) indexes the twenty goods, so
        // its result must stay within 0..19.
        for (double x = 20 + arpa.Väli(0, 30); x < 780; x += arpa.Väli(70, 110)) {
            const double h = arpa.Väli(54, 74);
            Emoji(p, QRectF(x, y - h, h, h), QString::fromUtf8(tavarat[arpa.Kokonais(0, 19)]));
        }
    }
    Utu(p, QRectF(0, 0, 800, 600), 70);
    p.end();
    Rae(k, 4, arpa);
    return k;
}

// Statistics room: a blue gradient, a 25-unit white grid, three rising curves and chart emojis in
// three corners.
QImage Käyrät(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    QPainter p(&k);
    Pehmeästi(p);
    QLinearGradient g(QPointF(0, 0), QPointF(0, 600));
    g.setColorAt(0, QColor(206, 220, 232));
    g.setColorAt(1, QColor(170, 188, 206));
    p.fillRect(QRectF(0, 0, 800, 600), g);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    for (int x = 0; x <= 800; x += 25)
        p.drawLine(QPointF(x, 0), QPointF(x, 600));
    for (int y = 0; y <= 600; y += 25)
        p.drawLine(QPointF(0, y), QPointF(800, y));
    // Big soft curves of rising figures behind the graph area.
    const QColor käyrät[] = {QColor(70, 140, 90, 90), QColor(200, 90, 70, 80), QColor(70, 110, 190, 80)};
    for (int i = 0; i < 3; ++i) {
        QPainterPath polku(QPointF(0, 520 - i * 40));
        // Each curve starts 40 higher than the one before and climbs 0.3 per unit to the right,
        // plus a 40-unit sine wave shifted by i and ±10 of jitter. For i 0 at x 400 the value is
        // 520 − 120 − 40·sin(4.44) ≈ 438.6 before jitter.
        for (int x = 0; x <= 800; x += 40)
            polku.lineTo(x, 520 - i * 40 - x * 0.3 - 40 * std::sin(x / 90.0 + i) + arpa.Väli(-10, 10));
        p.setPen(QPen(käyrät[i], 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(polku);
    }
    Emoji(p, QRectF(20, 480, 100, 100), QString::fromUtf8("📈"));
    Emoji(p, QRectF(690, 480, 100, 100), QString::fromUtf8("📊"));
    Emoji(p, QRectF(700, 20, 80, 80), QString::fromUtf8("🧮"));
    p.end();
    Rae(k, 4, arpa);
    return k;
}

// Contracts desk: eleven horizontal planks of 60 each, then three tilted papers, a telephone, a
// handshake and a pen.
QImage Sopimukset(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    QPainter p(&k);
    Pehmeästi(p);
    for (int i = 0; i < 600 / 60 + 1; ++i) {
        const QColor lauta = Sekoita(QColor(196, 150, 104), QColor(176, 128, 84), arpa());
        p.fillRect(QRectF(0, i * 60, 800, 60), lauta);
        p.fillRect(QRectF(0, i * 60, 800, 2), QColor(120, 80, 50, 110));
    }
    // Papers on the desk, a telephone, a pen and a handshake.
    for (int i = 0; i < 3; ++i) {
        // Each paper is centred at x 130, 380 or 630, rises 20 per step and is turned −8, −1 or 6
        // degrees. It gets a shadow 4 right and 4 down and eight lines, with every third line
        // shorter.
        p.save();
        p.translate(130 + i * 250, 470 - i * 20);
        p.rotate(-8 + i * 7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRect(QRectF(-66, -86, 140, 180));
        p.setBrush(QColor(252, 250, 242));
        p.drawRect(QRectF(-70, -90, 140, 180));
        p.setBrush(QColor(160, 170, 190));
        for (int r = 0; r < 8; ++r)
            p.drawRect(QRectF(-55, -70 + r * 18, r % 3 == 2 ? 70 : 110, 4));
        p.restore();
    }
    Emoji(p, QRectF(640, 40, 130, 110), QString::fromUtf8("☎️"));
    Emoji(p, QRectF(20, 30, 110, 100), QString::fromUtf8("🤝"));
    Emoji(p, QRectF(600, 440, 90, 90), QString::fromUtf8("🖋️"), false, 20);
    Utu(p, QRectF(0, 0, 800, 600), 60);
    p.end();
    Rae(k, 4, arpa);
    return k;
}

QImage Mainostausta(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    QPainter p(&k);
    Pehmeästi(p);
    // A brick wall with posters.
    p.fillRect(QRectF(0, 0, 800, 600), QColor(214, 170, 140));
    p.setPen(Qt::NoPen);
    // Bricks in 60 by 24 cells, each 56 by 20. Odd rows shift half a brick, and the columns start
    // at −1 so that the shift leaves no gap on the left.
    for (int r = 0; r < 600 / 24 + 1; ++r)
        for (int c = -1; c < 800 / 60 + 1; ++c) {
            p.setBrush(Sekoita(QColor(220, 150, 120), QColor(196, 126, 100), arpa()));
            p.drawRect(QRectF(c * 60 + (r % 2) * 30 + 2, r * 24 + 2, 56, 20));
        }
    const struct { double x, y, w, h, kulma; QColor väri; const char* e; } julisteet[] = {
        {470, 60, 150, 200, 4, QColor(255, 236, 150), "🐄"}, {640, 100, 130, 170, -5, QColor(180, 220, 250), "🥛"},
        {520, 330, 140, 180, -3, QColor(200, 240, 190), "🌾"}, {670, 360, 110, 150, 6, QColor(250, 200, 210), "🍓"},
    };
    // Each poster turns about its own centre. Its shadow is offset 5 right and 5 down, and two
    // dark bars under the picture stand for text.
    for (const auto& j : julisteet) {
        p.save();
        p.translate(j.x + j.w / 2, j.y + j.h / 2);
        p.rotate(j.kulma);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawRect(QRectF(-j.w / 2 + 5, -j.h / 2 + 5, j.w, j.h));
        p.setBrush(j.väri);
        p.drawRect(QRectF(-j.w / 2, -j.h / 2, j.w, j.h));
        Emoji(p, QRectF(-j.w * 0.35, -j.h * 0.35, j.w * 0.7, j.h * 0.5), QString::fromUtf8(j.e));
        p.setBrush(QColor(90, 60, 60, 160));
        p.drawRect(QRectF(-j.w * 0.35, j.h * 0.22, j.w * 0.7, 6));
        p.drawRect(QRectF(-j.w * 0.25, j.h * 0.32, j.w * 0.5, 6));
        p.restore();
    }
    Emoji(p, QRectF(40, 470, 110, 110), QString::fromUtf8("📣"));
    Utu(p, QRectF(0, 0, 800, 600), 60);
    p.end();
    Rae(k, 4, arpa);
    return k;
}

} // namespace

// Registers the four indoor backgrounds. The keys do not follow the function names; for example,
// Hyllyt draws Tuotteet.jpg.
void SeinäReseptit(Reseptit& r)
{
    r.kuvat[R"(\Kuvat\Tuotteet.jpg)"] = Hyllyt;
    r.kuvat[R"(\Kuvat\Käyrät.jpg)"] = Käyrät;
    r.kuvat[R"(\Kuvat\Sopimukset.jpg)"] = Sopimukset;
    r.kuvat[R"(\Kuvat\Mainostausta.jpg)"] = Mainostausta;
}

} // namespace assetgen
