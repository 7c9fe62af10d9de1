#pragma once
// The mark on the control that has the keys, in the game's colours: a straw-gold frame on a
// dark bed, so it reads on pale skies, dark skins and white lists alike. It shows whether or
// not the desktop has made the game's window active: a bare X display still sends the keys to
// the control, and the player must see which one.
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QAbstractScrollArea;
class QCheckBox;
class QFont;
class QLineEdit;

namespace torpi {

class Fokusmerkki : public QObject {
public:
    // Marks the focus inside `ikkuna`, a top-level window, each time `Seuraa` is called.
    explicit Fokusmerkki(QWidget& ikkuna);
    ~Fokusmerkki() override;

    // The focus of the window moved: the mark goes onto its control.
    void Seuraa();

    // The mark takes a control's outer five pixels.
    static constexpr int Leveys = 5;
    // A list or a text box draws its first row and its scroll bar at its very edge, where the
    // mark lies: its rows and its scroll bars are moved in from the edge, clear of it, `Leveys`
    // in from the outside.
    static void VäistäRivit(QAbstractScrollArea& lista);
    // A text field's text and cursor likewise, when the field takes the keys; the window gives
    // this to every text field as it prepares its controls.
    static void VäistäTeksti(QLineEdit& kenttä);
    // A check box's caption in `fontti`, drawn narrower where it would not fit beside the
    // square, which the window's style steps in from the mark's band as the box first shows.
    static void SovitaTeksti(QCheckBox& ruutu, const QFont& fontti);

    // A picture of `w` as the player sees it, less the mark: a picture takes no keys.
    static QPixmap IlmanMerkkiä(QWidget& w);

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    QWidget& ikkuna_;
    QPointer<QWidget> merkki_;
};

} // namespace torpi
