#pragma once
// The windows' toolkit: their texts, their twips in pixels, their controls named as the game
// names them and placed in their parent, and their usual label styles.
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QStyle>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/qt/Fontit.h"

namespace torpi::asettelu {

// The game keeps its texts in UTF-8.
inline QString Q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The windows are laid out in twips, 15 to a pixel, and placed to the nearest pixel (a half
// away from zero).
inline constexpr int Twip = 15;

inline int Pikseleinä(double twipit)
{
    return static_cast<int>(std::lround(std::clamp(twipit / Twip, -1e6, 1e6)));
}

inline QRect Twipeistä(double vasen, double ylä, double leveys, double korkeus)
{
    return {Pikseleinä(vasen), Pikseleinä(ylä), Pikseleinä(leveys), Pikseleinä(korkeus)};
}

// Places a control by the twips of its layout table.
inline void Sijoita(QWidget* w, int vasen, int ylä, int leveys, int korkeus)
{
    w->setGeometry(Twipeistä(vasen, ylä, leveys, korkeus));
}

// Makes a control of `vanhempi`, named as the game names it, at `paikka` in pixels or at the
// given twips.
template <class W, class... A>
W* Lapsi(QWidget* vanhempi, const char* nimi, QRect paikka, A&&... args)
{
    W* w = new W(std::forward<A>(args)..., vanhempi);
    if (nimi && *nimi)
        w->setObjectName(QString::fromUtf8(nimi));
    w->setGeometry(paikka);
    return w;
}

template <class W, class... A>
W* Lapsi(QWidget* vanhempi, const char* nimi, int vasen, int ylä, int leveys, int korkeus, A&&... args)
{
    return Lapsi<W>(vanhempi, nimi, Twipeistä(vasen, ylä, leveys, korkeus), std::forward<A>(args)...);
}

// A caption in the given font; a value label (`tausta` valid) gets a filled background.
inline QLabel* Teksti(QWidget* vanhempi, const char* nimi, QRect paikka, const QString& teksti, const QFont& fontti,
                      Qt::Alignment tasaus = Qt::AlignLeft | Qt::AlignVCenter, QColor tausta = {})
{
    auto* l = Lapsi<QLabel>(vanhempi, nimi, paikka, teksti);
    l->setFont(fontti);
    QPalette kynä = l->palette();
    kynä.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(kynä);
    l->setAlignment(tasaus);
    if (tausta.isValid()) {
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, tausta);
        l->setPalette(p);
    }
    return l;
}

inline void Väri(QWidget* w, QPalette::ColorRole rooli, const QColor& väri)
{
    QPalette p = w->palette();
    p.setColor(rooli, väri);
    w->setPalette(p);
}

// One shared style of its kind for the controls that need it, made on first use and owned by
// the application, so every control set to it compares equal to it.
template <class Tyyli>
QStyle* JaettuTyyli()
{
    static QPointer<Tyyli> tyyli;
    if (!tyyli) {
        tyyli = new Tyyli;
        tyyli->setParent(qApp);
    }
    return tyyli;
}

// Whether Tab stops on the control.
inline bool TabinTavoitettava(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// A heading strip's heading stands this far in from the strip's left end, in every window.
inline constexpr int OtsikonSisennys = 14;

// Lays a heading on its strip: white, at the one inset, centred in the strip's height and as
// wide as the strip leaves it. The heading is the strip's child or beside it on one parent.
inline void Nauhaotsikko(const QWidget* nauha, QLabel* otsikko)
{
    const QPoint kulma = otsikko->parentWidget() == nauha ? QPoint(0, 0) : nauha->pos();
    otsikko->setGeometry(kulma.x() + OtsikonSisennys, kulma.y(), std::max(0, nauha->width() - 2 * OtsikonSisennys),
                         nauha->height());
    otsikko->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    otsikko->setIndent(0);
    otsikko->setMargin(0);
    Väri(otsikko, QPalette::WindowText, Qt::white);
}

// A light backdrop under captions that stand on a picture, so they read on any scenery.
inline void Pohjustus(QPainter& p, const QRect& alue)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 240, 200));
    p.drawRoundedRect(alue, 6, 6);
    p.restore();
}

} // namespace torpi::asettelu
