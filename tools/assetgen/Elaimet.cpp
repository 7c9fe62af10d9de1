// The animals of the animals window, the workers' portraits, the sixteen buildings and the
// six kinds of land.
#include "Maisema.h"
#include "Resepti.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace assetgen {
namespace {

// Picks the ground and sky colours in Eläin. Metsä also gets a taller, darker tree line, Tarha
// adds a white fence, and Sikala adds a patch of mud.
enum class Maa { Laidun, Sikala, Kanala, Metsä, Tarha };

// An animal on its own bit of ground, with a small sign of its sex in the top left corner
// (the count labels cover the bottom right).
QImage Eläin(const Aineisto& a, Maa maa, const char* e, bool uros, int sävy = 0, double kirkkaus = 1,
             const char* lisä = nullptr)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    // The tile is inset by one pixel on each side and clipped to a rounded rectangle of radius 10.
    // This keeps the sky, hills and emoji inside the rounded corners.
    const QRectF r(1, 1, a.leveys - 2, a.korkeus - 2);
    QPainterPath laatta;
    laatta.addRoundedRect(r, 10, 10);
    p.setClipPath(laatta);
    const double W = a.leveys, H = a.korkeus;
    // The defaults are the pasture colours. The switch overwrites only the colours that differ:
    // Metsä replaces the upper sky colour and both ground colours, while Laidun keeps all four.
    QColor taivasA(170, 214, 246), taivasB(232, 244, 250), maaA(140, 200, 96), maaB(98, 160, 70);
    switch (maa) {
    case Maa::Sikala: maaA = QColor(200, 170, 110); maaB = QColor(160, 120, 80); break;
    case Maa::Kanala: maaA = QColor(226, 200, 140); maaB = QColor(196, 166, 110); break;
    case Maa::Metsä: taivasA = QColor(170, 210, 200); maaA = QColor(110, 160, 90); maaB = QColor(70, 120, 70); break;
    case Maa::Tarha: maaA = QColor(150, 204, 104); maaB = QColor(110, 170, 80); break;
    case Maa::Laidun: break;
    }
    Taivas(p, r, taivasA, taivasB);
    Arpa arpa(a.polku);
    p.setPen(Qt::NoPen);
    // The forest line sits at 0.56 H with a fifth argument of 26, against 0.55 H and 12 for the
    // other grounds. The line is drawn before the hill, so the hill covers its lower edge.
    if (maa == Maa::Metsä)
        Metsäraja(p, -5, W + 5, H * 0.56, 26, QColor(60, 110, 80), arpa);
    else
        Metsäraja(p, -5, W + 5, H * 0.55, 12, QColor(96, 140, 110), arpa);
    // The gradient runs from maaA at 0.55 H to maaB at the bottom edge. It fills the hill path
    // that starts at 0.58 H.
    QLinearGradient g(QPointF(0, H * 0.55), QPointF(0, H));
    g.setColorAt(0, maaA);
    g.setColorAt(1, maaB);
    p.setBrush(g);
    p.drawPath(Kumpu(0, W, H * 0.58, 2, H, arpa, 1));
    // The fence is drawn after the hill and before the shadow and emoji, so the animal stands in
    // front of it.
    if (maa == Maa::Tarha)
        Aita(p, 0, W, H * 0.66, 12, QColor(246, 244, 238));
    if (maa == Maa::Sikala) {
        // The mud is a translucent ellipse (alpha 140) left of centre, at 0.3 W and 0.88 H.
        p.setBrush(QColor(140, 100, 70, 140));
        p.drawEllipse(QPointF(W * 0.3, H * 0.88), W * 0.18, H * 0.05);
    }
    // The shadow is drawn before the emoji, so it lies under the animal's feet.
    Varjo(p, QPointF(W * 0.52, H * 0.86), W * 0.3, H * 0.06, 0.25);
    // The emoji box spans 0.12–0.90 W and 0.1–0.9 H. On a 100×100 tile that is the rectangle (12,
    // 10, 78, 80).
    const QRectF alue(W * 0.12, H * 0.1, W * 0.78, H * 0.8);
    // EmojiSävy is taken only when the tint or brightness differ from their defaults. In the
    // recipes below, only KettuUros (-8, 0.82) and Ori (-6, 0.62) take this path.
    if (sävy || kirkkaus != 1)
        EmojiSävy(p, alue, QString::fromUtf8(e), sävy, 1.0, kirkkaus, uros);
    else
        Emoji(p, alue, QString::fromUtf8(e), uros);
    // The extra emoji is a 0.24 W square in the lower right, at (0.66 W, 0.62 H). Only the Kana
    // recipe passes one.
    if (lisä)
        Emoji(p, QRectF(W * 0.66, H * 0.62, W * 0.24, H * 0.24), QString::fromUtf8(lisä));
    // Clipping is lifted so that the 1.5-pixel outline, whose pen straddles the edge of r, is not
    // cut in half by the clip path.
    p.setClipping(false);
    // The sign: a round badge with the symbol drawn in white.
    const QPointF c(13, 13);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(uros ? QColor(70, 130, 220) : QColor(226, 90, 150));
    p.drawEllipse(c, 9, 9);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The male sign is a ring shifted down-left, with a shaft to the upper right and two 3-pixel
    // arrowhead strokes. The female sign is a ring shifted up, with a stem and a crossbar 4 pixels
    // below the centre.
    if (uros) {
        p.drawEllipse(c + QPointF(-1.5, 1.5), 3.4, 3.4);
        p.drawLine(c + QPointF(1, -1), c + QPointF(4.5, -4.5));
        p.drawLine(c + QPointF(4.5, -4.5), c + QPointF(1.5, -4.5));
        p.drawLine(c + QPointF(4.5, -4.5), c + QPointF(4.5, -1.5));
    } else {
        p.drawEllipse(c + QPointF(0, -2), 3.4, 3.4);
        p.drawLine(c + QPointF(0, 1.5), c + QPointF(0, 6));
        p.drawLine(c + QPointF(-2.2, 4), c + QPointF(2.2, 4));
    }
    // The translucent black outline is drawn last, so it rims everything else.
    p.setPen(QPen(QColor(0, 0, 0, 70), 1.5));
    p.drawRoundedRect(r, 10, 10);
    p.end();
    return k;
}

