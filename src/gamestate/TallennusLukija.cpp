// The saved-game reader: the check first, then every item into a copy of the state, which
// replaces the running state only when every line was good.
#include <algorithm>
#include <utility>

#include "business/Vakuutus.h"
#include "core/Luvut.h"
#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/Tallennenimi.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusMuoto.h"
#include "gamestate/TallennusTiedostot.h"
#include "livestock/Kylvosuunnitelma.h"
#include "livestock/Ratsastushinta.h"
#include "livestock/Teurasrajat.h"
#include "property/Tarvikelistat.h"
#include "shell/Vikailmoitus.h"

namespace torpi {

namespace {

const char* const kKieltäytyminen =
    "\nTilanteen avaamisessa esiintyi virhe.\n"
    "Todennäköisesti olet yrittänyt murtaa tilanteen salausta, tai Torpin versio on uudempi, kuin "
    "tilanteen. Tämän takia peli ei suostu avaamaan tilannetta.\n";

class Lukija {
public:
    explicit Lukija(std::string_view sav) : rivit_(Rivit(sav)) {}

    String Rivi()
    {
        if (seuraava_ >= rivit_.size())
            Heitä(virhe::LoppuKesken);
        return Pura(rivit_[seuraava_++]);
    }
    bool Lopussa() const { return seuraava_ >= rivit_.size(); }

    Integer Kokonaisluku() { return IntegerArvo(LueLuku(Rivi())); }

    void Arvo(const Kohde& k, Paikka p)
    {
        switch (k.muoto) {
        case Muoto::Tavu: *std::get<Byte*>(p) = ByteArvo(LueLuku(Rivi())); break;
        case Muoto::Kokonaisluku: *std::get<Integer*>(p) = Kokonaisluku(); break;
        case Muoto::Pitkä: *std::get<Long*>(p) = LongArvo(LueLuku(Rivi())); break;
        case Muoto::Liukuluku: *std::get<Single*>(p) = SingleArvo(LueLuku(Rivi())); break;
        case Muoto::Totuus: *std::get<Boolean*>(p) = LueTotuus(Rivi()); break;
        case Muoto::Merkkijono: *std::get<String*>(p) = Rivi(); break;
        case Muoto::Valinta:
        case Muoto::Rulla: {
            // A position the control would refuse.
            const Integer arvo = Kokonaisluku();
            const Integer ylä = k.muoto == Muoto::Valinta ? Integer{1} : k.ylä;
            if (arvo < 0 || arvo > ylä)
                Heitä(virhe::Ominaisuus);
            *std::get<Integer*>(p) = arvo;
            break;
        }
        case Muoto::Lista: {
            const Integer määrä = Kokonaisluku();
            if (määrä < 0)
                Heitä(virhe::Ominaisuus);
            std::vector<String> lista;
            for (Integer i = 0; i < määrä; ++i)
                lista.push_back(Rivi());
            *std::get<std::vector<String>*>(p) = std::move(lista);
            break;
        }
        }
    }

    void Kohteet(std::span<const Kohde> kohteet, Muuttujat& m, Ikkunatila& ik)
    {
        for (const Kohde& k : kohteet)
            for (int i = 0; i < k.määrä; ++i)
                Arvo(k, (k.luku ? k.luku : k.paikka)(m, ik, i));
    }

