#include "shell/windows/Pohja.h"

#include <QPalette>

namespace torpi {

Pohja::Pohja(QWidget* parent) : QWidget(parent)
{
    setObjectName("Pohja");
    setWindowTitle("Torpi");
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    setFixedSize(Leveys, Korkeus);
}

} // namespace torpi
