// The saved-game reader: the check first, then every item into a copy of the state, which
// replaces the running state only when every line was good and the controls' reactions ran.
#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

#include "business/Vakuutus.h"
#include "core/Luvut.h"
#include "core/Virhe.h"
#include "gamestate/Peli.h"
#include "gamestate/Tallennekohteet.h"
#include "gamestate/Tallennenimi.h"
#include "gamestate/Tallennus.h"
#include "gamestate/TallennusKorjaus.h"
#include "gamestate/TallennusMuoto.h"
#include "gamestate/TallennusTiedostot.h"
#include "land/Kylvosuunnitelma.h"
#include "livestock/Ratsastushinta.h"
#include "livestock/Teurasrajat.h"
#include "property/Tarvikelistat.h"
#include "gamestate/Vikailmoitus.h"

namespace torpi {

namespace {

const char* const kAlku = "\nTilanteen avaamisessa esiintyi virhe.\n";
const char* const kKieltäytyminen =
    "Todennäköisesti olet yrittänyt murtaa tilanteen salausta, tai Torpin versio on uudempi, kuin "
    "tilanteen. Tämän takia peli ei suostu avaamaan tilannetta.\n";
const char* const kLoppu = " Tämän takia peli ei suostu avaamaan tilannetta.\n";

// A line's text as the notice quotes it.
constexpr std::size_t LainausEnintään = 40; // characters

// Values no game can hold: play only counts the day up from 1 (past the month's end when a
// day step is left at an error), turns the month from 1 to 12 and the year up from 1980, and
// knows three difficulties. A file with anything else would fail on every later day.
struct Rajat {
    std::string_view kohde;
    long long ala;
    long long ylä;
};
constexpr Rajat Kalenterirajat[] = {
    {"Päivä", 1, 255},
    {"Kuukausi", 1, 12},
    {"Vuosi", 1980, 32767},
    {"Vaikeustaso", 0, 2},
};

long long Lukuna(Paikka p)
{
    return std::visit(
        [](auto* arvo) -> long long {
            using T = std::remove_pointer_t<decltype(arvo)>;
            if constexpr (std::is_integral_v<T>)
                return *arvo;
            else
                return 0;
        },
        p);
}

std::string Lainaus(std::string_view teksti)
{
    std::size_t i = 0;
    for (std::size_t merkkejä = 0; i < teksti.size(); ++i) {
        if ((static_cast<unsigned char>(teksti[i]) & 0xC0) != 0x80 && merkkejä++ == LainausEnintään)
            return std::string(teksti.substr(0, i)) + "...";
    }
    return std::string(teksti);
}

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
        const auto rajat = std::ranges::find(Kalenterirajat, k.nimi, &Rajat::kohde);
        if (rajat != std::end(Kalenterirajat)) {
            const long long arvo = Lukuna(p);
            if (arvo < rajat->ala || arvo > rajat->ylä)
                Heitä(virhe::Ominaisuus);
        }
    }

    void Kohteet(std::span<const Kohde> kohteet, Muuttujat& m, Ikkunatila& ik)
    {
        for (const Kohde& k : kohteet)
            for (int i = 0; i < k.määrä; ++i)
                Yksi(k.määrä > 1 ? std::string(k.nimi) + " (" + std::to_string(i + 1) + "/" +
                                       std::to_string(k.määrä) + ")"
                                 : std::string(k.nimi),
                     [&] { Arvo(k, (k.luku ? k.luku : k.paikka)(m, ik, i)); });
    }

