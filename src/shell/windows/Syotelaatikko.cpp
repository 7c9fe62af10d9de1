#include "shell/windows/Syotelaatikko.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>

#include "gamestate/Peli.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Odottaminen.h"
#include "shell/windows/Pohja.h"
#include "shell/Odotus.h"

namespace torpi {

namespace {

const char* const kNappikuva = "\\kuvat\\Buttons\\nappi2.jpg";
const char* const kTausta = "\\kuvat\\peltosumu.jpg";

KuvaNappi* Nappi(KuvaNappi* nappi)
{
    nappi->AsetaFontti("Tahoma", 9.75, true);
    return nappi;
}

QLabel* Teksti(QLabel* txt, double pt, const QColor& väri)
{
    txt->setFont(PeliFontti("Tahoma", pt, true));
    txt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    txt->setWordWrap(true);
    txt->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette p = txt->palette();
    p.setColor(QPalette::WindowText, väri);
    txt->setPalette(p);
    return txt;
}

// A prompt too long for one line breaks where its sentences end, not wherever its last word
// happens to fall.
QString Rivitetty(const QString& teksti, const QLabel& txt)
{
    if (QFontMetrics(txt.font()).horizontalAdvance(teksti) <= txt.contentsRect().width())
        return teksti;
    return QString(teksti).replace(QRegularExpression("([.!?]) +"), "\\1\n");
}

} // namespace

Syotelaatikko::Syotelaatikko(Pohja& pohja)
    : PeliIkkuna(pohja, "Syötelaatikko", 7230, 4455),
      teksti_(Luo<QLineEdit>("Teksti", 1080, 2460, 5070, 495)),
      ok_(Nappi(Luo<KuvaNappi>("ok", 720, 3840, 1935, 495, "OK"))),
      peruuta_(Nappi(Luo<KuvaNappi>("peruuta", 4800, 3840, 1695, 495, "Peruuta")))
{
    // As in the message box: a black copy 2 pixels down and right of the white text is its
    // shadow, both under the controls.
    otsikko_[0] = Teksti(Luo<QLabel>("Otsikko(0)", 480, 390, 6255, 450), 14.25, Qt::black);
    otsikko_[1] = Teksti(Luo<QLabel>("Otsikko(1)", 450, 360, 6255, 450), 14.25, Qt::white);
    txt_[0] = Teksti(Luo<QLabel>("Txt(0)", 480, 1110, 6255, 1200), 12, Qt::black);
    txt_[1] = Teksti(Luo<QLabel>("Txt(1)", 450, 1080, 6255, 1200), 12, Qt::white);
    for (QLabel* l : {otsikko_[1], otsikko_[0], txt_[1], txt_[0]})
        l->lower();
    AsetaTaustaväri(QColor(0x8c, 0x98, 0x86));

    teksti_->setFont(PeliFontti("Tahoma", 12));

    connect(ok_, &QPushButton::clicked, this, [this] { Vastaa(true); });
    connect(peruuta_, &QPushButton::clicked, this, [this] { Vastaa(false); });

    QPixmap kuva;
    LataaKuva(kuva, kNappikuva);
    for (KuvaNappi* nappi : {ok_, peruuta_})
        nappi->AsetaKuva(kuva);
    LataaKuva(kuva, kTausta);
    AsetaTaustakuva(kuva);
}

std::string Syotelaatikko::Kysy(const std::string& kehote, const std::string& otsikko, const std::string& oletus)
{
    if (OhjelmaSulkeutuu())
        return "";
    for (QLabel* l : otsikko_)
        l->setText(QString::fromStdString(otsikko));
    for (QLabel* l : txt_)
        l->setText(Rivitetty(QString::fromStdString(kehote), *l));
    teksti_->setText(QString::fromStdString(oletus));
    vastattu_ = false;
    hyväksytty_ = false;
    show();
    EstäMuut();
    // Whatever had the keys at the last showing, a new one starts at the text.
    teksti_->setFocus(Qt::OtherFocusReason);
    teksti_->selectAll();

    const Muuttujat& m = peli().m;
    OdotaKunnes(OdotusUni(m.KevytOdotus, m.AnimaatioNopeus), [this] { return vastattu_ || isHidden(); });
    const std::string vastaus = vastattu_ && hyväksytty_ ? teksti_->text().toStdString() : std::string();
    hide();
    return vastaus;
}

QWidget* Syotelaatikko::OletusOhjain() const
{
    return teksti_;
}

void Syotelaatikko::Vastaa(bool hyväksytty)
{
    hyväksytty_ = hyväksytty;
    vastattu_ = true;
}

void Syotelaatikko::Näppäin(QKeyEvent& e)
{
    // A key held since before the box appeared answers nothing. Return, which the text box
    // leaves to its window, accepts; the buttons press themselves.
    if (e.isAutoRepeat())
        return;
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)
        Vastaa(true);
    else if (e.key() == Qt::Key_Escape)
        Vastaa(false);
}

void Syotelaatikko::EstäMuut()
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

void Syotelaatikko::PalautaMuut()
{
    if (!estetty_)
        return;
    estetty_ = false;
    for (const auto& [ikkuna, käytössä] : tilat_)
        if (ikkuna)
            ikkuna->setEnabled(käytössä);
    tilat_.clear();
}

void Syotelaatikko::setVisible(bool näkyvä)
{
    // However the box goes away, the others get back the state they had, before the window
    // under it comes to the front.
    if (!näkyvä)
        PalautaMuut();
    PeliIkkuna::setVisible(näkyvä);
}

void Syotelaatikko::Piirrä(QPainter& p)
{
    // The message box's frame, 3 pixels wide, inverting what lies under it.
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

void Syotelaatikko::HiiriNapilla(KuvaNappi& nappi)
{
    for (KuvaNappi* n : {ok_, peruuta_}) {
        if (n == &nappi) {
            if (n->Koko() < 12)
                n->AsetaKoko(12);
        } else if (n->Koko() > 10) {
            n->AsetaKoko(10);
        }
    }
}

void Syotelaatikko::HiiriPinnalla()
{
    for (KuvaNappi* n : {ok_, peruuta_})
        if (n->Koko() > 10)
            n->AsetaKoko(10);
}

} // namespace torpi
