#pragma once
// The game's fonts by the names and point sizes its windows are laid out with. The faces
// are mapped to the DejaVu families every machine has, sized in pixels so that the logical
// 800 x 600 screen looks the same at any display resolution.
#include <QFont>

#include <string_view>

namespace torpi {

QFont PeliFontti(std::string_view perhe, double pt, bool lihava = false, bool kursiivi = false);

// The pixel size of a point size on the logical screen (96 dots per inch).
int FonttiPikseleinä(std::string_view perhe, double pt);

// `fontti` drawn narrower, down to half its width, until `teksti` fits in `leveys` pixels.
QFont Kavennettu(QFont fontti, const QString& teksti, int leveys);

} // namespace torpi
