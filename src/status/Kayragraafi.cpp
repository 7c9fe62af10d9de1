#include "status/Kayragraafi.h"

#include "core/Luvut.h"
#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "gamestate/Vikailmoitus.h"

namespace torpi {

using tila::Käyrät;

const std::array<Käyränappi, 6> Käyränapit{{
    {"Command4", "Brutto liikevaihto", "Tulot ilman maksuja", &Käyrät::LV, "Brutto liikevaihto",
     {100, 500, 1e3, 5e3, 1e4, 5e4, 1e5, 2e5, 5e5, 1e6, 2e6, 5e6, 1e7}, 1e8, Asteikkomuoto::Raha, "",
     "Käyrät formi. Command4 click"},
    {"Command5", "Netto liikevaihto", "Tulot joista on maksettu palkat ja muut laskut", &Käyrät::Netto,
     "Netto liikevaihto", {100, 500, 1e3, 5e3, 1e4, 5e4, 1e5, 5e5, 1e6, 5e6}, 1e7, Asteikkomuoto::Raha, "",
     "Käyrät formi. Command5 click"},
    {"Command6", "   Raha   tilanne  ", "Rahatilanteesi", &Käyrät::Rahatila, "Rahatilanteesi",
     {100, 1e3, 5e3, 1e4, 5e4, 1e5, 2.5e5, 5e5, 7.5e5, 1e6, 2.5e6, 5e6, 7.5e6}, 1e7, Asteikkomuoto::Raha, "",
     "Käyrät formi. Command6 click"},
    {"Command1", "Palkka maksut", "Kuinka paljon rahaa kuluu palkkojen maksamiseen", &Käyrät::YHTPalkat,
     "Kokonais palkat", {100, 500, 1e3, 5e3, 1e4, 5e4, 1e5, 5e5, 1e6, 5e6}, 1e7, Asteikkomuoto::Pääte, ";-",
     "Käyrät formi. Command1 click"},
    {"Command3", "Kaikki eläimet", "Eläinten määrä", &Käyrät::Eläimiä, "Kaikki eläimet",
     {10, 20, 50, 100, 200, 500, 1e3, 2e3, 5e3, 1e4, 5e4, 1e5, 1e6}, 1e7, Asteikkomuoto::Pääte, " eläintä",
     "Käyrät formi. Command3 click"},
    {"Command7", "Kaikki rakennukset", "Rakennusten yhteis neliöt", &Käyrät::Rakennuksia,
     "Rakennusten yhteisneliöt", {10, 100, 1e3, 5e3, 1e4, 5e4, 1e5, 5e5, 1e6, 5e6}, 1e7, Asteikkomuoto::Pääte,
     " m/4", "Käyrät formi. Command7 click"},
}};

const Käyränappi& EtsiKäyränappi(std::string_view nimi)
{
    for (const Käyränappi& n : Käyränapit)
        if (n.nimi == nimi)
            return n;
    Heitä(virhe::Indeksi);
}

double AsteikonHuippu(const Käyränappi& nappi, Single suurin)
{
    const double koko = Int(suurin);
    for (double askel : nappi.askeleet)
        if (koko <= askel)
            return askel;
    return nappi.viimeinen;
}

Asteikko Asteikkotekstit(const Käyränappi& nappi, double huippu)
{
    auto luku = [](double x) { return Teksti(static_cast<Single>(x)); };
    if (nappi.muoto == Asteikkomuoto::Pääte) {
        const std::string p(nappi.pääte);
        return {luku(huippu) + p, luku(huippu / 2) + p, luku(0) + p};
    }
    // Whole millions only, so a top of 7,500,000 reads 7 and its middle 3.
    const Long miljoonat = Jako(huippu, 1e6);
    return {
        huippu >= 1e6 ? Teksti(miljoonat) + " milj" : luku(huippu) + ";-",
        huippu / 2 > 1e6 ? Teksti(Jako(miljoonat, 2)) + " milj" : luku(huippu / 2) + ";-",
        luku(0) + ";-",
    };
}

namespace {

Single Merkintä(const String& teksti)
{
    return SingleArvo(LueLuku(teksti));
}

} // namespace

Käyrä PiirräKäyrä(Peli& peli, const Käyränappi& nappi, double leveys, double korkeus)
{
    peli.ui.Ääni("siirto");
    Käyrä k;
    k.otsikko = std::string(nappi.otsikko);

    VartioituAjo ajo(peli, std::string(nappi.paikka));
    const std::vector<String>& sarja = peli.ik.Käyrät.*nappi.sarja;
    k.tyhjennetty = true;

    // Nothing at or below 0 raises the scale: it always starts from 0.
    Single suurin = 0;
    for (const String& merkintä : sarja)
        if (!ajo.Yritä([&] {
                const Single e = Merkintä(merkintä);
                if (Int(suurin) < Int(e))
                    suurin = e;
            }))
            return k;

    k.huippu = AsteikonHuippu(nappi, suurin);
    k.asteikko = Asteikkotekstit(nappi, k.huippu);
    k.asteikkoKirjoitettu = true;

    // Value per pixel and month width as exact ratios: rounded to whole pixels they drift
    // away from the labels and, over a long career, run the line past the right edge. The
    // line is two rows thick, so 0 stands two rows above the bottom edge and stays in sight.
    const double korkein = korkeus - Paksuus;
    double arvoPikselille = 1;
    if (!ajo.Yritä([&] {
            if (!(korkein > 0))
                Heitä(virhe::NollallaJako);
            arvoPikselille = k.huippu / korkein;
        }))
        return k;
    const std::size_t n = sarja.size();
    auto y = [&](Single arvo) { return korkein - arvo / arvoPikselille; };

    if (n > 0) {
        Single edellinen = 0;
        if (!ajo.Yritä([&] { edellinen = Merkintä(sarja.front()); }))
            return k;
        k.pisteet.push_back({0, y(edellinen)});
        Single nykyinen = edellinen;
        for (std::size_t i = 0; i < n; ++i) {
            // A month that cannot be read, if the player goes on, repeats the one before.
            if (!ajo.Yritä([&] { nykyinen = Merkintä(sarja[i]); }))
                return k;
            k.pisteet.push_back({leveys * static_cast<double>(i + 1) / static_cast<double>(n), y(nykyinen)});
        }
    }
    ajo.Valmis();
    return k;
}

} // namespace torpi
