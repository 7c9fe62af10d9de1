#include "game/windows/Ohjelma.h"

#include <QTimer>

#include <string>
#include <utility>

#include "core/Satunnainen.h"
#include "game/windows/Alku.h"
#include "game/windows/IkkunaPelaaja.h"
#include "gamestate/Peli.h"
#include "platform/Kansio.h"
#include "platform/qt/YksiKappale.h"
#include "shell/windows/LopetaPeli.h"
#include "shell/windows/Pohja.h"
#include "shell/windows/Sovellus.h"

namespace torpi {

int AjaOhjelma(int argc, char** argv, const std::function<void(Pohja&)>& lisäksi)
{
    Sovellus sovellus(argc, argv);
    Sovellus::setApplicationName("Torpi");

    const Kansio kansio(Kansio::OhjelmanKansio());
    // A second copy ends before it shows anything.
    YksiKappale lukko(kansio);
    if (!lukko.Varaa())
        return 0;

    Pohja pohja;
    IkkunaPelaaja pelaaja(pohja);
    PeliSatunnainen satunnainen;
    Peli peli(pelaaja, satunnainen, kansio);
    pohja.Kiinnitä(peli);

    // However the player leaves, the log tells it was the player, and the next start finds no
    // lock: from outside, a quit is told apart from a crash.
    bool lähti = false;
    const auto lähtö = [&] {
        if (std::exchange(lähti, true))
            return;
        pelaaja.Loki(std::string(LopetusRivi));
        lukko.Vapauta();
    };
    AsetaLähtö(lähtö);
    if (lisäksi)
        lisäksi(pohja);

    pohja.show();
    // The start screen's Load runs in the event loop, so closing the backdrop during the
    // splash ends the program.
    QTimer::singleShot(0, &pohja, [&pohja] { Alku::Avaa(pohja); });
    const int tulos = Sovellus::exec();
    lähtö();
    AsetaLähtö({});
    return tulos;
}

} // namespace torpi
