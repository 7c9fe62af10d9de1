#include "status/windows/Tallennuspaneeli.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <string>

#include "gamestate/Peli.h"
#include "gamestate/Tallennenimi.h"
#include "shell/windows/Kuvaruutu.h"
#include "platform/qt/Fontit.h"
#include "gamestate/Vikailmoitus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Pohja.h"
#include "status/windows/Tilanne.h"
#include "shell/windows/Asettelu.h"

namespace torpi {

namespace {

constexpr const char* TallennusPaikka = "Tilanne formi. Tallennetaan tilannetta";
constexpr const char* PoistoPaikka = "Tilanne formi. Poistetaan tilannetta";
// A typed name longer than this is refused anyway; the box stops there.
constexpr int KohdeEnintään = 12;

using asettelu::Lapsi;

KuvaNappi* Nappi(QWidget* paneeli, const char* nimi, int ylä, const char* teksti, const char* vihje)
{
    auto* nappi = Lapsi<KuvaNappi>(paneeli, nimi, 3000, ylä, 2055, 495, QString::fromUtf8(teksti));
    nappi->setToolTip(QString::fromUtf8(vihje));
    nappi->AsetaFontti("Tahoma", 12, true);
    return nappi;
}

QLabel* Otsake(QWidget* paneeli, const char* nimi, const char* teksti, int vasen, int ylä, int leveys, int korkeus)
{
    auto* label = Lapsi<QLabel>(paneeli, nimi, vasen, ylä, leveys, korkeus, QString::fromUtf8(teksti));
    label->setFont(PeliFontti("Tahoma", 12, true));
    label->setAlignment(Qt::AlignCenter);
    label->setMouseTracking(true);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0x1e, 0x2a, 0x10));
    label->setPalette(p);
    return label;
}

// Rows with room under the descent: at the style's own height the next row's highlight
// covers the "_" of a name such as "Pelaaja_B".
class Tallennerivi : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& valinta, const QModelIndex& rivi) const override
    {
        QSize koko = QStyledItemDelegate::sizeHint(valinta, rivi);
        koko.setHeight(std::max(koko.height(), valinta.fontMetrics.height() + 4));
        return koko;
    }
};

} // namespace

Tallennuspaneeli::Tallennuspaneeli(Tilanne& tilanne)
    : QObject(&tilanne), tilanne_(tilanne),
      akkuna_(Lapsi<Kuvaruutu>(tilanne.Pinta(), "akkuna", 360, 360, 5295, 3495, true)),
      ots_(Lapsi<Kuvaruutu>(akkuna_, "ots", 0, 0, 5295, 375, true)),
      label1_(Otsake(akkuna_, "Label1", "Tilanteet :", 1320, 0, 2655, 375)),
      file_(Lapsi<QListWidget>(akkuna_, "File", 120, 600, 2655, 1770)),
      label2_(Otsake(akkuna_, "Label2", "Nimi:", 120, 2640, 855, 375)),
      // As high as its caption: the name's accents and descenders whole inside the mark's band.
      kohde_(Lapsi<QLineEdit>(akkuna_, "Kohde", 960, 2640, 1815, 375)),
      command5_(Nappi(akkuna_, "Command5", 600, "Tallenna", "Tallenna pelaamasi tilanne")),
      command6_(Nappi(akkuna_, "Command6", 1320, "Avaa", "Avaa valittu tilanne")),
      command9_(Nappi(akkuna_, "Command9", 2040, "Poista", "Poista valittu tilanne")),
      command2_(Nappi(akkuna_, "Command2", 2760, "Sulje", "Sulje ikkuna"))
{
    akkuna_->setAutoFillBackground(true);
    QPalette väri = akkuna_->palette();
    väri.setColor(QPalette::Window, QColor(171, 190, 95));
    akkuna_->setPalette(väri);
    akkuna_->setMouseTracking(true);
    ots_->setMouseTracking(true);
    asettelu::Nauhaotsikko(ots_, label1_);
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    file_->setFont(PeliFontti("Tahoma", 9.75));
    file_->setItemDelegate(new Tallennerivi(file_));
    kohde_->setMaxLength(KohdeEnintään);
    kohde_->setFont(PeliFontti("Tahoma", 9.75));
    akkuna_->hide();

    connect(file_, &QListWidget::itemClicked, this, [this] { Valittu(); });
    file_->installEventFilter(this);
    connect(kohde_, &QLineEdit::textChanged, this, [this](const QString& teksti) {
        tilanne_.peli().ik.Tilanne.Kohde = teksti.toStdString();
    });
    // Only a name picked from the list opens: a typed one could name no saved game.
    connect(kohde_, &QLineEdit::textEdited, this, [this] { command6_->setEnabled(false); });
    connect(command5_, &QPushButton::clicked, this, [this] { Tallenna_Click(); });
    connect(command6_, &QPushButton::clicked, this, [this] { Avaa_Click(); });
    connect(command9_, &QPushButton::clicked, this, [this] { Poista_Click(); });
    connect(command2_, &QPushButton::clicked, this, [this] { SuljePaneeli(); });
}

