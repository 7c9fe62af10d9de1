#include "shell/windows/Message.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <cmath>

#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "shell/windows/Odottaminen.h"
#include "shell/Odotus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Pohja.h"

namespace torpi {

namespace {

const std::array<const char*, 2> kTaustat = {"\\kuvat\\peltosumu.jpg", "\\kuvat\\peltosumu2.jpg"};

// Characters, not bytes: the text's length moves it up by 0.3 pixel each.
Long Merkkejä(const std::string& teksti)
{
    Long n = 0;
    for (unsigned char c : teksti)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace

Message::Message(Pohja& pohja)
    : Laatikko(pohja, "Message"), kyllä_(Nappi("kyllä", 720, 3840, 1935, 495, "Kyllä")),
      sulje_(Nappi("sulje", 2880, 3840, 1695, 495, "Sulje")), ei_(Nappi("ei", 4800, 3840, 1695, 495, "Ei")),
      txt_(Varjoteksti("Txt", 450, 330, 6255, 3000, 12))
{
    for (KuvaNappi* nappi : {kyllä_, ei_})
        nappi->installEventFilter(this);
    connect(kyllä_, &QPushButton::clicked, this, [this] { Vastaa("Kyllä"); });
    connect(ei_, &QPushButton::clicked, this, [this] { Vastaa("Ei"); });
    connect(sulje_, &QPushButton::clicked, this, [this] { Vastaa("vastattu"); });
    ArvoTausta();
}

std::string Message::Kysy(const std::string& teksti, int laji)
{
    if (OhjelmaSulkeutuu())
        return laji == 1 ? "Ei" : "vastattu";
    Muuttujat& m = peli().m;
    const bool sisäkkäin = !isHidden();
    const String edellinenTeksti = m.ViestiTeksti;
    const Byte edellinenLaji = m.ViestiLaji;

    m.ViestiTeksti = teksti;
    m.ViestiVastaus = "";
    m.ViestiLaji = static_cast<Byte>(laji);
    ++odottajia_;
    if (sisäkkäin)
        Aktivoitu();
    else
        show();
    OdotaKunnes(OdotusUni(m.KevytOdotus, m.AnimaatioNopeus),
                [&] { return !m.ViestiVastaus.empty() || isHidden(); });
    --odottajia_;

    std::string vastaus = m.ViestiVastaus;
    // Gone without an answer (the program is closing): the answer that changes nothing.
    if (vastaus.empty())
        vastaus = laji == 1 ? "Ei" : "vastattu";
    if (sisäkkäin && !isHidden()) {
        m.ViestiTeksti = edellinenTeksti;
        m.ViestiLaji = edellinenLaji;
        m.ViestiVastaus = "";
        Aktivoitu();
    }
    return vastaus;
}

void Message::Aktivoitu()
{
    const Muuttujat& m = peli().m;
    update();
    const double ylä = SisäKorkeus() / 10.0 * 4 - static_cast<double>(Merkkejä(m.ViestiTeksti)) * 0.3;
    const int y = static_cast<int>(std::lround(std::clamp(ylä, -1e6, 1e6)));
    txt_[0]->move(txt_[0]->x(), y);
    txt_[1]->move(txt_[1]->x(), y - 2);
    for (QLabel* txt : txt_)
        txt->setText(QString::fromStdString(m.ViestiTeksti));

    if (m.ViestiLaji == 0 || m.ViestiLaji == 1) {
        const bool kysymys = m.ViestiLaji == 1;
        kyllä_->setVisible(kysymys);
        ei_->setVisible(kysymys);
        sulje_->setVisible(!kysymys);
        // The buttons of this text are only now the ones shown.
        AnnaFokus();
    }
    EstäMuut();
}

QWidget* Message::OletusOhjain() const
{
    // "Kyllä" is the answer the player reads first and the one K gives; a fresh Return answers
    // it, and Space, the day key, never does (see `eventFilter`).
    return peli().m.ViestiLaji == 1 ? kyllä_ : sulje_;
}

void Message::Vastaa(const char* vastaus)
{
    peli().ui.Ääni("klik");
    peli().m.ViestiVastaus = vastaus;
    SuljeViesti();
}

void Message::SuljeViesti()
{
    // An answer to a box shown over another waiting one leaves the box up for that one.
    if (odottajia_ > 1)
        return;
    hide();
    ArvoTausta();
}

void Message::ArvoTausta()
{
    const int n = Arvo(peli().rnd, 2);
    if (!taustat_[n]) {
        QPixmap kuva;
        LataaKuva(kuva, kTaustat[n]);
        taustat_[n] = kuva;
    }
    AsetaTaustakuva(*taustat_[n]);
}

bool Message::eventFilter(QObject* kohde, QEvent* e)
{
    // Space plays the next day: a player pressing it for the days must not answer a question
    // that a day brought up, so on "Kyllä" and "Ei" it presses nothing.
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space)
        return true;
    return PeliIkkuna::eventFilter(kohde, e);
}

void Message::Näppäin(QKeyEvent& e)
{
    // A key held down since before the box appeared is no answer to it; Return and Enter are
    // the focused button's own.
    if (e.isAutoRepeat())
        return;
    if (e.key() == Qt::Key_K)
        Vastaa("Kyllä");
    else if (e.key() == Qt::Key_E)
        Vastaa("Ei");
}

} // namespace torpi
