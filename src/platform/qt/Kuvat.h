#pragma once
// Pictures of the program folder by their game paths ("\kuvat\Buttons\nappi2.jpg").
#include <QPixmap>

#include <string>

#include "platform/Kansio.h"

namespace torpi {

// The picture; a failure is the run-time error the game knows: 53 when the file is missing,
// 76 when its folder is, 481 when the file is no picture.
QPixmap LataaKuva(const Kansio& kansio, const std::string& pelipolku);

// A picture drawn for a window's own look: without its file the control goes without it, and
// nothing is reported.
QPixmap KuvaJosOn(const Kansio& kansio, const std::string& pelipolku);

} // namespace torpi