void Tallennuspaneeli::AsetaTausta(const QPixmap& kuva)
{
    akkuna_->AsetaKuva(kuva);
}

void Tallennuspaneeli::Avaa_Tallenna()
{
    Peli& p = tilanne_.peli();
    p.ui.Ääni("siirto");
    if (p.ik.Tilanne.Tarina)
        return;
    akkuna_->show();
    akkuna_->raise();
    PäivitäLista();
    command6_->setEnabled(false);
    kohde_->setFocus(Qt::OtherFocusReason);
}

void Tallennuspaneeli::SuljePaneeli()
{
    tilanne_.peli().ui.Ääni("klik");
    akkuna_->hide();
    PäivitäLista();
    tilanne_.LaskePisteet();
}

void Tallennuspaneeli::PäivitäLista()
{
    const QString valittu = file_->currentItem() ? file_->currentItem()->text() : QString();
    file_->clear();
    for (const String& nimi : Tallenteet(tilanne_.peli().kansio))
        file_->addItem(QString::fromStdString(nimi));
    const auto samat = file_->findItems(valittu, Qt::MatchExactly);
    if (!valittu.isEmpty() && !samat.isEmpty())
        file_->setCurrentItem(samat.front());
}

void Tallennuspaneeli::NäytäKohde()
{
    const QString kohde = QString::fromStdString(tilanne_.peli().ik.Tilanne.Kohde);
    if (kohde_->text() != kohde)
        kohde_->setText(kohde);
}

void Tallennuspaneeli::Valittu()
{
    if (const QListWidgetItem* valinta = file_->currentItem()) {
        kohde_->setText(QString::fromStdString(NimiTiedostosta(valinta->text().toStdString())));
        tilanne_.peli().ik.Tilanne.Kohde = NimiTiedostosta(valinta->text().toStdString());
        command6_->setEnabled(true);
    }
}

bool Tallennuspaneeli::eventFilter(QObject* kohde, QEvent* e)
{
    // A key that moves in the list picks the game it lands on, as a click does (also when the
    // row stays, at the end or with one game). The row the list takes by itself when the focus
    // tabs into it chooses nothing.
    if (kohde != file_ || e->type() != QEvent::KeyPress)
        return QObject::eventFilter(kohde, e);
    static_cast<QObject*>(file_)->event(e);
    switch (static_cast<QKeyEvent*>(e)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        Valittu();
        break;
    default:
        break;
    }
    // A key the list leaves goes on to the panel and the window (Esc).
    return e->isAccepted();
}

void Tallennuspaneeli::Tallenna_Click()
{
    Peli& p = tilanne_.peli();
    (void)Yritä(p, TallennusPaikka, [&] { PaneeliTallenna(p); });
    PäivitäLista();
}

void Tallennuspaneeli::Avaa_Click()
{
    Peli& p = tilanne_.peli();
    const std::string paikka(PaneelinAvausPaikka);
    bool avattu = false;
    (void)Yritä(p, paikka, [&] { avattu = tilanne_.pohja().kokoonpano().AvaaTallenne(p); });
    if (avattu) {
        // The main window shows the opened game when it comes back; its stars follow now.
        (void)Yritä(p, paikka, [&] { tilanne_.pohja().kokoonpano().Pää().Tähtikuvat(p.m.TähtiJärjestelmä); });
        tilanne_.Aktivoitu();
    }
}

void Tallennuspaneeli::Poista_Click()
{
    Peli& p = tilanne_.peli();
    bool poistettu = false;
    (void)Yritä(p, PoistoPaikka, [&] { poistettu = PaneeliPoista(p); });
    PäivitäLista();
    // The name box still names the game that is gone.
    if (poistettu)
        command6_->setEnabled(false);
}

} // namespace torpi
