#include "property/windows/Tarvikkeet.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

#include "core/Satunnainen.h"
#include "shell/Ikkunakuvat.h"
#include "gamestate/Peli.h"
#include "shell/windows/Kuvaruutu.h"
#include "platform/qt/Fontit.h"
#include "platform/qt/Kuvat.h"
#include "property/Tarvikekauppa.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/PeliIkkuna.h"
#include "shell/windows/Asettelu.h"

namespace torpi {

namespace {

constexpr const char* Paikka = "Tarvikkeet ikkuna.";

using asettelu::Lapsi;
using asettelu::Q;
using asettelu::Sijoita;

QLabel* Nimike(QWidget* isä, const char* nimi, int x, int y, int l, int k, const QColor& väri, double pt,
               std::string_view perhe = "MS Sans Serif")
{
    auto* w = Lapsi<QLabel>(isä, nimi, x, y, l, k);
    w->setFont(PeliFontti(perhe, pt, true));
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, väri);
    w->setPalette(p);
    return w;
}

// A text label and its white twin a pixel to the right and two higher: a shadowed text.
std::array<QLabel*, 2> Varjoteksti(QWidget* isä, const char* nimi, const char* kaksonen, int x, int y, int l, int k,
                                   double pt, std::string_view perhe = "MS Sans Serif")
{
    QLabel* tumma = Nimike(isä, nimi, x, y, l, k, QColor(0x20, 0x20, 0x20), pt, perhe);
    QLabel* valkea = Nimike(isä, kaksonen, x + 15, y - 30, l, k, Qt::white, pt, perhe);
    for (QLabel* w : {tumma, valkea})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return {tumma, valkea};
}

KuvaNappi* Nappi(QWidget* isä, const char* nimi, int x, int y, const char* teksti, const char* vihje, int l = 2055)
{
    auto* n = Lapsi<KuvaNappi>(isä, nimi, x, y, l, 495, QString::fromUtf8(teksti));
    n->setToolTip(QString::fromUtf8(vihje));
    n->AsetaFontti("MS Sans Serif", 9.75, true);
    return n;
}

// The supply list. The keys coming in by Tab choose nothing: the toolkit would make the first
// entry current, and the first Down would then skip it.
class Tarvikelista : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        const bool valittu = currentIndex().isValid();
        const QSignalBlocker hiljaa(this);
        QListWidget::focusInEvent(e);
        if (!valittu)
            selectionModel()->clearCurrentIndex();
    }
};

} // namespace

Tarvikkeet::Tarvikkeet(Pohja& pohja) : SiirtymaIkkuna(pohja, "Tarvikkeet", 12000, 9000)
{
    AsetaOtsikko("Tarvikkeet");
    AsetaTaustaväri(palette().color(QPalette::Window));
    for (const Ikkunakuva& k : Ikkunakuvat)
        if (k.ikkuna == "Tarvikkeet" && k.kohde.empty())
            AsetaTaustakuva(KuvaJosOn(peli().kansio, std::string(k.polku)));

    ots_[0] = Luo<Kuvaruutu>("ots", 0, 0, 4695, 495, true);
    QLabel* otsikko = Nimike(Pinta(), "Label3", 360, 0, 3495, 375, Qt::white, 13.5);
    otsikko->setText("Tarvikkeet ja työkoneet");
    asettelu::Nauhaotsikko(ots_[0], otsikko);

    command3_ = Nappi(Pinta(), "Command3", 360, 2880, "Lisälaitteet", "Lisälaitteet tuovat tehoa lisätehoa tuotantoon");
    command4_ = Nappi(Pinta(), "Command4", 360, 3840, "Tarvikkeet", "Tarvikkeet auttavat elämän arkisissa askareissa");
    command6_ = Nappi(Pinta(), "Command6", 360, 6240, "Ostetut laitteet", "Omistamasi laitteet");
    // The machines are not for sale: their page button stays hidden.
    command2_ = Nappi(Pinta(), "Command2", 360, 1920, "Työkoneet", "Maatalous koneet");
    command2_->hide();
    command1_ = Nappi(Pinta(), "Command1", 9480, 8160, "Sulje", "Palaa takaisin alkuvalikkoon");
    command1_->AsetaFontti("Times New Roman", 12, true, true);

    LuoPaneeli();

    const QPixmap iho = KuvaJosOn(peli().kansio, "\\kuvat\\Buttons\\nappi2.jpg");
    for (KuvaNappi* n : {command1_, command2_, command3_, command4_, command5_, command6_})
        n->AsetaKuva(iho);

    connect(command4_, &QPushButton::clicked, this,
            [this] { Aja([this] { NäytäKauppasivu(peli(), Kauppasivu::Tarvikkeet); }); });
    connect(command3_, &QPushButton::clicked, this,
            [this] { Aja([this] { NäytäKauppasivu(peli(), Kauppasivu::Lisälaitteet); }); });
    connect(command6_, &QPushButton::clicked, this, [this] { Aja([this] { NäytäOmistetut(peli()); }); });
    connect(command5_, &QPushButton::clicked, this, [this] {
        Aja([this] { TarvikeKauppa(peli()); });
        {
            // Focus alone must not choose a row.
            const QSignalBlocker hiljaa(lista_);
            lista_->setFocus(Qt::OtherFocusReason);
        }
        Näytä();
    });
    connect(command1_, &QPushButton::clicked, this, [this] { Sulje(); });

    // Load: one header picture for both headers. The lists are the shop state's own.
    QPixmap ots;
    LataaKuva(ots, "\\kuvat\\otsikko" + std::to_string(Arvo1(peli().rnd, 3)) + ".jpg");
    for (Kuvaruutu* o : ots_)
        o->AsetaKuva(ots);
    // Labels pass the pointer on, so the hover rules see the window and the panel under them.
    for (QLabel* l : findChildren<QLabel*>())
        l->setMouseTracking(true);
    Näytä();
}

