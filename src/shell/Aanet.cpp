/*
 * Plays sound effects. `ÄänenPolku` maps a name to its game path, and `SoitaÄäni` checks the
 * effects setting, then the device, and then finds and plays the file. Each failure of type
 * std::exception becomes a message box instead of reaching the caller.
 */
#include "shell/Aanet.h"

#include <exception>
#include <system_error>

#include "core/Satunnainen.h"
#include "gamestate/Peli.h"
#include "platform/Aineistot.h"
#include "gamestate/Ilmoitus.h"

namespace torpi {

namespace {

const char* const kEiÄänikorttia =
    "Torpi on suorittanut virhetilan. Ongelman syynä on että torpi ei löytänyt koneesta äänikorttia tai sitä ei "
    "ole oikein asennettu. Tarkasta äänikortin toimivuus sekä sen ajurit. Jos ongelma jatkuu yhä, valitse "
    "asetuksista äänitehosteet pois käytöstä.";
const char* const kWavVirhe =
    "Torpi on suorittanut virhetilan. Ongelman syynä on virhetila wav äänien käsittelyssä. Tarkasta äänien "
    "toimivuus. Jos ongelma jatkuu yhä, valitse asetuksista äänitehosteet pois käytöstä.";

void WavVirhe(Peli& peli)
{
    peli.m.VianPaikka = "Moduulissa. Soitettaessa Wav ääntä.";
    Ilmoita(peli, kWavVirhe);
}

} // namespace

std::string ÄänenPolku(std::string_view nimi, Satunnainen& rnd)
{
    if (nimi == "klik")
        return aineistot::ÄäniPolku(aineistot::Klik(Arvo1(rnd, 3)));
    return aineistot::ÄäniPolku(nimi);
}

void SoitaÄäni(Peli& peli, ÄäniLaite& laite, std::string_view nimi)
{
    if (!peli.m.Ääniefektit)
        return;

    bool laitteita = false;
    // If the device check throws, the wav error is reported and then the no-card message as well,
    // because `laitteita` stays false.
    try {
        laitteita = laite.Laitteita();
    } catch (const std::exception&) {
        WavVirhe(peli); // and the device counts as missing
    }
    if (!laitteita) {
        Ilmoita(peli, kEiÄänikorttia);
        return;
    }

    try {
        // The random click is drawn only once a device has been found.
        const auto tiedosto = peli.kansio.Etsi(ÄänenPolku(nimi, peli.rnd));
        std::error_code ec;
        // The error_code form does not throw. A path that is missing or not a regular file plays
        // the default sound.
        if (tiedosto && std::filesystem::is_regular_file(*tiedosto, ec))
            laite.Soita(*tiedosto);
        else
            laite.Oletusääni();
    } catch (const std::exception&) {
        WavVirhe(peli);
    }
}

} // namespace torpi
