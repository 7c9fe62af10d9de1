/*
 * Decides and announces star promotions. Each day `TähtiTarkistus` tests only the star after
 * `Tähdet`, using `TähtiAnsaittu` against the `Tähtitasot` table. When that star is earned it
 * raises `Tähdet`, shows the congratulation and pays the bonus. The star images' help comes from
 * the separate `Ohjeet` lines, not from that table, so a help text and the figures actually tested
 * can differ. A click on an image shows its help, except on the fifth image once every star is
 * earned.
 */
#include "status/TahtiTarkistus.h"

#include <span>

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "status/Pisteet.h"

namespace torpi {

namespace {

// The help lines of each star image. They are the game's own texts and do not follow the
// tests to the letter.
constexpr std::string_view Ohje1[] = {"Eläimiä : 10, Siilo : 200, Varasto : 200"};
constexpr std::string_view Ohje2[] = {
    "Eläimiä : 20, Siilo : 400, Varasto : 400, ainakin 1 työntekijä, ainakin 1 tarvike"};
constexpr std::string_view Ohje3[] = {"Eläimiä : 30, Siilo : 600, Varasto : 600",
                                      ", 1 onnistunut sopimus, 1 jalostamo, 3 työntekijää, 4 tarviketta",
                                      ", maa-alueita 6 hehtaaria"};
constexpr std::string_view Ohje4[] = {"Eläimiä : 50, Siilo : 1000, Varasto : 1000",
                                      ", 3 sopimusta, 3 jalostamoa, 5 työntekijää, 8 tarviketta",
                                      ", maa-alueita 50 hehtaaria"};
constexpr std::string_view Ohje5[] = {"Eläimiä : 100",  "Siilo : 5000",   "Varasto : 5000",
                                      "10 sopimusta",   "6 jalostamoa",   "10 työntekijää",
                                      "10 tarviketta",  "maa-alueita 100 hehtaaria"};
// Indexed 0 to 4 by star image, so image k shows the help of star k+1. Each entry is a span over
// one of the arrays above, so the line count varies: one line for stars 1 and 2, three for stars 3
// and 4, eight for star 5.
constexpr Taulu<std::span<const std::string_view>, 0, 4> Ohjeet{{Ohje1, Ohje2, Ohje3, Ohje4, Ohje5}};

} // namespace

bool TähtiAnsaittu(const Muuttujat& m, int tähti, Long työläisiä, Long rakennustasoja)
{
    const Tähtitaso& t = Tähtitasot[tähti];
    // Land starts from a double, so the four hectare fields are summed in double precision. It is
    // compared only when the level sets `maataYli`, and strictly: star 3 asks for more than 5
    // hectares, so exactly 5 fails.
    const double maata = static_cast<double>(m.MetsäHa) + m.PeltoHa + m.JoutomaaHa + m.LaidunmaaHa;
    // Every requirement must hold at once. For example, star 2 asks for 20 adults, 400 of both
    // silo and storage, 1 worker and 1 equipment item, but no land, plant levels or contracts.
    return static_cast<double>(AikuisiaYhteensä(m)) >= t.eläimiä && m.SiilonKoko >= t.tilaa &&
           m.VarastonKoko >= t.tilaa && työläisiä >= t.työläisiä && OmatTarvikkeet(m) >= t.tarvikkeita &&
           (!t.maataYli || maata > *t.maataYli) && rakennustasoja >= t.rakennustasoja &&
           m.OnnistuneetSopimukset >= t.sopimuksia;
}

void TähtiTarkistus(Peli& peli)
{
    Muuttujat& m = peli.m;
    // Nothing happens without the star system, or once `Tähdet` has reached the table's last star;
    // that test also keeps `seuraava` inside the table.
    if (!m.TähtiJärjestelmä || m.Tähdet >= Tähtitasot.loppu)
        return;
    // At most one star is gained per check. A holding at `Tähdet` 1 that already meets star 3 gets
    // star 2 now and star 3 on a later day.
    const int seuraava = m.Tähdet + 1;
    if (!TähtiAnsaittu(m, seuraava, peli.pää.TyöläisiäYhteensä, peli.pää.RakennustasotYhteensä))
        return;
    const Tähtitaso& taso = Tähtitasot[seuraava];
    m.Tähdet = ByteArvo(seuraava);
    peli.ui.Tapahtuma(std::string(OnnitteluKuva), std::string(taso.teksti), false);
    // The bonus goes in as money, for example 3000 for star 3.
    MuutaRahaa(m, static_cast<double>(taso.bonus));
}

std::string TähdenVaatimukset(int kuva)
{
    std::string teksti = "Tähden saavuttamiseen :\n";
    // Each help line is appended with its own newline, so the text is the heading plus one line
    // per entry, and it ends in a newline.
    for (std::string_view rivi : Ohjeet[kuva])
        (teksti += rivi) += '\n';
    return teksti;
}

void TähtiKuvaKlikattu(Peli& peli, int kuva)
{
    // The congratulation replaces the help only for the fifth image with every star earned; before
    // star 5, that image shows its requirements like the others.
    if (kuva == Ohjeet.loppu && peli.m.Tähdet >= Tähtitasot.loppu) {
        peli.ui.Tapahtuma(std::string(OnnitteluKuva), std::string(KaikkiTähdet), false);
        return;
    }
    peli.ui.Viesti(TähdenVaatimukset(kuva), 0);
}

} // namespace torpi
