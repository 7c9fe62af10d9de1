// Theft, fire and the animal activists: attacks that alarms and watchdogs make rarer.
#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "core/Luvut.h"
#include "core/Satunnainen.h"
#include "events/Sattuma.h"
#include "events/Tapaukset.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "livestock/Elainlajit.h"

namespace torpi {

namespace {

// The thieves or activists come only when Int((alarms + dogs + 3) × Rnd) + 1 is 2 or less.
bool VartijatOhitettu(Peli& peli, int hälytin)
{
    // The alarm weight, the watchdogs and 3 set the range. With no alarm and no dog, Int(3 × Rnd)
    // + 1 is 2 or less for any Rnd under 2/3. A theft alarm (2) and one dog make it 6, and then
    // only a Rnd under 1/3 lets the intruders in.
    const double vartijat = hälytin + static_cast<double>(peli.m.Työläiset[Ammatti::Vahtikoira]) + 3;
    return Int(vartijat * Rnd(peli)) + 1 <= 2;
}

// What thieves carry off of a product; the policy pays 1.3 times its base price for it.
double VieTuotetta(Peli& peli, Tuote t)
{
    Muuttujat& m = peli.m;
    // A stock of zero or less loses nothing and adds nothing to the compensation.
    if (!(m.TuoteVarasto[t] > 0))
        return 0;
    // The thieves take Int(stock × Rnd), and the value returned counts only what was taken, not
    // the whole stock.
    const Long viety = LongArvo(Int(m.TuoteVarasto[t] * Rnd(peli)));
    m.TuoteVarasto[t] = SingleArvo(m.TuoteVarasto[t] - viety);
    return viety * 1.3 * m.Perushinta[t];
}

// The order matters: Arvo(peli.rnd, 3) is cast to this type, and Palokohteet is indexed by it.
enum class Palorakennus { Navetta, Siilo, Varasto };

struct Palokohde {
    std::string_view otsikko;
    std::string_view teksti;
};
constexpr std::array<Palokohde, 3> Palokohteet{{
    {"Sinulla oli syttynyt tulipalo navetassasi!",
     "Navetassasi oli ollut tulipalo, jonka palomiehet kuitenkin saivat sammutettua."},
    {"Siilossasi oli tulipalo!", "Siilosi syttyi tuleen, mutta ei vaurioitunut kokonaan."},
    {"Varastosi oli syttynyt tuleen!", "Varastossasi oli tulipalo. Osa varastosta vaurioitui pahasti."},
}};

// The activists free the adult females of these kinds; each freed animal draws Int(Rnd × k) of
// compensation and adds c.
struct Vapautettava {
    Eläinlaji laji;
    int k;
    int c;
};
constexpr std::array<Vapautettava, 4> Vapautettavat{{
    {Eläinlaji::Kettu, 3000, 500},
    {Eläinlaji::Siipikarja, 550, 100},
    {Eläinlaji::Sika, 3500, 100},
    {Eläinlaji::Nauta, 6000, 100},
}};

} // namespace

void Varkaus(Sattuma& s)
{
    Peli& peli = s.peli;
    Muuttujat& m = peli.m;
    if (!(m.Raha > 8000))
        return;
    if (!VartijatOhitettu(peli, m.TarvikeOstettu[Tarvikelaji::Varashälyttimet] ? 2 : 0))
        return;

    // A fifth of the money, rounded in float before the random share of it is taken.
    const float viidesosa = static_cast<float>(PyöristäTasan(m.Raha / 5.0f));
    // Past ten thousand million, a fifth of the money is more than a Long: the thieves take a Long's worth.
    const Long vietyRaha = LongArvo(std::min(PyöristäTasan(viidesosa * static_cast<float>(Rnd(peli))) + 1,
                                             static_cast<double>(std::numeric_limits<Long>::max())));
    // The money is taken before the compensation is figured. The compensation, Int(taken × 1.5 ×
    // Rnd) plus the clothes and wine taken at 1.3 times their base price, can exceed the loss.
    MuutaRahaa(m, -static_cast<double>(vietyRaha));
    Single korvaus = SingleArvo(Int(vietyRaha * 1.5 * Rnd(peli)));
    korvaus = SingleArvo(korvaus + VieTuotetta(peli, Tuote::Vaate));
    korvaus = SingleArvo(korvaus + VieTuotetta(peli, Tuote::Viini));

    std::string korvausteksti;
    // The compensation is figured even without the theft policy, but it is paid and told only with
    // it.
    if (Vakuutettu(peli.ik.Pankki.VakuutusVarkaus)) {
        korvausteksti = "vakuutus korvasi sinulle " + Määräteksti(korvaus);
        MuutaRahaa(m, korvaus);
    }
    peli.ui.ListaLisää("Sinulla oli käynyt yöllä varkaita!!");
    const bool toinen = Arvo1(peli.rnd, 2) == 2;
    NäytäSattuma(peli, toinen ? "varkaita2.jpg" : "varkaita.jpg",
                 "Sinulla oli käynyt yönaikana varkaita." + korvausteksti);
    peli.ui.Ääni("Kolina");
}

void Tulipalo(Sattuma& s)
{
    Peli& peli = s.peli;
    Muuttujat& m = peli.m;
    // A fire alarm sets a to 1: the fire then goes on only when Arvo(peli.rnd, 3) gives 0, needs a
    // bigger building and burns less of it.
    const int a = m.TarvikeOstettu[Tarvikelaji::Palohälyttimet] ? 1 : 0;
    if (a == 1 && Arvo(peli.rnd, 3) != 0)
        return;
    const auto rakennus = static_cast<Palorakennus>(Arvo(peli.rnd, 3));
    // Drawn whatever the building, though only the cowshed uses it.
    const bool toinenKuva = Arvo(peli.rnd, 2) == 1;

    Single* koko = nullptr;
    Long menetys = 0;
    Single korvaus = 0;
    if (rakennus == Palorakennus::Navetta) {
        koko = &m.NavetanKoko;
        // The cowshed must be larger than 9, or 14 with the alarm; a smaller one escapes without a
        // report.
        if (!(*koko > 9 + 5 * a))
            return;
        // The loss is Int(size / (4 + a) × Rnd) + 1, at most 100: a cowshed of 40 with no alarm
        // and Rnd 0.5 loses Int(5) + 1 = 6.
        menetys = LongArvo(std::min(100.0, Int(*koko / static_cast<double>(4 + a) * Rnd(peli)) + 1));
        korvaus = SingleArvo(static_cast<double>(Arvo(peli.rnd, 3000)) * menetys + 1000);
    } else {
        koko = rakennus == Palorakennus::Siilo ? &m.SiilonKoko : &m.VarastonKoko;
        if (!(*koko > 150 + 50 * a))
            return;
        // Counts 50-unit parts above 100, or 150 with the alarm. A silo of 400 with no alarm and
        // Rnd 0.5 gives Int(6 × 0.5) + 1 = 4 parts, a loss of 200 (capped at 1000), and
        // compensation of the Arvo(peli.rnd, 2000) draw × 4 + 500.
        const double osia = Int((*koko - (100 + 50 * a)) / 50.0 * Rnd(peli)) + 1;
        menetys = LongArvo(std::min(1000.0, osia * 50));
        korvaus = SingleArvo(static_cast<double>(Arvo(peli.rnd, 2000)) * (menetys / 50.0) + 500);
    }

    // A store fire halves every product except feed, which the silo fire handles.
    if (rakennus == Palorakennus::Varasto)
        for (int t = 0; t < static_cast<int>(m.TuoteVarasto.size()); ++t)
            if (static_cast<Tuote>(t) != Tuote::Rehu)
                PuolitaVarasto(m, static_cast<Tuote>(t));
    std::string korvausteksti;
    if (Vakuutettu(peli.ik.Pankki.VakuutusPalo)) {
        korvausteksti = "vakuutus korvasi sinulle " + Määräteksti(korvaus);
        MuutaRahaa(m, korvaus);
    }
    const Palokohde& kohde = Palokohteet[static_cast<std::size_t>(rakennus)];
    peli.ui.ListaLisää(std::string(kohde.otsikko));
    *koko = SingleArvo(*koko - static_cast<double>(menetys));
    // After the silo shrinks, the feed is halved; if it is still more than the silo holds, it is
    // set to Jako(SiilonKoko, 2). A silo of 400 losing 200 with 600 feed halves the feed to 300,
    // which is above 200, so it becomes Jako(200, 2).
    if (rakennus == Palorakennus::Siilo) {
        PuolitaVarasto(m, Tuote::Rehu);
        if (m.TuoteVarasto[Tuote::Rehu] > m.SiilonKoko)
            m.TuoteVarasto[Tuote::Rehu] = static_cast<Single>(Jako(m.SiilonKoko, 2));
    }
    // Only the cowshed keeps the picture drawn first; the others always show the first one.
    const bool kuvaksiToinen = rakennus == Palorakennus::Navetta && toinenKuva;
    NäytäSattuma(peli, kuvaksiToinen ? "tulipalo2.jpg" : "tulipalo.jpg", std::string(kohde.teksti) + korvausteksti);
    peli.ui.Ääni("Tuli");
}

void Aktivistit(Sattuma& s)
{
    Peli& peli = s.peli;
    Muuttujat& m = peli.m;
    if (!(EläimiäYhteensä(m) > 0))
        return;
    // Theft alarms weigh 1 against the activists, against 2 for the thieves.
    if (!VartijatOhitettu(peli, m.TarvikeOstettu[Tarvikelaji::Varashälyttimet] ? 1 : 0))
        return;

    Single korvaus = 0;
    for (const Vapautettava& v : Vapautettavat) {
        Long& naaraat = Naaraat(m, v.laji);
        if (!(naaraat > 2))
            continue;
        // Frees between 1 and about a third of the females: 9 foxes and Rnd 0.5 free Int(0.5 × 3)
        // + 1 = 2, paid as the Arvo(peli.rnd, 3000) draw × 2 + 500.
        const Long vapaaksi = LongArvo(Int(Rnd(peli) * (naaraat / 3)) + 1);
        korvaus = SingleArvo(korvaus + static_cast<double>(Arvo(peli.rnd, v.k)) * vapaaksi + v.c);
        naaraat -= vapaaksi;
    }
    std::string korvausteksti;
    // Paid under the theft policy; without it, the freed animals bring nothing.
    if (Vakuutettu(peli.ik.Pankki.VakuutusVarkaus)) {
        korvausteksti = "vakuutus korvasi eläimistä " + Määräteksti(korvaus);
        MuutaRahaa(m, korvaus);
    }
    peli.ui.ListaLisää("Aktivistit iskivät tilallesi!");
    NäytäSattuma(peli, "aktivisti.jpg",
                 "Eläinaktivistit iskivät tilallesi ja vapauttivat osan eläimistäsi luontoon! " + korvausteksti);
    peli.ui.Ääni("Kolina");
}

} // namespace torpi
