// The racketeer's protection money; a refusal can set the holding on fire the same day.
#include <string>
#include <string_view>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "events/Sattuma.h"
#include "events/Tapaukset.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"

namespace torpi {

namespace {

// Indexed from 0 to 5, the range the Arvo(peli.rnd, 6) draw below picks from; Kiitokset starts at
// 0 and Uhkaukset at 1, so each is read with the matching draw.
constexpr Taulu<std::string_view, 0, 5> Vaatimukset{{
    "Sinun olisi syytä maksaa suojelurahoja jottei tilasi pala niin herkästi",
    "Ehkä sinun olisi parasta tehdä lahjoitus, jotta tilasi paloherkkyys ei kävisi liian korkeaksi",
    "Olisi parasta maksaa suojelurahaa, jotta eläimesi eivät koe tuskallisia hetkiä",
    "Jos maksat suojelurahaa, saat kaupanpäälle erittäin hyvän palovakuutuksen",
    "Maksa suojeluraha, niin navettasi ei syty niin herkästi tuleen",
    "Jos maksat suojelustasi, perumme hautapaikkasi varauksen sekä hautajaiset.",
}};
constexpr Taulu<std::string_view, 0, 4> Kiitokset{{
    "Erittäin hyvä, että pääsimme yhteisymmärrykseen.",
    "Loistavaa. Voit nukkua yösi jälleen turvallisesti.",
    "Tuon halusinkin kuulla. Navettasi paloturvallisuus on taas taattu.",
    "Näin arvelinkin. Jos tilallasi on muita ongelmia, niin soittele.",
    "Hienoa. Muista, että tämä keskustelu oli vain pahaa unta.",
}};
constexpr Taulu<std::string_view, 1, 5> Uhkaukset{{
    "Teit juuri elämäsi suurimman virheen!",
    "Toivottavasti menetät yö unesi!",
    "Tulet vielä katumaan tätä!",
    "Meidän kanssa ei kannata alkaa leikkimään!",
    "Selvä. Nahkurin orsilla tavataan!",
}};

// The number of Tulipalo among the cases; a refusal writes it into the event so that the day's
// event becomes the fire.
constexpr int TulipalonNumero = 20;

} // namespace

void Suojeluraha(Sattuma& s)
{
    Peli& peli = s.peli;
    Muuttujat& m = peli.m;
    // Only a wealthy, built-up holding is approached: money over 10000, a cowshed over 15, and a
    // silo and a store over 200. Otherwise the day passes without an event.
    if (!(m.Raha > 10000 && m.NavetanKoko > 15 && m.SiilonKoko > 200 && m.VarastonKoko > 200))
        return;
    const std::string vaatimus(Vaatimukset[Arvo(peli.rnd, 6)]);
    // Asks for a random tenth of the money plus 500: with 20000 money and Rnd 0.5 that is
    // PyöristäTasan(1000) + 500 = 1500.
    const Single summa = SingleArvo(PyöristäTasan(m.Raha / 10.0 * Rnd(peli)) + 500);
    NäytäSattuma(peli, "alamaailma.jpg", vaatimus);

    const std::string vastaus = peli.ui.Viesti(vaatimus + "\nMaksatko " + Määräteksti(summa) + " ?", 1);
    // An answer that is neither "Kyllä" nor "Ei" pays nothing and brings neither the fire nor the
    // threat.
    if (vastaus == "Kyllä") {
        const std::string kiitos(Kiitokset[Arvo(peli.rnd, 5)]);
        peli.ui.ListaLisää("Maksoit suojelurahaa " + Määräteksti(summa));
        MuutaRahaa(m, -static_cast<double>(summa));
        NäytäSattuma(peli, "alamaailma.jpg", kiitos);
    } else if (vastaus == "Ei") {
        if (Arvo1(peli.rnd, 3) == 1) {
            // Returning at once leaves the list line and the threat unshown; the fire case shows
            // its own message.
            s.numero = TulipalonNumero;
            return;
        }
        const std::string uhkaus(Uhkaukset[Arvo1(peli.rnd, 5)]);
        peli.ui.ListaLisää("Kieltäydyit suojelurahasta.");
        NäytäSattuma(peli, "alamaailma.jpg", uhkaus);
    }
}

} // namespace torpi
