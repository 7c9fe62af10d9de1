#include <QApplication>

#include "shell/windows/Pohja.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Torpi");
    torpi::Pohja pohja;
    pohja.show();
    return QApplication::exec();
}
