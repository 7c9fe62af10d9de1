#include "game/windows/IkkunaPelaaja.h"

#include <QAbstractButton>
#include <QGraphicsView>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>

#include <iostream>

#include "business/windows/Pankki.h"
#include "game/windows/Torpi.h"
#include "gamestate/Peli.h"
#include "shell/windows/Aanikortti.h"
#include "shell/windows/Nayttotila.h"
#include "shell/windows/Odottaminen.h"
#include "shell/Aanet.h"
#include "shell/windows/LopetaPeli.h"
#include "shell/windows/Message.h"
#include "shell/windows/Pohja.h"
#include "shell/windows/RahaKyltti.h"
#include "shell/windows/Raportti.h"
#include "shell/windows/Syotelaatikko.h"
#include "shell/windows/ikkuna.h"
#include "status/windows/Tilanne.h"
#include "workforce/windows/Tyovoima.h"

namespace torpi {

IkkunaPelaaja::IkkunaPelaaja(Pohja& pohja) : pohja_(pohja), kokoonpano_(pohja)
{
    pohja.Kokoa(kokoonpano_);
}

namespace {

// The platform's buttons in the game's language.
void Suomeksi(QMessageBox& laatikko)
{
    const std::pair<QMessageBox::StandardButton, const char*> tekstit[] = {
        {QMessageBox::Ok, "OK"}, {QMessageBox::Yes, "Kyllä"}, {QMessageBox::No, "Ei"}};
    for (const auto& [nappi, teksti] : tekstit)
        if (QAbstractButton* b = laatikko.button(nappi))
            b->setText(QString::fromUtf8(teksti));
}

// The platform's boxes belong to the window the player sees: the full-screen view while the
// game shows full-screen (inside it they would lose the keyboard and take the black backdrop's
// colours).
QWidget* Omistaja(Pohja& pohja)
{
    QWidget* näkymä = pohja.Kokoruutu().Näkymä();
    return näkymä ? näkymä : &pohja;
}

// A box of the platform, shown until the player answers it. The box took the desktop's keys,
// and nothing hands them back once it is gone (a bare X display has no window manager to do
// it): the game's window takes them again, onto the control that had them, with its mark.
int Näytä(QDialog& laatikko, Pohja& pohja)
{
    const QPointer<QWidget> ohjain = pohja.focusWidget();
    int vastaus = 0;
    {
        const SisäkkäinenSilmukka sisällä;
        vastaus = laatikko.exec();
    }
    if (OhjelmaSulkeutuu())
        return vastaus;
    if (QWidget* ikkuna = Omistaja(pohja)->window(); !ikkuna->isHidden())
        ikkuna->activateWindow();
    if (ohjain && ohjain->isVisible() && ohjain->isEnabled())
        ohjain->setFocus(Qt::OtherFocusReason);
    else if (PeliIkkuna* edessä = pohja.Aktiivinen(); edessä && edessä->isEnabled())
        edessä->AnnaFokus();
    return vastaus;
}

template <class T>
bool Näkyy(const Pohja& pohja)
{
    const T* ikkuna = pohja.Tehty<T>();
    return ikkuna && !ikkuna->isHidden();
}

} // namespace

std::string IkkunaPelaaja::Viesti(const std::string& teksti, int laji)
{
    return pohja_.Ikkuna<Message>().Kysy(teksti, laji);
}

void IkkunaPelaaja::Ilmoitus(const std::string& teksti, const std::string& otsikko)
{
    if (OhjelmaSulkeutuu())
        return;
    QMessageBox laatikko(QMessageBox::NoIcon, QString::fromStdString(otsikko), QString::fromStdString(teksti),
                         QMessageBox::Ok, Omistaja(pohja_));
    Suomeksi(laatikko);
    Näytä(laatikko, pohja_);
}

bool IkkunaPelaaja::VikaKysymys(const std::string& teksti)
{
    // A program on its way out does not ask: leaving the routine is the safe answer.
    if (OhjelmaSulkeutuu())
        return false;
    QMessageBox laatikko(QMessageBox::Critical, "VikaTila", QString::fromStdString(teksti),
                         QMessageBox::Yes | QMessageBox::No, Omistaja(pohja_));
    laatikko.setDefaultButton(QMessageBox::Yes);
    Suomeksi(laatikko);
    return Näytä(laatikko, pohja_) == QMessageBox::Yes;
}

void IkkunaPelaaja::Tapahtuma(const std::string& kuva, const std::string& teksti, bool odota)
{
    // "Sulje" returns to the labour window when the rules ask for it and it has been made,
    // else to the main window.
    PeliIkkuna* paluu = nullptr;
    if (pohja_.peli().m.IkkunaPaluu == PaluuTyövoimaan)
        paluu = pohja_.Tehty<Tyovoima>();
    if (!paluu)
        paluu = pohja_.Tehty<Torpi>();
    ikkuna& tapahtuma = pohja_.Ikkuna<ikkuna>();
    tapahtuma.Näytä(kuva, teksti, paluu);
    if (odota) {
        const Muuttujat& m = pohja_.peli().m;
        OdotaKunnes(OdotusUni(m.KevytOdotus, m.AnimaatioNopeus), [&] { return tapahtuma.isHidden(); });
    }
}

void IkkunaPelaaja::TapahtumaPiilota()
{
    if (ikkuna* tapahtuma = pohja_.Tehty<ikkuna>())
        tapahtuma->hide();
}

QListWidget* IkkunaPelaaja::Lista() const
{
    Torpi* pääikkuna = pohja_.Tehty<Torpi>();
    return pääikkuna ? pääikkuna->Ilmoituslista() : nullptr;
}

void IkkunaPelaaja::ListaLisää(const std::string& rivi)
{
    if (QListWidget* lista = Lista()) {
        lista->show();
        lista->addItem(QString::fromStdString(rivi));
    }
}

void IkkunaPelaaja::ListaLisääHiljaa(const std::string& rivi)
{
    if (QListWidget* lista = Lista())
        lista->addItem(QString::fromStdString(rivi));
}

void IkkunaPelaaja::ListaTyhjennä()
{
    if (QListWidget* lista = Lista())
        lista->clear();
}

void IkkunaPelaaja::ListaPiilota()
{
    if (QListWidget* lista = Lista())
        lista->hide();
}

void IkkunaPelaaja::ListaValitseViimeinen()
{
    if (QListWidget* lista = Lista(); lista && lista->count() > 0)
        lista->setCurrentRow(lista->count() - 1);
}

void IkkunaPelaaja::Raportti(const std::string& otsikko, const std::vector<RaporttiRivi>& rivit)
{
    // The month end: the main window waits under the report until it is closed.
    if (Torpi* pääikkuna = pohja_.Tehty<Torpi>())
        pääikkuna->setEnabled(false);
    torpi::Raportti& raportti = pohja_.Ikkuna<torpi::Raportti>();
    raportti.show();
    raportti.TulostaRaportti(otsikko, rivit);
}

void IkkunaPelaaja::Pörssikurssit(const std::string& otsikko, const std::vector<RaporttiRivi>& rivit)
{
    // The bank waits under its quotes, and "Sulje raportti" returns there.
    Pankki* pankki = pohja_.Tehty<Pankki>();
    if (pankki)
        pankki->setEnabled(false);
    torpi::Raportti& raportti = pohja_.Ikkuna<torpi::Raportti>();
    raportti.PalaaIkkunaan(pankki);
    raportti.show();
    const double koko = raportti.Fonttikoko();
    raportti.AsetaFonttikoko(10);
    raportti.TulostaRaportti(otsikko, rivit);
    raportti.AsetaFonttikoko(koko);
}

void IkkunaPelaaja::Ääni(const std::string& nimi)
{
    SoitaÄäni(pohja_.peli(), pohja_.Äänet(), nimi);
}

void IkkunaPelaaja::LopetaPeli()
{
    torpi::LopetaPeli(pohja_);
}

void IkkunaPelaaja::Loki(const std::string& rivi)
{
    // The program's log is its error stream: a player who starts the game from a terminal, or a
    // report of a fault, shows it.
    std::cerr << "torpi: " << rivi << std::endl;
}

std::string IkkunaPelaaja::Syöte(const std::string& kehote, const std::string& otsikko, const std::string& oletus)
{
    return pohja_.Ikkuna<Syotelaatikko>().Kysy(kehote, otsikko, oletus);
}

void IkkunaPelaaja::NäytäTarina()
{
    pohja_.Ikkuna<Tilanne>().NäytäTarina();
}

void IkkunaPelaaja::Puhelin(bool näkyvä)
{
    if (Torpi* pääikkuna = pohja_.Tehty<Torpi>())
        pääikkuna->NäytäPuhelin(näkyvä);
}

void IkkunaPelaaja::Rahakyltti(const std::string& teksti, bool näytä)
{
    RahaKyltti& kyltti = pohja_.Ikkuna<RahaKyltti>();
    kyltti.AsetaTeksti(teksti);
    if (näytä)
        kyltti.show();
}

bool IkkunaPelaaja::IkkunaNäkyvissä() const
{
    return Näkyy<Message>(pohja_) || Näkyy<ikkuna>(pohja_) || Näkyy<torpi::Raportti>(pohja_);
}

} // namespace torpi
