#include "game/windows/Mittarikehys.h"

#include <QPainter>

#include <algorithm>

#include "gamestate/Paanakyma.h"

namespace torpi {

namespace {

// The frame's metal edge around the dark well the bar stands in.
constexpr int kSivu = 3;
constexpr int kPääty = 2;

} // namespace

Mittarikehys::Mittarikehys(const QPixmap& kehys, QColor väri, QWidget* parent)
    : QWidget(parent), kehys_(kehys), palkki_(new QWidget(this))
{
    palkki_->setAutoFillBackground(true);
    QPalette p = palkki_->palette();
    p.setColor(QPalette::Window, väri);
    palkki_->setPalette(p);
    Sovita();
}

QRect Mittarikehys::Sisus() const
{
    return rect().adjusted(kSivu, kPääty, -kSivu, -kPääty);
}

int Mittarikehys::Sisäkorkeus() const
{
    return std::max(0, Sisus().height());
}

void Mittarikehys::AsetaProsentti(Long prosentti)
{
    prosentti_ = prosentti;
    Sovita();
}

void Mittarikehys::Sovita()
{
    const QRect sisus = Sisus();
    const torpi::Palkki palkki = MittarinPalkki(prosentti_, Sisäkorkeus());
    // The rules let a bar over 100 % rise past the frame's top; the frame cuts it there.
    const int ylä = std::max(0, palkki.yläreuna);
    palkki_->setGeometry(sisus.left(), sisus.top() + ylä, sisus.width(), std::min(palkki.korkeus, Sisäkorkeus()));
    palkki_->setVisible(palkki.korkeus > 0);
}

void Mittarikehys::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!kehys_.isNull()) {
        p.drawPixmap(rect(), kehys_);
        return;
    }
    p.fillRect(rect(), QColor(0x8a, 0x90, 0x98));
    p.fillRect(Sisus(), QColor(0x22, 0x26, 0x30));
}

void Mittarikehys::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Sovita();
}

} // namespace torpi
