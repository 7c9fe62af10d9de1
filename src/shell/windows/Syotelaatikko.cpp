/*
 * Builds the input box's title and prompt labels, text box and two buttons, and runs one question
 * at a time. `Kysy` fills the labels and default text, resets the answer flags, shows the box with
 * the other windows disabled, then runs events until an answer comes or the box is hidden. The
 * buttons and keys reach it only through `Vastaa`, which just records the choice; `Kysy` itself
 * reads the text and hides the box once the wait ends.
 */
#include "shell/windows/Syotelaatikko.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "gamestate/Peli.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Odottaminen.h"
#include "shell/windows/Pohja.h"
#include "shell/Odotus.h"

namespace torpi {

namespace {

const char* const kTausta = "\\kuvat\\peltosumu.jpg";

// A prompt too long for one line breaks where its sentences end, not wherever its last word
// happens to fall.
QString Rivitetty(const QString& teksti, const QLabel& txt)
{
    // If the whole prompt fits the label's content width on one line it stays as written;
    // otherwise every sentence end (".", "!" or "?") followed by blanks becomes a line break, so
    // "Anna nimi. Paina OK." turns into two lines.
    if (QFontMetrics(txt.font()).horizontalAdvance(teksti) <= txt.contentsRect().width())
        return teksti;
    return QString(teksti).replace(QRegularExpression("([.!?]) +"), "\\1\n");
}

} // namespace

// The title and the prompt are two labels each, and `Kysy` writes the same text into both of a
// pair.
Syotelaatikko::Syotelaatikko(Pohja& pohja)
    : Laatikko(pohja, "Syötelaatikko"), otsikko_(Varjoteksti("Otsikko", 450, 360, 6255, 450, 14.25)),
      txt_(Varjoteksti("Txt", 450, 1080, 6255, 1200, 12)), teksti_(Luo<QLineEdit>("Teksti", 1080, 2460, 5070, 495)),
      ok_(Nappi("ok", 720, 3840, 1935, 495, "OK")), peruuta_(Nappi("peruuta", 4800, 3840, 1695, 495, "Peruuta"))
{
    teksti_->setFont(PeliFontti("Tahoma", 12));

    connect(ok_, &QPushButton::clicked, this, [this] { Vastaa(true); });
    connect(peruuta_, &QPushButton::clicked, this, [this] { Vastaa(false); });

    QPixmap kuva;
    LataaKuva(kuva, kTausta);
    AsetaTaustakuva(kuva);
}

std::string Syotelaatikko::Kysy(const std::string& kehote, const std::string& otsikko, const std::string& oletus)
{
    // While the program is closing, the box is not shown at all and the answer is "".
    if (OhjelmaSulkeutuu())
        return "";
    for (QLabel* l : otsikko_)
        l->setText(QString::fromStdString(otsikko));
    for (QLabel* l : txt_)
        l->setText(Rivitetty(QString::fromStdString(kehote), *l));
    teksti_->setText(QString::fromStdString(oletus));
    // Both flags are cleared before showing, so an answer left from an earlier question cannot end
    // this wait at once.
    vastattu_ = false;
    hyväksytty_ = false;
    show();
    EstäMuut();
    teksti_->selectAll();

    const Muuttujat& m = peli().m;
    // The wait also ends when the box gets hidden without an answer; `vastattu_` then stays false,
    // and the result is "", as on a cancel.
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
    // Only Return, Enter and Esc answer here; every other key is left alone.
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)
        Vastaa(true);
    else if (e.key() == Qt::Key_Escape)
        Vastaa(false);
}

} // namespace torpi
