#pragma once
// The mark on the control that has the keys, in the game's colours: a straw-gold frame on a
// dark bed, so it reads on pale skies, dark skins and white lists alike. It shows whether or
// not the desktop has made the game's window active: a bare X display still sends the keys to
// the control, and the player must see which one.
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QFont;

namespace torpi {

class Fokusmerkki : public QObject {
public:
    // Marks the focus inside `ikkuna`, a top-level window, each time `Seuraa` is called.
    explicit Fokusmerkki(QWidget& ikkuna);
    ~Fokusmerkki() override;

    // The focus of the window moved: the mark goes onto its control.
    void Seuraa();

    // The mark is five pixels wide: on the edge of a button or a check box, whose caption and
    // square stand clear of it, and round a list, a text field or a slider, outside what
    // they show. It gives way only to what the player sees of a neighbour within its reach,
    // its drawn text or picture, so no neighbour looks other for it.
    static constexpr int Leveys = 5;
    // A check box's caption in `fontti`, drawn narrower where it would not fit beside the
    // square, which the window's style steps in from the mark's band as the box first shows.
    static void SovitaTeksti(QCheckBox& ruutu, const QFont& fontti);

    // Whether `w` is the mark itself, which no layout makes room for.
    static bool OnMerkki(const QWidget* w);

    // A picture of `w` (of `alue` of it) as the player sees it, less the mark: a picture takes
    // no keys.
    static QPixmap IlmanMerkkiä(QWidget& w, const QRect& alue = QRect(QPoint(0, 0), QSize(-1, -1)));

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    QWidget& ikkuna_;
    QPointer<QWidget> merkki_;
};

} // namespace torpi
