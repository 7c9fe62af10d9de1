#include "market/Tukkukauppa.h"

#include <algorithm>
#include <string>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "market/Pakkaamo.h"
#include "market/Perushinnat.h"
#include "market/Tuotepaneeli.h"
#include "shell/Rahakyltti.h"

namespace torpi {

namespace {

// Whole units of half a stock: rounded first, then halved down (7 → 3, 7.5 → 4).
double PuoletKokonaisina(double varasto)
{
    return varasto > 0 ? static_cast<double>(Jako(PyöristäTasan(varasto), 2)) : 0.0;
}

// Under the law a product without demand cannot be sold: the player is told why.
bool EiOstajaa(Peli& peli, const Tuotevalinta& v)
{
    if (!peli.m.KysyntäLaki || !(v.kpl > 0) || !(v.kysyntä < 1))
        return false;
    peli.ui.Ääni("virhe");
    peli.ui.Viesti(std::string(EiKysyntää), 0);
    return true;
}

// Fodder is sold from the silo at the unit price shown and the panel shows fodder afresh.
// A panel cleared by an earlier sale or purchase shows no price and sells nothing: the silo
// would be emptied for nothing.
bool MyyRehua(Peli& peli, Tuotevalinta& v, double määrä)
{
    Muuttujat& m = peli.m;
    m.TuoteVarasto[Tuote::Rehu] = SingleArvo(m.TuoteVarasto[Tuote::Rehu] - määrä);
    TuotteenTuloksi(m, Tuote::Rehu, static_cast<double>(v.yhinta) * määrä);
    v = ValitseTuote(peli, Tuote::Rehu);
    return true;
}

bool RehuaMyytävänä(const Muuttujat& m, const Tuotevalinta& v)
{
    return m.TuoteVarasto[Tuote::Rehu] > 0 && v.yhinta > 0;
}

void Lopuksi(Peli& peli)
{
    PäivitäRahakyltti(peli);
}

} // namespace

bool Myy(Peli& peli, Tuotevalinta& v)
{
    Muuttujat& m = peli.m;
    peli.ui.Ääni("siirto");
    if (!v.tuote)
        return false;
    const Tuote t = *v.tuote;
    if (v.OnRehu()) {
        if (!RehuaMyytävänä(m, v))
            return false;
        MyyRehua(peli, v, m.TuoteVarasto[Tuote::Rehu]);
    } else {
        if (!(v.kpl > 0) || EiOstajaa(peli, v))
            return false;
        const double varasto = m.TuoteVarasto[t];
        double määrä = varasto;
        if (m.KysyntäLaki) {
            const double kysyntä = PyöristäTasan(v.kysyntä);
            if (kysyntä < varasto)
                määrä = kysyntä;
        }
        const double arvo = määrä * Myyntihinta(v.hinta, m.TuoteKurssi[t]);
        m.TuoteVarasto[t] = SingleArvo(varasto - määrä);
        TuotteenTuloksi(m, t, arvo);
        m.TuoteKysyntä[t] = SingleArvo(m.TuoteKysyntä[t] - määrä);
        v.kpl = m.TuoteVarasto[t];
        // The bonus on what was paid, not on the shown total the demand may have cut.
        PakkaamonOsuus(m, arvo, määrä);
    }
    v.yhthinta = 0;
    v.hinta = 0;
    v.kurssi = 0;
    v.yhinta = 0;
    v.kysyntä = 0;
    Lopuksi(peli);
    return true;
}

bool MyyPuolet(Peli& peli, Tuotevalinta& v)
{
    Muuttujat& m = peli.m;
    peli.ui.Ääni("siirto");
    if (!v.tuote)
        return false;
    const Tuote t = *v.tuote;
    if (v.OnRehu()) {
        if (!RehuaMyytävänä(m, v))
            return false;
        // The unsold half stays in the silo, odd units included.
        MyyRehua(peli, v, PuoletKokonaisina(m.TuoteVarasto[Tuote::Rehu]));
        Lopuksi(peli);
        return true;
    }
    if (v.yhinta == 0 || EiOstajaa(peli, v))
        return false;
    const double varasto = m.TuoteVarasto[t];
    const double puolet = PuoletKokonaisina(varasto);
    double määrä = puolet;
    if (m.KysyntäLaki) {
        const double kysyntä = PyöristäTasan(v.kysyntä);
        // An empty stock passes the no-demand test: a demand below 0 then takes nothing.
        if (kysyntä < puolet)
            määrä = std::max(kysyntä, 0.0);
        else if (v.kpl == 1)
            määrä = 1;
    }
    m.TuoteVarasto[t] = SingleArvo(varasto - määrä);
    v.yhthinta = SingleArvo(määrä * Myyntihinta(v.hinta, m.TuoteKurssi[t]));
    MuutaRajoissa(m.TuoteTulot[t], v.yhthinta, välit::TuoteTulot);
    m.TuoteKysyntä[t] = SingleArvo(m.TuoteKysyntä[t] - määrä);
    v.kpl = m.TuoteVarasto[t];
    v.kysyntä = SingleArvo(PyöristäTasan(m.TuoteKysyntä[t]));
    Tuloksi(m, PyöristäTasan(v.yhthinta));
    // Half sales use up packing capacity but earn no bonus.
    MuutaRajoissa(m.PakkaamoMäärä, määrä, välit::PakkaamoMäärä);
    Lopuksi(peli);
    return true;
}

namespace {

bool OstaRehuaKäsin(Peli& peli, Tuotevalinta& v)
{
    Muuttujat& m = peli.m;
    peli.ui.Ääni("siirto");
    if (v.yhthinta == 0)
        return false;
    if (!v.OnRehu()) {
        peli.ui.Ääni("virhe");
        peli.ui.Viesti("Et voi ostaa, kuin rehua", 0);
        return false;
    }
    const Long hinta = static_cast<Long>(v.hinta) + v.kurssi + v.vAika;
    switch (OstaRehua(m, IntegerArvo(hinta))) {
    case Rehuosto::EiTilaa:
        peli.ui.Ääni("virhe");
        peli.ui.Viesti("Sinulla ei ole tilaa siilossa", 0);
        return false;
    case Rehuosto::EiVaraa:
        peli.ui.Ääni("virhe");
        peli.ui.Viesti("Rahatilanteesi on " + Teksti(m.Raha) + ". Sinulla ei ole varaa", 0);
        return false;
    case Rehuosto::Täyteen:
    case Rehuosto::Osittain:
        break;
    }
    v.yhthinta = 0;
    v.hinta = 0;
    v.kurssi = 0;
    v.yhinta = 0;
    Lopuksi(peli);
    return true;
}

bool Lahjoita(Peli& peli, Tuotevalinta& v)
{
    Muuttujat& m = peli.m;
    // A negative count would cost awareness: nothing to give.
    if (!(v.kpl > 0))
        return false;
    m.TuoteVarasto[*v.tuote] = 0;
    MuutaRajoissa(m.Tunnettuus, v.kpl * 0.01, välit::Tunnettuus);
    v.yhthinta = 0;
    v.hinta = 0;
    v.kurssi = 0;
    v.yhinta = 0;
    v.kpl = 0;
    v.kysyntä = 0;
    Lopuksi(peli);
    return true;
}

} // namespace

bool OstaTaiLahjoita(Peli& peli, Tuotevalinta& v)
{
    return v.Lahjoitus() ? Lahjoita(peli, v) : OstaRehuaKäsin(peli, v);
}

} // namespace torpi
