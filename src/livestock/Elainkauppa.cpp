/*
 * Trades and slaughters animals using an `Eläinvalinta` record of strings for title, amount,
 * prices, totals, meat and info. `ValitseEläin` fills that record from the `Kauppaeläimet`
 * catalogue, and the plus and minus steps rewrite its amount. Each rewrite ends in `Summat`, which
 * keeps the buy and sell totals equal to amount × price. Buying, selling and slaughtering parse
 * those strings back into numbers and check limits. On a failed check they sound an error and show
 * a notice; otherwise they change animal counts, stock and money in `peli.m`. The animal is looked
 * up by the title text, so that text must stay a catalogue name.
 */
#include "livestock/Elainkauppa.h"

#include <algorithm>

#include "core/Luvut.h"
#include "gamestate/Maararajat.h"
#include "property/VarastonTaytto.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "livestock/Elainlajit.h"
#include "shell/Rahakyltti.h"

namespace torpi {

namespace {

constexpr std::string_view LiikaaTeurastettavia =
    "Tarkasta eläinten määrä!\n\nEt voi teurastaa enempää eläimiä, kuin sinulla on\n\n";

// A notice after the error sound; the press ends with it.
void Torju(Peli& peli, const std::string& teksti)
{
    peli.ui.Ääni("virhe");
    peli.ui.Viesti(teksti, 0);
}

void Summat(Eläinvalinta& v)
{
    // Both totals are recomputed from text: amount 3 with buy price 250 gives "750".
    const double määrä = LueLuku(v.Määrä);
    v.yhtosto = Teksti(LueLuku(v.ostohinta) * määrä);
    v.yhtmyynti = Teksti(LueLuku(v.myyntihinta) * määrä);
}

const Kauppaeläin* Valittu(const Eläinvalinta& v)
{
    // A title not found in the catalogue gives null, and the callers then skip changing any count.
    const int k = KauppaeläinNimellä(v.otsikko);
    return k < 0 ? nullptr : &Kauppaeläimet[static_cast<std::size_t>(k)];
}

} // namespace

void ValitseEläin(Peli& peli, Eläinvalinta& v, int kauppaeläin)
{
    const Kauppaeläin& e = Kauppaeläimet.at(static_cast<std::size_t>(kauppaeläin));
    peli.ui.Ääni("siirto");
    PäivitäRahakyltti(peli);
    v.otsikko = std::string(e.nimi);
    v.Info = Kuvaus(peli.m, kauppaeläin);
    v.ostohinta = Teksti(e.ostohinta);
    v.myyntihinta = Teksti(e.myyntihinta);
    // Only meat kinds carry a meat yield; the others get "0", which makes their slaughterer share
    // zero.
    v.lihaa = e.tulos == Teurastulos::Liha ? Teksti(peli.m.TeurasLiha[kauppaeläin]) : "0";
    Summat(v);
}

void MääräPlus(Eläinvalinta& v)
{
    const double määrä = LueLuku(v.Määrä);
    // Steps 1→10, 10→100, and 100 stays 100.
    v.Määrä = määrä < 10 ? "10" : "100";
    Summat(v);
}

void MääräMiinus(Eläinvalinta& v)
{
    const double määrä = LueLuku(v.Määrä);
    // Steps 100→10, 10→1, and 1 stays 1.
    v.Määrä = määrä > 10 ? "10" : "1";
    Summat(v);
}

Ostojälki OstaEläimiä(Peli& peli, const Eläinvalinta& v, const std::function<void(int, Long)>& näytä)
{
    Muuttujat& m = peli.m;
    const double määrä = LueLuku(v.Määrä);
    // The total is truncated with `Int` before it is compared with the money.
    const double yhteensä = Int(LueLuku(v.yhtosto));
    if (yhteensä > m.Raha) {
        Torju(peli, "Rahasi eivät riitä!\n\nRahatilanteesi on " + Teksti(m.Raha) + "\n" +
                        (määrä == 1 ? "Eläin maksaa " : "Eläimet maksaa ") + v.yhtosto + "\nSinulta puuttuu " +
                        Teksti(yhteensä - static_cast<double>(m.Raha)));
        return {};
    }
    // Barn capacity is checked against adults only, while the farm-wide cap at the next check
    // counts all animals.
    if (määrä + static_cast<double>(AikuisiaYhteensä(m)) > m.NavetanKoko) {
        Torju(peli, "Sinulla ei ole tilaa navetassasi.");
        return {};
    }
    if (määrä + static_cast<double>(EläimiäYhteensä(m)) > EläimiäEnintään) {
        Torju(peli, "Tilallasi voi olla enintään " + Teksti(EläimiäEnintään) + " eläintä.");
        return {};
    }

    peli.ui.Ääni("klik");
    Ostojälki jälki;
    const Kauppaeläin* e = Valittu(v);
    const int k = e ? static_cast<int>(e - Kauppaeläimet.data()) : -1;
    const Integer kpl = IntegerArvo(määrä);
    const double hinta = Int(LueLuku(v.ostohinta));
    // Money is taken one animal at a time at the truncated unit price: 3 animals at 250 means
    // three charges of 250.
    for (Integer i = 0; i < kpl; ++i) {
        MuutaRahaa(m, -hinta);
        if (!e)
            continue;
        Long& n = Määrä(m, *e);
        n = LongArvo(static_cast<double>(n) + 1);
        if (näytä)
            näytä(k, n);
        for (const Teurasmääräys& t : Teurasmääräykset) {
            // A rule applies to this animal kind only when its box is set to 1 and its limit is
            // below the new count. Fur kinds then set `nylky`, and the others set `teuras`.
            if (t.kauppaeläin != k || peli.ik.Eläimet.*t.ruutu != 1 || !(LueLuku(peli.ik.Eläimet.*t.raja) < n))
                continue;
            (e->tulos == Teurastulos::Turkki ? jälki.nylky : jälki.teuras) = true;
            // Each checkbox is recorded once, however many animals cross its limit.
            if (std::find(jälki.varoitukset.begin(), jälki.varoitukset.end(), t.ruutu) == jälki.varoitukset.end())
                jälki.varoitukset.push_back(t.ruutu);
        }
    }
    PäivitäRahakyltti(peli);
    return jälki;
}

void MyyEläimiä(Peli& peli, const Eläinvalinta& v)
{
    Muuttujat& m = peli.m;
    peli.ui.Ääni("klik");
    if (const Kauppaeläin* e = Valittu(v)) {
        const double määrä = LueLuku(v.Määrä);
        Long& n = Määrä(m, *e);
        // More animals than owned refuses the sale, with no money or count changed.
        if (määrä > n) {
            Torju(peli, "Tarkasta eläinten määrä!\n\nOlet myymässä " + v.Määrä + " eläintä\n\n");
            return;
        }
        MuutaRahaa(m, LueLuku(v.yhtmyynti));
        n = LongArvo(static_cast<double>(n) - määrä);
    }
    PäivitäRahakyltti(peli);
}

void TeurastaEläimiä(Peli& peli, Eläinvalinta& v)
{
    Muuttujat& m = peli.m;
    if (v.lihaa.empty())
        v.lihaa = "0";
    const double määrä = LueLuku(v.Määrä);
    const double liha = LueLuku(v.lihaa);
    const Single varastossa = VarastonTäyttö(m);
    // Space needed is amount × meat per animal plus what is already stored: 10 × 50 + 300 = 800.
    const Single tarve = SingleArvo(määrä * liha + static_cast<double>(varastossa));
    if (tarve > m.VarastonKoko) {
        Torju(peli, "Sinulla ei ole tilaa varastossa.\nVaraston koko : " + Teksti(m.VarastonKoko) +
                        "Varastossa tavaraa : " + Teksti(varastossa) +
                        "Tilankäyttö ylittyy : " + Teksti(SingleArvo(tarve - m.VarastonKoko)));
        return;
    }

    if (const Kauppaeläin* e = Valittu(v)) {
        Long& n = Määrä(m, *e);
        switch (e->tulos) {
        case Teurastulos::Liha:
            if (määrä > n) {
                Torju(peli, std::string(LiikaaTeurastettavia));
                return;
            }
            MuutaRajoissa(m.TuoteVarasto[Tuote::Liha], määrä * liha, välit::TuoteVarasto);
            n = LongArvo(static_cast<double>(n) - määrä);
            break;
        case Teurastulos::Turkki:
            // Refused like the meat kinds: a silent no here left the player guessing.
            if (määrä > n) {
                Torju(peli, std::string(LiikaaTeurastettavia));
                return;
            }
            MuutaRajoissa(m.TuoteVarasto[Tuote::Turkki], määrä, välit::TuoteVarasto);
            n = LongArvo(static_cast<double>(n) - määrä);
            if (m.Työläiset[Ammatti::Nahkuri] > 0) {
                MuutaRajoissa(m.TuoteVarasto[Tuote::Turkki], määrä, välit::TuoteVarasto);
                MuutaRahaa(m, -500 * määrä);
                v.Info = "Nahkuri veloitti sinua nylkemisestä 500 / kettu";
                PäivitäRahakyltti(peli);
            }
            break;
        case Teurastulos::Ei:
            // With one or more of a non-slaughterable kind owned, the press ends with a plain
            // notice and no error sound.
            if (n >= 1) {
                peli.ui.Viesti("Hevosia ei oteta vastaan teurastamolla.", 0);
                return;
            }
            break;
        }
    }

    peli.ui.Ääni("klik");
    // The slaughterer's share comes however many there are, and without a slaughterhouse.
    if (m.Työläiset[Ammatti::Teurastaja] > 0)
        MuutaRajoissa(m.TuoteVarasto[Tuote::Liha], PyöristäTasan(määrä * (liha * 0.4)), välit::TuoteVarasto);
}

} // namespace torpi
