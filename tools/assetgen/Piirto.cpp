/*
 * Implements the shared drawing helpers. Arpa is a seeded number generator. LataaFontit and Fontti
 * handle fonts, Emoji and EmojiSävy draw glyphs, and Teksti draws outlined captions. The rest are
 * tile, shadow, sheen and veil overlays, plus grain and flattening. Emoji drawing goes through
 * EmojiKuva, which renders each glyph string once with the family LataaFontit stored in emojiPerhe
 * and caches the cropped bitmap behind a mutex, so LataaFontit must run before the first glyph is
 * drawn. Rae and Taustalle work on finished images, after any QPainter on them has ended.
 */
#include "Piirto.h"

#include <QFontDatabase>
#include <QHash>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace assetgen {
namespace {

// Set by LataaFontit and read by EmojiKuva each time it renders a glyph that is not yet cached.
QString emojiPerhe;

// Finds the bounding box of pixels with alpha above 8, which leaves out the faint antialiasing
// fringe; it returns a null rectangle when no pixel qualifies.
QRect Peittävät(const QImage& k)
{
    int x0 = k.width(), y0 = k.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < k.height(); ++y) {
        const QRgb* r = reinterpret_cast<const QRgb*>(k.constScanLine(y));
        for (int x = 0; x < k.width(); ++x)
            if (qAlpha(r[x]) > 8) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Glyphs are rendered once at the font's own bitmap size and cropped to their ink. Returned
// by value: the cache may rehash while another thread draws.
QImage EmojiKuva(const QString& merkki)
{
    static std::mutex lukko;
    static QHash<QString, QImage> välimuisti;
    // The lock is held across the lookup, the rendering and the insert, so two threads never
    // render or insert the same glyph at once.
    std::lock_guard<std::mutex> l(lukko);
    auto i = välimuisti.find(merkki);
    if (i != välimuisti.end())
        return *i;
    // The glyph is drawn centred in a 260 by 200 transparent canvas with a 109-pixel font.
    QImage k(260, 200, QImage::Format_ARGB32_Premultiplied);
    k.fill(Qt::transparent);
    {
        QPainter p(&k);
        Pehmeästi(p);
        QFont f(emojiPerhe);
        f.setPixelSize(109);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 260, 200), Qt::AlignCenter, merkki);
    }
    const QRect r = Peittävät(k);
    // A glyph with no visible pixels is cached uncropped; the caller gets a copy of the cached
    // image.
    return *välimuisti.insert(merkki, r.isNull() ? k : k.copy(r));
}

} // namespace

// Each byte of the name is XORed into the state and then multiplied, so equal names always give
// equal sequences.
Arpa::Arpa(std::string_view nimi) : tila_(1469598103934665603ull)
{
    for (unsigned char c : nimi)
        tila_ = (tila_ ^ c) * 1099511628211ull;
}

double Arpa::operator()()
{
    // Three xorshift steps (13, 7, 17); the top 53 bits divided by 2^53 give a value in [0, 1).
    tila_ ^= tila_ << 13;
    tila_ ^= tila_ >> 7;
    tila_ ^= tila_ << 17;
    return static_cast<double>(tila_ >> 11) / 9007199254740992.0;
}