void Tarvikkeet::LuoPaneeli()
{
    akkuna_ = Luo<Kuvaruutu>("akkuna", 3840, 2280, 6015, 3975, false);
    akkuna_->setFont(PeliFontti("MS Sans Serif", 8.25));
    akkuna_->setAutoFillBackground(true);
    akkuna_->setMouseTracking(true);
    akkuna_->installEventFilter(this);
    QWidget* a = akkuna_;

    ots_[1] = new Kuvaruutu(true, a);
    ots_[1]->setObjectName("ots");
    Sijoita(ots_[1], 0, 0, 5895, 375);
    otsikko_ = Nimike(a, "otsikko", 240, 0, 4935, 375, Qt::white, 13.5);
    asettelu::Nauhaotsikko(ots_[1], otsikko_);

    lista_ = new Tarvikelista(a);
    lista_->setObjectName("Lista");
    Sijoita(lista_, 120, 480, 2295, 3375);
    lista_->setFont(PeliFontti("MS Sans Serif", 8.25, true));
    lista_->setToolTip("Tarvikkeiden lista");
    QPalette lp = lista_->palette();
    lp.setColor(QPalette::Base, QColor(0xe0, 0xe0, 0xe0));
    lp.setColor(QPalette::Text, Qt::black);
    lista_->setPalette(lp);
    lista_->setFrameShape(QFrame::Box);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The names are narrowed to fit (`Näytä`); the view's own margins must not elide them.
    lista_->setTextElideMode(Qt::ElideNone);
    // Arrows move the choice and keep the keys on the list; a click or Return on an entry hands
    // them to the buy button. A player without a mouse would be trapped if every move did.
    connect(lista_, &QListWidget::currentRowChanged, this,
            [this](int rivi) { Aja([this, rivi] { ValitseTarvike(peli(), rivi); }); });
    const auto osta = [this](QListWidgetItem* item) {
        const int rivi = lista_->row(item);
        if (rivi != peli().ik.Tarvikkeet.valittu)
            Aja([this, rivi] { ValitseTarvike(peli(), rivi); });
        command5_->setFocus(Qt::OtherFocusReason);
    };
    connect(lista_, &QListWidget::itemClicked, this, osta);
    connect(lista_, &QListWidget::itemActivated, this, osta);

    tn_ = Nimike(a, "tn", 2520, 480, 3495, 375, QColor(0x10, 0x10, 0x10), 12);
    QFont alleviivattu = tn_->font();
    alleviivattu.setUnderline(true);
    tn_->setFont(alleviivattu);

    info_ = Varjoteksti(a, "info", "info2", 3000, 960, 2895, 2055, 9, "Arial");
    for (QLabel* w : info_) {
        w->setWordWrap(true);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    info_[1]->setToolTip("Lisätietoa valitsemastasi tarvikkeesta");
    // A click on the description does nothing: it used to add copies of one piece to the
    // add-on list, which broke the shop's count of owned pieces.
    info_[1]->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    textihinta_ = Varjoteksti(a, "textihinta", "textiHinta2", 3000, 3000, 735, 255, 9.75);
    hinta_ = Varjoteksti(a, "hinta", "Hinta2", 3840, 3000, 1215, 255, 9.75);
    for (QLabel* w : hinta_)
        w->setAlignment(Qt::AlignCenter);
    hinta_[1]->setToolTip("Tuotteen hinta");
    hinta_[1]->setAttribute(Qt::WA_TransparentForMouseEvents, false);

    command5_ = Nappi(a, "Command5", 3240, 3360, "Osta", "Ostaa valitun tuotteen", 1935);

    // Text on the pale sky reads sharp in dark ink alone; a white twin a pixel off blurs it.
    for (const auto& kaksoset : {info_, textihinta_, hinta_}) {
        kaksoset[0]->hide();
        QPalette muste = kaksoset[1]->palette();
        muste.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
        kaksoset[1]->setPalette(muste);
    }
}

void Tarvikkeet::Aja(const std::function<void()>& teko)
{
    Vartioitu(peli(), Paikka, {teko});
    Näytä();
}

void Tarvikkeet::Näytä()
{
    const tila::Tarvikkeet& t = peli().ik.Tarvikkeet;
    otsikko_->setText(Q(t.otsikko));
    // A margin at both ends of its strip, the heading narrowed rather than run edge to edge.
    otsikko_->setFont(Kavennettu(PeliFontti("MS Sans Serif", 13.5, true), otsikko_->text(), otsikko_->width() - 40));
    {
        const QSignalBlocker hiljaa(lista_);
        QStringList rivit;
        for (const String& r : t.Lista)
            rivit << Q(r);
        QStringList nyt;
        for (int i = 0; i < lista_->count(); ++i)
            nyt << lista_->item(i)->text();
        if (nyt != rivit) {
            lista_->clear();
            lista_->addItems(rivit);
            // A long name is narrowed to the list's width, never scrolled sideways.
            const int reuna = lista_->frameWidth();
            const int tila = lista_->width() - 2 * reuna - lista_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 8;
            for (int i = 0; i < lista_->count(); ++i)
                lista_->item(i)->setFont(Kavennettu(lista_->font(), rivit[i], tila));
        }
        lista_->setCurrentRow(t.valittu);
        if (t.valittu < 0)
            lista_->clearSelection();
    }
    tn_->setText(Q(t.tn));
    for (QLabel* w : info_)
        w->setText(Q(t.info));
    for (QLabel* w : textihinta_)
        w->setText(Q(t.textihinta));
    for (QLabel* w : hinta_)
        w->setText(Q(t.hinta));
    command5_->setText(Q(t.Command5));
    command5_->setToolTip(Q(t.Command5Vihje));
    akkuna_->setVisible(t.akkuna);
}

void Tarvikkeet::EnnenAvausta()
{
    if (akkuna_->Kuva().isNull()) {
        QPixmap kuva;
        LataaKuva(kuva, "\\Kuvat\\Ohrapelto2.jpg");
        akkuna_->AsetaKuva(kuva);
    }
}

void Tarvikkeet::Sulje()
{
    PalaaPääikkunaan(*this);
}

void Tarvikkeet::setVisible(bool näkyvä)
{
    // Leaving puts the panel away after the main window is back and before this one hides.
    if (!näkyvä && !isHidden() && akkuna_) {
        peli().ik.Tarvikkeet.akkuna = false;
        akkuna_->hide();
    }
    SiirtymaIkkuna::setVisible(näkyvä);
}

void Tarvikkeet::HiiriNapilla(KuvaNappi& nappi)
{
    const auto kasvata = [](KuvaNappi* n) {
        if (n->Koko() < 12)
            n->AsetaKoko(12);
    };
    const auto pienennä = [](KuvaNappi* n) {
        if (n->Koko() > 10)
            n->AsetaKoko(10);
    };
    kasvata(&nappi);
    if (&nappi == command3_) {
        pienennä(command2_);
        pienennä(command4_);
    } else if (&nappi == command4_) {
        pienennä(command3_);
    } else if (&nappi == command2_) {
        pienennä(command3_);
    }
}

void Tarvikkeet::HiiriPinnalla()
{
    for (KuvaNappi* n : {command1_, command2_, command3_, command4_, command5_, command6_})
        if (n->Koko() > 10)
            n->AsetaKoko(10);
}

bool Tarvikkeet::eventFilter(QObject* kohde, QEvent* e)
{
    if (kohde == akkuna_ && e->type() == QEvent::MouseMove && akkuna_->isEnabled()) {
        if (command5_->Koko() > 10)
            command5_->AsetaKoko(10);
        return true;
    }
    return false;
}

} // namespace torpi