    // The appended block, when the file has one; without it the fields keep their values.
    // An older version holds fewer values, a later one more.
    void Lisäosa(Muuttujat& m, Ikkunatila& ik)
    {
        if (Lopussa())
            return;
        const Integer versio = Kokonaisluku();
        const Integer rivejä = Kokonaisluku();
        if (versio < 1)
            Heitä(virhe::Ominaisuus);
        const auto kohteet = Lisäkohteet(std::min(versio, LisäosanVersio));
        const int tunnetut = RivienMäärä(kohteet);
        if (rivejä < tunnetut || (versio <= LisäosanVersio && rivejä != tunnetut))
            Heitä(virhe::Ominaisuus);
        Kohteet(kohteet, m, ik);
        for (int i = tunnetut; i < rivejä; ++i)
            Rivi(); // a later version's values
        if (!Lopussa())
            Heitä(virhe::Ominaisuus);
    }

private:
    std::vector<std::string_view> rivit_;
    std::size_t seuraava_ = 0;
};

void Kieltäydy(Peli& peli)
{
    peli.ui.Viesti(kKieltäytyminen, 0);
}

// The check file's first line, without its line end.
std::string_view EnsimmäinenRivi(std::string_view sisältö)
{
    return sisältö.substr(0, sisältö.find_first_of("\r\n"));
}

std::optional<std::string> LueTallennetiedosto(const Peli& peli, const String& nimi, const char* pääte)
{
    const auto polku = peli.kansio.Etsi(TallennePolku(nimi, pääte));
    if (!polku)
        return std::nullopt;
    return LueTiedosto(*polku);
}

// The read state takes the running state's place, and the controls' own change handling runs
// for what changed, in the file's order.
void OtaKäyttöön(Peli& peli, Muuttujat&& m, Ikkunatila&& ik)
{
    const Ikkunatila ennen = peli.ik;
    peli.m = std::move(m);
    peli.ik = std::move(ik);
    peli.m.LatausKäynnissä = true;

    if (peli.ik.Hevostalli.rulla != ennen.Hevostalli.rulla)
        RatsastusRullaMuuttui(peli);
    for (const auto raja : TeurasRajat)
        if (peli.ik.Eläimet.*raja != ennen.Eläimet.*raja)
            peli.ik.Eläimet.*raja = TeurasRajaSyöte(peli.ik.Eläimet.*raja);
    bool vakuutusMuuttui = false;
    for (const auto vakuutus : Vakuutukset)
        vakuutusMuuttui = vakuutusMuuttui || peli.ik.Pankki.*vakuutus != ennen.Pankki.*vakuutus;
    // The premiums are those of the loaded holding, not of the game that ran before it.
    PäivitäVakuutus(peli);
    if (vakuutusMuuttui)
        LaskeVaku(peli);
    TäytäTarvikelistat(peli);

    peli.m.LatausKäynnissä = false;
    peli.ui.ListaTyhjennä();
    peli.ui.ListaPiilota();
}

} // namespace

void LueTallenne(std::string_view sav, Muuttujat& m, Ikkunatila& ik)
{
    Lukija lukija(sav);
    // A game saved without a sowing has none, whatever the running game sows.
    TyhjennäKylvö(m);
    lukija.Kohteet(Kohteet(), m, ik);
    lukija.Lisäosa(m, ik);
}

bool AvaaTilanne(Peli& peli)
{
    VartioituAjo ajo(peli, std::string(AvausPaikka));
    const String nimi = peli.ik.Tilanne.Kohde;

    std::optional<std::string> fxf;
    std::optional<std::string> sav;
    if (KelvollinenNimi(nimi)) {
        fxf = LueTallennetiedosto(peli, nimi, ".fxf");
        if (fxf)
            sav = LueTallennetiedosto(peli, nimi, ".sav");
    }
    if (!fxf || !sav || EnsimmäinenRivi(*fxf) != Tarkiste(*sav)) {
        Kieltäydy(peli);
        return false;
    }

    Muuttujat m = peli.m;
    Ikkunatila ik = peli.ik;
    try {
        LueTallenne(*sav, m, ik);
    } catch (const Virhe& v) {
        // The dialog names both versions when the game comes from another one; the running
        // game keeps its own afterwards.
        const Single versio = peli.m.TallenneVersio;
        peli.m.TallenneVersio = m.TallenneVersio;
        IlmoitaJaJatka(peli, v);
        peli.m.TallenneVersio = versio;
        Kieltäydy(peli);
        return false;
    }

    OtaKäyttöön(peli, std::move(m), std::move(ik));
    ajo.Valmis();
    return true;
}

} // namespace torpi
