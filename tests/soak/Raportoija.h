#pragma once
// The soak's eyes inside the game: a few times a second the program writes a small text map of
// the screen, the window in front and the controls a player could press on it, for the driver
// outside to aim at. It only reads the windows; the file is replaced whole, never half written.
#include <string>

namespace torpi {
class Pohja;
}

namespace torpi::testi {

// The map's lines, one a line, fields split by tabs (texts have their tabs, line ends and
// backslashes written as \t, \n and \\):
//   kartta  <a number that grows with each writing>
//   ruutu   <X window> <x> <y> <width> <height>    the logical screen on the X screen
//   edessä  <name> <1 enabled | 0>                   the game window in front, or "laatikko:<class>"
//   ikkunat <name,name,...>                          every game window shown, bottom up
//   päivä   <day.month.year>                         the game's date
//   fokus   <name>                                   the widget with the keys
//   ohjain  <name> <kind> <x> <y> <width> <height>  a control of the one in front a click can reach
//   rivi    <list> <row> <x> <y> <width> <height> <text>
//   viesti  <text>                                   the message box's text while it is in front
// Kinds: nappi, valinta, lista, teksti, liuku, kuva.
void AloitaRaportointi(Pohja& pohja, const std::string& polku);

} // namespace torpi::testi