QImage Muotokuva(const Aineisto& a, QColor tausta, const char* henkilö, const char* työkalu)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    QPainter p(&k);
    Pehmeästi(p);
    const double W = a.leveys, H = a.korkeus;
    QLinearGradient g(QPointF(0, 0), QPointF(0, H));
    // The background is 25% lighter at the top and exactly tausta at the bottom.
    g.setColorAt(0, tausta.lighter(125));
    g.setColorAt(1, tausta);
    p.fillRect(k.rect(), g);
    // A white glow centred at 0.42 H fades to transparent at radius W/2. It lights the area behind
    // the person emoji.
    QRadialGradient valo(QPointF(W / 2, H * 0.42), W * 0.5);
    valo.setColorAt(0, QColor(255, 255, 255, 170));
    valo.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(k.rect(), valo);
    Emoji(p, QRectF(W * 0.08, H * 0.1, W * 0.84, H * 0.7), QString::fromUtf8(henkilö));
    // A plinth at the bottom, and the trade's tool on a white badge.
    p.setPen(Qt::NoPen);
    // The plinth starts at 0.82 H, just below the emoji box that ends at 0.8 H.
    p.setBrush(tausta.darker(118));
    p.drawRect(QRectF(0, H * 0.82, W, H * 0.18));
    // The badge radius is 0.17 W on both axes, so the badge stays round on a non-square image. The
    // tool box is a 0.24 W square centred on it; for W = 100 that is a circle of radius 17 holding
    // a 24×24 emoji.
    const QPointF c(W * 0.76, H * 0.8);
    p.setPen(QPen(tausta.darker(150), 1.2));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(c, W * 0.17, W * 0.17);
    Emoji(p, QRectF(c.x() - W * 0.12, c.y() - W * 0.12, W * 0.24, W * 0.24), QString::fromUtf8(työkalu));
    p.end();
    return k;
}

