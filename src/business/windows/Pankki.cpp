/*
 * Builds the bank window: the loan, account and repayment labels, six action buttons and a close
 * button, plus two sheets over the right side, the loan/deposit sheet backed by lappu and the
 * insurance sheet laid out on a notebook page. Each action runs through Toimi, which wraps it in
 * Yritä and then copies lappu and the loan and insurance figures back into the widgets. AvaaArkki
 * keeps at most one sheet visible. The insurance boxes write their flags into peli().ik.Pankki and
 * recompute through VakuutusMuuttui, and eventFilter routes Enter in the amount field to Valmis.
 */
#include "business/windows/Pankki.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextLayout>

#include <algorithm>

#include "business/Porssikurssit.h"
#include "business/Vakuutus.h"
#include "core/Luvut.h"
#include "platform/Aineistot.h"
#include "gamestate/Peli.h"
#include "shell/windows/Kuvaruutu.h"
#include "shell/windows/Asettelu.h"
#include "platform/qt/Fontit.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Pohja.h"
#include "shell/windows/Raportti.h"

namespace torpi {

using namespace asettelu;

namespace {

const QColor Muste(0x1c, 0x2a, 0x1c); // dark ink reads on sky and cloud alike

// Bold italic Times New Roman in the dark ink; returns the label so it can be stored in the same
// expression.
QLabel* Tyyli(QLabel* l, double pt)
{
    l->setFont(PeliFontti("Times New Roman", pt, true, true));
    Väri(l, QPalette::WindowText, Muste);
    return l;
}

// The buttons down the left side, top to bottom.
struct Nappi {
    const char* nimi;
    const char* teksti;
    int ylä; // pixels
};
// Entry i becomes napit_[i + 1] for the first five and napit_[8] for "vaku", so "Command6" (i 4)
// lands in napit_[5]. Slots 0, 6 and 7 hold the window's close button and the loan sheet's
// buttons.
constexpr Nappi Vasemmat[] = {
    {"Command2", "Ota lainaa", 184},        {"Command3", "Maksa lainat", 232}, {"Command4", "Talleta rahaa", 280},
    {"Command5", "Nosta talletukset", 328}, {"Command6", "Pörssikurssit", 376}, {"vaku", "Vakuutukset", 424},
};

// Location text passed to Yritä for the Valmis action.
constexpr const char* Paikka = "Pankki formi";

// The insurance sheet is a page of the month report's notebook, written as the report is.
using aineistot::VihkonKorkeus;
using aineistot::VihkonRivi;
using aineistot::VihkonViiva;
using aineistot::VihkonViivanYllä;

// A line of text on the page: its baseline above rule `n` as the report's, or as far as its
// descenders need; the label exactly one line high.
template <class W>
W* Viivalle(W* teksti, int n)
{
    // The baseline sits the larger of VihkonViivanYllä and descent + 1 above rule n, so a font
    // with deep descenders is lifted clear of the rule.
    const QFontMetrics mitat(teksti->font());
    const int pohja = VihkonViiva(n) - std::max(VihkonViivanYllä, mitat.descent() + 1);
    // Only y and height change; x and width come from the caller's rectangle, which is why callers
    // pass 0 for both y and height.
    teksti->setGeometry(teksti->x(), pohja - mitat.ascent(), teksti->width(), mitat.height());
    return teksti;
}

// The help under the boxes, wrapped and centred, a line between each two rules from its top,
// which lies on a rule.
class Vihkoteksti : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Lays the text out by hand so each wrapped line, centred across the full width, puts its
        // baseline VihkonViivanYllä above the next rule: the first at VihkonRivi -
        // VihkonViivanYllä from the top, each later one VihkonRivi lower.
        QTextLayout asettelu(text(), font());
        QTextOption valinta(Qt::AlignHCenter);
        valinta.setWrapMode(QTextOption::WordWrap);
        asettelu.setTextOption(valinta);
        asettelu.beginLayout();
        for (int pohja = VihkonRivi - VihkonViivanYllä;; pohja += VihkonRivi) {
            QTextLine rivi = asettelu.createLine();
            // The loop ends when the text runs out; lines below the widget's height are laid out
            // but fall outside the painted area.
            if (!rivi.isValid())
                break;
            rivi.setLineWidth(width());
            rivi.setPosition(QPointF(0, pohja - rivi.ascent()));
        }
        asettelu.endLayout();
        QPainter p(this);
        // Uses the palette's text colour, so Väri on this label still takes effect.
        p.setPen(palette().color(QPalette::WindowText));
        asettelu.draw(&p, QPointF(0, 0));
    }
};

