/*
 * Writes the main window's readouts and season pictures into peli.pää from the game's variables.
 * Päivitälukemat turns cash, date and stock into texts and gauge percents through Prosentti,
 * repairing capacities of 0 or less as it goes; MittarinPalkki turns a percent into a bar and the
 * gap above it. AsetaVuodenaika takes the season from the month, and VuodenaikaNapit looks up its
 * two button pictures.
 */
#include "status/Paivitalukemat.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/Luvut.h"
#include "property/VarastonTaytto.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Peli.h"
#include "shell/Rahakyltti.h"

namespace torpi {

namespace {

// The share in percent, rounded. Counted wide: a share past what a Long holds (a herd of
// billions in a small cowshed) shows as the fullest gauge instead of failing the readouts.
Long Prosentti(double määrä, Single koko)
{
    const double p = PyöristäTasan(määrä / koko * 100.0);
    // The clamp keeps the cast defined: converting a double outside Long's range to Long is
    // undefined.
    return static_cast<Long>(std::clamp(p, double{std::numeric_limits<Long>::min()},
                                        double{std::numeric_limits<Long>::max()}));
}

struct Nappikuvat {
    std::string_view vuodenaika;
    std::string_view kuva;
    std::string_view korostettu;
};
constexpr Nappikuvat VuodenaikaNappikuvat[] = {
    {vuodenaika::Kesä, "\\kuvat\\Buttons\\Nappi_Kesa.gif", "\\kuvat\\Buttons\\Nappi_Kesa2.gif"},
    {vuodenaika::Syksy, "\\kuvat\\Buttons\\Nappi_Syksy.gif", "\\kuvat\\Buttons\\Nappi_Syksy2.gif"},
    {vuodenaika::Talvi, "\\kuvat\\Buttons\\Nappi_Talvi.gif", "\\kuvat\\Buttons\\Nappi_Talvi2.gif"},
    {vuodenaika::Kevät, "\\kuvat\\Buttons\\Nappi_Kevat.gif", "\\kuvat\\Buttons\\Nappi_Kevat2.gif"},
};

} // namespace

Palkki MittarinPalkki(Long prosentti, int sisäkorkeus)
{
    // A bar far past its frame is cut by the frame anyway; held where `S − h` still fits.
    const double h = PyöristäTasan(static_cast<double>(sisäkorkeus) * prosentti / 100.0);
    // An inner height of 80 at 25 percent gives a bar of 20 and a gap of 60; a negative percent
    // gives no bar.
    const int korkeus = static_cast<int>(std::clamp(h, 0.0, double{std::numeric_limits<int>::max() / 2}));
    return {korkeus, sisäkorkeus - korkeus};
}

void Päivitälukemat(Peli& peli)
{
    if (!peli.pää.näkyvissä)
        return;
    Muuttujat& m = peli.m;
    Päänäkymä& pää = peli.pää;

    pää.Rahaz = RahaLukemaTeksti(m.Raha);
    peli.ui.Rahakyltti(pää.Rahaz, false);
    pää.Päiväz = std::to_string(m.Päivä);
    pää.Kuukausiz = std::to_string(m.Kuukausi);
    pää.Vuosiz = std::to_string(m.Vuosi);
    pää.Vuodenaikaz = m.Vuodenaika;

    if (m.VarastonKoko > 0)
        pää.mittarit[Mittari::Varasto] = Prosentti(PyöristäTasan(VarastonTäyttö(m)), m.VarastonKoko);
    else
        m.VarastonKoko = 100;

    Single& rehu = m.TuoteVarasto[Tuote::Rehu];
    if (m.SiilonKoko > 0) {
        // Written back through the reference, so the stored negative stock itself is corrected,
        // not only the gauge.
        rehu = std::max(rehu, 0.0f);
        pää.mittarit[Mittari::Siilo] = Prosentti(rehu, m.SiilonKoko);
    } else {
        m.SiilonKoko = 100;
    }

    if (m.NavetanKoko > 0) {
        const long long aikuisia = AikuisiaYhteensä(m);
        // No adults gives 0 without taking a share.
        pää.mittarit[Mittari::Navetta] = aikuisia < 1 ? 0 : Prosentti(static_cast<double>(aikuisia), m.NavetanKoko);
    } else {
        m.NavetanKoko = 10;
    }

    pää.mittarit[Mittari::Hygienia] = m.Hygienia;
}

void VuodenaikaNapit(Peli& peli)
{
    // The season text must match a row exactly; anything else is told and changes no picture.
    const auto* kuvat = std::ranges::find(VuodenaikaNappikuvat, peli.m.Vuodenaika, &Nappikuvat::vuodenaika);
    if (kuvat == std::end(VuodenaikaNappikuvat)) {
        peli.ui.Ilmoitus("Vuodenaikanappuloiden kanssa tuli tuntematon vuodenaika. Ilmoita tästä ylläpidolle",
                         "Torpi");
        return;
    }
    peli.pää.Nappi_Valittu1 = kuvat->kuva;
    peli.pää.Nappi_Valittu2 = kuvat->korostettu;
}

std::string VuodenaikaKuva(std::string_view vuodenaika)
{
    return "\\Kuvat\\" + std::string(vuodenaika) + ".jpg";
}

void AsetaVuodenaika(Peli& peli)
{
    const int kuukausi = peli.m.Kuukausi;
    // Checked first so KuukaudenVuodenaika is only asked about months 1 to 12.
    if (kuukausi < 1 || kuukausi > 12)
        return;
    const std::string_view nimi = KuukaudenVuodenaika(kuukausi);
    peli.m.Vuodenaika = std::string(nimi);
    peli.pää.Taustakuva = VuodenaikaKuva(nimi);
}

} // namespace torpi
