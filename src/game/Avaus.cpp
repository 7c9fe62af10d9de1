#include "game/Avaus.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "business/Vakuutus.h"
#include "core/Luvut.h"
#include "events/Keli.h"
#include "game/Lataus.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/Tallennenimi.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusKorjaus.h"
#include "gamestate/TallennusMuoto.h"
#include "gamestate/TallennusTiedostot.h"
#include "gamestate/Vikailmoitus.h"
#include "livestock/Hygienia.h"
#include "livestock/Ratsastushinta.h"
#include "livestock/Talli.h"
#include "livestock/Teuraspainot.h"
#include "livestock/Teurasrajat.h"
#include "market/Automaattiasetukset.h"
#include "market/Perushinnat.h"
#include "property/Tarvikelistat.h"
#include "status/Paivitalukemat.h"
#include "workforce/Palkat.h"

namespace torpi {

namespace {

const char* const kAlku = "\nTilanteen avaamisessa esiintyi virhe.\n";
const char* const kKieltäytyminen =
    "Todennäköisesti olet yrittänyt murtaa tilanteen salausta, tai Torpin versio on uudempi, kuin "
    "tilanteen. Tämän takia peli ei suostu avaamaan tilannetta.\n";
const char* const kLoppu = " Tämän takia peli ei suostu avaamaan tilannetta.\n";
const char* const kOtsikko = "Torpi";

std::string RiviIlmoitus(const Tallennevirhe& v)
{
    std::string t = kAlku;
    const std::string rivi = std::to_string(v.Rivi());
    if (v.Numero() == virhe::LoppuKesken)
        t += "Tilanne loppuu kesken: rivillä " + rivi + " pitäisi olla " + v.Kohde() + ".";
    else if (const auto& yhteensä = v.Yhteensä())
        t += "Tilanteessa on " + yhteensä->mitä + " yhteensä yli " + Teksti(yhteensä->raja) +
             ", enemmän kuin tilalla voi olla (rivi " + rivi + ", " + v.Kohde() + ").";
    else if (v.Teksti())
        t += "Tilanteen rivi " + rivi + " (" + v.Kohde() + ") ei kelpaa: \"" + *v.Teksti() + "\".";
    else
        t += "Tilanteen rivi " + rivi + " (" + v.Kohde() + ") ei kelpaa.";
    return t + kLoppu;
}

std::optional<std::string> LueTallennetiedosto(const Peli& peli, const String& nimi, const char* pääte)
{
    const auto polku = peli.kansio.EtsiTarkasti(TallennePolku(nimi, pääte));
    if (!polku)
        return std::nullopt;
    return LueTiedosto(*polku);
}

// The wages a game gets before reading. The tanner keeps its wage.
struct Oletuspalkka {
    Ammatti ammatti;
    Integer palkka;
};
constexpr Oletuspalkka Oletuspalkat[] = {
    {Ammatti::Puutarhuri, 4000},    {Ammatti::Leipuri, 5000},         {Ammatti::Teurastaja, 5000},
    {Ammatti::Metsuri, 7000},       {Ammatti::Kirvesmies, 5000},      {Ammatti::Ompelija, 5000},
    {Ammatti::Meijerityöntekijä, 5000}, {Ammatti::Mehiläishoitaja, 4000}, {Ammatti::Vahtikoira, 100},
    {Ammatti::Siivooja, 3000},      {Ammatti::Mylläri, 3000},         {Ammatti::Kirjanpitäjä, 3000},
    {Ammatti::Tallimestari, 7000},  {Ammatti::Siementäjä, 3000},      {Ammatti::Viinimestari, 5000},
    {Ammatti::Varastotyöntekijä, 4000},
};

// The running program's own part of the record: no save holds it, and opening one leaves it.
void OtaOhjelmanOsa(const Muuttujat& ohjelma, Muuttujat& m)
{
    m.OhjelmaVersio = ohjelma.OhjelmaVersio;
    m.OhjeTila = ohjelma.OhjeTila;
    m.ResoluutionVaihto = ohjelma.ResoluutionVaihto;
    m.Animaatiot = ohjelma.Animaatiot;
    m.AnimaatioNopeus = ohjelma.AnimaatioNopeus;
    m.TaustaMusiikki = ohjelma.TaustaMusiikki;
    m.SatunnainenBiisi = ohjelma.SatunnainenBiisi;
    m.Autotallennus = ohjelma.Autotallennus;
    m.Ääniefektit = ohjelma.Ääniefektit;
    m.KevytOdotus = ohjelma.KevytOdotus;
    m.ViestiTeksti = ohjelma.ViestiTeksti;
    m.ViestiLaji = ohjelma.ViestiLaji;
    m.ViestiVastaus = ohjelma.ViestiVastaus;
    m.VianPaikka = ohjelma.VianPaikka;
    m.VirheMäärä = ohjelma.VirheMäärä;
    m.VirheJatka = ohjelma.VirheJatka;
    m.IkkunaPaluu = ohjelma.IkkunaPaluu;
    m.LatausKäynnissä = ohjelma.LatausKäynnissä;
    m.VanhaNäyttötila = ohjelma.VanhaNäyttötila;
    m.NäyttötilaVaihdettu = ohjelma.NäyttötilaVaihdettu;
}

// The game as read takes the running game's place once the controls' own change handling
// has run for what changed from `ennen`, the state the reading started from, in the file's
// order. That handling runs on a game of its own, so an error in it that the player does not
// go on from leaves the running game untouched.
bool OtaKäyttöön(Peli& peli, Muuttujat&& m, Ikkunatila&& ik, const Ikkunatila& ennen)
{
    Peli luettu(peli.ui, peli.rnd, peli.kansio);
    luettu.m = std::move(m);
    luettu.ik = std::move(ik);
    luettu.pää = peli.pää;
    Ikkunatila& uusi = luettu.ik;

    VartioituAjo ajo(luettu, std::string(AvausPaikka));
    luettu.m.LatausKäynnissä = true;
    luettu.vakuutushinnat = peli.vakuutushinnat;
    const bool kokonaan = ajo.Yritä([&] {
        if (uusi.Hevostalli.rulla != ennen.Hevostalli.rulla)
            RatsastusRullaMuuttui(luettu);
    }) && ajo.Yritä([&] {
        for (const auto raja : TeurasRajat)
            if (uusi.Eläimet.*raja != ennen.Eläimet.*raja)
                uusi.Eläimet.*raja = TeurasRajaSyöte(uusi.Eläimet.*raja);
        // An amount box shows what the accountant's sale will keep.
        for (std::size_t i = 0; i < uusi.Tuotteet.rivit.size(); ++i)
            if (uusi.Tuotteet.rivit[i].Määrä != ennen.Tuotteet.rivit[i].Määrä)
                uusi.Tuotteet.rivit[i].Määrä = MääräruudunTeksti(uusi.Tuotteet.rivit[i].Määrä);
    }) && ajo.Yritä([&] {
        bool vakuutusMuuttui = false;
        for (const auto vakuutus : Vakuutukset)
            vakuutusMuuttui = vakuutusMuuttui || uusi.Pankki.*vakuutus != ennen.Pankki.*vakuutus;
        // The premiums are those of the loaded holding, not of the game that ran before it.
        PäivitäVakuutus(luettu);
        if (vakuutusMuuttui)
            LaskeVaku(luettu);
    }) && ajo.Yritä([&] { TäytäTarvikelistat(luettu); });
    if (!kokonaan) {
        // The dialog's count belongs to the running game.
        peli.m.VirheMäärä = luettu.m.VirheMäärä;
        return false;
    }
    ajo.Valmis();

    luettu.m.LatausKäynnissä = false;
    // A goal this game reaches is announced once, whatever the game before it did.
    luettu.m.TavoiteIlmoitettu = false;
    peli.m = std::move(luettu.m);
    peli.ik = std::move(luettu.ik);
    peli.pää = luettu.pää;
    // The stable's button belongs to the game as read, not to the one before it: the first
    // day step would be too late to show it.
    peli.pää.Hepotalli = HevostalliKäytössä(peli.m);
    // The turnover readout belongs to an accountant of the game before; the day step shows it
    // again for this one's.
    peli.pää.liikevaihtoNäkyvissä = false;
    peli.pää.liikevaihtoz.clear();
    peli.vakuutushinnat = luettu.vakuutushinnat;
    peli.ui.ListaTyhjennä();
    peli.ui.ListaPiilota();
    return true;
}

// The plain reason a file of the game `nimi` is not read: a folder stands in its place, or it
// is too big to be a saved game.
std::optional<std::string> LukukelvotonTiedosto(const Peli& peli, const std::string& nimi)
{
    for (const char* pääte : {".sav", ".fxf"}) {
        const auto polku = peli.kansio.EtsiTarkasti(TallennePolku(nimi, pääte));
        if (!polku)
            continue;
        std::error_code ec;
        if (std::filesystem::is_directory(*polku, ec))
            return "Tilannetta \"" + nimi + "\" ei voi avata, koska sen tiedoston " + nimi + pääte +
                   " paikalla on kansio.";
        if (LiianSuuri(*polku))
            return "Tilannetta \"" + nimi + "\" ei voi avata, koska sen tiedosto " + nimi + pääte +
                   " on liian suuri luettavaksi.";
    }
    return std::nullopt;
}

void Huomautus(Peli& peli, const std::string& teksti)
{
    peli.ui.Ääni("virhe");
    peli.ui.Viesti(teksti, 0);
}

} // namespace

void AsetaAvauksenPalkat(Peli& peli)
{
    for (const Oletuspalkka& o : Oletuspalkat)
        peli.m.Palkka[o.ammatti] = o.palkka;
    AsetaPerusPalkat(peli);
    AsetaTeuraspainot(peli);
}

void AsetaAvauksenPakkaamo(Muuttujat& m)
{
    m.PakkaamoKapasiteetti = 1000;
    m.PakkaamoLaatu = 0.1f;
}

void AvauksenLähtötila(const Peli& peli, Muuttujat& m, Ikkunatila& ik)
{
    Peli alku(peli.ui, peli.rnd, peli.kansio);
    OtaOhjelmanOsa(peli.m, alku.m);
    AsetaAvauksenPalkat(alku);
    AsetaAvauksenPakkaamo(alku.m);
    alku.ik.Tilanne = peli.ik.Tilanne;
    m = std::move(alku.m);
    ik = std::move(alku.ik);
}

std::optional<std::string> PuuttuvatTiedostot(const Peli& peli, const std::string& nimi, std::string_view teko)
{
    if (!KelvollinenNimi(nimi))
        return std::nullopt;
    std::vector<std::string> puuttuvat;
    for (const char* pääte : {".sav", ".fxf"})
        if (!peli.kansio.EtsiTarkasti(TallennePolku(nimi, pääte)))
            puuttuvat.push_back(nimi + pääte);
    if (puuttuvat.empty())
        return std::nullopt;
    const std::string mikä = puuttuvat.size() == 1 ? "sen tiedosto " + puuttuvat[0] + " puuttuu"
                                                   : std::string("sen tiedostot puuttuvat");
    return "Tilannetta \"" + nimi + "\" ei voi " + std::string(teko) + ", koska " + mikä + " Data kansiosta.";
}

bool AvaaTilanne(Peli& peli)
{
    const String nimi = peli.ik.Tilanne.Kohde;

    std::optional<std::string> fxf;
    std::optional<std::string> sav;
    if (KelvollinenNimi(nimi)) {
        KorjaaTallenne(peli.kansio, nimi);
        const auto puute = PuuttuvatTiedostot(peli, nimi, "avata");
        if (const auto syy = puute ? puute : LukukelvotonTiedosto(peli, nimi)) {
            peli.ui.Viesti(std::string(kAlku) + *syy + "\n", 0);
            return false;
        }
        fxf = LueTallennetiedosto(peli, nimi, ".fxf");
        if (fxf)
            sav = LueTallennetiedosto(peli, nimi, ".sav");
    }
    if (!fxf || !sav || !PariKelpaa(*sav, *fxf)) {
        peli.ui.Viesti(std::string(kAlku) + kKieltäytyminen, 0);
        return false;
    }

    Muuttujat m;
    Ikkunatila ik;
    AvauksenLähtötila(peli, m, ik);
    const Ikkunatila alku = ik;
    try {
        LueTallenne(*sav, m, ik);
    } catch (const Tallennevirhe& v) {
        // One notice: a game of another version gets the version advice, any other the line.
        const bool toinenVersio = m.TallenneVersio != peli.m.OhjelmaVersio && v.Kohde() != Kohteet()[0].nimi;
        peli.ui.Viesti(toinenVersio ? std::string(kAlku) + VersioNeuvo(peli.m.OhjelmaVersio, m.TallenneVersio) + "\n"
                                    : RiviIlmoitus(v),
                       0);
        return false;
    }
    return OtaKäyttöön(peli, std::move(m), std::move(ik), alku);
}

bool PaneeliAvaa(Peli& peli)
{
    peli.ui.Ääni("klik");
    const String nimi = peli.ik.Tilanne.Kohde;
    if (nimi.empty()) {
        Huomautus(peli, "Valitse ensin tilanne jonka avaat");
        return false;
    }
    if (!KelvollinenNimi(nimi) || !peli.kansio.EtsiTarkasti(TallennePolku(nimi, ".sav"))) {
        peli.ui.Ilmoitus("Olet käytänyt tilanteen nimessä pisteitä ja torpi ei saa nyt avattua tilannetta. Poista "
                         "virheellinen tiedosto ja tallenna tilanne uudestaan.",
                         kOtsikko);
        return false;
    }
    if (!AvaaTilanne(peli))
        return false;

    // What a saved game does not hold. The file's game is in place now: a step that fails is
    // told and the rest still run, whatever the answer, so the open is never left half done.
    VartioituAjo ajo(peli, std::string(PaneelinAvausPaikka));
    for (const auto& askel : std::initializer_list<Askel>{
             [&] { MääritäPerushinnat(peli); },
             [&] { AsetaVuodenaika(peli); },
             [&] { Keli(peli); },
             [&] { peli.m.VirheMäärä = 0; },
             [&] { peli.ui.Viesti("Tilanne avattu onnistuneesti", 0); },
             [&] { EläintenKunto(peli); },
             [&] { Päivitälukemat(peli); },
             [&] { Päivitälukemat(peli); },
         })
        (void)ajo.Yritä(askel);
    return true;
}

} // namespace torpi
