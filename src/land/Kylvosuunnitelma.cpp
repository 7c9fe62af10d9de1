/*
 * Prices and starts a sowing plan that keeps each crop's hectares as text in the sowing window's
 * state. `Suunniteltu` reads the plan, the plus, minus, accept and clear helpers edit it, and
 * `SuunnitelmanAla` sums it. `LaskeKylvökulut` turns the plan and the chosen care into printed
 * cost rows and an estimate. `AloitaKylvö` prices again, checks, and only then commits the sowing
 * to the game variables.
 */
#include "gamestate/Tulot.h"
#include "land/Kylvosuunnitelma.h"

#include <algorithm>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "market/Perushinnat.h"
#include "shell/Rahakyltti.h"

namespace torpi {

namespace {

// Ordered by `Kasvilaji` value from 1, since `Kasvi` reads entry laji − 1.
constexpr Kasvitieto Tiedot[] = {
    {Kasvilaji::Mansikka, "Mansikka", "Picture1", "mansikkaaz", "Mansikkaa", "Taimia", 50000, "kpl",
     "Mansikka on monivuotinen kasvi."},
    {Kasvilaji::Peruna, "Peruna", "Picture2", "perunaaz", "Perunaa", "Perunoita", 15000, "kg",
     "Peruna on yksivuotinen kasvi"},
    {Kasvilaji::Rypsi, "Rypsi", "Picture3", "rypsiäz", "Rypsiä", "Jyviä", 500, "kg", "Rypsi on yksivuotinen kasvi"},
};

// A running sum of the estimate; past a Long it is the overflow error.
struct Summa {
    Long arvo = 0;
    // Each partial sum becomes a Long at once, so fractions never build up across additions.
    void Lisää(double x) { arvo = LongArvo(static_cast<double>(arvo) + x); }
};

std::string Luku(double x)
{
    // The rows show amounts with the same conversion the estimate uses.
    return Teksti(LongArvo(x));
}

} // namespace

const Kasvitieto& Kasvi(Kasvilaji laji)
{
    // Only values 1 to 3 name a crop; 0 or anything else is the index error.
    const int i = static_cast<int>(laji) - 1;
    if (i < 0 || i > 2)
        Heitä(virhe::Indeksi);
    return Tiedot[i];
}

Single SiemenenHinta(const Muuttujat& m, Kasvilaji laji)
{
    // A negative sum shows as 0.
    return std::max(SingleArvo(static_cast<float>(m.KasviKurssi[laji]) + m.KasviHinta[laji]), 0.0f);
}

double SiementenHinta(double hinta, Kasvilaji laji, Long hehtaarit)
{
    return static_cast<double>(hehtaarit) * Kasvi(laji).kulu * hinta;
}

Long Suunniteltu(const tila::Kylvö& k, Kasvilaji laji)
{
    return LongArvo(Int(LueLuku(k.suunnitelma[laji])));
}

Long SuunnitelmanAla(const tila::Kylvö& k)
{
    Summa a;
    for (Kasvilaji laji : Kasvit)
        a.Lisää(Suunniteltu(k, laji));
    return a.arvo;
}

Kylvömäärät PäivitäMäärät(const Muuttujat& m, const tila::Kylvö& k)
{
    const Long kylvetään = SuunnitelmanAla(k);
    // `eikylvetä` goes negative when the plan exceeds the fields, which `AloitaKylvö` refuses.
    return {kylvetään, LongArvo(Int(m.PeltoHa) - kylvetään)};
}

Long KylvöPlus(Long määrä, Long eikylvetä)
{
    // Rises only while the unsown hectares exceed the amount: with amount 3, unsown 3 keeps 3 and
    // unsown 4 gives 4.
    return eikylvetä > määrä ? määrä + 1 : määrä;
}

Long KylvöMiinus(Long määrä)
{
    return määrä > 0 ? määrä - 1 : määrä;
}

void HyväksyMäärä(tila::Kylvö& k, Kasvilaji laji, Long määrä)
{
    // Adds to what the crop already has rather than replacing it, so a negative amount lowers the
    // plan.
    k.suunnitelma[laji] = Teksti(LongArvo(static_cast<double>(Suunniteltu(k, laji)) + määrä));
}

void TyhjennäKasvi(tila::Kylvö& k, Kasvilaji laji)
{
    k.suunnitelma[laji] = "0";
}

Tuloste LaskeKylvökulut(const Muuttujat& m, tila::Kylvö& k)
{
    // Cleared first, so if a sum overflows partway the estimate reads 0 rather than the previous
    // plan's.
    k.KustannusArvio = 0;
    const Long a = SuunnitelmanAla(k);
    k.SuunniteltuAla = a;

    // The seed: the plan times the units a hectare times the single-precision price factor,
    // in double precision, each crop cut to whole units before it is added; a crop's seed
    // never costs less than nothing, whatever its rate.
    Summa siemenet;
    // The rate is added once to each crop's total. For example, 2 ha of potato at 15000 kg/ha with
    // factor 0.1 and rate 0 gives 2 × 15000 × 0.1 = 3000.
    for (Kasvilaji laji : Kasvit)
        siemenet.Lisää(std::max(Int(static_cast<double>(Suunniteltu(k, laji)) * Kasvi(laji).kulu *
                                        static_cast<double>(m.KasviHinta[laji]) +
                                    m.KasviKurssi[laji]),
                                0.0));

    Summa arvio;
    Tuloste t;
    // `Kulu` prints its row at column 5 and counts it into the estimate only when `lasketaan` is
    // set; the other rows inform.
    const auto Rivi = [&t](std::string teksti, int sarake = 0) { t.push_back({std::move(teksti), sarake}); };
    const auto Kulu = [&](std::string teksti, double määrä, bool lasketaan) {
        Rivi(std::move(teksti) + Luku(määrä), 5);
        if (lasketaan)
            arvio.Lisää(määrä);
    };
    // Every per-hectare cost below uses the whole planned area.
    const double ha = a;

    Rivi("Siemeniin : " + Teksti(siemenet.arvo));
    arvio.Lisää(siemenet.arvo);
    Rivi("");
    Rivi("Maan kääntäminen");
    // 10 ha without a tractor: rent 1000 plus wages 10000.
    if (m.TarvikeOstettu[Tarvikelaji::Traktori])
        Kulu("traktorin polttoaineisiin : 2 / ha = ", ha * 2, true);
    else
        Kulu("traktorin vuokraus : 100 / ha = ", ha * 100, true);
    Kulu("traktorin kuljettajan palkka :", ha * 1000, true);
    if (k.Lannoitetaan) {
        Rivi("");
        Rivi("Lannoittamiseen");
        Rivi("Lantaa kuluu 100 kg / ha.", 5);
        // The store is used only when it covers the whole need, and then costs nothing. Otherwise
        // all of it is bought, not just the shortfall: 5 ha needs 500 kg, so with 400 in store all
        // 500 are priced at the whole-number kilo price.
        if (m.TuoteVarasto[Tuote::Lannoite] >= ha * 100) {
            Kulu("Lantaa kuluu : ", ha * 100, false);
        } else {
            const Integer kilohinta =
                IntegerArvo(Kurssihinta(m.Perushinta[Tuote::Lannoite], m.TuoteKurssi[Tuote::Lannoite]));
            Kulu("Lannan ostamiseen : ", static_cast<double>(kilohinta) * ha * 100, true);
        }
    }
    if (k.Myrkytetään) {
        Rivi("");
        Rivi("Myrkytyksiin");
        Kulu("Tuholais myrkytys maksaa : ", ha * 500, true);
        // The machine's line is for information: spraying costs 500 a hectare either way.
        if (m.TarvikeOstettu[Tarvikelaji::MyrkkyKärry])
            Kulu("Myrkyttämisen bensakulut : ", ha * 2, false);
        else
            Kulu("Myrkytyskoneen vuokraus : ", ha * 100, false);
    }
    if (k.Ojitetaan) {
        Rivi("");
        Rivi("Uusinta ojituksiin");
        Kulu("Salaojitus maksaa : ", ha * 250, true);
    }
    Rivi("");
    // The printed total and the stored estimate are the same value.
    Rivi("Kokonais kustannus : " + Teksti(arvio.arvo));
    k.KustannusArvio = arvio.arvo;
    return t;
}

std::string KylvöLiianKallis(Single raha, Long arvio)
{
    return "Kylväminen maksaa liikaa!\n\nRahatilanteesi : " + Teksti(raha) + "\nKylväminen maksaa : " +
           Teksti(arvio) + "\n\nSinulta puuttuu : " + Teksti(static_cast<double>(arvio) - raha);
}

bool AloitaKylvö(Peli& peli, Tuloste& tuloste)
{
    Muuttujat& m = peli.m;
    tila::Kylvö& k = peli.ik.Kylvö;
    // The estimate on the panel may be older than the fields, the machines and the prices.
    tuloste = LaskeKylvökulut(m, k);
    // Checked in order: empty plan, too large, too costly. The first failure shows its notice and
    // changes nothing but the re-priced plan.
    if (k.SuunniteltuAla <= 0) {
        peli.ui.Viesti(std::string(TyhjäKylvöTeksti), 0);
        return false;
    }
    if (PäivitäMäärät(m, k).eikylvetä < 0) {
        peli.ui.Viesti(std::string(LiianSuuriKylvöTeksti), 0);
        return false;
    }
    // Money equal to the estimate is enough.
    if (m.Raha < k.KustannusArvio) {
        peli.ui.Viesti(KylvöLiianKallis(m.Raha, k.KustannusArvio), 0);
        return false;
    }
    for (Kasvilaji laji : Kasvit)
        m.KasviAla[laji] = Suunniteltu(k, laji);
    MuutaRahaa(m, -static_cast<double>(k.KustannusArvio));
    m.KylvettyAla = k.SuunniteltuAla;
    m.KylvönVaihe = 0;
    m.KylvämisenKulut = k.KustannusArvio;
    // Fertilising counts 2, spraying and drainage 1 each, so the value runs 0 to 4; spraying alone
    // and drainage alone both give 1.
    m.KylvönHoito = ByteArvo((k.Lannoitetaan ? 2 : 0) + (k.Myrkytetään ? 1 : 0) + (k.Ojitetaan ? 1 : 0));
    PäivitäRahakyltti(peli);
    return true;
}

void PeruutaKylvö(tila::Kylvö& k)
{
    // Each crop's text becomes "0", so `Suunniteltu` reads 0.
    for (Kasvilaji laji : Kasvit)
        TyhjennäKasvi(k, laji);
    k.SuunniteltuAla = 0;
    k.KustannusArvio = 0;
}

} // namespace torpi
