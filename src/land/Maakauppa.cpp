/*
 * Land trade: the four kinds' texts, their hectare fields in the game variables, prices, monthly
 * tax and yield lines, and buying and selling with their checks. `MaanAla` maps a kind to its
 * field for pricing, tax, purchase and sale. A refused purchase or sale plays the error sound,
 * shows a notice and changes nothing. A successful one changes the area and the money and
 * refreshes the money sign. The season helpers decide which sowing picture the land window shows.
 */
#include "land/Maakauppa.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Luvut.h"
#include "gamestate/Kalenteri.h"
#include "gamestate/Maararajat.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "land/Omaisuusvero.h"
#include "market/Kurssiromahdukset.h"
#include "shell/Rahakyltti.h"

namespace torpi {

namespace {

// `Maa` indexes this table by the `Maalaji` value itself, so the order must follow the enum from
// 0; `MaalajiNimestä` finds entries by name instead.
constexpr Maatieto Maat[] = {
    {Maalaji::Metsä, "Metsä", "Image1", "Maa-alue : Metsä",
     "Metsä tuottaa raakapuuta jos olet palkannut metsurin. Metsää voi istuttaa takaisin hakkuiden jälkeen. "
     "Hakattu metsä muuttuu joutomaaksi. Jatkojalostuksena lautaa, jos omistat sahan ja kirvesmiehen."},
    {Maalaji::Pelto, "Pelto", "Image2", "Maa-alue : Pelto",
     "Tuottaa viljaa. Tuotantoa voidaan parantaa lannoitteilla. Jatkojalostuksena jauhoja, jos olet rakentanut "
     "myllyn ja palkannut myllärin. Voidaan tuottaa myös rehua, jos omistat rehuntuotantolaitoksen."},
    {Maalaji::Joutomaa, "Joutomaa", "Image3", "Maa-alue : Joutomaa",
     "Joutomaa on maata jossa ei ole peltoa tai metsää. Hakatut metsät muuttuvat joutomaaksi. Joutomaan voi "
     "istuttaa takaisin metsäksi, jos olet palkannut metsurin. Joutomaa ei tuota mitään."},
    {Maalaji::Laidunmaa, "Laidunmaa", "Image6", "Maa-alue : Laidunmaa",
     "Laidunmaa on aluetta, jossa lehmät, lampaat ja hevoset voivat olla kesäisin. Laidunmaa mahdollistaa "
     "ratsastustunnit, sekä vähentää rehun ostotarvetta kesäisin, kun eläimet saavat ravintoa laitumelta"},
};

bool TalliSeisoo(const Muuttujat& m)
{
    const int tallit = static_cast<int>(Rakennuslaji::Hevostalli);
    // A stable counts when it stands (size above 0) or has a pending order.
    return m.RakennusKoko[LaitosKohta(Rakennuslaji::Hevostalli)] > 0 || m.RakennusMääräys[2 * tallit] > 0;
}

double Neliö(Single x)
{
    // Multiplied in double, so a large area keeps the precision that a float product would lose.
    return static_cast<double>(x) * x;
}

} // namespace

const Maatieto& Maa(Maalaji laji)
{
    return Maat[static_cast<int>(laji)];
}

std::optional<Maalaji> MaalajiNimestä(std::string_view nimi)
{
    for (const Maatieto& t : Maat)
        if (t.nimi == nimi)
            return t.laji;
    return std::nullopt;
}

Single& MaanAla(Muuttujat& m, Maalaji laji)
{
    // Every one of the four kinds is listed; any other value is the index error.
    switch (laji) {
    case Maalaji::Metsä: return m.MetsäHa;
    case Maalaji::Pelto: return m.PeltoHa;
    case Maalaji::Joutomaa: return m.JoutomaaHa;
    case Maalaji::Laidunmaa: return m.LaidunmaaHa;
    }
    Heitä(virhe::Indeksi);
}

Single MaanAla(const Muuttujat& m, Maalaji laji)
{
    // The const overload reuses the mutable one and returns the value.
    return MaanAla(const_cast<Muuttujat&>(m), laji);
}

Long MaanHinta(const Muuttujat& m, Maalaji laji)
{
    // A saved game may bring a rate the month's floors have not yet pulled back: the hectare
    // still costs the kind's lowest price, so no purchase pays and no sale charges.
    return LongArvo(std::max(static_cast<double>(m.MaanPerushinta[laji]) + m.MaanKurssi[laji],
                             static_cast<double>(MaanAlinHinta(laji))));
}

double Maavero(const Muuttujat& m, Maalaji laji)
{
    // The tax grows with the square of the area: 20 ha of field gives 400 × 0.1 = 40, and 20 ha of
    // forest gives 4.
    const double osuus = [&] {
        const double a2 = Neliö(MaanAla(m, laji));
        switch (laji) {
        case Maalaji::Pelto: return PyöristäTasan(a2 * 0.1);
        case Maalaji::Metsä: return Pyöristä(a2 * 0.01, 2);
        case Maalaji::Joutomaa: return Pyöristä(a2 * 0.005, 2);
        case Maalaji::Laidunmaa: return Pyöristä(a2 * 0.01, 2);
        }
        Heitä(virhe::Indeksi);
    }();
    // No share exceeds the whole, so only a small one needs the whole holding counted.
    if (osuus < OmaisuusveronAlaraja && Omaisuusvero(m) < OmaisuusveronAlaraja)
        return 0;
    return osuus;
}

Kuukaudentuotto KuukaudenTuotto(const Muuttujat& m, Maalaji laji)
{
    switch (laji) {
    case Maalaji::Metsä:
        return {Teksti(m.KuunPuunKaato), "Kuinka paljon olet kaatanut puita metsästä tässä kuussa"};
    case Maalaji::Pelto:
        // The field's winter text wins over its monthly lifting.
        if (m.Vuodenaika == vuodenaika::Talvi)
            return {"(Talvi!)", "Pellosta ei saada viljaa talvella. Ei tuottoa."};
        return {Teksti(m.KuunViljaNosto), "Kuinka paljon olet nostanut viljaa pellosta tässä kuussa"};
    case Maalaji::Joutomaa:
        return {"-", "Joutomaa ei tuota sinulle mitään"};
    case Maalaji::Laidunmaa:
        return {"-", "Laidunmaan tuottoa ei voida laskea suoranaisesti"};
    }
    Heitä(virhe::Indeksi);
}

Long SeuraavaMäärä(Long määrä, bool ylös)
{
    // Steps 1 → 10 → 100 and back again; any other amount, and a step past either end, stays as it
    // is.
    if (ylös)
        return määrä == 1 ? 10 : määrä == 10 ? 100 : määrä;
    return määrä == 100 ? 10 : määrä == 10 ? 1 : määrä;
}

std::string VarattomanOstonTeksti(Long määrä, double yhteensä, Single raha)
{
    return "Ei sinulla ole varaa\n\n" + Teksti(määrä) + " hehtaaria maksaa " + Teksti(yhteensä) +
           "\n Sinulla on rahaa " + Teksti(raha) + "\n Sinulta puuttuu " +
           Teksti(yhteensä - static_cast<double>(raha)) + "\n";
}

bool OstaMaata(Peli& peli, Maalaji laji, Long määrä, double yhteensä)
{
    Muuttujat& m = peli.m;
    // The comparison and the payment use the whole part of the total, while the notice shows the
    // full total.
    const double hinta = Int(yhteensä);
    if (hinta > m.Raha) {
        peli.ui.Ääni("virhe");
        peli.ui.Viesti(VarattomanOstonTeksti(määrä, yhteensä, m.Raha), 0);
        return false;
    }
    Single& ala = MaanAla(m, laji);
    // The land of all kinds together is bounded too: cutting turns forest into waste land and
    // planting turns it back, so no one kind could be held to a bound of its own.
    double kaikkiaan = static_cast<double>(m.IstutettavaMetsäHa) + m.KasvavaMetsäHa;
    // The total also counts forest waiting to be planted and forest still growing.
    for (Maalaji l : {Maalaji::Metsä, Maalaji::Pelto, Maalaji::Joutomaa, Maalaji::Laidunmaa})
        kaikkiaan += MaanAla(m, l);
    // The field bound is checked first, so when both bounds are broken the field notice is shown.
    const bool peltoa = laji == Maalaji::Pelto && static_cast<double>(ala) + määrä > PeltoaEnintään;
    if (peltoa || kaikkiaan + määrä > MaataEnintään) {
        const auto [raja, mitä] = peltoa ? std::pair{PeltoaEnintään, " hehtaaria peltoa."}
                                         : std::pair{MaataEnintään, " hehtaaria maata."};
        peli.ui.Ääni("virhe");
        peli.ui.Viesti("Tilallasi voi olla enintään " + Teksti(raja) + mitä, 0);
        return false;
    }
    peli.ui.Ääni("siirto");
    ala = SingleArvo(static_cast<double>(ala) + määrä);
    MuutaRahaa(m, -static_cast<double>(hinta));
    PäivitäRahakyltti(peli);
    return true;
}

bool MyyMaata(Peli& peli, Maalaji laji, Long määrä, double yhteensä)
{
    Muuttujat& m = peli.m;
    Single& ala = MaanAla(m, laji);
    std::string_view teksti;
    // Selling more than is held is refused. Pasture may be sold down but not to zero while a
    // stable stands or is ordered.
    if (määrä > ala)
        teksti = EiMyytävääTeksti;
    else if (laji == Maalaji::Laidunmaa && määrä >= ala && TalliSeisoo(m))
        teksti = LaidunTalliTeksti;
    if (!teksti.empty()) {
        peli.ui.Ääni("virhe");
        peli.ui.Viesti(std::string(teksti), 0);
        return false;
    }
    ala = SingleArvo(static_cast<double>(ala) - määrä);
    // The seller gets the whole part of the total.
    MuutaRahaa(m, Int(yhteensä));
    PäivitäRahakyltti(peli);
    peli.ui.Ääni("siirto");
    return true;
}

bool KylvönKausi(const Muuttujat& m)
{
    const bool kausi = m.Vuodenaika == vuodenaika::Kesä || m.Vuodenaika == vuodenaika::Kevät ||
                       m.Vuodenaika == vuodenaika::Syksy;
    // Sowing needs field land and any season but winter.
    return m.PeltoHa > 0 && kausi;
}

Kylvökuvat KylvönKuvat(const Muuttujat& m)
{
    // Outside the season both pictures stay off; otherwise exactly one is set, according to
    // whether anything is sown.
    if (!KylvönKausi(m))
        return {};
    const bool kylvetty = m.KylvettyAla > 0;
    return {!kylvetty, kylvetty};
}

} // namespace torpi
