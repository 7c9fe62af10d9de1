#pragma once
// Drawing helpers shared by every picture: emoji glyphs, outlined captions, tiles, shadows
// and grain, in one flat, friendly look.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <string_view>

namespace assetgen {

// Deterministic numbers, seeded from a picture's name, so a build always draws the same.
class Arpa {
public:
    explicit Arpa(uint64_t siemen) : tila_(siemen ? siemen : 0x9e3779b97f4a7c15ull) {}
    explicit Arpa(std::string_view nimi);
    double operator()();  // [0, 1)
    double Väli(double a, double b) { return a + (b - a) * (*this)(); }
    int Kokonais(int a, int b) { return a + static_cast<int>((*this)() * (b - a + 1)); }

private:
    uint64_t tila_;
};

// Fonts: the emoji face and the DejaVu faces; false when the emoji font is missing.
bool LataaFontit();
QFont Fontti(double pikselit, bool lihava = true, bool serif = false);

QImage UusiKuva(int w, int h, QColor tausta = Qt::transparent);
void Pehmeästi(QPainter& p);

QColor Sekoita(QColor a, QColor b, double t);

// An emoji drawn so that its visible pixels fill `alue` (aspect kept, centred).
void Emoji(QPainter& p, const QRectF& alue, const QString& merkki, bool peilaa = false, double kierto = 0);

// The same with the glyph's colours shifted: hue in degrees, saturation and value as factors.
void EmojiSävy(QPainter& p, const QRectF& alue, const QString& merkki, int sävy, double kylläisyys, double kirkkaus,
               bool peilaa = false);

// A caption; with a `reuna` colour it gets an outline of `reunaLeveys` pixels.
void Teksti(QPainter& p, const QRectF& alue, const QString& teksti, double koko, QColor väri,
            int tasaus = Qt::AlignCenter, QColor reuna = Qt::transparent, double reunaLeveys = 0,
            bool lihava = true, bool serif = false);

// A soft ground shadow under a standing figure.
void Varjo(QPainter& p, QPointF keski, double rx, double ry, double voima = 0.22);
// A rounded tile with a top-to-bottom gradient and a thin darker rim.
void Laatta(QPainter& p, const QRectF& alue, double säde, QColor ylä, QColor ala, QColor reuna,
            double reunaLeveys = 1.5);
// A light top sheen over a tile, for a glossy button look.
void Kiilto(QPainter& p, const QRectF& alue, double säde, double voima = 0.35);
void Vinjetti(QPainter& p, const QRectF& alue, double voima);
// A light veil over a finished scene, so black captions stay readable on it.
void Utu(QPainter& p, const QRectF& alue, int alfa, QColor väri = QColor(255, 255, 255));
// Faint grain so gradients do not band in JPEG and GIF.
void Rae(QImage& kuva, double voima, Arpa& arpa);

// Flattens a picture onto a colour (for JPEG), keeping its size.
QImage Taustalle(const QImage& kuva, QColor tausta);

} // namespace assetgen