// The page with its own edges, where it ends on the bank's picture.
class Vihkolehti : public Kuvaruutu {
public:
    using Kuvaruutu::Kuvaruutu;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // The notebook picture first, then a light inner line and a darker outer line along the
        // right and bottom edges.
        Kuvaruutu::paintEvent(e);
        QPainter p(this);
        const QRect r = rect();
        p.setPen(QColor(0xc8, 0xc0, 0xac));
        p.drawLine(r.right() - 1, r.top(), r.right() - 1, r.bottom() - 1);
        p.drawLine(r.left(), r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.setPen(QColor(0x6c, 0x60, 0x48));
        p.drawLine(r.topRight(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.bottomRight());
    }
};

} // namespace

Pankki::Pankki(Pohja& pohja) : SiirtymaIkkuna(pohja, "Pankki", 12000, 9000, Reuna::Ei)
{
    Tyyli(Luo<QLabel>("Label1", 360, 720, 1335, 615, "Lainaa :\nTilillä :"), 12);
    lainaz_ = Tyyli(Luo<QLabel>("lainaz", 1800, 720, 1935, 300, "0"), 12);
    tiliz_ = Tyyli(Luo<QLabel>("tiliz", 1800, 1020, 1935, 300, "0"), 12);
    // The run of spaces leaves room for the Maksuaikaz label placed over it.
    Tyyli(Luo<QLabel>("textihomma", 360, 1440, 5335, 300, "Takaisinmaksuun aikaa:             kk"), 12);
    maksuaikaz_ = Tyyli(Luo<QLabel>("Maksuaikaz", 2880, 1440, 735, 300, "0"), 12);
    Väliin(findChild<QLabel*>("textihomma"), maksuaikaz_);

    napit_[0] = Luo<KuvaNappi>("Command1", 9960, 8160, 1695, 495, "Sulje");
    for (int i = 0; i < 6; ++i) {
        const Nappi& n = Vasemmat[i];
        KuvaNappi* b = Luo<KuvaNappi>(n.nimi, 360, n.ylä * Twip, 2775, 495, n.teksti);
        napit_[i < 5 ? i + 1 : 8] = b;
    }
    // LuoLappu must come before the font loop and Otsikkokuva: it fills napit_[6], napit_[7] and
    // ots_, which those dereference.
    LuoLappu();
    LuoVakuLappu();
    Otsikkokuva({ots_});
    for (KuvaNappi* b : napit_)
        b->AsetaFontti("Times New Roman", 12, true, true);

    connect(napit_[0], &QPushButton::clicked, this, [this] { PalaaPääikkunaan(*this); });
    connect(napit_[1], &QPushButton::clicked, this, [this] {
        // auki is set inside Toimi, and the sheet opens only when AvaaLainalappu returns true;
        // because it opens after Toimi, it already shows the refreshed lappu.
        bool auki = false;
        Toimi("Pankki. Ota lainaa kohdassa.", [&] { auki = AvaaLainalappu(peli(), lappu); });
        if (auki)
            AvaaArkki(lappu_, summa_);
    });
    connect(napit_[2], &QPushButton::clicked, this,
            [this] { Toimi("Pankki. Maksa lainat kohdassa.", [this] { MaksaLainat(peli()); }); });
    connect(napit_[3], &QPushButton::clicked, this, [this] {
        bool auki = false;
        Toimi("Pankki. Talleta rahaa kohdassa.", [&] { auki = AvaaTalletuslappu(peli(), lappu); });
        if (auki)
            AvaaArkki(lappu_, summa_);
    });
    connect(napit_[4], &QPushButton::clicked, this,
            [this] { Toimi("Pankki. Nosta talletukset kohdassa.", [this] { NostaTalletukset(peli()); }); });
    connect(napit_[5], &QPushButton::clicked, this,
            [this] { Toimi("Pankki. Pörssikurssit kohdassa.", [this] { Pörssikurssit(peli()); }); });
    connect(napit_[8], &QPushButton::clicked, this, [this] {
        Toimi("Pankki. Vakuutukset kohdassa.", [this] {
            // The premiums are recomputed before the sheet opens with focus on the first box;
            // Toimi then writes the premiums and ticks into the sheet.
            AvaaVakuutukset(peli());
            AvaaArkki(vakuLappu_, ruudut_[0]);
        });
    });
}

