#include "shell/windows/Message.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/Odottaminen.h"
#include "shell/Odotus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Pohja.h"

namespace torpi {

namespace {

const char* const kNappikuva = "\\kuvat\\Buttons\\nappi2.jpg";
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

KuvaNappi* Nappi(KuvaNappi* nappi)
{
    nappi->AsetaFontti("Tahoma", 9.75, true);
    return nappi;
}

QLabel* Teksti(QLabel* txt, const QColor& väri)
{
    txt->setFont(PeliFontti("Tahoma", 12, true));
    txt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    txt->setWordWrap(true);
    txt->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette p = txt->palette();
    p.setColor(QPalette::WindowText, väri);
    txt->setPalette(p);
    return txt;
}

} // namespace

Message::Message(Pohja& pohja)
    : PeliIkkuna(pohja, "Message", 7230, 4455),
      kyllä_(Nappi(Luo<KuvaNappi>("kyllä", 720, 3840, 1935, 495, "Kyllä"))),
      sulje_(Nappi(Luo<KuvaNappi>("sulje", 2880, 3840, 1695, 495, "Sulje"))),
      ei_(Nappi(Luo<KuvaNappi>("ei", 4800, 3840, 1695, 495, "Ei")))
{
    // The black copy under the white one, 2 pixels down and right: a shadow. Under the buttons.
    txt_[0] = Teksti(Luo<QLabel>("Txt(0)", 480, 360, 6255, 3015, "viestiruutu"), Qt::black);
    txt_[1] = Teksti(Luo<QLabel>("Txt(1)", 450, 330, 6255, 3000, "viestiruutu"), Qt::white);
    txt_[1]->lower();
    txt_[0]->lower();
    AsetaTaustaväri(QColor(0x8c, 0x98, 0x86));

    for (KuvaNappi* nappi : {kyllä_, ei_})
        nappi->installEventFilter(this);
    connect(kyllä_, &QPushButton::clicked, this, [this] { Vastaa("Kyllä"); });
    connect(ei_, &QPushButton::clicked, this, [this] { Vastaa("Ei"); });
    connect(sulje_, &QPushButton::clicked, this, [this] { Vastaa("vastattu"); });

    // Load.
    QPixmap nappikuva;
    LataaKuva(nappikuva, kNappikuva);
    for (KuvaNappi* nappi : {kyllä_, ei_, sulje_})
        nappi->AsetaKuva(nappikuva);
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
        // A question opens on "Kyllä", the answer the player reads first and the one K gives;
        // a fresh Return answers it, and Space, the day key, never does (see `eventFilter`).
        (kysymys ? kyllä_ : sulje_)->setFocus(Qt::OtherFocusReason);
    }
    EstäMuut();
}

void Message::EstäMuut()
{
    if (estetty_)
        return;
    estetty_ = true;
    tilat_.clear();
    for (PeliIkkuna* ikkuna : pohja().Ikkunat()) {
        if (ikkuna == this)
            continue;
        tilat_.emplace_back(ikkuna, !ikkuna->testAttribute(Qt::WA_ForceDisabled));
        ikkuna->setEnabled(false);
    }
}

void Message::PalautaMuut()
{
    if (!estetty_)
        return;
    estetty_ = false;
    for (const auto& [ikkuna, käytössä] : tilat_)
        if (ikkuna)
            ikkuna->setEnabled(käytössä);
    tilat_.clear();
}

void Message::setVisible(bool näkyvä)
{
    // However the box goes away, the others get back the state they had.
    if (!näkyvä)
        PalautaMuut();
    PeliIkkuna::setVisible(näkyvä);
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

void Message::Piirrä(QPainter& p)
{
    // `Shape1`: a frame 3 pixels wide that inverts what lies under it.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::RasterOp_NotSourceAndNotDestination);
    QPen kynä(Qt::black);
    kynä.setWidth(3);
    kynä.setJoinStyle(Qt::MiterJoin);
    p.setPen(kynä);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(8, 8, 465, 241).adjusted(1, 1, -2, -2));
    p.restore();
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

void Message::HiiriNapilla(KuvaNappi& nappi)
{
    for (KuvaNappi* n : {kyllä_, sulje_, ei_}) {
        if (n == &nappi) {
            if (n->Koko() < 12)
                n->AsetaKoko(12);
        } else if (n->Koko() > 10) {
            n->AsetaKoko(10);
        }
    }
}

void Message::HiiriPinnalla()
{
    for (KuvaNappi* n : {kyllä_, sulje_, ei_})
        if (n->Koko() > 10)
            n->AsetaKoko(10);
}

} // namespace torpi
