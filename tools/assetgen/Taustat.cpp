// Window backgrounds (800 x 600) and the four season pictures of the main window. Windows
// lay labels and lists over them, so scenes stay light and calm, busiest at their edges.
#include "Maisema.h"
#include "Resepti.h"
#include "Tallikuva.h"

#include <QLinearGradient>

namespace assetgen {
namespace {

// Season picture: Maatila paints the whole farm for kausi, and then a darkening band covers the
// bottom fifth.
QImage Kausikuva(const Aineisto& a, Kausi kausi)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    {
        QPainter p(&k);
        Pehmeästi(p);
        Maatila(p, QRectF(0, 0, a.leveys, a.korkeus), kausi, arpa);
        // The headline list and the buttons sit on the bottom: a soft dusk there.
        QLinearGradient g(QPointF(0, a.korkeus * 0.8), QPointF(0, a.korkeus));
        // The band runs from transparent at 80 percent of the height to black at alpha 50 at the
        // bottom. For a 600-high image it covers y 480 to 600.
        g.setColorAt(0, QColor(0, 0, 0, 0));
        g.setColorAt(1, QColor(0, 0, 0, 50));
        p.fillRect(QRectF(0, a.korkeus * 0.8, a.leveys, a.korkeus * 0.2), g);
    }
    Rae(k, 5, arpa);
    return k;
}

// Summer cottage in fixed 800 by 600 units, layered back to front: sky, sun, clouds, far hill,
// tree line, near hill, lake, grass, the house with its trees, a fence, animals and flowers.
QImage Mökki(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    QPainter p(&k);
    Pehmeästi(p);
    const Sävyt s = KaudenSävyt(Kausi::Kesä);
    Taivas(p, QRectF(0, 0, 800, 340), s.taivasYlä, s.taivasAla);
    Aurinko(p, QPointF(690, 80), 30, QColor(255, 244, 190), QColor(255, 236, 150));
    Pilvi(p, QPointF(160, 90), 150, Qt::white);
    Pilvi(p, QPointF(470, 60), 110, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(s.kaukainen);
    p.drawPath(Kumpu(0, 800, 300, 14, 600, arpa, 2));
    Metsäraja(p, -10, 820, 306, 52, s.metsä.lighter(112), arpa);
    p.setBrush(s.kumpu);
    p.drawPath(Kumpu(0, 800, 330, 8, 600, arpa, 2));
    // The lake is drawn after the near hill, so it lies on top of it.
    Järvi(p, QRectF(40, 318, 300, 26), QColor(120, 176, 214), QColor(90, 150, 196));
    QLinearGradient nurmi(QPointF(0, 360), QPointF(0, 600));
    nurmi.setColorAt(0, s.nurmi);
    nurmi.setColorAt(1, s.nurmiTumma);
    p.setBrush(nurmi);
    p.drawPath(Kumpu(0, 800, 370, 10, 600, arpa, 2));
    Talo(p, QPointF(500, 372), 190, 88, QColor(168, 50, 38), QColor(70, 64, 66));
    // The birch at x 470 stands just left of the house at 500 and is drawn after it, so it appears
    // in front.
    Koivu(p, QPointF(470, 376), 150, s.lehvä);
    Lehtipuu(p, QPointF(730, 380), 130, s.lehvä.darker(110), s.runko);
    Aita(p, 0, 800, 470, 26, QColor(150, 120, 90));
    // Each animal has x and y as its centre and h as its height.
    const struct { const char* e; double x, y, h; bool peili; } eläimet[] = {
        {"🐄", 120, 430, 60, false}, {"🐑", 260, 445, 44, true}, {"🐖", 360, 520, 48, false},
        {"🐓", 620, 520, 40, true},  {"🐑", 200, 540, 50, false}, {"🐄", 700, 440, 52, true},
    };
    for (const auto& e : eläimet) {
        // Each animal's box is twice as wide as it is tall. With h 60 at (120, 430) it spans x
        // 60..180 and y 400..460, and its shadow sits at y 458.8 with arguments 36 and 7.2.
        Varjo(p, QPointF(e.x, e.y + e.h * 0.48), e.h * 0.6, e.h * 0.12);
        Emoji(p, QRectF(e.x - e.h, e.y - e.h / 2, e.h * 2, e.h), QString::fromUtf8(e.e), e.peili);
    }
    Kukkia(p, QRectF(0, 480, 800, 120), 60, arpa);
    Utu(p, QRectF(0, 0, 800, 600), 40);
    p.end();
    Rae(k, 5, arpa);
    return k;
}

// Farmyard with outbuildings, registered as varasto.jpg.
QImage Pihapiiri(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    QPainter p(&k);
    Pehmeästi(p);
    const Sävyt s = KaudenSävyt(Kausi::Kesä);
    Taivas(p, QRectF(0, 0, 800, 360), QColor(110, 170, 226), QColor(236, 230, 214));
    Pilvi(p, QPointF(620, 70), 160, Qt::white);
    Pilvi(p, QPointF(200, 110), 110, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(s.kaukainen);
    p.drawPath(Kumpu(0, 800, 320, 12, 600, arpa, 2));
    Metsäraja(p, -10, 820, 330, 56, s.metsä.lighter(110), arpa);
    p.setBrush(QColor(204, 186, 150));
    // The sandy yard is a plain rectangle from y 360 down, drawn over the lower edge of the hills.
    p.drawRect(QRectF(0, 360, 800, 240));
    // A silo, a storehouse, a barn and a shed around a sandy yard.
    QLinearGradient siilo(QPointF(80, 0), QPointF(150, 0));
    // The silo's gradient runs across its 70-unit width, from light on the left to dark on the
    // right. The dome ellipse, from y 162 to 202, overlaps the top of the body at 180.
    siilo.setColorAt(0, QColor(200, 206, 212));
    siilo.setColorAt(1, QColor(150, 158, 166));
    p.setBrush(siilo);
    p.drawRoundedRect(QRectF(80, 180, 70, 200), 6, 6);
    p.setBrush(QColor(120, 128, 136));
    p.drawEllipse(QRectF(78, 162, 74, 40));
    Lato(p, QPointF(170, 386), 230, 120, QColor(168, 50, 38), QColor(70, 64, 66));
    Lato(p, QPointF(430, 380), 170, 90, QColor(176, 126, 70), QColor(80, 70, 66));
    Talo(p, QPointF(630, 384), 150, 70, QColor(168, 50, 38), QColor(70, 64, 66));
    Emoji(p, QRectF(560, 420, 120, 80), QString::fromUtf8("🚜"));
    Emoji(p, QRectF(60, 470, 90, 60), QString::fromUtf8("🪵"));
    Emoji(p, QRectF(300, 480, 70, 60), QString::fromUtf8("📦"));
    Emoji(p, QRectF(360, 490, 60, 50), QString::fromUtf8("📦"));
    Utu(p, QRectF(0, 0, 800, 600), 30);
    p.end();
    Rae(k, 5, arpa);
    return k;
}

// Forest view: a far blue hill and tree line, a green hill, a lake on the right, a darker tree
// line on the left that ends at x 360 just short of the lake at 380, then the ground and seven
// spruces.
QImage Metsä(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    QPainter p(&k);
    Pehmeästi(p);
    Taivas(p, QRectF(0, 0, 800, 340), QColor(120, 180, 230), QColor(226, 240, 240));
    Pilvi(p, QPointF(300, 80), 170, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 180, 190));
    p.drawPath(Kumpu(0, 800, 250, 30, 600, arpa, 2));
    Metsäraja(p, -10, 820, 268, 70, QColor(90, 130, 110), arpa);
    p.setBrush(QColor(110, 160, 96));
    p.drawPath(Kumpu(0, 800, 320, 10, 600, arpa, 3));
    Järvi(p, QRectF(380, 330, 360, 50), QColor(120, 176, 214), QColor(80, 140, 190));
    Metsäraja(p, -10, 360, 360, 120, QColor(52, 104, 70), arpa);
    QLinearGradient maa(QPointF(0, 380), QPointF(0, 600));
    maa.setColorAt(0, QColor(118, 168, 86));
    maa.setColorAt(1, QColor(80, 128, 62));
    p.setBrush(maa);
    p.drawPath(Kumpu(0, 800, 420, 12, 600, arpa, 2));
    // Spruces step 115 apart with ±20 of jitter. Their bases sit 0 to 40 above the bottom, and
    // they are 150 to 230 tall.
    for (int i = 0; i < 7; ++i)
        Kuusi(p, QPointF(20 + i * 115 + arpa.Väli(-20, 20), 600 - arpa.Väli(0, 40)), arpa.Väli(150, 230), QColor(40, 96, 60));
    Koivu(p, QPointF(640, 470), 190, QColor(110, 176, 80));
    Emoji(p, QRectF(520, 500, 60, 50), QString::fromUtf8("🍄"));
    Emoji(p, QRectF(420, 420, 90, 50), QString::fromUtf8("🪵"));
    Utu(p, QRectF(0, 0, 800, 600), 36);
    p.end();
    Rae(k, 5, arpa);
    return k;
}

// Bank: a stone house with a pediment, six columns, a rounded door, two trees and coins. Its grain
// strength is 4, while the other backgrounds in this file use 5.
QImage Pankki(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    QPainter p(&k);
    Pehmeästi(p);
    Taivas(p, QRectF(0, 0, 800, 420), QColor(120, 176, 226), QColor(232, 240, 246));
    Pilvi(p, QPointF(120, 70), 140, Qt::white);
    Pilvi(p, QPointF(680, 100), 120, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 190, 184));
    p.drawRect(QRectF(0, 470, 800, 130));
    // A stone bank house with columns and a pediment.
    const QColor kivi(236, 226, 206), varjo(206, 194, 172);
    p.setBrush(kivi);
    p.drawRect(QRectF(160, 200, 480, 270));
    p.setBrush(varjo);
    p.drawRect(QRectF(140, 450, 520, 22));
    p.drawRect(QRectF(150, 190, 500, 18));
    p.setBrush(kivi);
    // The pediment is a light triangle with a smaller shaded triangle inside it, which leaves a
    // light rim.
    p.drawPolygon(QPolygonF({QPointF(140, 192), QPointF(400, 100), QPointF(660, 192)}));
    p.setBrush(varjo);
    p.drawPolygon(QPolygonF({QPointF(180, 184), QPointF(400, 114), QPointF(620, 184)}));
    Teksti(p, QRectF(160, 216, 480, 40), QString::fromUtf8("PANKKI"), 30, QColor(120, 96, 64), Qt::AlignCenter,
           Qt::transparent, 0, true, true);
    // Columns are 30 wide at a spacing of 84 from x 190, so the sixth spans 610..640 and ends at
    // the house's right edge. Each has shading across its width and slabs at top and bottom.
    for (int i = 0; i < 6; ++i) {
        const double x = 190 + i * 84;
        QLinearGradient g(QPointF(x, 0), QPointF(x + 30, 0));
        g.setColorAt(0, QColor(250, 244, 232));
        g.setColorAt(1, QColor(200, 188, 166));
        p.setBrush(g);
        p.drawRect(QRectF(x, 262, 30, 188));
        p.setBrush(varjo);
        p.drawRect(QRectF(x - 5, 256, 40, 8));
        p.drawRect(QRectF(x - 5, 444, 40, 8));
    }
    p.setBrush(QColor(110, 80, 54));
    p.drawRoundedRect(QRectF(370, 340, 60, 110), 28, 28);
    Lehtipuu(p, QPointF(80, 480), 200, QColor(90, 160, 76), QColor(110, 84, 64));
    Lehtipuu(p, QPointF(730, 480), 180, QColor(90, 160, 76), QColor(110, 84, 64));
    Emoji(p, QRectF(560, 500, 90, 80), QString::fromUtf8("💰"));
    Emoji(p, QRectF(150, 510, 70, 60), QString::fromUtf8("🪙"));
    Utu(p, QRectF(0, 0, 800, 600), 40);
    p.end();
    Rae(k, 4, arpa);
    return k;
}

// Evening field with a three-stop sunset gradient. The pale hill at 340 is drawn after the sun at
// 330, so it hides the sun's lower part.
QImage Iltapelto(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    QPainter p(&k);
    Pehmeästi(p);
    QLinearGradient g(QPointF(0, 0), QPointF(0, 380));
    g.setColorAt(0, QColor(120, 140, 196));
    g.setColorAt(0.55, QColor(246, 176, 150));
    g.setColorAt(1, QColor(255, 218, 160));
    p.fillRect(QRectF(0, 0, 800, 380), g);
    Aurinko(p, QPointF(560, 330), 34, QColor(255, 236, 170), QColor(255, 190, 120));
    Pilvi(p, QPointF(200, 120), 200, QColor(250, 210, 200));
    Pilvi(p, QPointF(620, 180), 140, QColor(252, 220, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(184, 156, 170));
    p.drawPath(Kumpu(0, 800, 340, 10, 600, arpa, 2));
    // The hill is pale and the trees stand clear of the status sheet's lines on the left and of
    // the setting sun.
    Metsäraja(p, 430, 515, 350, 50, QColor(80, 76, 100), arpa);
    // The gap between the two tree lines, from 515 to 605, leaves room for the sun at x 560.
    Metsäraja(p, 605, 810, 350, 50, QColor(80, 76, 100), arpa);
    const QPointF pako(400, 250);
    Pelto(p, QPolygonF({QPointF(0, 360), QPointF(800, 358), QPointF(800, 600), QPointF(0, 600)}),
          QColor(214, 170, 90), QColor(196, 146, 76), 16, pako);
    Talo(p, QPointF(620, 366), 110, 44, QColor(150, 60, 56), QColor(80, 64, 70), false, true);
    Emoji(p, QRectF(80, 440, 120, 110), QString::fromUtf8("🌾"));
    Emoji(p, QRectF(640, 470, 110, 100), QString::fromUtf8("🌾"));
    Utu(p, QRectF(0, 0, 800, 600), 30);
    p.end();
    Rae(k, 5, arpa);
    return k;
}

QImage Kirkonkylä(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    QPainter p(&k);
    Pehmeästi(p);
    const Sävyt s = KaudenSävyt(Kausi::Kesä);
    Taivas(p, QRectF(0, 0, 800, 380), s.taivasYlä, s.taivasAla);
    Pilvi(p, QPointF(620, 90), 170, Qt::white);
    Pilvi(p, QPointF(140, 60), 120, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(s.kaukainen);
    p.drawPath(Kumpu(0, 800, 330, 12, 600, arpa, 2));
    Metsäraja(p, -10, 820, 338, 50, s.metsä.lighter(115), arpa);
    p.setBrush(s.kumpu);
    p.drawPath(Kumpu(0, 800, 360, 6, 600, arpa, 2));
    // A white wooden church with a bell tower.
    const QColor valkoinen(248, 246, 240), katto(150, 58, 48);
    p.setBrush(valkoinen);
    p.drawRect(QRectF(300, 250, 200, 130));
    p.setBrush(katto);
    p.drawPolygon(QPolygonF({QPointF(288, 254), QPointF(400, 196), QPointF(512, 254)}));
    p.setBrush(valkoinen);
    p.drawRect(QRectF(375, 150, 50, 110));
    p.setBrush(katto);
    p.drawPolygon(QPolygonF({QPointF(368, 154), QPointF(400, 80), QPointF(432, 154)}));
    p.setBrush(QColor(212, 170, 60));
    p.drawRect(QRectF(398, 60, 4, 22));
    p.drawRect(QRectF(392, 66, 16, 4));
    // There are four windows, two on each side of the door. The last is moved 8 left to 472, so
    // its 16-unit width ends at 488, inside the wall's right edge at 500.
    p.setBrush(QColor(90, 120, 150));
    for (double x : {320.0, 352.0, 448.0, 480.0 - 8})
        p.drawRoundedRect(QRectF(x, 285, 16, 36), 8, 8);
    p.drawRoundedRect(QRectF(390, 170, 20, 30), 10, 10);
    p.setBrush(QColor(120, 90, 60));
    p.drawRoundedRect(QRectF(386, 320, 28, 60), 12, 12);
    // Houses along the village road.
    Talo(p, QPointF(60, 392), 150, 60, QColor(210, 170, 70), QColor(80, 70, 66));
    Talo(p, QPointF(560, 394), 130, 56, QColor(168, 50, 38), QColor(70, 64, 66));
    Talo(p, QPointF(690, 400), 110, 50, QColor(230, 226, 214), QColor(100, 80, 70));
    p.setBrush(QColor(206, 190, 160));
    // The road is 20 wide at y 380 (390..410) and widens to 360..500 at the bottom.
    p.drawPolygon(QPolygonF({QPointF(360, 600), QPointF(390, 380), QPointF(410, 380), QPointF(500, 600)}));
    Koivu(p, QPointF(250, 420), 170, s.lehvä);
    Koivu(p, QPointF(530, 430), 150, s.lehvä);
    Emoji(p, QRectF(600, 470, 70, 60), QString::fromUtf8("🚲"));
    Kukkia(p, QRectF(0, 460, 340, 140), 40, arpa);
    Utu(p, QRectF(0, 0, 800, 600), 40);
    p.end();
    Rae(k, 5, arpa);
    return k;
}

QImage PeltoTaloja(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    QPainter p(&k);
    Pehmeästi(p);
    const Sävyt s = KaudenSävyt(Kausi::Kesä);
    Taivas(p, QRectF(0, 0, 800, 320), s.taivasYlä, s.taivasAla);
    for (int i = 0; i < 3; ++i)
        Pilvi(p, QPointF(120 + i * 280, 60 + 30 * i), 130, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(s.kaukainen);
    p.drawPath(Kumpu(0, 800, 270, 10, 600, arpa, 2));
    Metsäraja(p, -10, 820, 276, 40, s.metsä.lighter(120), arpa);
    const QPointF pako(400, 160);
    const QColor värit[] = {s.pelto1, s.pelto2, QColor(160, 200, 90), QColor(200, 180, 80)};
    double y = 290;
    // Four field strips are stacked from y 290, each 30 taller than the one before. Their heights
    // of 26, 56, 86 and 116 end at 316, 372, 458 and 574. The grass hill at 480 is drawn
    // afterwards over their lower part.
    for (int i = 0; i < 4; ++i) {
        const double y2 = y + 26 + i * 30;
        Pelto(p, QPolygonF({QPointF(0, y), QPointF(800, y), QPointF(800, y2), QPointF(0, y2)}), värit[i],
              värit[i].darker(110), 14, pako);
        y = y2;
    }
    Talo(p, QPointF(90, 310), 80, 32, QColor(168, 50, 38), QColor(70, 64, 66));
    Lato(p, QPointF(190, 312), 60, 28, QColor(168, 50, 38), QColor(70, 64, 66));
    Talo(p, QPointF(600, 318), 90, 36, QColor(230, 200, 90), QColor(80, 70, 66));
    Talo(p, QPointF(700, 312), 70, 28, QColor(168, 50, 38), QColor(70, 64, 66));
    QLinearGradient nurmi(QPointF(0, 470), QPointF(0, 600));
    nurmi.setColorAt(0, s.nurmi);
    nurmi.setColorAt(1, s.nurmiTumma);
    p.setBrush(nurmi);
    p.drawPath(Kumpu(0, 800, 480, 8, 600, arpa, 2));
    Aita(p, 0, 800, 520, 30, QColor(236, 232, 224));
    // The horses come from tallikuva::Hevoset, so this picture and the stable window agree on
    // where they stand. Each box gets a shadow at its bottom centre. For the 128 by 84 box at
    // (418, 502), the shadow centre is (482, 584).
    for (const tallikuva::Ruutu& h : tallikuva::Hevoset) {
        const QRectF alue(h.x, h.y, h.leveys, h.korkeus);
        Varjo(p, QPointF(alue.center().x(), alue.bottom() - 2), h.leveys * 0.42, h.korkeus * 0.1);
        Emoji(p, alue, QString::fromUtf8("🐎"));
    }
    Utu(p, QRectF(0, 0, 800, 600), 40);
    p.end();
    Rae(k, 5, arpa);
    return k;
}

// Sowing scene: a spring palette, a brown ploughed field, sprouts behind a tractor, birds and a
// seedling.
QImage Kylväminen(const Aineisto& a)
{
    QImage k = UusiKuva(a.leveys, a.korkeus);
    Arpa arpa(a.polku);
    QPainter p(&k);
    Pehmeästi(p);
    const Sävyt s = KaudenSävyt(Kausi::Kevät);
    Taivas(p, QRectF(0, 0, 800, 300), s.taivasYlä, s.taivasAla);
    Aurinko(p, QPointF(120, 80), 32, QColor(255, 244, 190), QColor(255, 236, 150));
    Pilvi(p, QPointF(500, 70), 170, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(s.kaukainen);
    p.drawPath(Kumpu(0, 800, 250, 10, 600, arpa, 2));
    Metsäraja(p, -10, 820, 258, 50, s.metsä.lighter(115), arpa);
    p.setBrush(s.kumpu);
    p.drawPath(Kumpu(0, 800, 280, 5, 600, arpa, 2));
    Pelto(p, QPolygonF({QPointF(0, 290), QPointF(800, 286), QPointF(800, 600), QPointF(0, 600)}),
          QColor(150, 108, 74), QColor(122, 86, 58), 22, QPointF(420, 150));
    // Sprouts along the furrows already sown, behind the tractor.
    p.setPen(Qt::NoPen);
    // Twelve rows with sixteen steps each (t from 0.05 to 0.95). Each point lies at fraction
    // 0.3+0.7t along the line from (420, 150), the point also given to Pelto, to (−400+60·rivi,
    // 900).
    for (int rivi = 0; rivi < 12; ++rivi)
        for (double t = 0.05; t < 1; t += 0.06) {
            const QPointF alku(420, 150), loppu(-400 + rivi * 60, 900);
            const QPointF q = alku + (loppu - alku) * (0.3 + t * 0.7);
            // Points above y 300, right of x 470 where the tractor stands, or below the image are
            // skipped.
            if (q.y() < 300 || q.x() > 470 || q.y() > 600)
                continue;
            // Sprouts grow larger further down: radius 1.5 at y 300 and 6.5 at y 600. For rivi 0
            // and t 0.05 the point is about (145.3, 401.3), with radius 3.19, drawn as 4.46 by
            // 3.19.
            const double r = 1.5 + (q.y() - 300) / 60;
            p.setBrush(QColor(120, 184, 80));
            p.drawEllipse(q, r * 1.4, r);
        }
    Varjo(p, QPointF(560, 440), 90, 12);
    Emoji(p, QRectF(470, 330, 180, 120), QString::fromUtf8("🚜"));
    // Five 22-unit birds at random spots in the upper sky, each mirrored when arpa() is below 0.5.
    for (int i = 0; i < 5; ++i)
        Emoji(p, QRectF(arpa.Väli(100, 700), arpa.Väli(40, 200), 22, 22), QString::fromUtf8("🐦"), arpa() < 0.5);
    Emoji(p, QRectF(60, 480, 100, 100), QString::fromUtf8("🌱"));
    Utu(p, QRectF(0, 0, 800, 600), 40);
    p.end();
    Rae(k, 5, arpa);
    return k;
}

} // namespace

// Each season picture gets a capture-less lambda that binds its Kausi. The other backgrounds
// register plain functions, and some keys differ from the function names, such as varasto.jpg,
// which Pihapiiri draws.
void TaustaReseptit(Reseptit& r)
{
    r.kuvat[R"(\Kuvat\Kesä.jpg)"] = [](const Aineisto& a) { return Kausikuva(a, Kausi::Kesä); };
    r.kuvat[R"(\Kuvat\Syksy.jpg)"] = [](const Aineisto& a) { return Kausikuva(a, Kausi::Syksy); };
    r.kuvat[R"(\Kuvat\Talvi.jpg)"] = [](const Aineisto& a) { return Kausikuva(a, Kausi::Talvi); };
    r.kuvat[R"(\Kuvat\Kevät.jpg)"] = [](const Aineisto& a) { return Kausikuva(a, Kausi::Kevät); };
    r.kuvat[R"(\Kuvat\mökki.jpg)"] = Mökki;
    r.kuvat[R"(\Kuvat\varasto.jpg)"] = Pihapiiri;
    r.kuvat[R"(\Kuvat\Metsä.jpg)"] = Metsä;
    r.kuvat[R"(\Kuvat\pankki.jpg)"] = Pankki;
    r.kuvat[R"(\Kuvat\iltapelto.jpg)"] = Iltapelto;
    r.kuvat[R"(\Kuvat\kirkonkylä.jpg)"] = Kirkonkylä;
    r.kuvat[R"(\Kuvat\PeltoTaloja.jpg)"] = PeltoTaloja;
    r.kuvat[R"(\Kuvat\Kylväminen.jpg)"] = Kylväminen;
}

} // namespace assetgen
