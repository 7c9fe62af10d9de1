// The focus mark takes nothing from what a control shows: it lies round every list, text
// field and slider, outside what they draw, and on a button's or a check box's edge clear of
// its caption and square; and a list or a text field keeps the room a plain one has. Each
// control of every window the game builds is tried, shown and given the keys in turn, so a
// control added without its clearance fails here.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>

#include <algorithm>
#include <string>
#include <vector>

#include "business/Mainoskampanjat.h"
#include "daycycle/Paivavalikko.h"
#include "game/windows/AlkuKuori.h"
#include "game/windows/PeliIkkunat.h"
#include "shell/windows/Asettelu.h"
#include "shell/windows/PeliIkkuna.h"
#include "shell/windows/Kultamerkki.h"
#include "status/Listat.h"
#include "workforce/Palkkaneuvottelut.h"

namespace torpi::testi {
namespace {

using asettelu::TabinTavoitettava;

struct MerkinVarat : AlkuKuori {
    // The start screen's controls, then every window of a new game's.
    template <class F>
    void JokaiseenIkkunaan(F&& tee)
    {
        Avaa();
        ASSERT_TRUE(Näyttö());
        tee(*Näyttö());
        QTest::keyClicks(Ohjain("Nimesi"), "Testaaja");
        Napsauta("Alku", "Command1");
        ASSERT_TRUE(Odota([&] { return Näkyy("Torpi"); }));
        for (PeliIkkuna* ikkuna : KaikkiIkkunat(pohja)) {
            ikkuna->show();
            ikkuna->raise();
            ikkuna->setEnabled(true);
            tee(*ikkuna);
            ikkuna->hide();
        }
    }

    static std::string Nimi(const PeliIkkuna& ikkuna, const QWidget& w)
    {
        return ikkuna.objectName().toStdString() + "." + w.objectName().toStdString();
    }

    // Every list and text box that Tab reaches, in every window, each under its name.
    template <class F>
    void JokaiseenListaan(F&& tee)
    {
        JokaiseenIkkunaan([&](PeliIkkuna& ikkuna) {
            for (QAbstractScrollArea* lista : ikkuna.findChildren<QAbstractScrollArea*>()) {
                if (!TabinTavoitettava(lista))
                    continue;
                const std::string nimi = Nimi(ikkuna, *lista);
                SCOPED_TRACE(nimi);
                tee(ikkuna, *lista, nimi);
            }
        });
    }

    // Every list, text box, text field and slider that Tab reaches, in every window: what
    // draws what it shows to its very edge.
    template <class F>
    void JokaiseenReunaanAsti(F&& tee)
    {
        JokaiseenIkkunaan([&](PeliIkkuna& ikkuna) {
            for (QWidget* w : ikkuna.findChildren<QWidget*>()) {
                if (!TabinTavoitettava(w) || !(qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QLineEdit*>(w) ||
                                               qobject_cast<QAbstractSlider*>(w)))
                    continue;
                const std::string nimi = Nimi(ikkuna, *w);
                SCOPED_TRACE(nimi);
                tee(ikkuna, *w, nimi);
            }
        });
    }

    // The control with the keys, and its mark, on the screen: the control and everything up to
    // its window shown and enabled for the while.
    struct Merkitty {
        Merkitty(PeliIkkuna& ikkuna, QWidget& w) : w_(w)
        {
            for (QWidget* v = &w; v && v != &ikkuna; v = v->parentWidget()) {
                if (v->isHidden()) {
                    v->show();
                    näytetyt_.push_back(v);
                }
                if (!v->isEnabled()) {
                    v->setEnabled(true);
                    lukitut_.push_back(v);
                }
            }
            w.setFocus(Qt::OtherFocusReason);
            QCoreApplication::processEvents();
            merkki = w.window()->findChild<QWidget*>("Fokusmerkki");
        }
        ~Merkitty()
        {
            w_.clearFocus();
            for (QWidget* v : lukitut_)
                v->setEnabled(false);
            for (QWidget* v : näytetyt_)
                v->hide();
        }
        bool Näkyy() const { return merkki && merkki->isVisible(); }
        // The screen round the control, with its mark or without.
        QImage Kuva(bool merkillä)
        {
            merkki->setVisible(merkillä);
            QImage k = w_.window()->grab().toImage();
            merkki->show();
            return k;
        }
        // `alue` of `w` (the control's whole rect by default) on the screen's picture.
        QRect Ruudulla(const QWidget& w, QRect alue = {}) const
        {
            if (alue.isNull())
                alue = w.rect();
            return {w.mapTo(w_.window(), alue.topLeft()), alue.size()};
        }
        QRect Ruudulla(QRect alue = {}) const { return Ruudulla(w_, alue); }

