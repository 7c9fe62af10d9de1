#pragma once
// Scenery pieces for the backgrounds: sky, sun, clouds, hills, forests, fields, red
// farmhouses and barns, fences, water, snow and rain, and the farm in each season.
#include "Piirto.h"

#include <QPainterPath>
#include <QPolygonF>

namespace assetgen {

enum class Kausi { Kesä, Syksy, Talvi, Kevät };

struct Sävyt {
    QColor taivasYlä, taivasAla, kaukainen, kumpu, nurmi, nurmiTumma, pelto1, pelto2, metsä, lehvä, runko;
    bool lumi = false;
};
Sävyt KaudenSävyt(Kausi k);

// A top-to-bottom gradient over `alue`: the sky of a scene, and the ground of any panel.
void Taivas(QPainter& p, const QRectF& alue, QColor ylä, QColor ala);
void Aurinko(QPainter& p, QPointF keski, double säde, QColor ydin, QColor hehku);
void Pilvi(QPainter& p, QPointF keski, double leveys, QColor väri);
// A rolling ridge from x0 to x1 around height `taso`, filled down to `pohja`.
QPainterPath Kumpu(double x0, double x1, double taso, double vaihtelu, double pohja, Arpa& arpa, int aaltoja = 3);
void Kuusi(QPainter& p, QPointF juuri, double korkeus, QColor väri, bool lumi = false);
void Lehtipuu(QPainter& p, QPointF juuri, double korkeus, QColor lehvä, QColor runko);
void Koivu(QPainter& p, QPointF juuri, double korkeus, QColor lehvä, bool lehdetön = false);
void Metsäraja(QPainter& p, double x0, double x1, double taso, double korkeus, QColor väri, Arpa& arpa,
               bool lumi = false);
// A red cottage with white corners and window frames; `vasenAla` is its bottom left corner.
void Talo(QPainter& p, QPointF vasenAla, double leveys, double korkeus, QColor seinä, QColor katto,
          bool lumi = false, bool valot = false);
void Lato(QPainter& p, QPointF vasenAla, double leveys, double korkeus, QColor seinä, QColor katto, bool lumi = false);
void Aita(QPainter& p, double x0, double x1, double y, double korkeus, QColor väri);
// A field in perspective: furrows run from the near edge towards `pako`.
void Pelto(QPainter& p, const QPolygonF& alue, QColor a, QColor b, int kaistoja, QPointF pako);
void Järvi(QPainter& p, const QRectF& alue, QColor ylä, QColor ala);
void Hiutaleet(QPainter& p, const QRectF& alue, int määrä, Arpa& arpa, QColor väri = Qt::white);
void Sade(QPainter& p, const QRectF& alue, int määrä, Arpa& arpa, QColor väri);
void Kukkia(QPainter& p, const QRectF& alue, int määrä, Arpa& arpa);

// The player's holding: house, barn, fields, forest and sky in a season.
void Maatila(QPainter& p, const QRectF& alue, Kausi kausi, Arpa& arpa);

} // namespace assetgen