    // The appended block, when the file has one; without it the fields keep their values.
    // An older version holds fewer values, a later one more.
    void Lisäosa(Muuttujat& m, Ikkunatila& ik)
    {
        if (Lopussa())
            return;
        Integer versio = 0;
        Integer rivejä = 0;
        Yksi("lisäosan versio", [&] {
            versio = Kokonaisluku();
            if (versio < 1)
                Heitä(virhe::Ominaisuus);
        });
        const auto kohteet = Lisäkohteet(std::min(versio, LisäosanVersio));
        const int tunnetut = RivienMäärä(kohteet);
        Yksi("lisäosan rivimäärä", [&] {
            rivejä = Kokonaisluku();
            if (rivejä < tunnetut || (versio <= LisäosanVersio && rivejä != tunnetut))
                Heitä(virhe::Ominaisuus);
        });
        Kohteet(kohteet, m, ik);
        for (int i = tunnetut; i < rivejä; ++i)
            Yksi("myöhemmän version arvo", [&] { Rivi(); });
        Yksi("ei mitään (tilanne on jo lopussa)", [&] {
            if (!Lopussa()) {
                ++seuraava_;
                Heitä(virhe::Ominaisuus);
            }
        });
    }

private:
    // One item: its error names the line, the item and the line's text.
    template <class F>
    void Yksi(const std::string& kohde, F&& lue)
    {
        const std::size_t alku = seuraava_;
        try {
            lue();
        } catch (const Tallennevirhe&) {
            throw;
        } catch (const Virhe& v) {
            if (v.Numero() == virhe::LoppuKesken)
                throw Tallennevirhe(v, static_cast<int>(rivit_.size()) + 1, kohde, std::nullopt);
            // The line that failed: the last one read for the item (a list reads several).
            const std::size_t rivi = std::max(seuraava_, alku + 1);
            std::optional<std::string> teksti;
            try {
                teksti = Lainaus(Pura(rivit_[rivi - 1]));
            } catch (const Virhe&) {
                // a byte no saved text holds: the line cannot be quoted
            }
            throw Tallennevirhe(v, static_cast<int>(rivi), kohde, std::move(teksti));
        }
    }

    std::vector<std::string_view> rivit_;
    std::size_t seuraava_ = 0;
};

std::string RiviIlmoitus(const Tallennevirhe& v)
{
    std::string t = kAlku;
    const std::string rivi = std::to_string(v.Rivi());
    if (v.Numero() == virhe::LoppuKesken)
        t += "Tilanne loppuu kesken: rivillä " + rivi + " pitäisi olla " + v.Kohde() + ".";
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

// The game as read takes the running game's place once the controls' own change handling
// has run for what changed, in the file's order. That handling runs on a game of its own, so
// an error in it that the player does not go on from leaves the running game untouched.
bool OtaKäyttöön(Peli& peli, Muuttujat&& m, Ikkunatila&& ik)
{
    Peli luettu(peli.ui, peli.rnd, peli.kansio);
    luettu.m = std::move(m);
    luettu.ik = std::move(ik);
    luettu.pää = peli.pää;
    const Ikkunatila& ennen = peli.ik;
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
    peli.vakuutushinnat = luettu.vakuutushinnat;
    peli.ui.ListaTyhjennä();
    peli.ui.ListaPiilota();
    return true;
}

} // namespace

Tallennevirhe::Tallennevirhe(const Virhe& syy, int rivi, std::string kohde, std::optional<std::string> teksti)
    : Virhe(syy), rivi_(rivi), kohde_(std::move(kohde)), teksti_(std::move(teksti))
{
}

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
    const String nimi = peli.ik.Tilanne.Kohde;

    std::optional<std::string> fxf;
    std::optional<std::string> sav;
    if (KelvollinenNimi(nimi)) {
        KorjaaTallenne(peli.kansio, nimi);
        fxf = LueTallennetiedosto(peli, nimi, ".fxf");
        if (fxf)
            sav = LueTallennetiedosto(peli, nimi, ".sav");
    }
    if (!fxf || !sav || !PariKelpaa(*sav, *fxf)) {
        peli.ui.Viesti(std::string(kAlku) + kKieltäytyminen, 0);
        return false;
    }

    Muuttujat m = peli.m;
    Ikkunatila ik = peli.ik;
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
    return OtaKäyttöön(peli, std::move(m), std::move(ik));
}

} // namespace torpi
