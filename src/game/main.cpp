#include <QApplication>
#include <QTimer>

#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "game/windows/Alku.h"
#include "platform/Kansio.h"
#include "platform/qt/YksiKappale.h"
#include "game/windows/IkkunaPelaaja.h"
#include "shell/windows/Pohja.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Torpi");

    const torpi::Kansio kansio(torpi::Kansio::OhjelmanKansio());
    // A second copy ends before it shows anything.
    torpi::YksiKappale lukko(kansio);
    if (!lukko.Varaa())
        return 0;

    torpi::Pohja pohja;
    torpi::IkkunaPelaaja pelaaja(pohja);
    torpi::PeliSatunnainen satunnainen;
    torpi::Peli peli(pelaaja, satunnainen, kansio);
    pohja.Kiinnitä(peli);

    pohja.show();
    // The start screen's Load runs in the event loop, so closing the backdrop during the
    // splash ends the program.
    QTimer::singleShot(0, &pohja, [&pohja] { torpi::Alku::Avaa(pohja); });
    return QApplication::exec();
}
