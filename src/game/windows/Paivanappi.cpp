#include "game/windows/Paivanappi.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>

#include "daycycle/Paivavalikko.h"
#include "daycycle/SeuraavaPaiva.h"
#include "gamestate/Peli.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/Odottaminen.h"
#include "shell/windows/Asettelu.h"
#include "shell/windows/Fokusmerkki.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Nappaimisto.h"
#include "shell/windows/Pohja.h"
#include "game/windows/Torpi.h"

namespace torpi {

Päivänappi::Päivänappi(Torpi& torpi, KuvaNappi& nappi)
    : torpi_(torpi), nappi_(nappi), valikko_(torpi.LuoOsa<QListWidget>("Päivävalikko", 3960, 8400, 2535, 495))
{
    valikko_->setFont(PeliFontti("Times New Roman", 11.25, true));
    valikko_->setStyleSheet("QListWidget::item { padding: 3px 8px; }");
    valikko_->setFrameShape(QFrame::Box);
    valikko_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    valikko_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette p = valikko_->palette();
    p.setColor(QPalette::Base, QColor(0xf4, 0xec, 0xd2));
    p.setColor(QPalette::Text, QColor(0x2a, 0x1c, 0x0c));
    p.setColor(QPalette::Highlight, QColor(0x6e, 0x8c, 0x3c));
    p.setColor(QPalette::HighlightedText, Qt::white);
    valikko_->setPalette(p);
    valikko_->hide();
    QObject::connect(valikko_, &QListWidget::itemClicked, valikko_,
                     [this](QListWidgetItem* rivi) { Valitse(rivi->text()); });
}

void Päivänappi::AsetaValikko()
{
    valikko_->clear();
    for (std::string_view rivi : PäivävalikonRivit)
        valikko_->addItem(asettelu::Q(rivi));
    valikko_->hide();
    // As wide as the button and over it. Three entries need more than the button's height and
    // the button sits at the window's bottom edge, so the menu opens upward from the button's
    // bottom and stays whole on the screen. Its focus mark lies round it: where the menu's top
    // would cut across the buttons above, it reaches over them, so the mark's top edge shows
    // clear of them, and its rows share the height.
    valikko_->ensurePolished();
    const int kehys = valikko_->frameWidth();
    const int korkeus = valikko_->count() * valikko_->sizeHintForRow(0) + 2 * kehys;
    const QRect nappi = nappi_.geometry();
    QRect alue(nappi.left(), std::max(0, nappi.bottom() + 1 - korkeus), nappi.width(), 0);
    alue.setBottom(nappi.bottom());
    const int l = Fokusmerkki::Leveys;
    for (bool siirtyi = true; siirtyi && alue.top() > 0;) {
        siirtyi = false;
        const QRect yläreuna(alue.left() - l, alue.top() - l, alue.width() + 2 * l, l);
        for (const QWidget* w : valikko_->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w == valikko_ || w->isHidden() || Fokusmerkki::OnMerkki(w) || w->geometry().contains(alue) ||
                !w->geometry().intersects(yläreuna))
                continue;
            alue.setTop(std::max(0, std::min(alue.top() - 1, w->y())));
            siirtyi = true;
        }
    }
    valikko_->setGeometry(alue);
    const int rivi = (alue.height() - 2 * kehys) / std::max(1, valikko_->count());
    for (int i = 0; i < valikko_->count(); ++i)
        valikko_->item(i)->setSizeHint(QSize(alue.width() - 2 * kehys, rivi));
}

void Päivänappi::PiilotaValikko()
{
    valikko_->hide();
}

bool Päivänappi::Näppäin(QKeyEvent& e)
{
    switch (e.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key repeats the day at the keyboard's rate, but only one that went down on
        // this button: a key that ran the days from the menu or closed the code line goes on
        // pressing nothing here.
        if (!torpi_.pohja().Näppäimet().PainettuOhjaimella(e, &nappi_))
            return true;
        if (e.key() == Qt::Key_Escape)
            torpi_.Lopetus_Click();
        else
            Askel();
        return true;
    default:
        return false;
    }
}

bool Päivänappi::Painallus(QMouseEvent& e)
{
    if (e.button() == Qt::RightButton) {
        valikko_->show();
        valikko_->raise();
        // The arrows, Home and End start from the first entry, wherever the pointer stands.
        if (!valikko_->currentItem())
            valikko_->setCurrentRow(0);
        valikko_->setFocus(Qt::MouseFocusReason);
        return true;
    }
    // Any other button steps at once, on the press.
    nappi_.setDown(true);
    Askel();
    nappi_.setDown(false);
    return true;
}

bool Päivänappi::ValikonNäppäin(QKeyEvent& e)
{
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) {
        if (const QListWidgetItem* rivi = valikko_->currentItem())
            Valitse(rivi->text());
        return true;
    }
    // Arrows move the choice; nothing else does anything here.
    return !(e.key() == Qt::Key_Up || e.key() == Qt::Key_Down || e.key() == Qt::Key_Home ||
             e.key() == Qt::Key_End);
}

template <class F>
void Päivänappi::Aja(F&& päivät)
{
    Peli& peli = torpi_.peli();
    const int kuukausi = peli.m.Kuukausi;
    päivät(peli);
    torpi_.NäytäLukemat();
    // A month end ran: its report is on the screen, finished.
    if (peli.m.Kuukausi != kuukausi)
        torpi_.OtaRaportinKuva();
}

void Päivänappi::Askel()
{
    if (PäiväKäynnissä(torpi_.peli()))
        return;
    Aja([](Peli& peli) { SeuraavaPäivä(peli); });
}

void Päivänappi::Valitse(const QString& valinta)
{
    const std::string teksti = valinta.toStdString();
    if (!PäiväKäynnissä(torpi_.peli())) {
        Aja([&](Peli& peli) {
            KulutaPäiviä(peli, teksti, [] {
                Tapahtumakierros();
                Nuku(1);
            });
        });
    }
    // The keys go back to the button the menu opened from: Space and Enter step single days again.
    valikko_->hide();
}

} // namespace torpi
