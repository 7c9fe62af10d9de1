/*
 * Creates the application, the main frame, the player interface and the random source, then the
 * game, rooted in the executable's folder. It attaches the game to the frame and runs the event
 * loop. Because the game is declared after the objects it is given, it is destroyed before them.
 */
#include <QApplication>
#include <QFile>

#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "platform/Kansio.h"
#include "shell/windows/IkkunaPelaaja.h"
#include "shell/windows/Pohja.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Torpi");

    torpi::Pohja pohja;
    torpi::IkkunaPelaaja pelaaja(pohja);
    torpi::PeliSatunnainen satunnainen;
    torpi::Peli peli(pelaaja, satunnainen,
                     torpi::Kansio(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()));
    pohja.Kiinnitä(peli);

    pohja.show();
    return QApplication::exec();
}
