#include "shell/windows/RahaKyltti.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include "platform/qt/Fontit.h"
#include "shell/windows/Pohja.h"

namespace torpi {

namespace {

QLabel* Kilpi(QLabel* label)
{
    label->setFont(PeliFontti("Tahoma", 14.25, true));
    label->setAlignment(Qt::AlignCenter);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(p);
    return label;
}

} // namespace

RahaKyltti::RahaKyltti(Pohja& pohja)
    : PeliIkkuna(pohja, "RahaKyltti", 4200, 375, Reuna::Ei),
      label1_(Kilpi(Luo<QLabel>("Label1", 0, 0, 1935, 375, "Käteinen :"))),
      rahatilaz_(Kilpi(Luo<QLabel>("Rahatilaz", 1680, 0, 2535, 375, "0")))
{
    AsetaOtsikko("Rahatilanteesi");
    setToolTip(Otsikko());
    AsetaTaustaväri(Qt::white);
    setFocusPolicy(Qt::NoFocus);
    // The sign lies over the window in front, whose controls under it (the animals window's
    // tanner and slaughterer) must still take the pointer; the sign itself has nothing to click.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Its help text still shows over it: the tooltip requests are met on their way.
    if (QCoreApplication* sovellus = QCoreApplication::instance())
        sovellus->installEventFilter(this);
    // The top right corner of the screen, where the main window's Load puts it.
    AsetaVasen(static_cast<Single>(Pohja::Leveys * Twip) - Leveys());
    AsetaYlä(0);
}

bool RahaKyltti::eventFilter(QObject* kohde, QEvent* e)
{
    if (e->type() == QEvent::ToolTip && isVisible() && kohde != this) {
        const QPoint kohta = static_cast<QHelpEvent*>(e)->globalPos();
        if (rect().contains(mapFromGlobal(kohta))) {
            QToolTip::showText(kohta, toolTip(), this);
            return true;
        }
    }
    return PeliIkkuna::eventFilter(kohde, e);
}

void RahaKyltti::AsetaTeksti(const std::string& teksti)
{
    rahatilaz_->setText(QString::fromStdString(teksti));
    rahatilaz_->repaint();
}

QString RahaKyltti::Teksti() const
{
    return rahatilaz_->text();
}

} // namespace torpi
