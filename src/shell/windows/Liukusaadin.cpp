#include "shell/windows/Liukusaadin.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>
#include <iterator>
#include <utility>

namespace torpi {

Liukusaadin::Liukusaadin(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    // A scroll bar takes no keys of its own; a slider the player sets must.
    setFocusPolicy(Qt::StrongFocus);
    // A wooden thumb on a pale groove, so the position shows on any field.
    setStyleSheet(
        "QScrollBar:horizontal { background: rgb(244, 236, 208); border: 1px solid rgb(90, 70, 40);"
        " margin: 0 16px; }"
        "QScrollBar::handle:horizontal { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 rgb(214, 178, 118), stop:1 rgb(150, 110, 58)); border: 1px solid rgb(70, 50, 24);"
        " border-radius: 2px; min-width: 16px; }"
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 16px; subcontrol-origin: margin;"
        " background: rgb(214, 196, 150); border: 1px solid rgb(90, 70, 40); }"
        "QScrollBar::add-line:horizontal { subcontrol-position: right; }"
        "QScrollBar::sub-line:horizontal { subcontrol-position: left; }"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }"
        "QScrollBar:disabled { background: rgb(220, 216, 204); }"
        "QScrollBar::handle:horizontal:disabled { background: rgb(170, 160, 140); }");
}

// The styled bar without the style's own shading of a focused thumb: the game's mark round
// the slider shows the keys, and the thumb keeps its wood. Then the arrows over the ends.
void Liukusaadin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionSlider valinta;
    initStyleOption(&valinta);
    valinta.subControls = QStyle::SC_All;
    valinta.state &= ~QStyle::State_HasFocus;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &valinta, &p, this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? QColor(0x46, 0x32, 0x18) : QColor(0x9a, 0x90, 0x80));
    const int k = height() / 2, w = 4;
    const int v = 8, o = width() - 8;
    p.drawPolygon(QPolygon({QPoint(v - w / 2, k), QPoint(v + w / 2, k - w), QPoint(v + w / 2, k + w)}));
    p.drawPolygon(QPolygon({QPoint(o + w / 2, k), QPoint(o - w / 2, k - w), QPoint(o - w / 2, k + w)}));
}

void Liukusaadin::keyPressEvent(QKeyEvent* e)
{
    // A scroll bar reads the arrows as a scroll bar, not as a slider (its Left adds); here
    // Right and Up mean more, Left and Down less.
    static constexpr std::pair<int, SliderAction> Teot[] = {
        {Qt::Key_Right, SliderSingleStepAdd}, {Qt::Key_Up, SliderSingleStepAdd},
        {Qt::Key_Left, SliderSingleStepSub},  {Qt::Key_Down, SliderSingleStepSub},
        {Qt::Key_PageUp, SliderPageStepAdd},  {Qt::Key_PageDown, SliderPageStepSub},
        {Qt::Key_Home, SliderToMinimum},      {Qt::Key_End, SliderToMaximum},
    };
    const auto* teko = std::find_if(std::begin(Teot), std::end(Teot), [e](const auto& t) { return t.first == e->key(); });
    if (teko == std::end(Teot)) {
        QScrollBar::keyPressEvent(e);
        return;
    }
    triggerAction(teko->second);
    e->accept();
}

} // namespace torpi
