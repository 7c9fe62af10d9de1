/*
 * Reads the nine lines of the settings file into the game's flags and the animation speed, one
 * line per setting. `LueRivit` gathers the raw lines first, and `LueAsetukset` then parses each
 * line on its own. A bad line falls back to its default (off, or speed 0) without touching the
 * others, and all bad line numbers go into one notice. A missing or unopenable file gives its own
 * notice and leaves every setting as it was.
 */
#include "gamestate/Asetukset.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/Luvut.h"
#include "core/Virhe.h"
#include "gamestate/Peli.h"

namespace torpi {

namespace {

constexpr int Rivejä = 9;
constexpr int NopeusRivi = 3;

const char* const EiTiedostoa =
    "Torpi ei löytänyt \\Data kansiosta Asetukset.dat tiedostoa. Tähän ei ole muuta syytä, kuin että olet "
    "poistanut sen jotenkin, tai tiedoston lataamisessa on tullut virheitä. Jos tämä virhesanoma ei poistu "
    "jatkossa, asenna torpi uudelleen ja ota yhteyttä pelin tekijään.";

// A setting is a word or a short number; a line past this is no setting of ours.
constexpr std::size_t RiviEnintään = 256; // bytes

// Lines 1 to 9, each without its line end; nullopt for a line too long to be a setting. The
// file is read line by line, so a huge file costs no more memory than one line.
std::optional<std::vector<std::optional<std::string>>> LueRivit(const Peli& peli)
{
    const auto polku = peli.kansio.Etsi(std::string(AsetuksetPolku));
    if (!polku)
        return std::nullopt;
    std::ifstream tiedosto(*polku, std::ios::binary);
    if (!tiedosto)
        return std::nullopt;
    std::vector<std::optional<std::string>> rivit;
    // Reading stops after nine lines or at the end of the file; a file ending in a line end gives
    // no extra empty line, because the peek sees the end first.
    while (rivit.size() < Rivejä && tiedosto.peek() != std::char_traits<char>::eof()) {
        std::string rivi;
        bool liianPitkä = false;
        for (int c; (c = tiedosto.get()) != std::char_traits<char>::eof() && c != '\n';) {
            // Past the limit, the rest of the line is skipped through its line end, so the next
            // read starts on the following line.
            if (rivi.size() > RiviEnintään) {
                liianPitkä = true;
                tiedosto.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
                break;
            }
            rivi.push_back(static_cast<char>(c));
        }
        // A Windows line end leaves a '\r' before the '\n', and it is dropped from the setting.
        if (!rivi.empty() && rivi.back() == '\r')
            rivi.pop_back();
        if (rivit.empty() && rivi.rfind("\xEF\xBB\xBF", 0) == 0) // an editor's byte-order mark
            rivi.erase(0, 3);
        rivit.push_back(liianPitkä ? std::nullopt : std::optional<std::string>(std::move(rivi)));
    }
    return rivit;
}

Integer Nopeus(const std::string& rivi)
{
    const double s = PyöristäTasan(LueLuku(rivi));
    // The rounded number is held between `NopeusVähintään` and `NopeusEnintään` before the
    // conversion, so an out-of-range speed is pulled to the nearer bound.
    return static_cast<Integer>(std::clamp<double>(s, NopeusVähintään, NopeusEnintään));
}

std::string VirheRivit(const std::vector<int>& rivit)
{
    std::string numerot;
    // For lines {2, 5} this builds "2, 5" and the plural sentence; a single line takes the
    // singular one.
    for (int r : rivit)
        numerot += (numerot.empty() ? "" : ", ") + std::to_string(r);
    if (rivit.size() == 1)
        return "Torpi ei ymmärtänyt \\Data kansion Asetukset.dat tiedoston riviä " + numerot +
               ". Sen asetus on nyt oletusarvossaan (pois päältä, nopeus 0).";
    return "Torpi ei ymmärtänyt \\Data kansion Asetukset.dat tiedoston rivejä " + numerot +
           ". Niiden asetukset ovat nyt oletusarvoissaan (pois päältä, nopeus 0).";
}

} // namespace

void LueAsetukset(Peli& peli, Alkuasetukset& alku)
{
    const auto rivit = LueRivit(peli);
    if (!rivit) {
        peli.ui.Ilmoitus(EiTiedostoa, "Torpi");
        return;
    }

    Muuttujat& m = peli.m;
    // The flag of each line; line 3 is the speed.
    Boolean* const liput[Rivejä + 1] = {
        nullptr,          &m.ResoluutionVaihto, &m.Animaatiot,   nullptr,      &alku.OmaKursori,
        &m.TaustaMusiikki, &m.SatunnainenBiisi, &m.Autotallennus, &m.Ääniefektit, &m.KevytOdotus,
    };
    std::vector<int> huonot;
    for (int r = 1; r <= Rivejä; ++r) {
        const bool onRivi = static_cast<std::size_t>(r) <= rivit->size();
        try {
            if (!onRivi)
                Heitä(virhe::LoppuKesken);
            const auto& luettu = (*rivit)[static_cast<std::size_t>(r - 1)];
            if (!luettu)
                Heitä(virhe::Tyyppi);
            const std::string& rivi = *luettu;
            if (r == NopeusRivi)
                m.AnimaatioNopeus = Nopeus(rivi);
            else
                *liput[r] = LueTotuus(rivi);
        } catch (const Virhe&) {
            huonot.push_back(r);
            if (r == NopeusRivi)
                m.AnimaatioNopeus = 0;
            else
                *liput[r] = false;
        }
    }
    if (!huonot.empty())
        peli.ui.Ilmoitus(VirheRivit(huonot), "Torpi");
}

} // namespace torpi
