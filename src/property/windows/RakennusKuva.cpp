/*
 * Draws a building's picture box. The constructor makes one days label as a child at the given
 * twip height; `AsetaKuva` resizes the box to a non-null picture, `AsetaKehys` switches a
 * two-pixel raised frame, and `AsetaMerkki` sets the label's text, colour and visibility. The box
 * and its label both track the mouse with no button held. The label draws its text as a path,
 * outlined in translucent white and then filled, and narrows the font when the text is wider than
 * the label.
 */
#include "property/windows/RakennusKuva.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "platform/qt/Fontit.h"
#include "shell/windows/PeliIkkuna.h"
#include "shell/windows/Asettelu.h"

namespace torpi {

namespace {

// The days label: its text over the picture with a pale halo, so black digits read on any
// part of the picture.
class Päivämerkki : public QLabel {
public:
    using QLabel::QLabel;
    bool punainen = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (text().isEmpty())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QFontMetrics fm(font());
        QFont f = font();
        const int leveys = fm.horizontalAdvance(text());
        // For example, a label 80 px wide with text 156 px wide gives 78 * 100 / 156 = 50, which
        // is raised to 55, so very long text can still run past the edges.
        if (leveys > width() - 2)
            f.setStretch(std::max(55, (width() - 2) * 100 / leveys));
        QPainterPath polku;
        const QFontMetrics fm2(f);
        const double x = (width() - fm2.horizontalAdvance(text())) / 2.0;
        // This baseline centres the span from ascent to descent vertically in the label.
        const double y = (height() + fm2.ascent() - fm2.descent()) / 2.0;
        polku.addText(x, y, f, text());
        // The outline is stroked before the fill, so the fill covers the inner part of the 3 px
        // pen and only the outer edge stays as a halo.
        p.setPen(QPen(QColor(255, 255, 255, 190), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(polku);
        p.fillPath(polku, punainen ? QColor(255, 0, 0) : QColor(0, 0, 0));
    }
};

} // namespace

RakennusKuva::RakennusKuva(int merkkiYlä, QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    auto* merkki = new Päivämerkki(this);
    merkki->setObjectName("merkki");
    merkki->setToolTip("Laajennuksen kesto");
    merkki->setFont(PeliFontti("Arial", 14.25));
    merkki->setAlignment(Qt::AlignCenter);
    merkki->setMouseTracking(true);
    merkki->setText("100 %");
    merkki->setGeometry(asettelu::Twipeistä(0, merkkiYlä, 1215, 375));
    merkki_ = merkki;
}

void RakennusKuva::AsetaKuva(const QPixmap& kuva)
{
    kuva_ = kuva;
    // A null picture keeps the current size, and `paintEvent` fills the box with dark grey
    // instead.
    if (!kuva.isNull())
        resize(kuva.size());
    update();
}

void RakennusKuva::AsetaKehys(bool kohotettu)
{
    // Setting the same value again does not repaint.
    if (kehys_ == kohotettu)
        return;
    kehys_ = kohotettu;
    update();
}

void RakennusKuva::AsetaMerkki(bool näkyvä, const QString& teksti, bool punainen)
{
    // The cast holds because `merkki_` is always the `Päivämerkki` made in the constructor.
    auto* merkki = static_cast<Päivämerkki*>(merkki_);
    merkki->setText(teksti);
    merkki->punainen = punainen;
    merkki->setVisible(näkyvä);
    merkki->update();
}

QString RakennusKuva::MerkinTeksti() const
{
    return static_cast<QLabel*>(merkki_)->text();
}

void RakennusKuva::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!kuva_.isNull())
        p.drawPixmap(0, 0, kuva_);
    else
        p.fillRect(rect(), QColor(0x30, 0x30, 0x30));
    if (!kehys_)
        return;
    // Shrinking by one pixel keeps the right and bottom lines inside the widget. The light edges
    // go on the top and left and the dark edges on the bottom and right.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColor(0xd0, 0xd0, 0xd0));
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}

} // namespace torpi
