#include "daycycle/Kuukausilaskelma.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/Luvut.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Maararajat.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "market/Perushinnat.h"

namespace torpi {

namespace {

// Raha − x with the forest costs kept in step.
void Maksa(Muuttujat& m, Long& kulut, Long määrä)
{
    MuutaRahaa(m, -static_cast<double>(määrä));
    kulut = LongArvo(static_cast<double>(kulut) + määrä);
}

// Moves one hectare from one stage of the forest to the next, or the part of one that is left
// or that the next stage still has room for within its range `väli`; returns what it moved.
// Land never goes below nothing, and none is lost at a full stage.
double Siirrä(Single& mistä, Single& mihin, const Väli& väli)
{
    const double ha = std::min({1.0, static_cast<double>(mistä), VapaaTila(mihin, väli)});
    if (ha <= 0)
        return 0;
    mistä = SingleArvo(static_cast<double>(mistä) - ha);
    MuutaRajoissa(mihin, ha, väli);
    return ha;
}

struct Tukiporras {
    Long alle; // G below this
    Long tuki;
};
constexpr Tukiporras Tukiportaat[] = {
    {2500, 3500}, {5000, 3000}, {7500, 2500}, {10000, 2000}, {20000, 1000},
};
constexpr Long YlinTuki = 500; // G of 20000 and above

constexpr Ammatti TuenAmmatit[] = {
    Ammatti::Leipuri, Ammatti::Teurastaja, Ammatti::Metsuri, Ammatti::Kirvesmies,
    Ammatti::Ompelija, Ammatti::Meijerityöntekijä, Ammatti::Siivooja, Ammatti::Mylläri,
    Ammatti::Kirjanpitäjä, Ammatti::Tallimestari, Ammatti::Siementäjä, Ammatti::Varastotyöntekijä,
};
// Eligible outside winter only.
constexpr Ammatti KesänAmmatit[] = {Ammatti::Puutarhuri, Ammatti::Mehiläishoitaja};

} // namespace

Long Metsänhoito(Peli& peli)
{
    Muuttujat& m = peli.m;
    Long kulut = 0;
    const Long metsureita = m.Työläiset[Ammatti::Metsuri];
    if (peli.ik.Pellot.Metsitä != 1 || metsureita <= 0)
        return kulut;
    const Long puolet = metsureita / 2;
    Long vapaita = metsureita;

    for (Long i = 0; i < puolet; ++i) {
        if (m.Kuukausi % 4 == 2) {
            if (m.KasvavaMetsäHa > 0)
                Siirrä(m.KasvavaMetsäHa, m.MetsäHa, välit::MetsäHa);
        } else {
            Maksa(m, kulut, 100);
        }
    }
    for (Long i = 0; i < puolet; ++i) {
        if (m.Kuukausi % 2 == 1) {
            // A lumberjack with nothing to move is free to plant.
            if (m.IstutettavaMetsäHa > 0 && Siirrä(m.IstutettavaMetsäHa, m.KasvavaMetsäHa, välit::KasvavaMetsäHa) > 0)
                --vapaita;
        } else {
            Maksa(m, kulut, 100);
        }
    }
    if (m.JoutomaaHa > 0) {
        for (Long i = 0; i < vapaita; ++i) {
            if (m.Raha < 1000) {
                peli.ui.ListaLisää(std::string(EiVaraaIstuttaa));
                break;
            }
            if (m.JoutomaaHa > 0) {
                // 1000 a hectare planted: the part of one that is left costs a whole one, the
                // part that a full stage has no room for costs nothing.
                const double haluttu = std::min(1.0, static_cast<double>(m.JoutomaaHa));
                const double istutettu = Siirrä(m.JoutomaaHa, m.IstutettavaMetsäHa, välit::IstutettavaMetsäHa);
                if (istutettu <= 0)
                    break;
                Maksa(m, kulut, LongArvo(1000 * istutettu / haluttu));
            }
        }
    }
    return kulut;
}

Long Lainanhoito(Muuttujat& m)
{
    if (!(m.Laina > 0))
        return 0;
    const Single korko = SingleArvo(static_cast<double>(m.LainaKorko) * 0.001);
    // No interest past the loan's top, whose quarter the repayment below still holds.
    m.Laina = SingleArvo(
        std::min(static_cast<double>(m.Laina) + SingleArvo(static_cast<double>(m.Laina) * korko), LainaaEnintään));
    if (m.Maksuaika > 0)
        m.Maksuaika = ByteArvo(m.Maksuaika - 1);
    Long lyhennys = 0;
    if (m.Maksuaika == 0) {
        const double laina = m.Laina;
        lyhennys = LongArvo(laina < 600 ? Int(laina) : Int(laina / 4));
        MuutaRahaa(m, -static_cast<double>(lyhennys));
        m.Laina = SingleArvo(laina - lyhennys);
        if (m.Laina < 1)
            m.Laina = 0;
        AsetaRaha(m, Int(m.Raha));
    }
    m.Laina = SingleArvo(Pyöristä(m.Laina, 2));
    return lyhennys;
}

void Talletuskorko(Muuttujat& m)
{
    if (!(m.Tili > 0))
        return;
    const double tili = m.Tili;
    // No interest past the deposit's top, so the account saves and opens again.
    m.Tili = SingleArvo(std::min(tili + tili * (0.002 - 0.0005 * m.Vaikeustaso), TiliäEnintään));
    m.Tili = SingleArvo(Pyöristä(m.Tili, 2));
}

Long Työllistämistuki(const Muuttujat& m, double palkat)
{
    // Only compared with the steps: a turnover past a Long is simply past the last one.
    const double myynti =
        PyöristäTasan(static_cast<double>(m.Liikevaihto) - 1000.0 * m.Työläiset[Ammatti::Kirjanpitäjä]);
    Long tuki = YlinTuki;
    for (const Tukiporras& p : Tukiportaat) {
        if (myynti < p.alle) {
            tuki = p.tuki;
            break;
        }
    }
    if (palkat > 0 && myynti >= 30000)
        tuki = 0;
    if (m.Vaikeustaso > static_cast<Byte>(Vaikeustaso::Normaali))
        tuki /= 2;

    long long työläisiä = 0;
    for (Ammatti a : TuenAmmatit)
        työläisiä += m.Työläiset[a];
    if (m.Vuodenaika != vuodenaika::Talvi)
        for (Ammatti a : KesänAmmatit)
            työläisiä += m.Työläiset[a];
    const double enintään = std::clamp(palkat, 0.0, static_cast<double>(std::numeric_limits<Long>::max()));
    return static_cast<Long>(std::clamp(static_cast<double>(tuki) * työläisiä, 0.0, enintään));
}

Single Rakennusala(const Muuttujat& m)
{
    Byte tasot = 0;
    for (Byte taso : m.RakennusKoko)
        tasot = ByteArvo(tasot + taso);
    tasot = ByteArvo(tasot + LaitoksenTaso(m, Rakennuslaji::Kasvihuone));
    return SingleArvo(static_cast<double>(m.NavetanKoko) * 10 + m.SiilonKoko + m.VarastonKoko + 100.0 * tasot);
}

void Tilitys(Muuttujat& m, const Kuukausiluvut& l)
{
    // Summed as a Single step by step, as the money is kept, and settled once.
    Single raha = m.Raha;
    const auto Lisää = [&raha](double x) { raha = SingleArvo(static_cast<double>(raha) + x); };
    Lisää(m.PakkaamoTuotto);
    Lisää(-Int(Int(static_cast<double>(m.Ylityökorvaukset) + l.palkat) - l.tuki));
    Lisää(-static_cast<double>(SingleArvo(Int(m.Sähkönkulutus) + Int(m.Vedenkulutus))));
    Lisää(m.Verovähennykset);
    Lisää(-static_cast<double>(m.Vakuutusmaksut));
    Lisää(-static_cast<double>(l.vero));
    if (LaitoksenTaso(m, Rakennuslaji::Hevostalli) > 0 && m.RatsastusTulot > 0)
        Lisää(m.RatsastusTulot);
    m.Sähkönkulutus = 0;
    m.Vedenkulutus = 0;
    // The month's bills and income stop at what a saved game's money holds.
    AsetaRaha(m, Int(raha));
}

void TyhjennäTulot(Muuttujat& m)
{
    m.ViimeTuoteTulot = m.TuoteTulot;
    m.TuoteTulot = {};
}

void TyhjennäSyönnit(Muuttujat& m)
{
    const Integer hinta = IntegerArvo(Kurssihinta(m.Perushinta[Tuote::Rehu], m.TuoteKurssi[Tuote::Rehu]));
    for (int laji = 0; laji < 6; ++laji) {
        // A whole product, kept as a Single: a month of the largest herd can pass a Long.
        m.RehuKulut[laji] = SingleArvo(static_cast<double>(hinta) * m.Syönnit[laji]);
        m.Syönnit[laji] = 0;
    }
}

void NollaaKuunLaskurit(Muuttujat& m)
{
    m.PakkaamoMäärä = 0;
    m.PakkaamoTuotto = 0;
    m.KuunRehuTuotto = 0;
    m.KuunViljaRehuksi = 0;
    m.KuunViljaNosto = 0;
    m.KuunPuunKaato = 0;
}

} // namespace torpi