        QWidget* merkki = nullptr;

    private:
        QWidget& w_;
        std::vector<QWidget*> näytetyt_;
        std::vector<QWidget*> lukitut_;
    };

    // Pixels where two pictures of one control differ.
    static std::vector<QPoint> Erot(const QImage& a, const QImage& b, QRect alue)
    {
        std::vector<QPoint> erot;
        alue &= a.rect();
        for (int y = alue.top(); y <= alue.bottom(); ++y)
            for (int x = alue.left(); x <= alue.right(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    erot.emplace_back(x, y);
        return erot;
    }
};

// The pixels a check box's style draws for it, in row order: its square and its caption.
std::vector<QPoint> Piirretyt(const QCheckBox& c)
{
    QStyleOptionButton o;
    o.initFrom(&c);
    o.text = c.text();
    o.icon = c.icon();
    o.iconSize = c.iconSize();
    o.state |= c.isChecked() ? QStyle::State_On : QStyle::State_Off;
    QImage kuva(c.size(), QImage::Format_ARGB32_Premultiplied);
    kuva.fill(Qt::transparent);
    {
        QPainter p(&kuva);
        p.setFont(c.font());
        c.style()->drawControl(QStyle::CE_CheckBox, &o, &p, &c);
    }
    std::vector<QPoint> pisteet;
    for (int y = 0; y < kuva.height(); ++y)
        for (int x = 0; x < kuva.width(); ++x)
            if (qAlpha(kuva.pixel(x, y)) > 0)
                pisteet.emplace_back(x, y);
    return pisteet;
}

std::vector<QPoint> Siirretty(std::vector<QPoint> pisteet, QPoint kulma)
{
    for (QPoint& p : pisteet)
        p += kulma;
    return pisteet;
}

// The pixels of `merkki` that are also pixels of `sisältö` (in row order): how many, and the
// first.
struct Osumat {
    int määrä = 0;
    QPoint eka{-1, -1};
};
Osumat Päällekkäin(const std::vector<QPoint>& merkki, const std::vector<QPoint>& sisältö)
{
    Osumat o;
    for (const QPoint& p : merkki) {
        const bool osuu = std::binary_search(sisältö.begin(), sisältö.end(), p, [](QPoint a, QPoint b) {
            return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
        });
        if (osuu && o.määrä++ == 0)
            o.eka = p;
    }
    return o;
}

// The main window's test button, which the player never sees.
bool Testiohjain(const PeliIkkuna& ikkuna, const QWidget& w)
{
    return ikkuna.objectName() == QLatin1String("Torpi") && w.objectName() == QLatin1String("Command12");
}

// A button's or a check box's caption, and a check box's square, lie inside the band the
// mark takes: no pixel the mark changes is one that the caption or the square has.
TEST_F(MerkinVarat, JokaisenNapinTekstiMerkinSisäpuolella)
{
    int napit = 0, ruudut = 0;
    JokaiseenIkkunaan([&](PeliIkkuna& ikkuna) {
        for (QAbstractButton* nappi : ikkuna.findChildren<QAbstractButton*>()) {
            if (!TabinTavoitettava(nappi) || nappi->text().trimmed().isEmpty() || Testiohjain(ikkuna, *nappi))
                continue;
            const std::string nimi = Nimi(ikkuna, *nappi);
            SCOPED_TRACE(nimi + " \"" + nappi->text().toStdString() + "\"");
            Merkitty m(ikkuna, *nappi);
            if (!m.Näkyy()) {
                ADD_FAILURE() << "no mark on the control";
                continue;
            }
            const QImage merkillä = m.Kuva(true);
            const QImage ilman = m.Kuva(false);
            const QString teksti = nappi->text();
            nappi->setText(QString());
            const QImage tyhjä = m.Kuva(false);
            nappi->setText(teksti);
            const std::vector<QPoint> merkki = Erot(merkillä, ilman, m.Ruudulla());
            auto* c = qobject_cast<QCheckBox*>(nappi);
            // A check box's square and caption as its style draws them, on nothing.
            const std::vector<QPoint> sisältö =
                c ? Siirretty(Piirretyt(*c), m.Ruudulla().topLeft()) : Erot(ilman, tyhjä, m.Ruudulla());
            if (merkki.empty() || sisältö.empty()) {
                ADD_FAILURE() << "no mark or no caption drawn: " << merkki.size() << ", " << sisältö.size();
                continue;
            }
            ++(c ? ruudut : napit);
            const Osumat osumat = Päällekkäin(merkki, sisältö);
            EXPECT_EQ(osumat.määrä, 0) << "the mark lies over the caption, first at " << osumat.eka.x() << ", "
                                       << osumat.eka.y() << " of " << nappi->width() << " x " << nappi->height();
        }
    });
    EXPECT_GT(napit, 50);
    EXPECT_GT(ruudut, 10);
}

// Rows enough to need a scroll bar, each wider than any list: a list or a text box as a long
// career fills it.
void Täytä(QAbstractScrollArea& lista)
{
    const QSignalBlocker hiljaa(&lista);
    const QString rivi = QStringLiteral("Pitkä rivi ").repeated(12);
    constexpr int Rivejä = 40;
    if (auto* l = qobject_cast<QListWidget*>(&lista)) {
        for (int i = 0; i < Rivejä; ++i)
            l->addItem(rivi);
    } else if (auto* t = qobject_cast<QTextEdit*>(&lista)) {
        t->setPlainText((rivi + '\n').repeated(Rivejä));
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(&lista)) {
        t->setPlainText((rivi + '\n').repeated(Rivejä));
    }
}

// The pixels the mark paints strongly on its own: its gold line and the middle of its bed.
std::vector<QPoint> Rengas(QWidget& merkki)
{
    QImage kuva(merkki.size(), QImage::Format_ARGB32_Premultiplied);
    kuva.fill(Qt::transparent);
    merkki.render(&kuva, QPoint(), QRegion(), {});
    std::vector<QPoint> pisteet;
    for (int y = 0; y < kuva.height(); ++y)
        for (int x = 0; x < kuva.width(); ++x)
            if (qAlpha(kuva.pixel(x, y)) >= 128)
                pisteet.emplace_back(x, y);
    return pisteet;
}

// A list full enough to scroll keeps its scroll bars inside the mark: the mark's frame shows
// whole around it, and no pixel of a scroll bar is one the mark changes.
TEST_F(MerkinVarat, JokaisenListanVierityspalkkiMerkinSisäpuolella)
{
    std::vector<std::string> listat;
    JokaiseenListaan([&](PeliIkkuna& ikkuna, QAbstractScrollArea& lista, const std::string& nimi) {
        Merkitty m(ikkuna, lista);
        // Filled once shown: a window that shows its list fills it from the game.
        Täytä(lista);
        QCoreApplication::processEvents();
        std::vector<QRect> palkit;
        for (const QScrollBar* palkki : {lista.verticalScrollBar(), lista.horizontalScrollBar()})
            if (palkki->isVisible())
                palkit.push_back(m.Ruudulla(*palkki));
        if (palkit.empty())
            return;
        listat.push_back(nimi);
        if (!m.Näkyy()) {
            ADD_FAILURE() << "no mark on the list";
            return;
        }
        const QImage merkillä = m.Kuva(true);
        const QImage ilman = m.Kuva(false);
        int peitetty = 0;
        for (const QPoint& p : Siirretty(Rengas(*m.merkki), m.Ruudulla(*m.merkki).topLeft()))
            if (merkillä.pixel(p) == ilman.pixel(p))
                ++peitetty;
        EXPECT_EQ(peitetty, 0) << "the mark's frame is covered";
        for (const QRect& palkki : palkit)
            EXPECT_TRUE(Erot(merkillä, ilman, palkki).empty()) << "the mark lies over a scroll bar";
    });
    // The headlines, the forester's info box and the bought equipment's list among them.
    for (const char* nimi : {"Torpi.Lista", "Pellot.info2", "Tarvikkeet.Lista"})
        EXPECT_NE(std::find(listat.begin(), listat.end(), nimi), listat.end()) << nimi;
}

// How many pixels a field's text changes on the empty field, its cursor hidden, with the
// field `korkeus` high.
std::size_t Tekstipisteitä(QLineEdit& kenttä, int korkeus)
{
    const QSize koko = kenttä.size();
    const QString teksti = kenttä.text();
    const QSignalBlocker hiljaa(&kenttä);
    kenttä.setReadOnly(true);
    kenttä.resize(koko.width(), korkeus);
    const QImage kirjoitettu = kenttä.grab().toImage();
    kenttä.setText(QString());
    const QImage tyhjä = kenttä.grab().toImage();
    kenttä.setText(teksti);
    kenttä.resize(koko);
    kenttä.setReadOnly(false);
    return MerkinVarat::Erot(kirjoitettu, tyhjä, kirjoitettu.rect()).size();
}

// A text field's text and cursor stand clear of the mark's band at both ends of a text longer
// than the field, and its letters are drawn whole at the field's height: no pixel the mark
// changes is one the text or the cursor has, and a taller field shows no more of the text.
TEST_F(MerkinVarat, JokaisenTekstikentänTekstiMerkinSisäpuolellaJaKokonaan)
{
    // The cursor stands still, a part of what the field draws.
    const int vilkunta = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    std::vector<std::string> kentät;
    JokaiseenIkkunaan([&](PeliIkkuna& ikkuna) {
        for (QLineEdit* kenttä : ikkuna.findChildren<QLineEdit*>()) {
            if (!TabinTavoitettava(kenttä))
                continue;
            const std::string nimi = Nimi(ikkuna, *kenttä);
            SCOPED_TRACE(nimi);
            kentät.push_back(nimi);
            {
                Merkitty m(ikkuna, *kenttä);
                if (!m.Näkyy()) {
                    ADD_FAILURE() << "no mark on the field";
                    continue;
                }
                {
                    const QSignalBlocker hiljaa(kenttä);
                    kenttä->clear();
                }
                const QImage tyhjä = m.Kuva(false);
                // High and low letters, then digits, which a number field keeps alone.
                QTest::keyClicks(kenttä, QStringLiteral("ÄjyÅg").repeated(3) + QStringLiteral("9").repeated(20));
                const QImage ilman = m.Kuva(false);
                const std::vector<QPoint> sisältö = Erot(ilman, tyhjä, m.Ruudulla());
                ASSERT_FALSE(sisältö.empty()) << "no text drawn";
                const Osumat osumat = Päällekkäin(Erot(m.Kuva(true), ilman, m.Ruudulla()), sisältö);
                EXPECT_EQ(osumat.määrä, 0) << "the mark lies over the text, first at " << osumat.eka.x() << ", "
                                           << osumat.eka.y() << " of " << kenttä->width() << " x "
                                           << kenttä->height() << ", \"" << kenttä->text().toStdString() << "\"";
            }
            EXPECT_EQ(Tekstipisteitä(*kenttä, kenttä->height()), Tekstipisteitä(*kenttä, kenttä->height() + 40))
                << "the text is cut at the field's height, " << kenttä->height() << ", \""
                << kenttä->text().toStdString() << "\"";
        }
    });
    QApplication::setCursorFlashTime(vilkunta);
    // The save panel's name, the slaughterer's and the tanner's limits and the player's name
    // among them.
    for (const char* nimi : {"Tilanne.Kohde", "Eläimet.TeurasLehmäRaja", "Eläimet.TeurasKettuRaja", "Alku.Nimesi"})
        EXPECT_NE(std::find(kentät.begin(), kentät.end(), nimi), kentät.end()) << nimi;
}

// How many pixels a text far longer than `kenttä` changes in it, shown from its start, the
// cursor hidden: the room the field gives its text.
std::size_t Tekstitila(QLineEdit& kenttä)
{
    const QString pitkä = QStringLiteral("9").repeated(80);
    const QString ennen = kenttä.text();
    const int pituus = kenttä.maxLength();
    const bool luku = kenttä.isReadOnly();
    const QSignalBlocker hiljaa(&kenttä);
    kenttä.setReadOnly(true);
    kenttä.setMaxLength(static_cast<int>(pitkä.size()));
    kenttä.setText(QString());
    const QImage tyhjä = kenttä.grab().toImage();
    kenttä.setText(pitkä);
    kenttä.setCursorPosition(0);
    const QImage kirjoitettu = kenttä.grab().toImage();
    kenttä.setMaxLength(pituus);
    kenttä.setText(ennen);
    kenttä.setReadOnly(luku);
    return MerkinVarat::Erot(kirjoitettu, tyhjä, kirjoitettu.rect()).size();
}

// The same in a plain field of the same size, face and frame: what a field shows at least.
std::size_t TavallisenTekstitila(const QLineEdit& kenttä)
{
    QLineEdit tavallinen;
    tavallinen.setFont(kenttä.font());
    tavallinen.setFrame(kenttä.hasFrame());
    tavallinen.setAlignment(kenttä.alignment());
    tavallinen.setTextMargins(kenttä.textMargins());
    tavallinen.setPalette(kenttä.palette());
    tavallinen.resize(kenttä.size());
    return Tekstitila(tavallinen);
}

// The rows' room in a plain frame of the same size and lines.
QRect Rivitila(const QAbstractScrollArea& lista)
{
    QFrame tavallinen;
    tavallinen.setFrameStyle(lista.frameStyle());
    tavallinen.setLineWidth(lista.lineWidth());
    tavallinen.setMidLineWidth(lista.midLineWidth());
    tavallinen.resize(lista.size());
    return tavallinen.contentsRect();
}

// A list, a text box, a text field or a slider with the keys wears its mark round it: the mark
// changes no pixel of what the control draws (a row, a digit, an arrow), its frame shows whole
// on the screen, and a list's rows and a field's text have the room a plain one of the same
// size gives them. Every such control that Tab reaches wears the mark.
TEST_F(MerkinVarat, MerkkiReunaanAstiPiirtävänYmpärillä)
{
    std::vector<std::string> nähdyt;
    JokaiseenReunaanAsti([&](PeliIkkuna& ikkuna, QWidget& w, const std::string& nimi) {
        nähdyt.push_back(nimi);
        Merkitty m(ikkuna, w);
        if (!m.Näkyy()) {
            ADD_FAILURE() << "no mark on the control";
            return;
        }
        const QImage merkillä = m.Kuva(true);
        const QImage ilman = m.Kuva(false);
        const std::vector<QPoint> päällä = Erot(merkillä, ilman, m.Ruudulla());
        if (!päällä.empty())
            ADD_FAILURE() << "the mark lies over what the control draws, first at "
                          << päällä.front().x() - m.Ruudulla().left() << ", " << päällä.front().y() - m.Ruudulla().top()
                          << " of " << w.width() << " x " << w.height();
        int peitetty = 0;
        for (const QPoint& p : Siirretty(Rengas(*m.merkki), m.Ruudulla(*m.merkki).topLeft()))
            if (!merkillä.rect().contains(p) || merkillä.pixel(p) == ilman.pixel(p))
                ++peitetty;
        EXPECT_EQ(peitetty, 0) << "the mark's frame is covered";
        if (auto* lista = qobject_cast<QAbstractScrollArea*>(&w)) {
            const QRect rivit = lista->viewport()->geometry();
            const QRect tila = Rivitila(*lista);
            EXPECT_EQ(rivit.topLeft(), tila.topLeft()) << "the rows begin further in than a plain list's";
            if (!lista->verticalScrollBar()->isVisible())
                EXPECT_EQ(rivit.right(), tila.right()) << "the rows end short of a plain list's";
            if (!lista->horizontalScrollBar()->isVisible())
                EXPECT_EQ(rivit.bottom(), tila.bottom()) << "the rows end short of a plain list's";
        } else if (auto* kenttä = qobject_cast<QLineEdit*>(&w)) {
            EXPECT_GE(Tekstitila(*kenttä), TavallisenTekstitila(*kenttä))
                << "the field shows less of a long text than a plain field";
        }
    });
    // The lists, among them the day menu; the text fields, among them the accountant's
    // amounts; and the sliders.
    for (const char* nimi : {"Hevostalli.Ratsastus", "Työvoima.Lista", "Tarvikkeet.Lista", "Tilanne.File",
                             "Torpi.MidiFile", "Pellot.Metsuri_Prioriteetti", "Sopimukset.Sopimuksia",
                             "Torpi.Lista", "Torpi.Päivävalikko", "Alku.lista", "Pankki.info", "Tilanne.Kohde",
                             "Tuotteet.MyyVillaMäärä", "Alku.Nimesi", "Tuotteet.rulla", "Hevostalli.rulla"})
        EXPECT_NE(std::find(nähdyt.begin(), nähdyt.end(), nimi), nähdyt.end()) << nimi;
}

// What the player sees of `w` on the screen's picture: its rect there, as far as its window
// and every parent between show it.
QRect Näkyvä(const QWidget& w, const QWidget& ruutu)
{
    QRect r(w.mapTo(&ruutu, QPoint(0, 0)), w.size());
    for (const QWidget* v = w.parentWidget(); v && v != &ruutu; v = v->parentWidget())
        r &= QRect(v->mapTo(&ruutu, QPoint(0, 0)), v->size());
    return r;
}

// Every control shown in `ikkuna` beside `w`: not `w`, nothing inside it, nothing it lies on
// (a parent, a backdrop under its whole rect) and not the mark.
std::vector<QWidget*> Naapurit(const PeliIkkuna& ikkuna, const QWidget& w, const QWidget* merkki)
{
    const QWidget& ruutu = *w.window();
    const QRect oma = Näkyvä(w, ruutu);
    std::vector<QWidget*> naapurit;
    for (QWidget* n : ikkuna.findChildren<QWidget*>()) {
        if (n == &w || n == merkki || !n->isVisible() || w.isAncestorOf(n) || n->isAncestorOf(&w))
            continue;
        const QRect r = Näkyvä(*n, ruutu);
        if (!r.isEmpty() && !r.contains(oma))
            naapurit.push_back(n);
    }
    return naapurit;
}

// With the keys on `w` of `ikkuna`: the mark shows on every side, at least half of each side's
// length, and every other control shows exactly the pixels it shows without the mark. The
// sides left with no gold at all are counted in `tyhjiäSivuja`.
void MerkkiKokonaanJaNaapuritEnnallaan(PeliIkkuna& ikkuna, QWidget& w, MerkinVarat::Merkitty& m, int& tyhjiäSivuja)
{
    QWidget& ruutu = *w.window();
    const QImage merkillä = m.Kuva(true);
    const QImage ilman = m.Kuva(false);
    const QRect kaista = Näkyvä(*m.merkki, ruutu);
    JokaSivuPuoliksi(merkillä, ilman, kaista);
    for (const Sivu& sivu : Sivuittain(merkillä, ilman, kaista))
        tyhjiäSivuja += sivu.kultaa == 0;
    for (QWidget* n : Naapurit(ikkuna, w, m.merkki)) {
        const QRect r = Näkyvä(*n, ruutu) & kaista;
        if (r.isEmpty())
            continue;
        const std::vector<QPoint> näkyvät = Näyttämät(ruutu, *n, r);
        const auto osuma = std::find_if(näkyvät.begin(), näkyvät.end(),
                                        [&](QPoint p) { return merkillä.pixel(p) != ilman.pixel(p); });
        if (osuma != näkyvät.end()) {
            const QRect nr = Näkyvä(*n, ruutu);
            ADD_FAILURE() << "the mark changes what " << n->metaObject()->className() << " \""
                          << n->objectName().toStdString() << "\" shows, first at " << osuma->x() - nr.left() << ", "
                          << osuma->y() - nr.top() << " of " << nr.width() << " x " << nr.height();
        }
    }
}

// With the mark on any control that Tab reaches, in any window, the mark shows at least half
// of each side, and every other control shows exactly the pixels it shows without the mark:
// the mark gives way only where a neighbour shows something.
TEST_F(MerkinVarat, MerkkiNäkyyJokaSivultaEikäMuutaNaapuria)
{
    int ohjaimia = 0, tyhjiäSivuja = 0;
    std::vector<std::string> nähdyt;
    JokaiseenIkkunaan([&](PeliIkkuna& ikkuna) {
        for (QWidget* w : ikkuna.findChildren<QWidget*>()) {
            if (!TabinTavoitettava(w) || Testiohjain(ikkuna, *w) || w->focusProxy())
                continue;
            const std::string nimi = Nimi(ikkuna, *w);
            SCOPED_TRACE(nimi);
            Merkitty m(ikkuna, *w);
            if (!m.Näkyy()) {
                ADD_FAILURE() << "the control has the keys and wears no mark";
                continue;
            }
            ++ohjaimia;
            nähdyt.push_back(nimi);
            MerkkiKokonaanJaNaapuritEnnallaan(ikkuna, *w, m, tyhjiäSivuja);
        }
    });
    EXPECT_GT(ohjaimia, 200);
    EXPECT_EQ(tyhjiäSivuja, 0);
    // The music player's list under its title, the plant's slider under its caption, the start
    // panel's name beside its colon, the slaughterer's limits, the workforce list under its two
    // buttons, the day menu over the buttons above the day button, the accountant's first
    // amount box under the sheet's title and its check boxes.
    for (const char* nimi : {"Torpi.MidiFile", "Rakennukset.Rakennus_Tuotanto", "Alku.Nimesi",
                             "Eläimet.TeurasLehmäRaja", "Työvoima.Lista", "Torpi.Päivävalikko",
                             "Tuotteet.MyyMunaMäärä", "Tuotteet.MyyMuna"})
        EXPECT_NE(std::find(nähdyt.begin(), nähdyt.end(), nimi), nähdyt.end()) << nimi;
}

// The message box with the texts the game gives it, short, middling and long, as a notice and
// as a question: on each of its buttons the mark shows every side, and neither text changes.
TEST_F(MerkinVarat, ViestiruudunNapitMerkillä)
{
    Avaa();
    QTest::keyClicks(Ohjain("Nimesi"), "Testaaja");
    Napsauta("Alku", "Command1");
    ASSERT_TRUE(Odota([&] { return Näkyy("Torpi"); }));

    struct Tapaus {
        std::string nimi;
        std::string teksti;
        int laji;
    };
    std::vector<Tapaus> tapaukset = {
        {"no feed", std::string(EiRuokaa), 0},
        {"clearing the records", std::string(TyhjennysKysymys), 1},
        {"a wage demand", Palkkavaatimus("Mylläri", 12345), 1},
        {"a refused wage demand",
         "Sopimuksesi ei miellyttänyt. Mylläri otti lopputilin ja hänen lakimiehensä jätti 5000 laskun "
         "sinulle!",
         0},
    };
    // Every length the game's texts come in, as a notice and as a question.
    const std::string lause = "Rahasi eivät riitä tähän kauppaan, mutta pankki voi lainata sinulle lisää. ";
    const QString lauseita = QString::fromStdString(lause).repeated(8);
    for (int pituus = 0; pituus <= 480; pituus += 24)
        for (int laji : {0, 1})
            tapaukset.push_back(
                {std::to_string(pituus) + " characters", lauseita.left(pituus).toStdString(), laji});

    int tyhjiäSivuja = 0, nappeja = 0;
    const auto mittaa = [&] {
        PeliIkkuna* laatikko = pohja.Etsi("Message");
        // Each of the box's buttons, reached by Tab from the one it opens on.
        std::vector<QWidget*> käydyt;
        for (int i = 0; i < 4; ++i) {
            QWidget* nappi = pohja.focusWidget();
            if (!nappi || std::find(käydyt.begin(), käydyt.end(), nappi) != käydyt.end())
                break;
            käydyt.push_back(nappi);
            SCOPED_TRACE(nappi->objectName().toStdString());
            QCoreApplication::processEvents();
            MerkinVarat::Merkitty m(*laatikko, *nappi);
            if (!m.Näkyy())
                ADD_FAILURE() << "no mark on the box's button";
            else
                MerkkiKokonaanJaNaapuritEnnallaan(*laatikko, *nappi, m, tyhjiäSivuja);
            ++nappeja;
            nappi->setFocus(Qt::OtherFocusReason);
            Paina(Qt::Key_Tab);
        }
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi + (t.laji ? ", a question" : ", a notice"));
        auto askel = Kun([&] { return Näkyy("Message"); },
                         [&] {
                             mittaa();
                             Napsauta("Message", t.laji ? "ei" : "sulje");
                         });
        ui.Viesti(t.teksti, t.laji);
    }
    // "Pura sopimus" in "Mainonta" asks what a contract's remaining days give back.
    {
        SCOPED_TRACE("Pura sopimus");
        Mainosvalinta v;
        v.laji = 0;
        v.Mainosta = "12";
        v.Hinta = "250";
        std::string teksti;
        auto askel = Kun([&] { return Näkyy("Message"); },
                         [&] {
                             teksti = peli->m.ViestiTeksti;
                             mittaa();
                             Napsauta("Message", "ei");
                         });
        EXPECT_FALSE(PuraMainos(*peli, v));
        EXPECT_GT(teksti.size(), 95u);
    }
    EXPECT_EQ(tyhjiäSivuja, 0);
    EXPECT_GT(nappeja, 60);
}

} // namespace
} // namespace torpi::testi
