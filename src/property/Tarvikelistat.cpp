/*
 * Keeps the shop's four name lists in step with the `TarvikeOstettu` flags. `TäytäTarvikelistat`
 * rebuilds the lists from the flags. `PalautaKauppaan` moves one owned piece back to sale.
 * `TarvikelistaVirhe` checks that each name stands once and matches its flag.
 */
#include "property/Tarvikelistat.h"

#include <algorithm>

#include "core/Virhe.h"
#include "gamestate/Peli.h"

namespace torpi {

std::vector<String>& Kotilista(tila::Tarvikkeet& t, Tarvikeryhmä ryhmä)
{
    switch (ryhmä) {
    case Tarvikeryhmä::Tarvikkeet: return t.Tarvikkeita;
    case Tarvikeryhmä::Lisälaitteet: return t.Lisälaitteet;
    // Work machines fall through to the return below the switch, which is also the answer for any
    // other value.
    case Tarvikeryhmä::Työkoneet: break;
    }
    return t.Työkoneet;
}

const std::vector<String>& Kotilista(const tila::Tarvikkeet& t, Tarvikeryhmä ryhmä)
{
    // Reuses the non-const lookup; the reference given back is const again.
    return Kotilista(const_cast<tila::Tarvikkeet&>(t), ryhmä);
}

void TäytäTarvikelistat(Peli& peli)
{
    TäytäTarvikelistat(peli.m, peli.ik.Tarvikkeet);
}

void TäytäTarvikelistat(const Muuttujat& m, tila::Tarvikkeet& t)
{
    // All four lists are emptied first, so a rebuild never duplicates names.
    t.Tavarat.clear();
    t.Tarvikkeita.clear();
    t.Työkoneet.clear();
    t.Lisälaitteet.clear();
    for (int n = 1; n <= 34; ++n) {
        const auto laji = static_cast<Tarvikelaji>(n);
        // Owned kinds go to `Tavarat` and the rest go to their group's list, each in catalogue
        // order.
        auto& lista = m.TarvikeOstettu[laji] ? t.Tavarat : Kotilista(t, Ryhmä(laji));
        lista.emplace_back(TarvikeNimi[laji]);
    }
}

void PalautaKauppaan(Peli& peli, int kohta)
{
    tila::Tarvikkeet& t = peli.ik.Tarvikkeet;
    // A position outside `Tavarat` raises the error instead of erasing.
    if (kohta < 0 || kohta >= static_cast<int>(t.Tavarat.size()))
        Heitä(virhe::AliohjelmaPuuttuu);
    const auto it = t.Tavarat.begin() + kohta;
    // A name not in the catalogue is erased without being moved anywhere.
    if (const auto laji = TarvikeNimellä(*it)) {
        peli.m.TarvikeOstettu[*laji] = false;
        Kotilista(t, Ryhmä(*laji)).push_back(*it);
    }
    t.Tavarat.erase(it);
}

std::string TarvikelistaVirhe(const Peli& peli)
{
    const tila::Tarvikkeet& t = peli.ik.Tarvikkeet;
    for (int n = 1; n <= 34; ++n) {
        const auto laji = static_cast<Tarvikelaji>(n);
        const String nimi(TarvikeNimi[laji]);
        const auto kpl = [&](const std::vector<String>& l) { return std::ranges::count(l, nimi); };
        const auto omistettu = kpl(t.Tavarat);
        const auto myynnissä = kpl(Kotilista(t, Ryhmä(laji)));
        const bool lippu = peli.m.TarvikeOstettu[laji];
        // Each kind must appear exactly once across its own two lists, and it must be in `Tavarat`
        // exactly when its flag is set.
        if (omistettu + myynnissä != 1 || (omistettu == 1) != lippu)
            return nimi + ": omistettu " + std::to_string(omistettu) + ", myynnissä " + std::to_string(myynnissä) +
                   ", lippu " + (lippu ? "päällä" : "pois");
    }
    const auto koko = t.Tarvikkeita.size() + t.Lisälaitteet.size() + t.Työkoneet.size() + t.Tavarat.size();
    // The total catches names that are not in the catalogue, which the per-kind counts above never
    // see.
    if (koko != 34)
        return "listoissa " + std::to_string(koko) + " nimeä";
    return {};
}

const std::vector<String>& Tavarat(const Peli& peli)
{
    return peli.ik.Tarvikkeet.Tavarat;
}

} // namespace torpi
