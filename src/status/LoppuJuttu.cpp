/*
 * Builds the retirement story from the career's numbers and shows it once. Eläkejuttu joins fixed
 * sentences with ones chosen from Tarinakaistat's value bands: Kaistalta finds the band holding a
 * value, its edges taken as Rajat says, and Lause puts the number text between the band's two
 * parts. Helpers count only what the story counts, and Tuomio judges the two timed goals.
 * LoppuJuttu recounts the points first, because the story reads Pisteet, then sets the flag that
 * stops a second telling.
 */
#include "status/LoppuJuttu.h"

#include <algorithm>
#include <cstddef>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "status/Pisteet.h"
#include "status/Tarinakaistat.h"

namespace torpi {

using namespace tarina;

namespace {

bool Sisältää(const Kaista& k, Rajat rajat, double arvo)
{
    // With bands 0–10 and 10–20, the value 10 falls in the second by AlaMukaan and in the first by
    // YläMukaan.
    return rajat == Rajat::AlaMukaan ? arvo >= k.ala && arvo < k.ylä : arvo > k.ala && arvo <= k.ylä;
}

std::string Lause(const Kaista& k, const std::string& luku)
{
    std::string lause(k.alku);
    if (k.luku)
        lause += luku;
    lause += k.loppu;
    return lause;
}

// The sentence of the band that holds the value; every holding band's with `kaikki`.
std::string Kaistalta(std::span<const Kaista> kaistat, double arvo, const std::string& luku,
                      Rajat rajat = Rajat::AlaMukaan, bool kaikki = false)
{
    std::string teksti;
    for (const Kaista& k : kaistat) {
        if (!Sisältää(k, rajat, arvo))
            continue;
        teksti += Lause(k, luku);
        // Without `kaikki` the first holding band wins; a value in no band gives an empty
        // sentence.
        if (!kaikki)
            break;
    }
    return teksti;
}

// The twelve plants from the sawmill to the apiary: the packing plant is not a building here.
int Rakennuksia(const Muuttujat& m)
{
    int n = 0;
    for (int i = 0; i < LaitosKohta(Rakennuslaji::Pakkaamo); ++i)
        n += m.RakennusKoko[i];
    return n;
}

// Tanners, sowers and storehouse workers are not counted in the story.
double Alaisia(const Muuttujat& m)
{
    constexpr Ammatti ulkona[] = {Ammatti::Nahkuri, Ammatti::Siementäjä, Ammatti::Varastotyöntekijä};
    double n = 0;
    for (int a = 0; a < 17; ++a)
        if (std::ranges::find(ulkona, static_cast<Ammatti>(a)) == std::end(ulkona))
            n += m.Työläiset[a];
    return n;
}

// Supplies and add-on devices still in the shop; work machines are not counted.
int Myynnissä(const Muuttujat& m)
{
    int n = 0;
    // The shop range runs inclusive by enum value; each supply not bought adds one.
    for (int i = static_cast<int>(Tarvikelaji::Palohälyttimet); i <= static_cast<int>(Tarvikelaji::PakkaamonLiukuhihna);
         ++i)
        n += m.TarvikeOstettu[i] ? 0 : 1;
    return n;
}

// None owned gives EiTarvikkeita, at most one left for sale gives KaikkiTarvikkeet, else fewer or
// more owned than for sale; 3 owned with 3 for sale gives no sentence.
std::string Tarvikelause(int omat, int myynnissä)
{
    if (omat < 1)
        return std::string(EiTarvikkeita);
    if (myynnissä <= 1)
        return std::string(KaikkiTarvikkeet);
    if (omat < myynnissä)
        return std::string(AllePuolet);
    if (omat > myynnissä)
        return std::string(YliPuolet);
    return {};
}

// Only the goals "Miljoona" and "10 vuotta" get a verdict, and their bands carry no number text.
std::string Tuomio(const Muuttujat& m, Single netto)
{
    if (m.Tavoite == "Miljoona") {
        // Judged like the goal: cash and deposit less the loan.
        if (netto < 1000000)
            return std::string(MiljoonaJäi);
        return Kaistalta(MiljoonaVuodet, m.Vuosi, {});
    }
    if (m.Tavoite == "10 vuotta")
        return Kaistalta(KymmenenVuotta, m.Pisteet, {});
    return {};
}

} // namespace

std::string Eläkejuttu(const Muuttujat& m)
{
    const std::string rv(Rivinvaihto);
    // Each partial sum passes through SingleArvo, so cash less loan is held as a Single before the
    // deposit is added.
    const Single netto = SingleArvo(static_cast<double>(SingleArvo(static_cast<double>(m.Raha) - m.Laina)) + m.Tili);
    const auto tavoite = std::ranges::find(Tavoitelauseet, std::string_view(m.Tavoite), &Tavoitelause::tavoite);

    std::string s = m.PelaajanNimi + " ura : " + rv + rv;
    s += "    Aloitit maatalous uran vuonna 1980 ja jäit" + rv;
    s += "   eläkkeelle vuonna " + Teksti(m.Vuosi) + ". Tavoitteenasi oli " + rv;
    if (tavoite != std::end(Tavoitelauseet))
        s += tavoite->lause;
    s += "ja näiden " + Teksti(static_cast<int>(m.Vuosi) - 1980) + " vuoden aikana " + rv;
    s += "  aikana " + Tuomio(m, netto);
    // The money line is left out for "Miljoona", whose verdict already weighs the same net sum.
    if (m.Tavoite != "Miljoona")
        s += "  Rahaa sinulle jäi kouraan " + Kaistalta(RahaKaistat, netto, {}, Rajat::YläMukaan) + " " +
             Teksti(netto) + " yhteensä.";
    s += rv;

    const auto eläimiä = static_cast<double>(AikuisiaYhteensä(m));
    s += Kaistalta(Eläinkaistat, eläimiä, Teksti(LongArvo(eläimiä))) + rv;
    if (m.TähtiJärjestelmä) {
        s += "Saavutit maatilallesi " + Teksti(m.Tähdet) + " tähden luokituksen, joka tekee tilastasi ";
        // A star count past the table adds no description.
        if (m.Tähdet < std::size(Tähtikuvaukset))
            s += Tähtikuvaukset[m.Tähdet];
    }
    s += rv;
    const int rakennuksia = Rakennuksia(m);
    s += Kaistalta(Rakennuskaistat, rakennuksia, Teksti(rakennuksia)) + rv;
    const Single varastot = SingleArvo(
        static_cast<double>(SingleArvo(static_cast<double>(m.VarastonKoko) + m.NavetanKoko)) + m.SiilonKoko);
    s += Kaistalta(Varastokaistat, varastot, Teksti(varastot)) + rv;
    const Single maata =
        SingleArvo(static_cast<double>(SingleArvo(static_cast<double>(m.MetsäHa) + m.PeltoHa)) + m.JoutomaaHa);
    // The land sentence joins every band that holds the total, not just the first.
    s += Kaistalta(Maakaistat, maata, Teksti(maata), Rajat::AlaMukaan, true) + rv;
    const double alaisia = Alaisia(m);
    s += Kaistalta(Työntekijäkaistat, alaisia, Teksti(LongArvo(alaisia))) + rv;
    s += Kaistalta(Sopimuskaistat, m.OnnistuneetSopimukset, Teksti(m.OnnistuneetSopimukset)) + rv;
    s += Tarvikelause(OmatTarvikkeet(m), Myynnissä(m)) + rv;
    s += "Loppujen lopuksi " + Kaistalta(Loppukaistat, m.Pisteet, {}, Rajat::YläMukaan) + rv;
    s += "       Loppu.......";
    return s;
}

void LoppuJuttu(Peli& peli)
{
    tila::Tilanne& tilanne = peli.ik.Tilanne;
    if (tilanne.Tarina)
        return;
    // The points of the holding as it ends, not as the window last opened on it.
    (void)LaskePisteet(peli);
    // SuljeListat reads this same flag to write the list and end the game.
    tilanne.Tarina = true;
    tilanne.Tarinateksti += Eläkejuttu(peli.m);
    peli.ui.NäytäTarina();
}

} // namespace torpi
