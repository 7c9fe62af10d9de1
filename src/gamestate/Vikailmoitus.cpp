/*
 * Runs game steps under guard: a step's thrown Virhe, or a standard exception mapped to a game
 * error number, is shown in a dialog with advice, and the player's answer decides whether the run
 * goes on. VartioituAjo and VianPaikkana push a pointer to their own place name onto the Paikat
 * stack and pop it when destroyed, so they must end in the reverse order they began. VirheMäärä
 * counts failures within one guarded run: the run's start and Valmis reset it, from the fifth
 * report the text warns, and from the ninth no dialog appears. VirheJatka carries the last answer
 * back to the step's caller.
 */
#include "gamestate/Vikailmoitus.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "gamestate/Ilmoitus.h"

namespace torpi {

namespace {

// Neuvo compares the failure place with this to give the version advice when loading a save whose
// version differs from the program's.
const char* const kLukuPaikka = "Moduulissa. Avattaessa tilannetta.";
const std::string kVäli(20, ' ');

// The places of the guarded routines running now, innermost last: a failure reported from
// inside the shell names the routine it happened in. One thread runs every routine.
std::vector<const std::string*>& Paikat()
{
    // Each place is held by its runner for as long as it stands here.
    static std::vector<const std::string*> paikat;
    return paikat;
}

std::string Neuvo(const Peli& peli, int numero, const std::string& paikka)
{
    std::string neuvo = "Tähän ongelmaan ei löydy ratkaisua";
    // Advice by error number; any other number keeps the default text.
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
    // A version mismatch while loading overrides whatever advice the error number chose.
    if (paikka == kLukuPaikka && peli.m.OhjelmaVersio != peli.m.TallenneVersio) {
        neuvo = VersioNeuvo(peli.m.OhjelmaVersio, peli.m.TallenneVersio);
    }
    return neuvo;
}

// A standard-library failure inside a guarded step counts as the run-time error it stands for,
// so it reaches the dialog instead of ending the program.
Virhe Muunnettu(const std::exception& e)
{
    // Standard exceptions with no matching case become AliohjelmaPuuttuu, so every one still
    // reaches the dialog with some number.
    if (dynamic_cast<const std::out_of_range*>(&e))
        return Virhe(virhe::Indeksi);
    if (dynamic_cast<const std::overflow_error*>(&e) || dynamic_cast<const std::range_error*>(&e))
        return Virhe(virhe::Ylivuoto);
    if (const auto* fs = dynamic_cast<const std::filesystem::filesystem_error*>(&e))
        return Virhe(fs->code() == std::errc::no_such_file_or_directory ? virhe::EiTiedostoa : virhe::Polku);
    return Virhe(virhe::AliohjelmaPuuttuu);
}

} // namespace

std::string VersioNeuvo(float ohjelma, float tallenne)
{
    return "Tämän torpin versio on " + Teksti(ohjelma) + " ja ladattavan tilanteen data:n mukaan tilanteen versio on " +
           Teksti(tallenne) +
           ". Joudut joko jatkamaan tilannetta vanhemmalla torpi:n versiolla tai aloittamalla uusi tilanne. Jos "
           "ongelma ei kuitenkaan johdu tästä ota yhteyttä pelin tekijään.";
}

std::string VikaTeksti(const Peli& peli, int numero, const std::string& kuvaus)
{
    // The place is read from the record, so callers set VianPaikka before reporting.
    const std::string paikka = peli.m.VianPaikka.empty() ? "Tuntematon / määrittämätön" : peli.m.VianPaikka;
    std::string t;
    t += "Jossain kohtaa pelissä esiintyi vika, mutta peli yrittää itse ratkaista ongelman.\n";
    t += "Jos ohjelma kaatuu seuraavaksi, voit jatkaa tilannettasi lataamalla Autosave.sav tilanteen. "
         "Ongelman esiintyessä suosittelemme käymään " + std::string(TukiOsoite) + " sivuston foorumilla ja tarkastaan "
         "löytyykö kyseiseen ongelmaan ratkaisua. Jos foorumilla ei mainittu kyseisestä ongelmasta, voit kertoa "
         "meille miten ongelma esiintyi.\n";
    t += "\n";
    t += kVäli + "Vian paikka : " + paikka + "\n";
    t += kVäli + "Vian syy : vikanro." + std::to_string(numero) + "  Selite : " + kuvaus + "\n";
    t += "\n";
    t += "Ratkaisu:\n";
    t += Neuvo(peli, numero, paikka) + "\n";
    t += "\n";
    // The extra warning appears from the fifth failure of the run on.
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
    // Counted in 64 bits and held at the top, so a routine that goes on through endless
    // failures after a Yes never overflows the count.
    const long long määrä = static_cast<long long>(peli.m.VirheMäärä) + 1;
    // Clamped to 0x7fffffff, the largest value a 32-bit Long holds.
    peli.m.VirheMäärä = määrä > 0x7fffffffLL ? 0x7fffffff : static_cast<Long>(määrä);
    // From the ninth failure the dialog is skipped and VirheJatka keeps the previous answer, so
    // later steps go on or stop as the player last chose.
    if (peli.m.VirheMäärä > 8)
        return;
    const std::string teksti = VikaTeksti(peli, virhe.Numero(), virhe.what());
    // Cleared before the dialog so a later report without a place shows the fallback text.
    peli.m.VianPaikka.clear();
    peli.ui.Ääni("virhe");
    peli.m.VirheJatka = peli.ui.VikaKysymys(teksti);
}

void IlmoitaJaJatka(Peli& peli, const Virhe& virhe)
{
    // The answer of the enclosing guarded step is restored afterwards: a report from inside the
    // shell counts toward VirheMäärä but does not change whether that step continues.
    const bool jatka = peli.m.VirheJatka;
    // The innermost running place names the failure; with no guarded run active it stays empty.
    peli.m.VianPaikka = Paikat().empty() ? std::string() : *Paikat().back();
    IlmoitaVika(peli, virhe);
    peli.m.VianPaikka.clear();
    peli.m.VirheJatka = jatka;
}

VartioituAjo::VartioituAjo(Peli& peli, std::string paikka) : peli_(peli), paikka_(std::move(paikka))
{
    // Each guarded run starts its failure count fresh.
    peli_.m.VirheMäärä = 0;
    // The pointer is to this object's own member, valid until the destructor pops it.
    Paikat().push_back(&paikka_);
}

VartioituAjo::~VartioituAjo()
{
    Paikat().pop_back();
}

// Names a place for nested reports without touching the failure count.
VianPaikkana::VianPaikkana(std::string paikka) : paikka_(std::move(paikka))
{
    Paikat().push_back(&paikka_);
}

VianPaikkana::~VianPaikkana()
{
    Paikat().pop_back();
}

bool VartioituAjo::Yritä(const Askel& askel)
{
    return torpi::Yritä(peli_, paikka_, askel);
}

void VartioituAjo::Valmis()
{
    // Reset only after every step succeeded or was continued past.
    peli_.m.VirheMäärä = 0;
}

namespace {

// True when the step finishes; on a caught failure, the player's answer. An exception not derived
// from std::exception is not caught here.
template <class A>
bool YritäAskel(Peli& peli, const std::string& paikka, const A& askel)
{
    try {
        askel();
        return true;
    } catch (const Virhe& v) {
        peli.m.VianPaikka = paikka;
        IlmoitaVika(peli, v);
    } catch (const std::exception& e) {
        peli.m.VianPaikka = paikka;
        IlmoitaVika(peli, Muunnettu(e));
    }
    return peli.m.VirheJatka;
}

} // namespace

bool Yritä(Peli& peli, const std::string& paikka, const Askel& askel)
{
    return YritäAskel(peli, paikka, askel);
}

bool Vartioitu(Peli& peli, const std::string& paikka, std::initializer_list<AskelViite> askeleet)
{
    // The guard's destructor pops the place on every exit, including the early return below.
    VartioituAjo ajo(peli, paikka);
    for (const AskelViite& askel : askeleet) {
        // The first step whose failure the player does not continue stops the remaining steps.
        if (!YritäAskel(peli, paikka, askel))
            return false;
    }
    ajo.Valmis();
    return true;
}

} // namespace torpi
