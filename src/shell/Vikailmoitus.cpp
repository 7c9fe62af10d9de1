/*
 * Builds the error dialog's text, counts errors, and runs routines step by step so that an error
 * in one step asks the player whether to go on. Yritä records the place and hands a Virhe to
 * IlmoitaVika, which raises VirheMäärä, shows the dialog and stores the answer in VirheJatka;
 * Vartioitu runs steps through Yritä and clears the count when a routine reaches its end. The
 * count thus grows across routines that are left early, and it decides both the dialog's warning
 * and when dialogs stop.
 */
#include "shell/Vikailmoitus.h"

#include "core/Luvut.h"
#include "gamestate/Peli.h"

namespace torpi {

namespace {

// The place compared in Neuvo: errors while opening a saved game get the version advice when the
// versions differ.
const char* const kLukuPaikka = "Moduulissa. Avattaessa tilannetta.";
const std::string kVäli(20, ' ');

std::string Neuvo(const Peli& peli, int numero, const std::string& paikka)
{
    std::string neuvo = "Tähän ongelmaan ei löydy ratkaisua";
    switch (numero) {
    case virhe::Tyyppi:
        neuvo = "Olet kirjoittanut pelissä numeron tilalle kirjaimen tai muun merkin. Korjaa ongelma "
                "jatkamalla peliä ja vaihtamalla merkit numeroiksi";
        break;
    case virhe::EiTiedostoa:
    case virhe::Polku:
        neuvo = "Olet todennäköisesti poistanut tai nimennyt jostain kansiosta tiedoston jota tarvitaan. "
                "Ongelma korjaantuu palauttamalla tiedosto takaisin tai asentamalla pelin uudestaan.";
        break;
    case virhe::Ominaisuus:
        neuvo = "Olet todennäköisesti muuttanut tiedostojen sisältöä. Ongelma korjaantuu vasta kun tiedostot "
                "on palautettu ennalleen. Jos ongelma ei korjaannu asenna peli uudestaan.";
        break;
    case virhe::LoppuKesken:
        neuvo = "Tiedosto jota avattiin on väärän kokoinen. Olet todennäköisesti muokannut tiedostojen "
                "sisältöä tai nimennyt niitä uudestaan. Ongelma korjaantuu vasta kun tiedostot on palautettu "
                "ennalleen. Ongelman jatkuessa asenna peli uudestaan.";
        break;
    case virhe::Tiedostonimi:
        neuvo = "Tiedostosta ladattaessa avattiin tietoa joka ei täsmää pelin koodiin. Olet todennäköisesti "
                "muokannut tiedostojen sisältöä tai nimennyt niitä uudestaan. Ongelma korjaantuu vasta kun "
                "tiedostot on palautettu ennalleen. Ongelman jatkuessa asenna peli uudestaan.";
        break;
    case virhe::Ylivuoto:
        neuvo = "Pelin jokin muuttuja ylitti sen maksimiarvon. Jos pelasit tilannetta missä oli satoja "
                "miljardeja rahaa tai jotain muuta ominaisuutta, aiheutti tämä mahdollisesti ongelman. Vältä "
                "jatkossa suuruudenhullujen numeroiden tavoittelu!";
        break;
    default:
        break;
    }
    // Checked after the switch, so a version mismatch replaces the advice for any error number.
    if (paikka == kLukuPaikka && peli.m.OhjelmaVersio != peli.m.TallenneVersio) {
        neuvo = "Tämän torpin versio on " + Teksti(peli.m.OhjelmaVersio) +
                " ja ladattavan tilanteen data:n mukaan tilanteen versio on " + Teksti(peli.m.TallenneVersio) +
                ". Joudut joko jatkamaan tilannetta vanhemmalla torpi:n versiolla tai aloittamalla uusi "
                "tilanne. Jos ongelma ei kuitenkaan johdu tästä ota yhteyttä pelin tekijään.";
    }
    return neuvo;
}

} // namespace

std::string VikaTeksti(const Peli& peli, int numero, const std::string& kuvaus)
{
    // The placeholder also goes to Neuvo, so an unset place never matches kLukuPaikka.
    const std::string paikka = peli.m.VianPaikka.empty() ? "Tuntematon / määrittämätön" : peli.m.VianPaikka;
    std::string t;
    t += "Jossain kohtaa pelissä esiintyi vika, mutta peli yrittää itse ratkaista ongelman.\n";
    t += "Jos ohjelma kaatuu seuraavaksi, voit jatkaa tilannettasi lataamalla Autosave.sav tilanteen. "
         "Ongelman esiintyessä suosittelemme käymään pelin kotisivujen sivuston foorumilla ja tarkastaan "
         "löytyykö kyseiseen ongelmaan ratkaisua. Jos foorumilla ei mainittu kyseisestä ongelmasta, voit kertoa "
         "meille miten ongelma esiintyi.\n";
    t += "\n";
    t += kVäli + "Vian paikka : " + paikka + "\n";
    t += kVäli + "Vian syy : vikanro." + std::to_string(numero) + "  Selite : " + kuvaus + "\n";
    t += "\n";
    t += "Ratkaisu:\n";
    t += Neuvo(peli, numero, paikka) + "\n";
    t += "\n";
    // IlmoitaVika counts before building the text, so the warning first shows with the fifth error
    // since the count was last cleared.
    if (peli.m.VirheMäärä > 4) {
        t += "\n";
        t += "Huom! pelissä on tullut jo " + std::to_string(peli.m.VirheMäärä) +
             " ongelmaa. Peliä ei todennäköisesti voida enään jatkaa normaalisti. Sulje peli ja yritä "
             "käynnistää uudestaan. Jos ongelma ei korjaannu asenna peli uudestaan. Jos ongelmaa ei ratkaista "
             "vieläkään lataa peli sivustolta uudestaan.\n";
        t += "\n";
    }
    t += kVäli + "Yritetäänkö jatkaa virhetilanteesta, vai ohitetaanko ongelmakohta?";
    return t;
}

void IlmoitaVika(Peli& peli, const Virhe& virhe)
{
    peli.m.VirheMäärä += 1;
    // From the ninth error on no dialog shows and VirheJatka keeps the last answer, which Yritä
    // then returns.
    if (peli.m.VirheMäärä > 8)
        return;
    const std::string teksti = VikaTeksti(peli, virhe.Numero(), virhe.what());
    // Cleared after the text is built from it, so a later error without a set place shows the
    // placeholder.
    peli.m.VianPaikka.clear();
    peli.ui.Ääni("virhe");
    peli.m.VirheJatka = peli.ui.VikaKysymys(teksti);
}

bool Yritä(Peli& peli, const std::string& paikka, const Askel& askel)
{
    try {
        askel();
        return true;
    } catch (const Virhe& v) {
        peli.m.VianPaikka = paikka;
        IlmoitaVika(peli, v);
        return peli.m.VirheJatka;
    }
}

bool Vartioitu(Peli& peli, const std::string& paikka, std::initializer_list<Askel> askeleet)
{
    for (const Askel& askel : askeleet) {
        if (!Yritä(peli, paikka, askel))
            return false;
    }
    // Reached only when every step ran or the player chose to go on past its error: three steps
    // with step 2 failing and Yes chosen leave the count at 0.
    peli.m.VirheMäärä = 0;
    return true;
}

} // namespace torpi