// A building on its plot: `piirrä` draws the house itself, the emoji tells what it makes.
template <typename F>
QImage Rakennus(const Aineisto& a, const char* e, F piirrä)
{
    // The shared backdrop is sky, a tree line at 0.74 H and grass from 0.76 H down. piirrä then
    // draws the building over it, and the badge is drawn last so it sits above the building.
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    QPainter p(&k);
    Pehmeästi(p);
    const double W = a.leveys, H = a.korkeus;
    Taivas(p, QRectF(0, 0, W, H), QColor(150, 200, 240), QColor(226, 240, 248));
    p.setPen(Qt::NoPen);
    Metsäraja(p, -5, W + 5, H * 0.74, 12, QColor(90, 140, 104), arpa);
    QLinearGradient g(QPointF(0, H * 0.72), QPointF(0, H));
    g.setColorAt(0, QColor(140, 198, 96));
    g.setColorAt(1, QColor(104, 166, 74));
    p.setBrush(g);
    p.drawRect(QRectF(0, H * 0.76, W, H));
    // The painter reaches piirrä with no pen and the grass gradient as brush. The lambdas may
    // change both, because the badge sets its own pen and brush afterwards.
    piirrä(p, W, H);
    // A null e skips the badge. The badge is a fixed 12-pixel circle centred 15 pixels in from the
    // bottom right corner.
    if (e) {
        const QPointF c(W - 15, H - 15);
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawEllipse(c, 12, 12);
        Emoji(p, QRectF(c.x() - 9, c.y() - 9, 18, 18), QString::fromUtf8(e));
    }
    p.end();
    return k;
}

// The red wall colour and dark roof colour are shared by several of the building lambdas.
const QColor punainen(168, 50, 38), katto(70, 64, 66);

QImage Maakuva(const Aineisto& a, int laji)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    QPainter p(&k);
    Pehmeästi(p);
    const double W = a.leveys, H = a.korkeus;
    Taivas(p, QRectF(0, 0, W, H), QColor(140, 196, 240), QColor(230, 242, 248));
    p.setPen(Qt::NoPen);
    // The horizon is at 0.42 H for every kind of land. pako lies above the image at (0.5 W, -0.2
    // H) and is passed to each Pelto call.
    const double taso = H * 0.42;
    Metsäraja(p, -5, W + 5, taso, 16, QColor(90, 136, 104), arpa);
    const QPointF pako(W * 0.5, -H * 0.2);
    switch (laji) {
    case 0:  // forest
        p.setBrush(QColor(100, 150, 84));
        p.drawRect(QRectF(0, taso, W, H));
        // There are nine spruces with random x and a random size from 34 to 60. Each one is based
        // 6 pixels lower than the last, starting at taso + 10. Later trees are painted over
        // earlier ones, so the lower trees appear in front.
        for (int i = 0; i < 9; ++i)
            Kuusi(p, QPointF(arpa.Väli(0, W), taso + 10 + i * 6), arpa.Väli(34, 60), QColor(44, 100, 62));
        break;
    case 1:  // field
        Pelto(p, QPolygonF({QPointF(0, taso), QPointF(W, taso), QPointF(W, H), QPointF(0, H)}), QColor(196, 210, 96),
              QColor(166, 190, 80), 12, pako);
        break;
    case 2:  // waste land: scrub, stones and dry grass
        p.setBrush(QColor(186, 180, 120));
        p.drawRect(QRectF(0, taso, W, H));
        for (int i = 0; i < 7; ++i) {
            // A darker() factor below 100 lightens the colour. With 95–125, the stones range from
            // slightly lighter grey to 25% darker.
            p.setBrush(QColor(150, 150, 150).darker(arpa.Kokonais(95, 125)));
            p.drawEllipse(QPointF(arpa.Väli(5, W - 5), arpa.Väli(taso + 10, H - 6)), arpa.Väli(4, 9), arpa.Väli(3, 6));
        }
        p.setPen(QPen(QColor(150, 140, 80), 1.2, Qt::SolidLine, Qt::RoundCap));
        // Forty grass strokes each rise 4–8 pixels from a random base and lean up to 3 pixels
        // either way.
        for (int i = 0; i < 40; ++i) {
            const QPointF q(arpa.Väli(0, W), arpa.Väli(taso + 6, H));
            p.drawLine(q, q + QPointF(arpa.Väli(-3, 3), -arpa.Väli(4, 8)));
        }
        // The pen is cleared again so that no later drawing inherits the grass pen.
        p.setPen(Qt::NoPen);
        Emoji(p, QRectF(W * 0.6, H * 0.5, 30, 28), QString::fromUtf8("🌿"));
        break;
    case 3:  // sowing
        Pelto(p, QPolygonF({QPointF(0, taso), QPointF(W, taso), QPointF(W, H), QPointF(0, H)}), QColor(150, 108, 74),
              QColor(122, 86, 58), 12, pako);
        Emoji(p, QRectF(W * 0.08, H * 0.5, 40, 38), QString::fromUtf8("🌱"));
        Emoji(p, QRectF(W * 0.55, H * 0.45, 46, 42), QString::fromUtf8("🚜"));
        break;
    case 4:  // harvest
        Pelto(p, QPolygonF({QPointF(0, taso), QPointF(W, taso), QPointF(W, H), QPointF(0, H)}), QColor(232, 196, 96),
              QColor(210, 170, 80), 12, pako);
        Emoji(p, QRectF(W * 0.06, H * 0.46, 46, 44), QString::fromUtf8("🌾"));
        Emoji(p, QRectF(W * 0.5, H * 0.48, 50, 42), QString::fromUtf8("🚜"), true);
        break;
    // The default case covers laji 5, and any value outside 0–4, as pasture.
    default:  // pasture
        p.setBrush(QColor(130, 196, 92));
        p.drawRect(QRectF(0, taso, W, H));
        Kukkia(p, QRectF(0, taso + 8, W, H - taso - 8), 20, arpa);
        Aita(p, 0, W, taso + 18, 12, QColor(150, 120, 90));
        Emoji(p, QRectF(W * 0.2, H * 0.48, 60, 44), QString::fromUtf8("🐄"));
        break;
    }
    p.end();
    // Rae works on the finished image only after p.end(), once the painter has let go of k. It
    // draws on the same arpa that the scene used.
    Rae(k, 3, arpa);
    return k;
}

} // namespace

