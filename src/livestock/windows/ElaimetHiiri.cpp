// The animal window under the pointer and the keys: the hover frame and its click relay,
// the borders, the header caption, the button fonts, the help texts, and Esc.
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "gamestate/Peli.h"
#include "livestock/windows/Elaimet.h"
#include "livestock/windows/Elainkuvat.h"
#include "shell/windows/Kuvapaneeli.h"
#include "livestock/windows/Teuraspaneelit.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Asettelu.h"

namespace torpi {

namespace {

using asettelu::Q;

// The hover frame waits here, outside the window, while the pointer is on no picture.
constexpr int PoissaTwip = -2000;

// The pictures in the order in which a click on the frame looks for the one under it.
constexpr int Klikkausjärjestys[] = {0, 4, 2, 6, 8, 10, 1, 5, 3, 7, 9, 11};

// Callers pass only press and release events here, so the cast to a mouse event holds.
bool VasenNappi(QEvent* e)
{
    return static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
}

} // namespace

// The frame lies over the picture it marks and so takes that picture's clicks; the click is mapped
// back by finding which picture shares the frame's position. The flag is false while the loop
// runs, so a call that arrives during Valitse returns at once. It is set true again afterwards.
void Elaimet::Kohdistinklikkaus()
{
    if (!kohdistinPäällä_)
        return;
    kohdistinPäällä_ = false;
    // Every picture at the frame's position is chosen, not just the first. The even (female)
    // indices are tried before the odd ones.
    for (int k : Klikkausjärjestys)
        if (kuvat_[static_cast<std::size_t>(k)]->pos() == kohdistin_->pos())
            Valitse(k);
    kohdistinPäällä_ = true;
}

void Elaimet::Ohjeeksi(std::string_view teksti)
{
    // With help mode off, the help line keeps whatever text it had.
    if (peli().m.OhjeTila)
        ohje_->setText(Q(teksti));
}

void Elaimet::Aiheeksi(std::string_view teksti)
{
    aihe_->setText(Q(teksti));
}

void Elaimet::Kohdista(QWidget* kuva)
{
    // Only the frame's position changes; it keeps its own size.
    kohdistin_->move(kuva->pos());
}

void Elaimet::Kehys(QLabel* l, bool päällä)
{
    l->setFrameShape(päällä ? QFrame::Box : QFrame::NoFrame);
}

// Raises the font only up to 12; a larger size stays as it is.
void Elaimet::Suurenna(KuvaNappi* nappi)
{
    if (nappi->Koko() < 12)
        nappi->AsetaKoko(12);
}

// Lowers only fonts above 10, so a button already at 10 or smaller is left alone.
void Elaimet::Pienennä(std::initializer_list<KuvaNappi*> napit)
{
    for (KuvaNappi* n : napit)
        if (n->Koko() > 10)
            n->AsetaKoko(10);
}

void Elaimet::PalautaNappifontit()
{
    // Includes the order panel's Command5, so määräykset_ must already exist.
    Pienennä({command1_, command2_, command3_, command4_, määräykset_->Command5()});
}

// The button under the pointer grows and the others of its group shrink. Only command1 also sets a
// help text. Any other button is ignored.
void Elaimet::HiiriNapilla(KuvaNappi& nappi)
{
    KuvaNappi* n = &nappi;
    if (n == command1_) {
        Suurenna(command1_);
        Pienennä({command2_, command3_, command4_});
        Ohjeeksi(TakaisinOhje);
    } else if (n == command2_ || n == command3_ || n == command4_) {
        Suurenna(n);
        for (KuvaNappi* muu : {command1_, command2_, command3_, command4_})
            if (muu != n)
                Pienennä({muu});
    } else if (n == määräykset_->Command5()) {
        Pienennä({command1_, command2_, command3_, command4_});
        Suurenna(n);
    } else if (n == miinus_) {
        Suurenna(miinus_);
        Pienennä({plus_});
    } else if (n == plus_) {
        Suurenna(plus_);
        Pienennä({miinus_});
    }
}

void Elaimet::KohdistinPois()
{
    // The twip offset is converted to pixels, which puts the frame up and to the left of the
    // window.
    kohdistin_->move(asettelu::Pikseleinä(PoissaTwip), asettelu::Pikseleinä(PoissaTwip));
}

// The pointer is on the bare surface: the frame leaves and the caption returns to its default.
// Borders are cleared on the even-indexed pictures, both staff pictures and every count label.
void Elaimet::HiiriPinnalla()
{
    KohdistinPois();
    aihe_->setText(Q("Eläimet :"));
    for (int k = 0; k < Kauppaeläimiä; k += 2)
        Kehys(kuvat_[static_cast<std::size_t>(k)], false);
    Kehys(teuraskuva_, false);
    Kehys(nahkurikuva_, false);
    for (QLabel* l : luvut_)
        Kehys(l, false);
    PalautaNappifontit();
}

// Handles a pointer move over a child and returns true in every case, so no move reaches the
// child. For example, the count label of kind 0 has an empty lukuAihe, so the frame moves onto
// picture 0. For kind 2 the label gets a border and its own caption.
bool Elaimet::Hiiri(QObject* kohde)
{
    for (int k = 0; k < Kauppaeläimiä; ++k) {
        const Eläinkuva& e = Eläinkuvat[static_cast<std::size_t>(k)];
        if (kohde == kuvat_[static_cast<std::size_t>(k)]) {
            Kohdista(kuvat_[static_cast<std::size_t>(k)]);
            Aiheeksi(e.aihe);
            Ohjeeksi(e.ohje);
            return true;
        }
        if (kohde == luvut_[static_cast<std::size_t>(k)]) {
            if (e.lukuAihe.empty()) {
                Kohdista(kuvat_[static_cast<std::size_t>(k)]);
            } else {
                Kehys(luvut_[static_cast<std::size_t>(k)], true);
                Aiheeksi(e.lukuAihe);
            }
            return true;
        }
    }
    if (kohde == kohdistin_) {
        kohdistinPäällä_ = true;
    } else if (kohde == image7_) {
        // The odd indices are the males, so only the males' count borders are cleared.
        for (int k = 1; k < Kauppaeläimiä; k += 2)
            Kehys(luvut_[static_cast<std::size_t>(k)], false);
        Ohjeeksi(UroksetOhje);
    } else if (kohde == image8_) {
        Ohjeeksi(NuoretOhje);
    } else if (kohde == teuraskuva_ || kohde == nahkurikuva_) {
        Kehys(static_cast<QLabel*>(kohde), true);
        Aiheeksi(kohde == teuraskuva_ ? "Teurastamo" : "Nahkuri");
    } else if (kohde == akkuna_) {
        PalautaNappifontit();
        Pienennä({miinus_, plus_});
    } else if (kohde == määrä_) {
        Pienennä({miinus_, plus_});
    }
    return true;
}

// Handles a completed left click. A picture selects its kind; the frame relays the click to the
// picture beneath it.
bool Elaimet::Napsautus(QObject* kohde)
{
    for (int k = 0; k < Kauppaeläimiä; ++k)
        if (kohde == kuvat_[static_cast<std::size_t>(k)]) {
            Valitse(k);
            return true;
        }
    if (kohde == kohdistin_) {
        Kohdistinklikkaus();
    } else if (kohde == teuraskuva_ || kohde == nahkurikuva_) {
        peli().ui.Ääni("siirto");
        (kohde == teuraskuva_ ? määräykset_->Teuras() : määräykset_->Nylky())->show();
    }
    return true;
}

bool Elaimet::NäppäinKohteelle(QObject* kohde, QKeyEvent& e)
{
    // Keys accepted by Siirtonäppäin go on unhandled, so they keep their usual effect.
    if (Siirtonäppäin(e))
        return false;
    if (kohde == command1_) {
        // Any key but Tab: first it closes the panel, then it leaves.
        if (akkuna_->isVisible())
            akkuna_->hide();
        else
            Takaisin();
        return true;
    }
    // Inside the detail panel only Esc is taken here; every other key passes to the control.
    const bool paneelissa =
        kohde == miinus_ || kohde == plus_ || kohde == command2_ || kohde == command3_ || kohde == command4_;
    if (paneelissa && e.key() == Qt::Key_Escape) {
        akkuna_->hide();
        return true;
    }
    return false;
}

bool Elaimet::eventFilter(QObject* kohde, QEvent* e)
{
    // A disabled window (under the message box) takes no input.
    if (!isEnabled())
        return false;
    switch (e->type()) {
    case QEvent::MouseMove:
        if (kohde == Pinta()) {
            // Moves that reach the surface from a control are not the bare window's.
            const QPoint kohta = static_cast<QMouseEvent*>(e)->position().toPoint();
            // A move is swallowed when a child lies under the point. Only moves over the bare
            // surface reach the base handling.
            return Pinta()->childAt(kohta) != nullptr;
        }
        return Hiiri(kohde);
    case QEvent::MouseButtonPress:
        // The surface, KuvaNappi buttons and every button but the left one keep their normal
        // handling. Other presses are only recorded here.
        if (kohde == Pinta() || qobject_cast<KuvaNappi*>(kohde) || !VasenNappi(e))
            return false;
        painettu_ = kohde;
        return true;
    case QEvent::MouseButtonRelease: {
        if (kohde == Pinta() || qobject_cast<KuvaNappi*>(kohde) || !VasenNappi(e))
            return false;
        // A click counts only when the release comes on the widget that took the press and inside
        // its rectangle. Dragging off cancels the click, but the release is still consumed.
        const bool sama = painettu_ == kohde;
        painettu_ = nullptr;
        if (kohde == kohdistin_)
            kohdistinPäällä_ = true; // its MouseUp enables it, before the click is judged
        const auto* w = static_cast<QWidget*>(kohde);
        if (sama && w->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
            return Napsautus(kohde);
        return true;
    }
    case QEvent::KeyPress:
        return NäppäinKohteelle(kohde, *static_cast<QKeyEvent*>(e));
    default:
        return false;
    }
}

} // namespace torpi
