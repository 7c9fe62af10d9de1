#include "platform/qt/Fontit.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace torpi {

namespace {

bool Antiikva(std::string_view perhe)
{
    return perhe.find("Times") != std::string_view::npos;
}

} // namespace

int FonttiPikseleinä(std::string_view perhe, double pt)
{
    // DejaVu runs wider than the faces the layouts were drawn for; a smaller pixel size keeps
    // captions inside their controls.
    const double kerroin = Antiikva(perhe) ? 0.92 : 0.88;
    return std::max(1, static_cast<int>(std::lround(pt * 96.0 / 72.0 * kerroin)));
}

QFont PeliFontti(std::string_view perhe, double pt, bool lihava, bool kursiivi)
{
    QFont f(Antiikva(perhe) ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(FonttiPikseleinä(perhe, pt));
    f.setBold(lihava);
    f.setItalic(kursiivi);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont Kavennettu(QFont fontti, const QString& teksti, int leveys)
{
    // Our faces are stretched by the font engine, not linearly: step down until it fits.
    for (int venytys = 100; venytys >= 50; --venytys) {
        fontti.setStretch(venytys);
        if (QFontMetrics(fontti).horizontalAdvance(teksti) <= leveys)
            break;
    }
    return fontti;
}

} // namespace torpi
