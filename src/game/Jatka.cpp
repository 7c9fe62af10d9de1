/*
 * Continues the last saved game in three calls: `JatkonPuute` checks for missing files before
 * anything changes, `JatkaTilannetta` does the loading run, and `JatkonVaroitukset` reports its
 * errors afterwards. `JatkaTilannetta` runs its set-up steps through one `VartioituAjo` and calls
 * the reader between two groups of steps. It snapshots `peli.m` and `peli.ik` first and restores
 * them only when the reader refuses the game. A failed window or set-up step is reported and the
 * run goes on.
 */
#include "game/Jatka.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "events/Keli.h"
#include "gamestate/Asetukset.h"
#include "game/Avaus.h"
#include "game/Lataus.h"
#include "status/Paivitalukemat.h"
#include "gamestate/Peli.h"
#include "livestock/Hygienia.h"
#include "market/Perushinnat.h"
#include "gamestate/Vikailmoitus.h"

namespace torpi {

namespace {

constexpr int PalkinAskel = 175; // twips; 31 steps fill the frame at the 18th

// The reader removes its work file when it reads to the end; one left behind goes quietly.
void PoistaTyötiedosto(const Peli& peli)
{
    // With no such file nothing is removed.
    if (const auto polku = peli.kansio.Etsi("\\Data\\temp.dat")) {
        // The error_code overload of remove does not throw, and its result is never checked.
        std::error_code ec;
        std::filesystem::remove(*polku, ec);
    }
}

} // namespace

std::optional<std::string> JatkonPuute(const Peli& peli, const std::string& viime)
{
    // The reason from `PuuttuvatTiedostot` gets the new-game hint appended; when nothing is
    // missing, nullopt passes through.
    if (auto puute = PuuttuvatTiedostot(peli, viime, "jatkaa"))
        return *puute + " Voit aloittaa uuden tilanteen.";
    return std::nullopt;
}

bool JatkaTilannetta(Peli& peli, const Alkuasetukset& alku, const std::string& viime, Latausnäyttö& näyttö,
                     TilanteenLukija lue)
{
    Muuttujat& m = peli.m;
    // Full copies taken before any step, so a refusal can undo the steps that ran before the
    // reader.
    const Muuttujat ennen = m;
    const Ikkunatila ikkunatEnnen = peli.ik;
    // The bar starts at `Latauspalkki::Alku` and grows by `PalkinAskel` on each `Askel`.
    Latauspalkki palkki(näyttö, PalkinAskel, PalkinTauko(m.KevytOdotus, m.AnimaatioNopeus));
    VartioituAjo ajo(peli, std::string(JatkoPaikka));
    // Every step goes on after a failure, whatever the answer.
    const auto aja = [&](std::initializer_list<Askel> askeleet) {
        // The result of `Yritä` is discarded so that each listed step still runs after an earlier
        // one has failed.
        for (const Askel& askel : askeleet)
            (void)ajo.Yritä(askel);
    };

    aja({
        [&] { palkki.Askel(); },
        [&] { AsetaAvauksenPalkat(peli); },
        [&] { näyttö.Vaihe("Jatketaan edellistä.."); },
        [&] { AsetaAvauksenPakkaamo(m); },
        [&] { näyttö.LataaNappikuvat(); },
        [&] { peli.ik.Tilanne.Kohde = viime; },
    });
    // The reader runs outside `ajo`; when it refuses, the restore also undoes the `Kohde` set just
    // above.
    if (!lue(peli)) {
        peli.m = ennen;
        peli.ik = ikkunatEnnen;
        return false;
    }
    aja({
        // The reader's star display: the pictures of the game as read.
        [&] { näyttö.Tähtikuvat(m.TähtiJärjestelmä); },
        [&] { näyttö.Vaihe("Avataan pelin kursorit.."); },
        [&] {
            if (alku.OmaKursori)
                näyttö.LataaKursorit();
        },
        [&] { palkki.Askel(); },
        [&] { MääritäPerushinnat(peli); },
    });
    // A bar step goes between pictures but not before the first, so rows 0 to 3 give four pictures
    // and three steps.
    for (int rivi = Ikkunakuvat.alku; rivi <= Ikkunakuvat.loppu; ++rivi) {
        if (rivi != Ikkunakuvat.alku)
            aja({[&] { palkki.Askel(); }});
        aja({[&] { näyttö.LataaIkkunakuva(Ikkunakuvat[rivi]); }});
    }
    aja({
        [&] {
            if (!m.TaustaMusiikki)
                return;
            // With no music files `EnsimmäinenBiisi` gives nullopt and nothing plays.
            if (const auto biisi = EnsimmäinenBiisi(peli.rnd, näyttö.Musiikkitiedostoja()))
                näyttö.SoitaMidi(*biisi);
        },
        [&] { palkki.Askel(); },
        [&] { PoistaTyötiedosto(peli); },
        [&] { AsetaVuodenaika(peli); },
        [&] { Keli(peli); },
        // Hygiene is no part of a saved game: without this the first day would see 0.
        [&] { EläintenKunto(peli); },
        [&] { palkki.Askel(); },
    });
    // True even when some steps failed; only a refusal by the reader gives false.
    return true;
}

void JatkonVaroitukset(Peli& peli)
{
    const Long virheitä = peli.m.VirheMäärä;
    // A zero or negative count shows nothing.
    if (virheitä >= 1 && virheitä <= 4)
        peli.ui.Ilmoitus("Tilanteen avauksessa syntyi ongelma, joka saattaa vaikuttaa pelissä. Uudelleen "
                         "lataaminen saattaa korjata tilanteen",
                         "Torpi");
    else if (virheitä >= 5)
        peli.ui.Ilmoitus("Tilanteen avauksessa syntyi pahoja ongelmia, jotka vaikuttavat pelaamiseen. Pelin "
                         "uudelleen käynnistäminen ja jopa asentaminen on suositeltavaa.",
                         "Torpi");
    // Cleared whether or not a warning was shown.
    peli.m.VirheMäärä = 0;
}

} // namespace torpi