void Pankki::LuoLappu()
{
    // The sheet opens over the right side of the window.
    lappu_ = Luo<Kuvaruutu>("Lappu", 4800, 1200, 6615, 5655, true);
    const QFont f = PeliFontti("MS Sans Serif", 9.75, true);
    ots_ = Lapsi<Kuvaruutu>(lappu_, "ots", QRect(0, 0, 441, 33), true);
    otsikko_ = Lapsi<QLabel>(ots_, "otsikko", QRect(12, 0, 417, 33), QString::fromUtf8(lappu.otsikko.c_str()));
    otsikko_->setFont(PeliFontti("MS Sans Serif", 13.5, true));
    Nauhaotsikko(ots_, otsikko_);
    info_ = Lapsi<QPlainTextEdit>(lappu_, "info", QRect(16, 44, 409, 112));
    info_->setReadOnly(true);
    // Its texts are a line or two: a bar only for a text it cannot hold, never an empty one.
    info_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    info_->setFont(PeliFontti("MS Sans Serif", 9.75));

    auto* txt1 = Teksti(lappu_, "txt1", QRect(16, 172, 190, 24), "Lainan maksuaika :", f);
    auto* miinus = Lapsi<QPushButton>(lappu_, "Command9", QRect(210, 172, 26, 24), "<");
    aika_ = Teksti(lappu_, "aika", QRect(238, 172, 100, 24), Q(lappu.aika), f, Qt::AlignCenter, QColor(0xf4, 0xf0, 0xe0));
    auto* plus = Lapsi<QPushButton>(lappu_, "Command10", QRect(340, 172, 26, 24), ">");
    // The spaces leave room for prossa_, placed between the caption and the % sign.
    auto* txt2 = Teksti(lappu_, "txt2", QRect(16, 206, 330, 24), "Lainan korkoprosentti :                  %", f);
    prossa_ = Teksti(lappu_, "prossa", QRect(210, 206, 60, 24), "", f, Qt::AlignCenter);
    Väliin(txt2, prossa_);
    // These six widgets show or hide together, following lappu.lainaosat in NäytäLappu.
    lainaosat_ = {txt1, miinus, aika_, plus, txt2, prossa_};

    Teksti(lappu_, "Label2", QRect(16, 252, 200, 24), "Valitse haluamasi summa:", f);
    summa_ = Lapsi<QLineEdit>(lappu_, "Summa", QRect(220, 250, 150, 26), Q(lappu.Summa));
    summa_->setAlignment(Qt::AlignCenter);
    summa_->setMaxLength(12);
    summa_->setFont(f);
    // Enter and Return in this field are caught by eventFilter.
    summa_->installEventFilter(this);

    // Valmis is also napit_[7], so it takes part in the hover sizing and gets the common font.
    valmis_ = napit_[7] = Lapsi<KuvaNappi>(lappu_, "Command8", QRect(60, 312, 150, 33), "Valmis");
    napit_[6] = Lapsi<KuvaNappi>(lappu_, "Command7", QRect(236, 312, 150, 33), "Sulje");
    lappu_->hide();

    connect(plus, &QPushButton::clicked, this, [this] {
        Toimi("Pankki. Maksuaika kohdassa.", [this] { PidennäMaksuaikaa(peli(), lappu); });
    });
    connect(miinus, &QPushButton::clicked, this, [this] {
        Toimi("Pankki. Maksuaika kohdassa.", [this] { LyhennäMaksuaikaa(peli(), lappu); });
    });
    // textEdited fires only for user edits, so NäytäLappu's own setText does not write back into
    // lappu.Summa.
    connect(summa_, &QLineEdit::textEdited, this, [this](const QString& t) { lappu.Summa = t.toStdString(); });
    connect(valmis_, &QPushButton::clicked, this, [this] {
        Toimi(Paikka, [this] { LappuValmis(peli(), lappu); });
        PäivitäLainat();
    });
    connect(napit_[6], &QPushButton::clicked, this, [this] {
        Toimi("Pankki. Sulje kohdassa.", [this] {
            // The game state is closed first, then the sheet is hidden.
            SuljeLappu(peli(), lappu);
            SuljeArkki(lappu_);
        });
    });
}

