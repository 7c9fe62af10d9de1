// Spoilage and the gifts of relatives and acquaintances.
#include <array>
#include <string>
#include <string_view>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "events/Sattuma.h"
#include "events/Tapaukset.h"
#include "gamestate/Maararajat.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "livestock/Elainlajit.h"

namespace torpi {

namespace {

// A product that a dirty store can spoil, with the list heading and the event text.
struct Pilaantuva {
    Tuote tuote;
    std::string_view otsikko;
    std::string_view teksti;
};
// Picked by a draw of 0 to 8, each product equally likely.
constexpr std::array<Pilaantuva, 9> Pilaantuvat{{
    {Tuote::Kananmuna, "Kananmunasi pilaantuivat!",
     "Varastosi on niin likainen, että kananmunasi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
    {Tuote::Maito, "Maitosi pilaantui säiliössä!",
     "Varastosi on niin likainen että maitosi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
    {Tuote::Juusto, "Juustosi pilaantui varastossa!",
     "Varastosi on niin likainen että juustosi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
    {Tuote::Leipä, "Leipäsi homehtuivat varastossa!",
     "Varastosi on niin likainen että leipäsi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
    {Tuote::Vihannes, "Vihanneksesi pilaantuivat varastossa!",
     "Varastosi on niin likainen että vihanneksesi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
    {Tuote::Liha, "Lihasi pilaantui varastossa!",
     "Varastosi on niin likainen että lihasi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
    {Tuote::Makkara, "Makkarasi pilaantuivat varastossa!",
     "Varastosi on niin likainen että makkarasi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
    {Tuote::Leivos, "Leivoksesi pilaantuivat varastossa!",
     "Varastosi on niin likainen että leivoksesi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
    {Tuote::Marja, "Marjasi pilaantuivat varastossa!",
     "Varastosi on niin likainen että marjasi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
}};

// Giver names 1 to 12; the drawn name is followed by the gift's `lause`.
constexpr Taulu<std::string_view, 1, 12> Antajat{{
    "Mummosi", "Setäsi", "Serkkusi", "Veljesi", "Kaverisi", "Enosi", "Siskosi", "Naapurisi", "Tätisi", "Vaarisi",
    "Sukulaisesi", "Tuttavasi",
}};

// Int(Rnd × kerroin) + lisä of a product.
struct Lisäys {
    Tuote tuote;
    int kerroin;
    int lisä;
};
// A gift of up to three products, or of the adult females of a species: a drawn one to three
// (one more for a poor player), or a single one.
struct Lahjalaji {
    // Follows the giver's name directly, so each one begins with a space.
    std::string_view lause;
    std::array<Lisäys, 3> tuotteet;
    // Only the first `tuotteita` entries of `tuotteet` are given; the animal gifts keep 0.
    int tuotteita = 0;
    // Read only when `eläimiä` is set; `arvottu` then chooses a drawn count over a single animal.
    Eläinlaji laji = Eläinlaji::Nauta;
    bool eläimiä = false;
    bool arvottu = false;
};
// Indexed by the event number itself, 9 to 18.
constexpr Taulu<Lahjalaji, 9, 18> Lahjat{{{
    {" kutoi sinulle villapaitoja", {{{Tuote::Vaate, 5, 2}}}, 1},
    {" oli käynyt hirvimetsällä ja antoi sinulle lihaa", {{{Tuote::Liha, 20, 1}}}, 1},
    {" toi sinulle ylimääräisiä lautoja.", {{{Tuote::Lauta, 19, 2}}}, 1},
    {" kävi sinulle kaupassa.", {{{Tuote::Maito, 5, 1}, {Tuote::Juusto, 3, 1}, {Tuote::Leipä, 4, 1}}}, 3},
    {" oli leiponut sinulle leipää.", {{{Tuote::Leipä, 15, 1}}}, 1},
    {" keräsi sinulle vihanneksia.", {{{Tuote::Vihannes, 14, 2}}}, 1},
    {" antoi sinulle kanoja.", {}, 0, Eläinlaji::Siipikarja, true, true},
    {" antoi sinulle lampaan.", {}, 0, Eläinlaji::Lammas, true, false},
    {" antoi sinulle sikojaan.", {}, 0, Eläinlaji::Sika, true, true},
    {" antoi sinulle kettujaan.", {}, 0, Eläinlaji::Kettu, true, true},
}}};
// The elk-meat gift, the one shown with the hunter's picture instead of a relative's.
constexpr int HirviLahja = 10;

} // namespace

// Wipes out one stored product on a dirty day.
void Pilaantuminen(Sattuma& s)
{
    Peli& peli = s.peli;
    Muuttujat& m = peli.m;
    // The event goes on only when Int(Jako(Hygienia, 10) × Rnd) is 0: with a quotient of 5 only
    // draws below 0.2 pass, and a quotient of 1 or less lets every draw through.
    if (Int(static_cast<double>(Jako(m.Hygienia, 10)) * Rnd(peli)) + 1 >= 2)
        return;
    // The product is drawn before its stock is checked, so an empty stock ends the day with no
    // event.
    const Pilaantuva& p = Pilaantuvat[static_cast<std::size_t>(Arvo(peli.rnd, 9))];
    if (m.TuoteVarasto[p.tuote] <= 0)
        return;
    peli.ui.ListaLisää(std::string(p.otsikko));
    // The whole stock is lost, not a share of it.
    m.TuoteVarasto[p.tuote] = 0;
    NäytäSattuma(peli, "pilaantunut.jpg", std::string(p.teksti));
}

// Gives a gift only to a holding whose cash and account together stay below 100000.
void Lahja(Sattuma& s)
{
    Peli& peli = s.peli;
    Muuttujat& m = peli.m;
    // Written as a negated comparison, so any total not below the bound, NaN included, gets
    // nothing.
    if (!(static_cast<double>(m.Raha) + m.Tili < 100000))
        return;
    // Drawn on every gift, even the elk meat that ignores it, so the later draws fall the same way
    // whichever gift came.
    const int sukukuva = Arvo(peli.rnd, 2);
    const std::string_view kuva = s.numero == HirviLahja ? "Metsästäjä.jpg" : sukukuva == 0 ? "suku.jpg" : "suku2.jpg";
    const std::string teksti = std::string(Antajat[Arvo1(peli.rnd, 12)]) + std::string(Lahjat[s.numero].lause);
    const Lahjalaji& lahja = Lahjat[s.numero];

    // The animals must fit the cowshed and the largest herd before anything is given, as
    // bought and born ones must.
    int eläimiä = 1;
    // An animal gift is refused whole when it does not fit: nothing is listed and no product is
    // given, though the draws made so far are spent.
    if (lahja.eläimiä) {
        if (lahja.arvottu) {
            // A drawn gift is 1 to 3 animals, 2 to 4 when the cash is below 1000.
            eläimiä = Arvo1(peli.rnd, 3);
            if (m.Raha < 1000)
                ++eläimiä;
        }
        // The free places must exceed the count: with 3 free places a gift of 3 hens is refused.
        if (!(static_cast<long long>(s.vapaatPaikat) - eläimiä > 0) ||
            EläimiäYhteensä(m) + eläimiä > EläimiäEnintään)
            return;
    }

    // Listed only after every check has passed, so a refused gift leaves no trace in the list.
    peli.ui.ListaLisää(teksti);
    if (lahja.eläimiä) {
        Long& naaraat = Naaraat(m, lahja.laji);
        // The animals join the adult females of their species.
        naaraat = LongArvo(static_cast<double>(naaraat) + eläimiä);
    }
    for (int i = 0; i < lahja.tuotteita; ++i) {
        const Lisäys& l = lahja.tuotteet[static_cast<std::size_t>(i)];
        // Each product gets its own draw: the shopping gift draws milk 1 to 5, cheese 1 to 3 and
        // bread 1 to 4 separately.
        const int määrä = Arvo(peli.rnd, l.kerroin) + l.lisä;
        // A gift ignores the store's room, so only the door keeps the stock within a save.
        MuutaRajoissa(m.TuoteVarasto[l.tuote], määrä, välit::TuoteVarasto);
    }
    NäytäSattuma(peli, kuva, teksti);
}

} // namespace torpi