bool LataaFontit()
{
    // The emoji font file at the fixed path is tried first, then an installed family of that name;
    // if neither is found, emojiPerhe stays empty and the function returns false.
    const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    if (id >= 0)
        emojiPerhe = QFontDatabase::applicationFontFamilies(id).value(0);
    else if (QFontDatabase::families().contains("Noto Color Emoji"))
        emojiPerhe = "Noto Color Emoji";
    // Failures to add the DejaVu faces are ignored; Fontti asks for these faces by family name.
    for (const char* f : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"})
        QFontDatabase::addApplicationFont(QString("/usr/share/fonts/truetype/dejavu/") + f);
    return !emojiPerhe.isEmpty();
}

QFont Fontti(double pikselit, bool lihava, bool serif)
{
    QFont f(serif ? "DejaVu Serif" : "DejaVu Sans");
    // The size is rounded to whole pixels with a minimum of 1: 22.5 becomes 23, and 0.4 becomes 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pikselit))));
    f.setBold(lihava);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QImage UusiKuva(int w, int h, QColor tausta)
{
    QImage k(w, h, QImage::Format_ARGB32_Premultiplied);
    k.fill(tausta);
    return k;
}

void Pehmeästi(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

QColor Sekoita(QColor a, QColor b, double t)
{
    // Channels, alpha included, are mixed linearly: t = 0 gives a, t = 1 gives b, and t = 0.35
    // between 0 and 100 gives 35.
    auto m = [t](double x, double y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), m(a.alpha(), b.alpha()));
}

void Emoji(QPainter& p, const QRectF& alue, const QString& merkki, bool peilaa, double kierto)
{
    const QImage k = EmojiKuva(merkki);
    // The scale is the smaller of the two ratios, so the glyph fits while keeping its shape; a 120
    // by 100 glyph in a 32 by 32 area is drawn 32 by 26.7.
    const double s = std::min(alue.width() / k.width(), alue.height() / k.height());
    const QSizeF koko(k.width() * s, k.height() * s);
    p.save();
    // The painter is moved to the area's centre before rotating and mirroring, so both turn about
    // that centre.
    p.translate(alue.center());
    if (kierto != 0)
        p.rotate(kierto);
    if (peilaa)
        p.scale(-1, 1);
    p.drawImage(QRectF(QPointF(-koko.width() / 2, -koko.height() / 2), koko), k);
    p.restore();
}

void EmojiSävy(QPainter& p, const QRectF& alue, const QString& merkki, int sävy, double kylläisyys, double kirkkaus,
               bool peilaa)
{
    // Converting to straight (non-premultiplied) ARGB lets the HSV changes work on the true
    // colours.
    QImage k = EmojiKuva(merkki).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < k.height(); ++y) {
        QRgb* r = reinterpret_cast<QRgb*>(k.scanLine(y));
        for (int x = 0; x < k.width(); ++x) {
            if (qAlpha(r[x]) == 0)
                continue;
            QColor c = QColor::fromRgba(r[x]);
            float h, s, v, a;
            c.getHsvF(&h, &s, &v, &a);
            // Grey pixels report a hue of −1 and keep it; other hues wrap, so a −30 degree shift
            // of 0.05 gives 0.9667.
            if (h >= 0)
                h = std::fmod(h + sävy / 360.0f + 1.0f, 1.0f);
            s = std::clamp(static_cast<float>(s * kylläisyys), 0.0f, 1.0f);
            v = std::clamp(static_cast<float>(v * kirkkaus), 0.0f, 1.0f);
            // max(0, h) turns the −1 hue of grey pixels into 0, which fromHsvF accepts.
            r[x] = QColor::fromHsvF(std::max(0.0f, h), s, v, a).rgba();
        }
    }
    const double sk = std::min(alue.width() / k.width(), alue.height() / k.height());
    const QSizeF koko(k.width() * sk, k.height() * sk);
    p.save();
    p.translate(alue.center());
    if (peilaa)
        p.scale(-1, 1);
    p.drawImage(QRectF(QPointF(-koko.width() / 2, -koko.height() / 2), koko), k);
    p.restore();
}

void Teksti(QPainter& p, const QRectF& alue, const QString& teksti, double koko, QColor väri, int tasaus,
            QColor reuna, double reunaLeveys, bool lihava, bool serif)
{
    const QFont f = Fontti(koko, lihava, serif);
    QPainterPath polku;
    // The text path is laid out on a baseline at the origin and moved into place afterwards.
    polku.addText(0, 0, f, teksti);
    const QRectF r = polku.boundingRect();
    // By default the ink's left edge is put on the area's left edge; centring and right alignment
    // use the ink box too, not the advance width.
    double x = alue.left() - r.left();
    if (tasaus & Qt::AlignHCenter)
        x = alue.center().x() - r.center().x();
    else if (tasaus & Qt::AlignRight)
        x = alue.right() - r.right();
    // Vertical placement by the font's cap height keeps rows of captions level.
    const QFontMetricsF fm(f);
    double y = alue.top() + fm.capHeight();
    if (tasaus & Qt::AlignVCenter)
        y = alue.center().y() + fm.capHeight() / 2;
    else if (tasaus & Qt::AlignBottom)
        y = alue.bottom() - fm.descent() / 2;
    polku.translate(x, y);
    p.save();
    // The outline is stroked at twice the width before the fill; the fill then covers the inner
    // half, leaving reunaLeveys pixels visible outside the letters.
    if (reuna.alpha() > 0 && reunaLeveys > 0) {
        p.setPen(QPen(reuna, reunaLeveys * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(polku);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(väri);
    p.drawPath(polku);
    p.restore();
}

void Varjo(QPainter& p, QPointF keski, double rx, double ry, double voima)
{
    QRadialGradient g(keski, rx);
    g.setColorAt(0, QColor(0, 0, 0, static_cast<int>(255 * voima)));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(keski);
    // The circular gradient is squashed by ry/rx about keski into an ellipse.
    p.scale(1, ry / rx);
    p.translate(-keski);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(keski, rx, rx);
    p.restore();
}

void Laatta(QPainter& p, const QRectF& alue, double säde, QColor ylä, QColor ala, QColor reuna, double reunaLeveys)
{
    QLinearGradient g(alue.topLeft(), alue.bottomLeft());
    g.setColorAt(0, ylä);
    g.setColorAt(1, ala);
    p.save();
    p.setBrush(g);
    if (reuna.alpha() > 0 && reunaLeveys > 0)
        p.setPen(QPen(reuna, reunaLeveys));
    else
        p.setPen(Qt::NoPen);
    // The rectangle is inset by half the pen width, so the rim stays inside alue.
    const double d = reunaLeveys / 2;
    p.drawRoundedRect(alue.adjusted(d, d, -d, -d), säde, säde);
    p.restore();
}

void Kiilto(QPainter& p, const QRectF& alue, double säde, double voima)
{
    // The sheen covers the upper half, inset 2 px, with its corner radius cut by 2 to follow the
    // tile.
    QRectF ylä = alue.adjusted(2, 2, -2, -alue.height() * 0.5);
    QLinearGradient g(ylä.topLeft(), ylä.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255, static_cast<int>(255 * voima)));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(ylä, std::max(0.0, säde - 2), std::max(0.0, säde - 2));
    p.restore();
}

void Vinjetti(QPainter& p, const QRectF& alue, double voima)
{
    // The radius is half the diagonal, so the darkening reaches the corners; it stays clear out to
    // 55% of that radius.
    QRadialGradient g(alue.center(), std::hypot(alue.width(), alue.height()) / 2);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, static_cast<int>(255 * voima)));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(alue);
    p.restore();
}

void Utu(QPainter& p, const QRectF& alue, int alfa, QColor väri)
{
    // alfa replaces whatever alpha the colour had.
    väri.setAlpha(alfa);
    p.fillRect(alue, väri);
}

void Rae(QImage& kuva, double voima, Arpa& arpa)
{
    for (int y = 0; y < kuva.height(); ++y) {
        QRgb* r = reinterpret_cast<QRgb*>(kuva.scanLine(y));
        for (int x = 0; x < kuva.width(); ++x) {
            const int a = qAlpha(r[x]);
            if (a == 0)
                continue;
            // The offset is at most ±voima scaled by the pixel's alpha; clamping each channel to
            // 0..a keeps colour no greater than alpha, as premultiplied storage (the format
            // UusiKuva makes) needs.
            const int d = static_cast<int>(std::lround((arpa() - 0.5) * 2 * voima * a / 255.0));
            auto c = [&](int v) { return std::clamp(v + d, 0, a); };
            r[x] = qRgba(c(qRed(r[x])), c(qGreen(r[x])), c(qBlue(r[x])), a);
        }
    }
}

QImage Taustalle(const QImage& kuva, QColor tausta)
{
    // RGB32 has no alpha, so the picture is composited over tausta and every pixel ends opaque.
    QImage k(kuva.size(), QImage::Format_RGB32);
    k.fill(tausta);
    QPainter p(&k);
    p.drawImage(0, 0, kuva);
    return k;
}

} // namespace assetgen
