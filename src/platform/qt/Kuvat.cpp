#include "platform/qt/Kuvat.h"

#include <QFile>
#include <QImageReader>

#include "core/Virhe.h"

namespace torpi {

namespace {

constexpr int kVirheellinenKuva = 481;

// The folder part of a game path, "" when it has none.
std::string Kansiopolku(const std::string& pelipolku)
{
    const std::size_t viimeinen = pelipolku.find_last_of("\\/");
    return viimeinen == std::string::npos ? std::string() : pelipolku.substr(0, viimeinen + 1);
}

} // namespace

QPixmap LataaKuva(const Kansio& kansio, const std::string& pelipolku)
{
    const auto polku = kansio.Etsi(pelipolku);
    if (!polku) {
        const std::string kansiosta = Kansiopolku(pelipolku);
        const bool kansioPuuttuu = kansiosta.find_first_not_of("\\/") != std::string::npos && !kansio.Etsi(kansiosta);
        const int numero = kansioPuuttuu ? virhe::Polku : virhe::EiTiedostoa;
        // Named as the folder spells it, so the player finds the place ("\Kuvat\", not "\kuvat\").
        Heitä(numero, VirheenKuvaus(numero) + ": " + kansio.Kirjoitusasu(pelipolku));
    }
    QImageReader lukija(QFile::decodeName(polku->c_str()));
    lukija.setDecideFormatFromContent(true);
    const QImage kuva = lukija.read();
    if (kuva.isNull())
        Heitä(kVirheellinenKuva, "Virheellinen kuva: " + kansio.Kirjoitusasu(pelipolku));
    return QPixmap::fromImage(kuva);
}

QPixmap KuvaJosOn(const Kansio& kansio, const std::string& pelipolku)
{
    try {
        return LataaKuva(kansio, pelipolku);
    } catch (const Virhe&) {
        return {};
    }
}

} // namespace torpi
