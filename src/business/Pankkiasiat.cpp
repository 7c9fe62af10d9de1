/*
 * Serves the bank's form, a `Pankkilappu` that is either a loan slip or a deposit slip, chosen by
 * its `otsikko`. Opening a slip fills its captions, the term buttons step through the three loan
 * terms, and `LappuValmis` dispatches to the private loan or deposit step, which reads the typed
 * amount from `Summa`. The loan limit comes from the holding's buildings, land, equipment and
 * contracts; repaying and withdrawing act on the game state directly. Every step that moves money
 * refreshes the money sign afterwards.
 */
#include "business/Pankkiasiat.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "gamestate/Ilmoitus.h"
#include "gamestate/Maararajat.h"
#include "shell/Rahakyltti.h"

namespace torpi {

namespace {

constexpr const char* Velkoja = "Sinulla on rästissä edellisiä velkoja, huolehdi ne ensin pois.";
constexpr const char* PikkuSumma = "Pankki ei ota vastaan pikku summia";
constexpr const char* EiRahaa = "Ei sinulla ole noin paljoa rahaa!";
constexpr const char* EiNumero = "Kirjoita haluamasi summa, älä kirjaimia tai muita merkkejä";
constexpr const char* Paikka = "Pankki formi";

// The loan terms by the caption of `aika`: months before repayment, and the rate figure
// above the difficulty.
struct Maksuaika {
    const char* aika;
    Byte kuukaudet;
    int korko;
};
// The rate figure is added to the difficulty: difficulty 1 with "2 vuotta" shows 6.
constexpr Maksuaika Maksuajat[] = {{"6 kk", 6, 3}, {"1 vuosi", 12, 4}, {"2 vuotta", 24, 5}};

// An unrecognised term caption counts as "6 kk".
int AikaKohta(const Pankkilappu& lappu)
{
    for (int i = 0; i < 3; ++i)
        if (lappu.aika == Maksuajat[i].aika)
            return i;
    return 0;
}

void AsetaAika(const Peli& peli, Pankkilappu& lappu, int kohta)
{
    lappu.aika = Maksuajat[kohta].aika;
    lappu.prossa = Teksti(peli.m.Vaikeustaso + Maksuajat[kohta].korko);
}

void Torju(Peli& peli, const std::string& teksti)
{
    peli.ui.Ääni("virhe");
    peli.ui.Viesti(teksti, 0);
}

// The typed amount; nothing when it is no number. A conversion that fails is told in the
// system's box, and the caller refuses as its first test would.
std::optional<double> Summa(Peli& peli, const Pankkilappu& lappu)
{
    try {
        return LueLuku(lappu.Summa);
    } catch (const Virhe&) {
        peli.ui.Ääni("virhe");
        peli.m.VianPaikka = Paikka;
        Ilmoita(peli, EiNumero);
        return std::nullopt;
    }
}

// A typed text that is no number shows the notice and then also the refusal below, which writes
// the limit into `Summa` as a suggestion.
void Laina(Peli& peli, Pankkilappu& lappu)
{
    Muuttujat& m = peli.m;
    const double raja = Lainaraja(m);
    std::optional<double> summa = Summa(peli, lappu);
    // A loan of nothing or less would lend the player a debt of his own.
    if (summa && Int(*summa) < 1) {
        peli.ui.Ääni("virhe");
        peli.m.VianPaikka = Paikka;
        Ilmoita(peli, EiNumero);
        summa.reset();
    }
    if (!summa || raja < Int(*summa)) {
        peli.ui.Ääni("virhe");
        lappu.Summa = Teksti(raja);
        peli.ui.Viesti("Pankki ei suostu lainaamaan sinulle noin paljoa, miten olisi " + Teksti(raja) + " ?", 0);
        return;
    }
    const double r = Int(*summa);
    peli.ui.Ääni("klik");
    // The cash is truncated to whole units before the loan is added.
    AsetaRaha(m, Int(m.Raha) + r);
    m.Laina = SingleArvo(r);
    // The rate is taken from the slip's caption as last set by `AsetaAika`.
    m.LainaKorko = SingleArvo(LueLuku(lappu.prossa));
    lappu.info = "Pankki lainasi sinulle juuri " + Teksti(r) + " rahaa.";
    m.Maksuaika = Maksuajat[AikaKohta(lappu)].kuukaudet;
    PäivitäRahakyltti(peli);
    // Only a granted loan clears `valmis`; a refusal leaves it as it was.
    lappu.valmis = false;
}

void Talletus(Peli& peli, Pankkilappu& lappu)
{
    Muuttujat& m = peli.m;
    const std::optional<double> x = Summa(peli, lappu);
    // Unreadable input also ends here, so the player sees the number notice followed by the
    // small-sum refusal.
    if (!x || *x < 500) {
        Torju(peli, PikkuSumma);
        return;
    }
    if (*x > m.Raha) {
        peli.ui.Ääni("virhe");
        lappu.Summa = Teksti(m.Raha);
        peli.ui.Viesti(EiRahaa, 0);
        return;
    }
    peli.ui.Ääni("klik");
    // The account takes no more than a saved game's account holds; the rest stays in cash.
    const double talletus = std::min(Int(*x), std::max(0.0, TiliäEnintään - Int(m.Tili)));
    // The caption is rewritten to the sum actually moved, so the info line below reports that
    // figure rather than what was typed.
    if (talletus < Int(*x))
        lappu.Summa = Teksti(talletus);
    AsetaRaha(m, Int(m.Raha) - talletus);
    m.Tili = SingleArvo(Int(m.Tili) + talletus);
    lappu.info = "Talletit tilillesi juuri " + lappu.Summa + " rahaa.";
    PäivitäRahakyltti(peli);
}

} // namespace

double Lainaraja(const Muuttujat& m)
{
    // Summed in single precision as the bank's own sheet does; the land counts twice.
    const auto taso = [&](Rakennuslaji r) { return static_cast<Single>(m.RakennusKoko[LaitosKohta(r)]); };
    // Example: barn 10, silo 20, store 30, no plants, field 5 and forest 5 sum to 70; the land
    // again gives 80, two devices and one contract 83, and the limit is 30 × 83 = 2490.
    Single s = m.NavetanKoko + m.SiilonKoko;
    s += taso(Rakennuslaji::Saha);
    s += taso(Rakennuslaji::Kasvihuone);
    s += taso(Rakennuslaji::Meijeri);
    s += taso(Rakennuslaji::Mylly);
    s += m.VarastonKoko;
    s += taso(Rakennuslaji::Ompelimo);
    s += taso(Rakennuslaji::Teurastamo);
    s += m.PeltoHa;
    s += m.MetsäHa;
    // Truncation happens after the first pass only, so fractional sizes up to here lose their
    // fraction together.
    s = static_cast<Single>(Int(s));
    s += m.PeltoHa;
    s += m.MetsäHa;
    s += static_cast<Single>(std::ranges::count(m.TarvikeOstettu, true));
    s += static_cast<Single>(m.OnnistuneetSopimukset);
    return Int(static_cast<Single>(30 * s));
}

bool AvaaLainalappu(Peli& peli, Pankkilappu& lappu)
{
    // Only one loan at a time; the slip opens with the shortest term.
    if (peli.m.Laina > 0) {
        Torju(peli, Velkoja);
        return false;
    }
    peli.ui.Ääni("klik");
    AsetaAika(peli, lappu, 0);
    lappu.lainaosat = true;
    lappu.otsikko = LainaTila;
    lappu.info = "Ota lainaa. Pankki laskee omaisuuden mukaan maksimi lainasumman. Voit itse valita maksuajan, jonka "
                 "mukaan määräytyy myös korkoprosentti.";
    lappu.valmis = true;
    return true;
}

bool AvaaTalletuslappu(Peli& peli, Pankkilappu& lappu)
{
    if (peli.m.Raha < 500) {
        Torju(peli, PikkuSumma);
        return false;
    }
    peli.ui.Ääni("klik");
    lappu.lainaosat = false;
    // Prefilled with half the cash, truncated: 1501 gives 750.
    lappu.Summa = Teksti(Int(static_cast<double>(peli.m.Raha) / 2));
    PäivitäRahakyltti(peli);
    lappu.otsikko = TalletusTila;
    lappu.info = "Voit tallentaa käteistäsi tilille, jossa se nousee 3% korkoa kuukaudessa.";
    lappu.valmis = true;
    return true;
}

// Steps stop at the ends instead of wrapping; two steps from a fresh loan slip reach "2 vuotta".
void PidennäMaksuaikaa(Peli& peli, Pankkilappu& lappu)
{
    const int kohta = AikaKohta(lappu);
    if (kohta < 2)
        AsetaAika(peli, lappu, kohta + 1);
}

void LyhennäMaksuaikaa(Peli& peli, Pankkilappu& lappu)
{
    const int kohta = AikaKohta(lappu);
    if (kohta > 0)
        AsetaAika(peli, lappu, kohta - 1);
}

void LappuValmis(Peli& peli, Pankkilappu& lappu)
{
    // A slip of any other title does nothing.
    if (lappu.otsikko == LainaTila)
        Laina(peli, lappu);
    else if (lappu.otsikko == TalletusTila)
        Talletus(peli, lappu);
}

void SuljeLappu(Peli& peli, Pankkilappu& lappu)
{
    peli.ui.Ääni("klik");
    lappu.valmis = true;
}

void MaksaLainat(Peli& peli)
{
    Muuttujat& m = peli.m;
    // Repayment is all or nothing; with too little cash nothing is paid.
    if (m.Raha < m.Laina) {
        Torju(peli, "Ei sinulla ole tarpeeksi rahaa maksaa " + Teksti(m.Laina) + " lainaa.");
        return;
    }
    peli.ui.Ääni("klik");
    m.Maksuaika = 0;
    MuutaRahaa(m, -Int(m.Laina));
    m.Laina = 0;
    PäivitäRahakyltti(peli);
}

void NostaTalletukset(Peli& peli)
{
    Muuttujat& m = peli.m;
    peli.ui.Ääni("klik");
    // What the money cannot hold stays on the account.
    const double nosto = std::min(Int(m.Tili), std::max(0.0, RahaaEnintään - Int(m.Raha)));
    AsetaRaha(m, Int(m.Raha) + nosto);
    m.Tili = SingleArvo(Int(m.Tili) - nosto);
    PäivitäRahakyltti(peli);
}

} // namespace torpi
