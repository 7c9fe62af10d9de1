#include "gamestate/Asetukset.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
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

std::optional<std::vector<std::string>> LueRivit(const Peli& peli)
{
    const auto polku = peli.kansio.Etsi(std::string(AsetuksetPolku));
    if (!polku)
        return std::nullopt;
    std::ifstream tiedosto(*polku, std::ios::binary);
    if (!tiedosto)
        return std::nullopt;
    std::string sisältö((std::istreambuf_iterator<char>(tiedosto)), std::istreambuf_iterator<char>());
    if (sisältö.rfind("\xEF\xBB\xBF", 0) == 0) // an editor's byte-order mark is no part of line 1
        sisältö.erase(0, 3);
    std::vector<std::string> rivit;
    std::istringstream virta(sisältö);
    for (std::string rivi; rivit.size() < Rivejä && std::getline(virta, rivi);) {
        if (!rivi.empty() && rivi.back() == '\r')
            rivi.pop_back();
        rivit.push_back(std::move(rivi));
    }
    return rivit;
}

Integer Nopeus(const std::string& rivi)
{
    const double s = PyöristäTasan(LueLuku(rivi));
    return static_cast<Integer>(std::clamp<double>(s, NopeusVähintään, NopeusEnintään));
}

std::string VirheRivit(const std::vector<int>& rivit)
{
    std::string numerot;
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
            const std::string& rivi = (*rivit)[static_cast<std::size_t>(r - 1)];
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
