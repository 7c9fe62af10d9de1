/*
 * Plays the splash on the backdrop. Two hidden picture labels are made at construction. The fade
 * sets the backdrop's window colour one shade at a time, and each picture shows centred for its
 * pause. Tyhjennä hides both pictures, and the destructor deletes them.
 */
#include "game/windows/Alkuesitys.h"

#include <QElapsedTimer>
#include <QLabel>

#include <algorithm>
#include <cstdlib>

#include "shell/windows/Odottaminen.h"
#include "shell/windows/Pohja.h"

namespace torpi {

namespace {

QLabel* Kuvapaikka(Pohja& pohja, const char* nimi)
{
    auto* kuva = new QLabel(&pohja);
    kuva->setObjectName(nimi);
    kuva->setAttribute(Qt::WA_TransparentForMouseEvents);
    kuva->hide();
    return kuva;
}

void Näytä(QLabel* paikka, const QPixmap& kuva, int vasen, int ylä)
{
    paikka->setPixmap(kuva);
    paikka->setGeometry(vasen, ylä, kuva.width(), kuva.height());
    paikka->show();
    paikka->raise();
}

} // namespace

Alkuesitys::Alkuesitys(Pohja& pohja)
    : pohja_(pohja), logo_(Kuvapaikka(pohja, "Logo")), software_(Kuvapaikka(pohja, "software"))
{
}

Alkuesitys::~Alkuesitys()
{
    delete logo_;
    delete software_;
}

void Alkuesitys::AsetaVäri(int harmaa)
{
    QPalette p = pohja_.palette();
    p.setColor(QPalette::Window, QColor(harmaa, harmaa, harmaa));
    pohja_.setPalette(p);
}

void Alkuesitys::Häivytä(int mistä, int mihin)
{
    const int askelia = std::abs(mihin - mistä);
    const int suunta = mihin >= mistä ? 1 : -1;
    QElapsedTimer kello;
    kello.start();
    for (int i = 0; i <= askelia && !OhjelmaSulkeutuu(); ++i) {
        AsetaVäri(mistä + suunta * i);
        pohja_.repaint();
        // Paced by the clock: a shade a pass would flash by on a fast machine.
        Nuku(static_cast<Long>(HäivytysMs) * i / std::max(askelia, 1) - kello.elapsed());
        Tapahtumakierros();
    }
    // Sets mihin again, so the fade still ends there if closing stopped the loop early.
    AsetaVäri(mihin);
    Tapahtumakierros();
}

void Alkuesitys::NäytäLogo(const QPixmap& kuva)
{
    Näytä(logo_, kuva, Pohja::Leveys / 2 - kuva.width() / 2, Pohja::Korkeus / 2 - kuva.height() / 2 - 50);
    Tapahtumakierros();
    Nuku(LogonAikaMs);
}

void Alkuesitys::NäytäSoftware(const QPixmap& kuva)
{
    // Places the picture 16 pixels under a visible logo, and is clamped so its bottom stays on the
    // backdrop.
    const int logonAlla = logo_->isVisible() ? logo_->geometry().bottom() + 16 : Pohja::Korkeus / 2;
    Näytä(software_, kuva, Pohja::Leveys / 2 - kuva.width() / 2, std::min(logonAlla, Pohja::Korkeus - kuva.height()));
    Tapahtumakierros();
    Nuku(SoftwarenAikaMs);
}

void Alkuesitys::Tyhjennä()
{
    // A label deleted with its parent reads as null through QPointer and is skipped.
    for (QLabel* kuva : {logo_.data(), software_.data()}) {
        if (kuva) {
            kuva->clear();
            kuva->hide();
        }
    }
}

} // namespace torpi
