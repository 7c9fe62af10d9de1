#include "shell/windows/ikkuna.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include "gamestate/Peli.h"
#include "platform/qt/Fontit.h"
#include "shell/windows/Odottaminen.h"
#include "shell/Odotus.h"
#include "shell/windows/KuvaNappi.h"
#include "shell/windows/Pohja.h"

namespace torpi {

namespace {

// The close button's own picture, kept with the window: weathered wood, light enough for the
// button's black caption to read on it.
QPixmap SuljeKuva(const QSize& koko)
{
    QPixmap kuva(koko);
    QPainter p(&kuva);
    QLinearGradient liuku(0, 0, 0, koko.height());
    liuku.setColorAt(0, QColor(0xe6, 0xd2, 0xac));
    liuku.setColorAt(0.5, QColor(0xcf, 0xb2, 0x82));
    liuku.setColorAt(1, QColor(0xae, 0x8c, 0x5c));
    p.fillRect(kuva.rect(), liuku);
    p.setPen(QColor(0x8a, 0x6a, 0x44, 90));
    for (int y = 5; y < koko.height(); y += 7)
        p.drawLine(2, y, koko.width() - 3, y + 1);
    return kuva;
}

} // namespace

ikkuna::ikkuna(Pohja& pohja)
    : PeliIkkuna(pohja, "ikkuna", 12000, 9000, Reuna::Ei),
      kuva_(Luo<QLabel>("Kuva", 2400, 1680, 7380, 5520)),
      tapahtuma_(Luo<QLabel>("Tapahtuma", 2160, 7320, 7695, 1095, "Tapahtumat")),
      command1_(Luo<KuvaNappi>("Command1", 7440, 8400, 2055, 495, "Sulje"))
{
    kuva_->setScaledContents(true);
    tapahtuma_->setFont(PeliFontti("Arial", 11.25, true));
    tapahtuma_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    tapahtuma_->setWordWrap(true);
    tapahtuma_->setAutoFillBackground(true);
    QPalette p = tapahtuma_->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    tapahtuma_->setPalette(p);

    command1_->AsetaFontti("Times New Roman", 11.25, true, true);
    command1_->AsetaKuva(SuljeKuva(command1_->size()));
    connect(command1_, &QPushButton::clicked, this, [this] { Sulje(); });

    // Load.
    AsetaTaustaväri(Qt::black);
}

void ikkuna::Näytä(const std::string& kuva, const std::string& teksti, PeliIkkuna* paluu)
{
    paluu_ = paluu;
    show();
    QPixmap kuvana;
    if (!kuva.empty())
        LataaKuva(kuvana, kuva);
    kuva_->setPixmap(kuvana);
    tapahtuma_->setText(QString::fromStdString(teksti));
    // Drawn at once, without letting other handlers run before the caller goes on.
    repaint();
}

void ikkuna::Aktivoitu()
{
    tapahtuma_->update();
}

QWidget* ikkuna::OletusOhjain() const
{
    return command1_;
}

void ikkuna::Sulje()
{
    // A second press during the closing pause would only repeat the return.
    if (suljetaan_)
        return;
    suljetaan_ = true;
    Muuttujat& m = peli().m;
    kuva_->update();
    Tauota(SulkemisTauko(m.KevytOdotus, m.AnimaatioNopeus));
    if (paluu_)
        paluu_->show();
    hide();
    m.IkkunaPaluu = "";
    suljetaan_ = false;
}

} // namespace torpi
