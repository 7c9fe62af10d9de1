/*
 * The accountant's daily selling. For each ticked row, the style decides how many units go and the
 * demand law may cut that. The sale is paid at base price, rate and season bonus, and the payment
 * goes both to the product's income and to the packing plant's share. The fodder row is skipped in
 * the selling loop; its tick instead triggers a purchase at base price plus rate after the
 * readouts refresh.
 */
#include "market/MyyAutomaattisesti.h"

#include <algorithm>

#include "core/Luvut.h"
#include "status/Paivitalukemat.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "market/Automaattiasetukset.h"
#include "market/Kausilisa.h"
#include "market/Pakkaamo.h"
#include "market/Perushinnat.h"

namespace torpi {

namespace {

void MyyRivi(Peli& peli, Tuote t, const tila::Automaattimyynti& rivi)
{
    Muuttujat& m = peli.m;
    double määrä = AutomaattiMäärä(m.TuoteVarasto[t], rivi.Tyyli, rivi.Määrä);
    if (m.KysyntäLaki) {
        const double kysyntä = PyöristäTasan(m.TuoteKysyntä[t]);
        // The demand lowers only when it limits the sale; a demand below 0 takes nothing.
        if (kysyntä < määrä) {
            määrä = std::max(kysyntä, 0.0);
            m.TuoteKysyntä[t] = SingleArvo(m.TuoteKysyntä[t] - määrä);
        }
    }
    const Integer hinta =
        IntegerArvo(Myyntihinta(m.Perushinta[t], m.TuoteKurssi[t], AutomaattiKausilisä(t, m.Vuodenaika)));
    // Payment is units times the unit price: 30 units at 12 pay 360.
    const Single tulo = SingleArvo(hinta * määrä);
    TuotteenTuloksi(m, t, tulo);
    PakkaamonOsuus(m, tulo, määrä);
    Single& varasto = m.TuoteVarasto[t];
    varasto = SingleArvo(varasto - määrä);
    // A leftover of exactly half a unit is cleared to 0.
    if (varasto == 0.5f)
        varasto = 0;
}

} // namespace

double AutomaattiMäärä(double varasto, std::string_view tyyli, std::string_view määrä)
{
    double osuus = 0;
    if (tyyli == TyyliKaikki) {
        osuus = varasto;
    } else if (tyyli == TyyliPuolet) {
        osuus = PyöristäTasan(varasto / 2);
    } else if (tyyli == TyyliEnemmänKuin) {
        // With 100 in stock and 30 to keep, 70 is sold. With 30.4 in stock and 30 to keep, the 0.4
        // excess is under one unit and nothing is sold.
        const double yli = varasto - PyöristäTasan(PidettäväMäärä(määrä));
        osuus = yli < 1 ? 0 : yli;
    }
    // An unknown style leaves 0. The max also stops a negative stock from producing a negative
    // sale under the all or half styles.
    return std::max(osuus, 0.0);
}

void MyyAutomaattisesti(Peli& peli)
{
    Muuttujat& m = peli.m;
    // Without an accountant, neither the sales nor the fodder purchase run.
    if (m.Työläiset[Ammatti::Kirjanpitäjä] < 1)
        return;
    const tila::Tuotteet& asetukset = peli.ik.Tuotteet;
    for (int rivi = 0; rivi < Tuotteita; ++rivi) {
        if (rivi != OstaRehuRivi && asetukset.rivit[rivi].Value == 1)
            MyyRivi(peli, AutomaattiRivit[rivi].tuote, asetukset.rivit[rivi]);
    }
    Päivitälukemat(peli);
    if (asetukset.OstaRehu().Value == 1)
        OstaRehua(m, IntegerArvo(m.Perushinta[Tuote::Rehu] + m.TuoteKurssi[Tuote::Rehu]));
}

} // namespace torpi