void Pankki::LuoVakuLappu()
{
    // As tall as the notebook picture, so its rules lie where the shared ruling says.
    vakuLappu_ = Luo<Vihkolehti>("VakuLappu", 4800, 600, 5385, VihkonKorkeus * Twip, true);
    QPixmap vihko;
    LataaKuva(vihko, "\\kuvat\\vihko.gif");
    vakuLappu_->AsetaKuva(vihko);
    // The filter and tracking send every pointer move on the page to eventFilter, which refreshes
    // the help text.
    vakuLappu_->installEventFilter(this);
    vakuLappu_->setMouseTracking(true);

    const QFont f = PeliFontti("MS Sans Serif", 9.75, true);
    // The left column starts right of the notebook's red margin; each text stands on a rule.
    Viivalle(Teksti(vakuLappu_, "Label3", QRect(36, 0, 299, 0), "Vakuutussopimus",
                    PeliFontti("Times New Roman", 15, true, true)),
             0);
    Viivalle(Teksti(vakuLappu_, "Label4", QRect(36, 0, 299, 0), "Rastita haluamasi vakuutukset listalta.",
                    PeliFontti("MS Sans Serif", 8.25)),
             1);
    for (int i = 0; i < 5; ++i) {
        const Vakuutuslaji& l = Vakuutuslajit[static_cast<std::size_t>(i)];
        // A box's line lies between rules 2 + 2i and 3 + 2i; the box reaches half a line past
        // each, so the mark round it stays on the empty lines.
        const int viiva = 3 + 2 * i;
        ruudut_[i] = Lapsi<QCheckBox>(vakuLappu_, std::string(l.ruutu).c_str(),
                                      QRect(32, VihkonViiva(viiva) - VihkonRivi - VihkonRivi / 2, 236, 2 * VihkonRivi),
                                      Q(l.teksti));
        ruudut_[i]->setFont(PeliFontti("MS Sans Serif", 8.25, true));
        Väri(ruudut_[i], QPalette::WindowText, Qt::black);
        ruudut_[i]->setMouseTracking(true);
        ruudut_[i]->installEventFilter(this);
        hinnat_[i] = Viivalle(Teksti(vakuLappu_, std::string(l.hintaLabel).c_str(), QRect(268, 0, 40, 0), "0", f,
                                     Qt::AlignRight | Qt::AlignVCenter),
                              viiva);
        Viivalle(Teksti(vakuLappu_, "Label6", QRect(312, 0, 40, 0), "/ kk", f), viiva);
        // Writes 1 or 0 into the policy's flag, recomputes the premiums and total, then shows
        // them. NäytäVakuutukset blocks this box's signals while it sets the tick, so the
        // write-back does not fire this handler again.
        connect(ruudut_[i], &QCheckBox::toggled, this, [this, i](bool päällä) {
            Yritä(peli(), "Pankki. Vakuutukset kohdassa.", [&] {
                peli().ik.Pankki.*Vakuutuslajit[static_cast<std::size_t>(i)].valittu = päällä ? 1 : 0;
                VakuutusMuuttui(peli());
            });
            NäytäVakuutukset();
        });
    }
    // Four lines of help, from rule 12 on.
    vakuinfo_ = Lapsi<Vihkoteksti>(vakuLappu_, "Vakuinfo", QRect(32, VihkonViiva(12), 307, 4 * VihkonRivi));
    vakuinfo_->setFont(PeliFontti("MS Sans Serif", 8.25));
    Väri(vakuinfo_, QPalette::WindowText, Qt::black);
    vakuinfo_->installEventFilter(this);
    vakuinfo_->setMouseTracking(true);
    // The spaces leave room for vakusummaz_, placed between the caption and "/ kk"; the line
    // stands on rule 19.
    auto* yhteensä = Viivalle(Teksti(vakuLappu_, "Label5", QRect(32, 0, 318, 0),
                                     "Vakuutusmaksut yhteensä :                   / kk", f),
                              19);
    vakusummaz_ = Teksti(vakuLappu_, "Vakusummaz", QRect(200, 0, 80, 0), "0", f, Qt::AlignCenter);
    Väliin(yhteensä, vakusummaz_);
    // The close button's top lies one pixel below rule 21.
    vakuSulje_ = Lapsi<KuvaNappi>(vakuLappu_, "Command11", QRect(110, VihkonViiva(21) + 1, 140, 30), "Sulje");
    vakuSulje_->AsetaFontti("Times New Roman", 12, true, true);
    vakuLappu_->hide();
    connect(vakuSulje_, &QPushButton::clicked, this, [this] {
        // Only hides the sheet; the premiums and ticks stay as they are.
        peli().ui.Ääni("klik");
        SuljeArkki(vakuLappu_);
    });
}

