#pragma once
// The game windows by the names the loading runs' tables use: touching one that does not
// exist yet creates it hidden, as the game does. A name of a window that is not built into
// the program is simply not there.
#include <QPixmap>

#include <string_view>
#include <vector>

class QWidget;

namespace torpi {

class PeliIkkuna;
class Pohja;

// The window, created on its first touch; nullptr for a name no window answers to.
PeliIkkuna* KosketaIkkunaa(Pohja& pohja, std::string_view nimi);

// Every window the program builds, each created hidden where it is not made yet.
std::vector<PeliIkkuna*> KaikkiIkkunat(Pohja& pohja);

// A control of a window by its name; "" is the window itself. nullptr when it is not there.
QWidget* EtsiOhjain(PeliIkkuna& ikkuna, std::string_view nimi);

// Makes `kuva` the picture of a picture-carrying control (a button's skin, a picture box's
// or an image's picture, the music player's background). False for a control that carries no
// picture.
bool AsetaOhjaimenKuva(QWidget* ohjain, const QPixmap& kuva);

} // namespace torpi
