#include "game/windows/Koodirivi.h"

#include <QKeyEvent>

#include "core/Virhe.h"
#include "status/Paivitalukemat.h"
#include "gamestate/Peli.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/Odottaminen.h"
#include "game/Koodit.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/PeliIkkuna.h"
#include "shell/windows/Asettelu.h"

namespace torpi {

Koodirivi::Koodirivi(Peli& peli, QWidget* parent) : QLineEdit(parent), peli_(peli)
{
    setObjectName("Koodirivi");
    // Two pixels higher about the same middle: the tall letters whole.
    setGeometry(asettelu::Twipeistä(3600, 3105, 5895, 525));
    setAlignment(Qt::AlignCenter);
    setFont(PeliFontti("Arial", 14.25, true));
    setToolTip(QString::fromUtf8("Syötä koodi riville. Kuulet äänen, kun koodi on oikein"));
    connect(this, &QLineEdit::textChanged, this, &Koodirivi::Muuttui);
    hide();
}

void Koodirivi::Vaihda()
{
    if (!isHidden()) {
        hide();
        return;
    }
    show();
    raise(); // above the music player's panel, should it be open
    setFocus();
}

void Koodirivi::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        hide();
    else
        QLineEdit::keyPressEvent(e);
}

void Koodirivi::Muuttui(const QString& teksti)
{
    try {
        if (KokeileKoodia(peli_, teksti.toStdString()) != KoodinTulos::Hyväksytty)
            return;
    } catch (const Virhe& v) {
        // A value past its field (an absurd debt doubled) changes nothing more and is reported.
        IlmoitaJaJatka(peli_, v);
        return;
    }
    emit paanakymaMuuttui();
    setText(QString::fromUtf8("Oikein!"));
    Tapahtumakierros(); // so that "Oikein!" is drawn before the sound
    peli_.ui.Ääni("Sairas.wav");
    setText(QString());
    Päivitälukemat(peli_);
    emit paanakymaMuuttui();
}

} // namespace torpi