void Pankki::AvaaArkki(Kuvaruutu* arkki, QWidget* ohjain)
{
    // Hides the other sheet, so at most one of the two shows.
    for (Kuvaruutu* muu : {lappu_, vakuLappu_})
        if (muu != arkki)
            muu->hide();
    arkki->show();
    // Focus goes to the amount field for the loan sheet and to the first box for the insurance
    // sheet.
    ohjain->setFocus(Qt::OtherFocusReason);
    // The amount offered is taken whole or typed over.
    if (auto* rivi = qobject_cast<QLineEdit*>(ohjain))
        rivi->selectAll();
}

void Pankki::SuljeArkki(Kuvaruutu* arkki)
{
    arkki->hide();
}

void Pankki::Toimi(const char* paikka, const std::function<void()>& teko)
{
    // Both refreshes run after Yritä returns; PäivitäLainat also refreshes the insurance sheet.
    Yritä(peli(), paikka, teko);
    NäytäLappu();
    PäivitäLainat();
}

void Pankki::NäytäLappu()
{
    otsikko_->setText(Q(lappu.otsikko));
    // Set only when different, so typing in the amount field, already stored by textEdited, keeps
    // its cursor, and the info text keeps its scroll position.
    if (info_->toPlainText() != Q(lappu.info))
        info_->setPlainText(Q(lappu.info));
    aika_->setText(Q(lappu.aika));
    prossa_->setText(Q(lappu.prossa));
    if (summa_->text() != Q(lappu.Summa))
        summa_->setText(Q(lappu.Summa));
    // Valmis is usable only while lappu.valmis holds.
    valmis_->setEnabled(lappu.valmis);
    for (QWidget* w : lainaosat_)
        w->setVisible(lappu.lainaosat);
}

void Pankki::NäytäVakuutukset()
{
    const Peli& p = peli();
    for (int i = 0; i < 5; ++i) {
        const Vakuutuslaji& l = Vakuutuslajit[static_cast<std::size_t>(i)];
        hinnat_[i]->setText(Q(Teksti(p.vakuutushinnat.*l.hinta)));
        // Blocks toggled while the tick is set from the flag; otherwise each refresh would rewrite
        // the flag and recompute.
        const QSignalBlocker hiljaa(ruudut_[i]);
        ruudut_[i]->setChecked(p.ik.Pankki.*l.valittu != 0);
    }
    vakusummaz_->setText(Q(Teksti(p.m.Vakuutusmaksut)));
}

