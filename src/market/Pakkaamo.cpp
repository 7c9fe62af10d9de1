#include "market/Pakkaamo.h"

#include <algorithm>

#include "core/Luvut.h"
#include "gamestate/Maararajat.h"
#include "gamestate/Muuttujat.h"
#include "gamestate/Tulot.h"

namespace torpi {

void PakkaamonOsuus(Muuttujat& m, double arvo, double määrä)
{
    // Capacity and quality linger in the record without a plant; the bonus needs the plant.
    const bool pakkaamo = m.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)] > 0 &&
                          m.Työläiset[Ammatti::Varastotyöntekijä] > 0;
    if (!pakkaamo || arvo <= 0 || määrä <= 0 || !(m.PakkaamoMäärä < m.PakkaamoKapasiteetti))
        return;
    m.PakkaamoTuotto = SingleArvo(std::min(m.PakkaamoTuotto + arvo * m.PakkaamoLaatu, PakkaamonTuottoaEnintään));
    MuutaRajoissa(m.PakkaamoMäärä, määrä, välit::PakkaamoMäärä);
}

Rehuosto OstaRehua(Muuttujat& m, Integer hinta)
{
    if (hinta < 1)
        return Rehuosto::EiVaraa;
    Single& varasto = m.TuoteVarasto[Tuote::Rehu];
    const double tila = static_cast<double>(m.SiilonKoko) - varasto;
    const Single täyteen = SingleArvo(tila * hinta);
    // Bought fodder counts against the month's sales.
    const auto maksa = [&](double summa) { TuotteenTuloksi(m, Tuote::Rehu, -summa); };
    if (täyteen <= m.Raha) {
        if (tila <= 0)
            return Rehuosto::EiTilaa;
        maksa(täyteen);
        varasto = m.SiilonKoko;
        return Rehuosto::Täyteen;
    }
    if (hinta > m.Raha)
        return Rehuosto::EiVaraa;
    // Fewer units than the room, as the full silo cost more than the cash.
    const double yksiköt = Int(static_cast<double>(m.Raha) / hinta);
    MuutaRajoissa(varasto, yksiköt, välit::TuoteVarasto);
    maksa(yksiköt * hinta);
    return Rehuosto::Osittain;
}

} // namespace torpi
