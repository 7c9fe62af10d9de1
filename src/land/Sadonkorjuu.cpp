/*
 * Prices the standing sowing and settles it. LaskeNosto values each of the three crops at its rate
 * plus twice its price and sums them into P. It then charges the machines and wages per sown
 * hectare into H, printing each line, and sets tulos to P less H. KorjaaSato pays that and zeroes
 * the areas, yields and stage.
 */
#include "land/Sadonkorjuu.h"

#include <algorithm>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "land/Kylvosuunnitelma.h"
#include "shell/Rahakyltti.h"

namespace torpi {

Nostolaskelma LaskeNosto(const Muuttujat& m)
{
    Nostolaskelma n;
    for (int i = 0; i < 3; ++i) {
        const Kasvilaji k = Kasvit[i];
        Satorivi& r = n.rivit[static_cast<std::size_t>(i)];
        r.kylvetty = m.KasviAla[k];
        r.nostettu = m.KasviSato[k];
        // A crop never sells below nothing, whatever its rate.
        r.hinta = std::max(SingleArvo(m.KasviKurssi[k] + 2.0f * m.KasviHinta[k]), 0.0f);
        // Both the yield and the product are passed through Int, e.g. 1200 kg at 1.5 gives 1800.
        r.arvo = Int(Int(r.nostettu) * static_cast<double>(r.hinta));
        n.yhteensä += Int(r.arvo);
    }

    const Long mansikka = m.KasviAla[Kasvilaji::Mansikka];
    const Long rypsi = m.KasviAla[Kasvilaji::Rypsi];
    // b totals the three crops' areas, and every cost is per hectare of b. So 10 ha in all, with
    // any rapeseed and no combine, costs 2500 in combine rent.
    const double b = static_cast<double>(mansikka) + m.KasviAla[Kasvilaji::Peruna] + rypsi;
    Tuloste& t = n.tuloste;
    const auto Rivi = [&t](std::string teksti, int sarake = 0) { t.push_back({std::move(teksti), sarake}); };
    // Each cost adds to n.kustannus, converted to Long each time, and prints its own line in
    // column 5.
    const auto Kulu = [&](const char* teksti, double määrä) {
        n.kustannus = LongArvo(static_cast<double>(n.kustannus) + määrä);
        Rivi(teksti + Teksti(LongArvo(määrä)), 5);
    };

    Rivi("Koneisiin");
    if (rypsi > 0) {
        if (m.TarvikeOstettu[Tarvikelaji::Puimuri])
            Kulu("puimurin polttoaineisiin : 2 / ha = ", b * 2);
        else
            Kulu("puimurin vuokraus : 250 / ha = ", b * 250);
    }
    if (m.TarvikeOstettu[Tarvikelaji::Traktori])
        Kulu("traktorin polttoaineisiin : 2 / ha = ", b * 2);
    else
        Kulu("traktorin vuokraus : 100 / ha = ", b * 100);
    Rivi("Palkat");
    Kulu("traktorin kuljettajat : ", b * 1500);
    if (rypsi > 0)
        Kulu("puimurin kuljettajat : ", b * 2000);
    if (mansikka > 0)
        Kulu("marjan poimijat : ", b * 1000);

    // The sowing costs s appear in the printed totals, but tulos leaves them out.
    const double h = n.kustannus;
    const double s = m.KylvämisenKulut;
    const double p = Int(n.yhteensä);
    Rivi("");
    Rivi("Sadon nosto kustannus : " + Teksti(n.kustannus));
    Rivi("");
    Rivi("Kylvämisen kulut : " + Teksti(m.KylvämisenKulut));
    Rivi("Koko sadon kulut : " + Teksti(h + s));
    Rivi("");
    Rivi("Sadon tuotanto : " + Teksti(p));
    Rivi("Sadon brutto tuotto : " + Teksti(p - (h + s)));
    n.tulos = p - h;
    return n;
}

void KorjaaSato(Peli& peli)
{
    Muuttujat& m = peli.m;
    const Nostolaskelma n = LaskeNosto(m);
    MuutaRahaa(m, Int(n.tulos));
    for (Kasvilaji k : Kasvit) {
        m.KasviAla[k] = 0;
        m.KasviSato[k] = 0;
    }
    m.KylvönVaihe = 0;
    m.KylvettyAla = 0;
    PäivitäRahakyltti(peli);
}

} // namespace torpi