void Pankki::PäivitäLainat()
{
    const Muuttujat& m = peli().m;
    lainaz_->setText(Q(Teksti(m.Laina)));
    tiliz_->setText(Q(Teksti(m.Tili)));
    // Maksuaika is shown as a whole number.
    maksuaikaz_->setText(Q(Teksti(static_cast<int>(m.Maksuaika))));
    NäytäVakuutukset();
}

void Pankki::KasvunJälkeen()
{
    // Only the insurance sheet is hidden; the loan sheet is left as it is.
    vakuLappu_->hide();
}

void Pankki::AvauksenJälkeen()
{
    // Each opening starts with the loan sheet hidden and the labels read afresh.
    lappu_->hide();
    Paneelitausta(lappu_);
    NäytäLappu();
    PäivitäLainat();
}

bool Pankki::EnnenPaluuta()
{
    // The return always goes ahead.
    vakuLappu_->hide();
    return true;
}

void Pankki::PaluunJälkeen()
{
    // Tehty gives the report window if one exists; it is hidden only when it exists and is
    // visible.
    if (Raportti* raportti = pohja().Tehty<Raportti>(); raportti && raportti->isVisible())
        raportti->hide();
    lappu_->hide();
}

void Pankki::HiiriNapilla(KuvaNappi& nappi)
{
    // The insurance sheet's close button is not in napit_ and keeps its size.
    if (&nappi == vakuSulje_)
        return;
    if (nappi.Koko() < 12)
        nappi.AsetaKoko(12);
    // The insurance button napit_[8] stays enlarged while the pointer moves to other buttons,
    // except Pörssikurssit (napit_[5]). Hover it and it grows to 12; move to Ota lainaa and it
    // stays 12; move to Pörssikurssit and it drops to 10.
    const bool vakuKin = &nappi == napit_[5] || &nappi == napit_[8];
    for (KuvaNappi* b : napit_)
        if (b != &nappi && (b != napit_[8] || vakuKin) && b->Koko() > 10)
            b->AsetaKoko(10);
}

void Pankki::HiiriPinnalla()
{
    // Back on the surface every button, the insurance one included, returns to 10, and the help
    // follows the pointer.
    for (KuvaNappi* b : napit_)
        if (b->Koko() > 10)
            b->AsetaKoko(10);
    Vakuinfo();
}

void Pankki::Vakuinfo()
{
    // A box passes its moves on to the sheet and the window: the box under the pointer decides.
    for (int i = 0; i < 5; ++i)
        if (ruudut_[i]->underMouse()) {
            vakuinfo_->setText(Q(Vakuutuslajit[static_cast<std::size_t>(i)].info));
            return;
        }
    vakuinfo_->clear();
}

bool Pankki::eventFilter(QObject* kohde, QEvent* e)
{
    // Other keys in the field pass on unfiltered; non-key events on it fall through to the pointer
    // handling below.
    if (kohde == summa_ && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        const int näppäin = static_cast<QKeyEvent*>(e)->key();
        if (näppäin == Qt::Key_Return || näppäin == Qt::Key_Enter) {
            // Down and up as if "Valmis" had the keys: it presses by its own rules, held keys
            // and a disabled button included.
            QApplication::sendEvent(valmis_, e);
            // Consumed, so the field sees neither the press nor the release.
            return true;
        }
        return false;
    }
    // Applies to every object given this filter: the page, the boxes, the help and the amount
    // field.
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter || e->type() == QEvent::Leave)
        Vakuinfo();
    return SiirtymaIkkuna::eventFilter(kohde, e);
}

void Pankki::Näppäin(QKeyEvent& e)
{
    if (e.key() != Qt::Key_Escape)
        return;
    // The first Esc closes whichever sheet is open and stays in the window; only an Esc with
    // neither sheet open leaves the window.
    if (lappu_->isVisible() || vakuLappu_->isVisible()) {
        SuljeArkki(lappu_);
        SuljeArkki(vakuLappu_);
        return;
    }
    PalaaPääikkunaan(*this);
}

} // namespace torpi
