/*
 * Builds the month report's lines through a pen that stamps each line with the colour last set and
 * an indent. Tapahtumarivit prints the month's events and, as it goes, raises Liikevaihto, may
 * zero the tax and recomputes the premiums. Loppusummat must run after it, because its net result
 * reads all three.
 */
#include "daycycle/Kuukausiraportti.h"

#include "business/Vakuutus.h"
#include "core/Luvut.h"
#include "daycycle/Kuukausilaskelma.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"

namespace torpi {

namespace {

std::string Pyöristettynä(double x) { return Teksti(PyöristäTasan(x)); }

// Int of a Single stays a Single.
std::string Kokonaisena(Single x) { return Teksti(static_cast<Single>(Int(x))); }

} // namespace

void Raporttikynä::Rivi(std::string teksti, int sisennys)
{
    // The current colour is copied into the line now, so a later Väri call changes only the lines
    // that follow.
    rivit_.push_back({std::move(teksti), väri_, sisennys});
}

std::string RaportinOtsikko(const Muuttujat& m)
{
    return m.PelaajanNimi + " - Kuukausiraportti : " + std::to_string(KuukaudenPituus(m.Kuukausi)) + "." +
           std::to_string(m.Kuukausi) + "." + std::to_string(m.Vuosi);
}

void Tapahtumarivit(Peli& peli, Kuukausiluvut& l, Raporttikynä& kynä)
{
    Muuttujat& m = peli.m;
    kynä.Väri(RaporttiMusta);
    kynä.Rivi("Kuukauden tapahtumat :");
    // Printed before the additions below, so this line shows sales alone while the gross total in
    // Loppusummat includes them.
    if (m.Liikevaihto > 0)
        kynä.Rivi("Myynnit : +" + Pyöristettynä(m.Liikevaihto));
    if (m.Verovähennykset > 0) {
        kynä.Tyhjä();
        kynä.Rivi("Verovähennykset : +" + Teksti(m.Verovähennykset));
        Liikevaihtoon(m, static_cast<double>(m.Verovähennykset));
    }
    if (l.tuki > 0) {
        kynä.Rivi("Työllistämistuki : +" + Teksti(l.tuki));
        Liikevaihtoon(m, static_cast<double>(l.tuki));
    }
    if (m.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)] > 0) {
        // The packing plant's profit is its output less the warehouse workers' wages; it is only
        // printed, never added to Liikevaihto. Example: output 1200 and 3 workers at 500 give 1200
        // − 1500 = −300, printed without a plus and in red.
        const double palkat = static_cast<double>(m.Palkka[Ammatti::Varastotyöntekijä]) *
                              m.Työläiset[Ammatti::Varastotyöntekijä];
        const double tuotto = static_cast<double>(m.PakkaamoTuotto) - palkat;
        std::string merkki = "+";
        // A profit of exactly 0 also loses the plus and turns red, and the pen stays red for every
        // later line.
        if (!(tuotto > 0)) {
            merkki.clear();
            kynä.Väri(RaporttiPunainen);
        }
        kynä.Rivi("Pakkaamon tuotto : " + merkki + Teksti(Pyöristä(tuotto, 2)));
    }
    if (m.KuunSopimusTulot != 0) {
        std::string merkki = "+";
        // A loss gets red and a blank line above it; a gain gets a blank line below it instead.
        if (m.KuunSopimusTulot < 0) {
            kynä.Väri(RaporttiPunainen);
            kynä.Tyhjä();
            merkki.clear();
        }
        kynä.Rivi("Sopimukset : " + merkki + Teksti(m.KuunSopimusTulot));
        Liikevaihtoon(m, static_cast<double>(m.KuunSopimusTulot));
        if (m.KuunSopimusTulot > 0)
            kynä.Tyhjä();
    }
    // From here on every cost line is red.
    kynä.Väri(RaporttiPunainen);
    kynä.Rivi("Sähkölasku : -" + Kokonaisena(m.Sähkönkulutus));
    kynä.Rivi("Vesilasku : -" + Kokonaisena(m.Vedenkulutus));
    // Loppusummat subtracts l.vero, so a zeroed tax drops out of the net result as well as the
    // report.
    if (l.vero >= OmaisuusveronAlaraja)
        kynä.Rivi("Omaisuus-, kiinteistö- ja maavero : -" + Teksti(l.vero));
    else
        l.vero = 0;
    kynä.Rivi("Rehu : " + Pyöristettynä(m.TuoteTulot[Tuote::Rehu]));
    if (l.palkat > 0) {
        // The gross wage line appears only when there is a subsidy to set against it; without one,
        // the net line alone shows wages plus overtime.
        if (l.tuki > 0)
            kynä.Rivi("Palkat : -" + Teksti(l.palkat));
        if (m.Ylityökorvaukset > 0)
            kynä.Rivi("Ylityö korvaukset : -" + Teksti(m.Ylityökorvaukset));
        // Example: wages 2000, overtime 150 and subsidy 500 give Int(2150) − 500 = 1650.
        const double netto = Int(Int(static_cast<double>(m.Ylityökorvaukset) + l.palkat) - l.tuki);
        if (netto > 0)
            kynä.Rivi("Nettopalkat : -" + Teksti(netto));
    }
    if (l.lyhennys > 0)
        kynä.Rivi("Lainan lyhennys : -" + Teksti(l.lyhennys));
    if (l.metsänhoito > 0)
        kynä.Rivi("Metsänhoitokulut : -" + Teksti(l.metsänhoito));
    // Loppusummat reads Vakuutusmaksut, so it must run after this recomputation.
    m.Vakuutusmaksut = 0;
    LaskeVaku(peli);
    if (m.Vakuutusmaksut > 0)
        kynä.Rivi("Vakuutusmaksut : -" + Teksti(m.Vakuutusmaksut));
}

void Loppusummat(const Muuttujat& m, Kuukausiluvut& l, Raporttikynä& kynä)
{
    // The repayment and the fodder line are not costs of the month's result.
    l.netto = SingleArvo(static_cast<double>(m.Liikevaihto) - Int(static_cast<double>(m.Ylityökorvaukset) + l.palkat) -
                         Int(m.Sähkönkulutus) - Int(m.Vedenkulutus) - Int(m.Vakuutusmaksut) - l.metsänhoito -
                         l.vero);
    kynä.Tyhjä();
    kynä.Tyhjä();
    kynä.Väri(RaporttiMusta);
    kynä.Rivi("Brutto Tulot :" + Pyöristettynä(m.Liikevaihto), 10);
    // The rule under the gross line: 50 underscores at indent 0.
    kynä.Rivi(std::string(50, '_'), 0);
    // A net result of 0 or less prints in red.
    kynä.Väri(l.netto > 0 ? RaporttiMusta : RaporttiPunainen);
    kynä.Rivi("Netto liikevaihto :" + Pyöristettynä(l.netto), 10);
}

} // namespace torpi