// No images are drawn here. Each helper lambda stores, under a path key in r.kuvat, a closure that
// calls the drawing function when it is given an Aineisto.
void EläinReseptit(Reseptit& r)
{
    // The closures copy their arguments with [=]. The const char* values are pointers to string
    // literals, which live for the whole program.
    auto eläin = [&r](const char* nimi, Maa maa, const char* e, bool uros, int sävy = 0, double kirkkaus = 1,
                      const char* lisä = nullptr) {
        // The raw string keeps the backslashes of the key prefix literal.
        r.kuvat[std::string(R"(\Kuvat\Eläimet\)") + nimi] = [=](const Aineisto& a) {
            return Eläin(a, maa, e, uros, sävy, kirkkaus, lisä);
        };
    };
    eläin("Lehmä.gif", Maa::Laidun, "🐄", false);
    eläin("Sonni.gif", Maa::Laidun, "🐂", true);
    eläin("Emakko.gif", Maa::Sikala, "🐖", false);
    eläin("Karju.gif", Maa::Sikala, "🐗", true);
    eläin("Lammas.gif", Maa::Laidun, "🐑", false);
    eläin("Pässi.gif", Maa::Laidun, "🐏", true);
    eläin("Kana.gif", Maa::Kanala, "🐔", false, 0, 1, "🥚");
    eläin("Kukko.gif", Maa::Kanala, "🐓", true);
    eläin("KettuNaaras.gif", Maa::Metsä, "🦊", false);
    // The male fox uses the same emoji as the female. It is told apart by the tint, the darker
    // brightness and the badge.
    eläin("KettuUros.gif", Maa::Metsä, "🦊", true, -8, 0.82);
    eläin("Tamma.gif", Maa::Tarha, "🐎", false);
    eläin("Ori.gif", Maa::Tarha, "🐎", true, -6, 0.62);

    auto ihminen = [&r](const char* nimi, QColor tausta, const char* henkilö, const char* työkalu) {
        r.kuvat[std::string(R"(\Kuvat\ihmiset\)") + nimi] = [=](const Aineisto& a) {
            return Muotokuva(a, tausta, henkilö, työkalu);
        };
    };
    ihminen("nahkuri.jpg", QColor(200, 160, 120), "🧔‍♂️", "🥾");
    ihminen("puutarhuri.jpg", QColor(150, 206, 120), "👩‍🌾", "🌷");
    ihminen("leipuri.jpg", QColor(240, 200, 150), "👨‍🍳", "🥖");
    ihminen("teurastaja.jpg", QColor(220, 150, 140), "👨‍🦰", "🥩");
    ihminen("metsuri.jpg", QColor(120, 176, 120), "🧔", "🪓");
    ihminen("kirvesmies.jpg", QColor(220, 190, 110), "👷", "🔨");
    ihminen("ompelija.jpg", QColor(210, 170, 220), "👩", "🧵");
    ihminen("meijeri.jpg", QColor(160, 200, 236), "👱‍♀️", "🧀");
    ihminen("koira.jpg", QColor(190, 210, 160), "🐕", "🦴");
    ihminen("siivooja.jpg", QColor(170, 220, 220), "🧑‍🦳", "🧹");
    ihminen("mylläri.jpg", QColor(230, 216, 170), "👨‍🦳", "🌾");
    ihminen("kirjanpitäjä.jpg", QColor(170, 184, 220), "🧑‍💼", "🧮");
    ihminen("Tallimestari.jpg", QColor(200, 176, 140), "🤠", "🐴");
    ihminen("siementäjä.jpg", QColor(180, 220, 200), "🧑‍⚕️", "🐣");
    ihminen("viinimestari.jpg", QColor(200, 150, 190), "👨", "🍇");
    ihminen("mehiläishoitaja.jpg", QColor(250, 214, 110), "👩", "🐝");
    ihminen("Varastotyöntekijä.jpg", QColor(200, 190, 170), "👷‍♀️", "📦");

    // piirrä is generic, so each building lambda keeps its own type and instantiates Rakennus with
    // it inside the stored closure.
    auto rakennus = [&r](const char* nimi, const char* e, auto piirrä) {
        r.kuvat[std::string(R"(\Kuvat\Rakennukset\)") + nimi] = [=](const Aineisto& a) {
            return Rakennus(a, e, piirrä);
        };
    };
    rakennus("Navetta.jpg", "🐄", [](QPainter& p, double W, double H) {
        Lato(p, QPointF(W * 0.12, H * 0.86), W * 0.56, H * 0.34, punainen, katto);
    });
    rakennus("Siilo.jpg", "🌽", [](QPainter& p, double W, double H) {
        Lato(p, QPointF(W * 0.08, H * 0.86), W * 0.36, H * 0.26, punainen, katto);
        // A horizontal gradient across the silo's width shades it from light to dark. The roof is
        // the upper half of an ellipse (angles in 1/16 degree, 0 to 180·16), centred at 0.2 H
        // where the body begins.
        QLinearGradient g(QPointF(W * 0.5, 0), QPointF(W * 0.68, 0));
        g.setColorAt(0, QColor(214, 220, 226));
        g.setColorAt(1, QColor(150, 158, 166));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(QRectF(W * 0.5, H * 0.2, W * 0.18, H * 0.66));
        p.setBrush(QColor(120, 128, 136));
        p.drawChord(QRectF(W * 0.5, H * 0.1, W * 0.18, H * 0.2), 0, 180 * 16);
    });
    rakennus("Varasto.jpg", "📦", [](QPainter& p, double W, double H) {
        Talo(p, QPointF(W * 0.1, H * 0.86), W * 0.6, H * 0.32, QColor(190, 140, 80), katto);
    });
    rakennus("Saha.jpg", "🪚", [](QPainter& p, double W, double H) {
        Lato(p, QPointF(W * 0.08, H * 0.86), W * 0.42, H * 0.3, QColor(150, 110, 70), katto);
        Emoji(p, QRectF(W * 0.5, H * 0.5, W * 0.26, H * 0.36), QString::fromUtf8("🪵"));
    });
    rakennus("Kasvihuone.jpg", "🍅", [](QPainter& p, double W, double H) {
        // The greenhouse outline rises from the bottom corners to 40% of its height. A quadratic
        // curve joins the two sides, with its control point a quarter of the height above the top.
        // For a 60-pixel width, the three glazing bars fall at 15, 30 and 45 pixels from the left.
        const QRectF lasi(W * 0.1, H * 0.38, W * 0.6, H * 0.48);
        QPainterPath muoto;
        muoto.moveTo(lasi.bottomLeft());
        muoto.lineTo(lasi.left(), lasi.top() + lasi.height() * 0.4);
        muoto.quadTo(lasi.center().x(), lasi.top() - lasi.height() * 0.25, lasi.right(), lasi.top() + lasi.height() * 0.4);
        muoto.lineTo(lasi.bottomRight());
        muoto.closeSubpath();
        p.setPen(QPen(QColor(240, 244, 246), 1.5));
        p.setBrush(QColor(190, 230, 240, 220));
        p.drawPath(muoto);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 170, 80));
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(QPointF(lasi.left() + 6 + i * lasi.width() / 5, lasi.bottom() - 5), 5, 5);
        p.setPen(QPen(QColor(240, 244, 246), 1));
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(lasi.left() + lasi.width() * i / 4, lasi.top() + 2), QPointF(lasi.left() + lasi.width() * i / 4, lasi.bottom()));
    });
    rakennus("Meijeri.jpg", "🧀", [](QPainter& p, double W, double H) {
        Talo(p, QPointF(W * 0.1, H * 0.86), W * 0.6, H * 0.34, QColor(236, 236, 230), QColor(80, 110, 150));
    });
    rakennus("Mylly.jpg", "🌾", [](QPainter& p, double W, double H) {
        // The hub sits on the roof apex line. Each of the four sails starts 2 pixels out from the
        // hub and is 0.3 H long. They are rotated 20°, 110°, 200° and 290°; save/restore stops the
        // rotations from adding up. The hub is drawn last, over the sail roots.
        const QPointF napa(W * 0.4, H * 0.34);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(226, 214, 190));
        p.drawPolygon(QPolygonF({QPointF(W * 0.3, H * 0.86), QPointF(W * 0.34, H * 0.34), QPointF(W * 0.46, H * 0.34),
                                 QPointF(W * 0.5, H * 0.86)}));
        p.setBrush(punainen);
        p.drawPolygon(QPolygonF({QPointF(W * 0.32, H * 0.36), QPointF(W * 0.4, H * 0.2), QPointF(W * 0.48, H * 0.36)}));
        p.setBrush(QColor(120, 90, 60));
        p.drawRect(QRectF(W * 0.37, H * 0.68, W * 0.06, H * 0.18));
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(napa);
            p.rotate(20 + i * 90);
            p.setBrush(QColor(246, 244, 238));
            p.setPen(QPen(QColor(120, 100, 80), 1));
            p.drawRect(QRectF(2, -3.5, H * 0.3, 7));
            p.restore();
        }
        p.setBrush(QColor(90, 70, 50));
        p.drawEllipse(napa, 2.5, 2.5);
    });
    rakennus("Ompelimo.jpg", "🧵", [](QPainter& p, double W, double H) {
        Talo(p, QPointF(W * 0.1, H * 0.86), W * 0.56, H * 0.32, QColor(120, 160, 190), katto);
    });
    rakennus("Leipomo.jpg", "🍞", [](QPainter& p, double W, double H) {
        Talo(p, QPointF(W * 0.1, H * 0.86), W * 0.56, H * 0.32, QColor(226, 190, 110), katto);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        // The three smoke puffs move right and up as they grow. i = 0 is 4×3 at (0.5 W, 0.24 H),
        // and i = 2 is 7×5 at (0.6 W, 0.10 H).
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(W * (0.5 + i * 0.05), H * (0.24 - i * 0.07)), 4 + i * 1.5, 3 + i);
    });
    rakennus("Teurastamo.jpg", "🌭", [](QPainter& p, double W, double H) {
        Talo(p, QPointF(W * 0.1, H * 0.86), W * 0.6, H * 0.32, QColor(206, 206, 200), QColor(110, 60, 56));
    });
    rakennus("Rehuntuotanto.jpg", "🌽", [](QPainter& p, double W, double H) {
        Lato(p, QPointF(W * 0.1, H * 0.86), W * 0.4, H * 0.3, QColor(190, 150, 70), katto);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(176, 184, 192));
        p.drawRect(QRectF(W * 0.54, H * 0.34, W * 0.12, H * 0.52));
        p.drawEllipse(QRectF(W * 0.54, H * 0.28, W * 0.12, H * 0.12));
    });
    rakennus("Hevostalli.jpg", "🐎", [](QPainter& p, double W, double H) {
        Talo(p, QPointF(W * 0.06, H * 0.86), W * 0.68, H * 0.28, punainen, katto);
    });
    rakennus("Marjat.jpg", "🍓", [](QPainter& p, double W, double H) {
        p.setPen(Qt::NoPen);
        // There are three rows of six bushes. Each row is shifted 0.02 W right and 0.1 H down from
        // the last, and each berry is offset (2, 1) from its bush centre.
        for (int rivi = 0; rivi < 3; ++rivi)
            for (int i = 0; i < 6; ++i) {
                const QPointF q(W * (0.08 + i * 0.12 + rivi * 0.02), H * (0.62 + rivi * 0.1));
                p.setBrush(QColor(60, 140, 60));
                p.drawEllipse(q, 6, 4.5);
                p.setBrush(QColor(220, 40, 50));
                p.drawEllipse(q + QPointF(2, 1), 1.6, 1.6);
            }
    });
    rakennus("Viinitehdas.jpg", "🍷", [](QPainter& p, double W, double H) {
        Talo(p, QPointF(W * 0.1, H * 0.86), W * 0.58, H * 0.32, QColor(214, 200, 176), QColor(120, 50, 60));
    });
    rakennus("Mehiläistarha.jpg", "🐝", [](QPainter& p, double W, double H) {
        const QColor värit[] = {QColor(250, 200, 60), QColor(120, 170, 220), QColor(240, 240, 230), QColor(230, 120, 80)};
        for (int i = 0; i < 4; ++i) {
            // Four hives are spaced 0.16 W apart, and the odd ones sit 0.06 H lower. Each gets a
            // lid 2 pixels wider than the hive overlapping its top, and a 6×2 entrance slot at the
            // bottom centre.
            const QRectF pesä(W * (0.06 + i * 0.16), H * (0.56 + (i % 2) * 0.06), W * 0.12, H * 0.24);
            p.setPen(QPen(QColor(90, 80, 60), 1));
            p.setBrush(värit[i]);
            p.drawRect(pesä);
            p.setBrush(QColor(110, 100, 90));
            p.drawRect(QRectF(pesä.left() - 1, pesä.top() - 3, pesä.width() + 2, 4));
            p.setBrush(QColor(60, 50, 40));
            p.drawRect(QRectF(pesä.center().x() - 3, pesä.bottom() - 3, 6, 2));
        }
    });
    rakennus("Pakkaamo.jpg", "📦", [](QPainter& p, double W, double H) {
        Lato(p, QPointF(W * 0.1, H * 0.86), W * 0.58, H * 0.28, QColor(110, 140, 170), katto);
    });

    // A name's position in this array is the laji passed to Maakuva. The order must therefore
    // match the switch: 0 forest, 1 field, 2 waste, 3 sowing, 4 harvest, 5 pasture.
    const char* maat[] = {"metsä.jpg", "pelto.jpg", "jouto.jpg", "kylvä.jpg", "korjaa.jpg", "laidun.jpg"};
    for (int i = 0; i < 6; ++i)
        r.kuvat[std::string(R"(\Kuvat\maat\)") + maat[i]] = [i](const Aineisto& a) { return Maakuva(a, i); };
}

} // namespace assetgen
