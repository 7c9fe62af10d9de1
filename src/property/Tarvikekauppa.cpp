/*
 * Runs the equipment shop's buy, sell and page views on the state in `peli.ik.Tarvikkeet`. The
 * page shown is a copy in `Lista` of one of the lists kept by Tarvikelistat, and `valittu` indexes
 * that copy. `ValitseTarvike` must run before a trade: it writes the row's name into `tn` and its
 * price text into `hinta`, and the trade reads the amount back from that text. `Command5` holds
 * "Osta" or "Myy", and that text alone decides whether `TarvikeKauppa` buys or sells.
 */
#include "property/Tarvikekauppa.h"

#include "core/Luvut.h"
#include "gamestate/Peli.h"
#include "gamestate/Tulot.h"
#include "property/Tarvikelistat.h"
#include "shell/Rahakyltti.h"

namespace torpi {

namespace {

// The button captions also act as the mode flag, since `TarvikeKauppa` and `ValitseTarvike`
// compare `Command5` against `Myy`.
constexpr std::string_view Osta = "Osta";
constexpr std::string_view Myy = "Myy";

// One for-sale page: its heading, its intro text, the text shown when nothing is left, and the
// group whose list it shows.
struct Sivu {
    std::string_view otsikko;
    std::string_view teksti;
    std::string_view tyhjä;
    Tarvikeryhmä ryhmä;
};
// Indexed by `Kauppasivu`'s value, so the rows must stay in the enum's order: Tarvikkeet is 0 and
// Lisälaitteet is 1.
constexpr Sivu Sivut[] = {
    {TarvikeOtsikko, "Tarvikkeet sisältävät yleisiä tarvikkeita maatilan jokapäiväisiin tarpeisiin.",
     "Olet jo ostanut kaikki tarvikkeet.", Tarvikeryhmä::Tarvikkeet},
    {LisälaiteOtsikko,
     "Lisälaitteet sisältävät tuotannon jatkojalostus laitteita, jotka parantavat tuotantoa, hintaa sekä "
     "tuotteiden laatua.",
     "Olet jo ostanut kaikki lisälaitteet.", Tarvikeryhmä::Lisälaitteet},
};

// Shared ending of both trades: refreshes the money sign and puts the price labels back to "0"
// with no description.
void Viimeistele(Peli& peli)
{
    tila::Tarvikkeet& t = peli.ik.Tarvikkeet;
    PäivitäRahakyltti(peli);
    t.info.clear();
    t.hinta = "0";
    t.textihinta = "Hinta :";
}

// True only when `valittu` is a real row of the shown copy; -1 and stale indexes fail.
bool Valittu(const tila::Tarvikkeet& t)
{
    return t.valittu >= 0 && t.valittu < static_cast<int>(t.Lista.size());
}

// Charges the price text shown for the selected row. The row then leaves both the page copy and
// its for-sale list, and its name joins the owned list.
void Osto(Peli& peli)
{
    tila::Tarvikkeet& t = peli.ik.Tarvikkeet;
    Muuttujat& m = peli.m;
    if (!Valittu(t) || t.hinta.empty())
        return;
    // The amount comes from the label text that `ValitseTarvike` set, not from the catalogue.
    const Long hinta = LongArvo(LueLuku(t.hinta));
    // Shortfall example: with Raha 3000 and a price of 5000 the message shows 2000 missing, and
    // nothing changes.
    if (hinta > m.Raha) {
        peli.ui.Ääni("virhe");
        peli.ui.Viesti(std::string("Rahasi eivät riitä!") + "\n\n" + "Rahatilanteesi on " + Teksti(m.Raha) + "\n" +
                           "Tarvike maksaa " + t.hinta + "\n" + "Sinulta puuttuu " +
                           Teksti(static_cast<double>(hinta) - static_cast<double>(m.Raha)),
                       0);
        return;
    }
    peli.ui.Ääni("klik");
    MuutaRahaa(m, -static_cast<double>(hinta));
    const String nimi = t.Lista[static_cast<std::size_t>(t.valittu)];
    // The flag is set only for a name found in the catalogue.
    if (const auto laji = TarvikeNimellä(nimi))
        m.TarvikeOstettu[*laji] = true;
    // `tn` is the name `ValitseTarvike` stored for this same row.
    t.Tavarat.push_back(t.tn);
    // Only the two shop pages sell; the page's list and its copy stand row by row alike.
    std::vector<String>* lista = nullptr;
    if (t.otsikko == LisälaiteOtsikko)
        lista = &t.Lisälaitteet;
    else if (t.otsikko == TarvikeOtsikko)
        lista = &t.Tarvikkeita;
    // The bound check keeps the erase inside the list when the copy and the list differ in length.
    if (lista && t.valittu < static_cast<int>(lista->size()))
        lista->erase(lista->begin() + t.valittu);
    // `Lista` is a copy, so the row must be erased here as well as from its for-sale list.
    t.Lista.erase(t.Lista.begin() + t.valittu);
    t.valittu = -1;
    Viimeistele(peli);
}

// Credits the resale price text, then moves the selected owned piece back to its for-sale list.
void Myynti(Peli& peli)
{
    tila::Tarvikkeet& t = peli.ik.Tarvikkeet;
    Muuttujat& m = peli.m;
    if (t.hinta.empty())
        return;
    MuutaRahaa(m, static_cast<double>(LongArvo(LueLuku(t.hinta))));
    // On the owned page `Lista` is a copy of `Tavarat` (see `NäytäOmistetut`), so `valittu` is
    // also the piece's position in `Tavarat` that `PalautaKauppaan` expects.
    if (Valittu(t) && TarvikeNimellä(t.Lista[static_cast<std::size_t>(t.valittu)])) {
        PalautaKauppaan(peli, t.valittu);
        t.Lista.erase(t.Lista.begin() + t.valittu);
        t.valittu = -1;
    }
    Viimeistele(peli);
}

} // namespace

// Leaves `hinta` and `textihinta` as they were. Any earlier selection is dropped because the rows
// now mean other items.
void NäytäKauppasivu(Peli& peli, Kauppasivu valinta)
{
    tila::Tarvikkeet& t = peli.ik.Tarvikkeet;
    const Sivu& sivu = Sivut[static_cast<int>(valinta)];
    t.akkuna = true;
    t.info = sivu.teksti;
    t.tn.clear();
    t.Command5 = Osta;
    t.Command5Vihje = "Ostaa valitun tuotteen";
    t.otsikko = sivu.otsikko;
    // Copies the group's list. Trades must therefore edit both this copy and the list itself.
    t.Lista = Kotilista(t, sivu.ryhmä);
    t.valittu = -1;
    if (t.Lista.empty())
        t.info = sivu.tyhjä;
    PäivitäRahakyltti(peli);
}

// Switches to sell mode, clears the price labels and shows a copy of the owned list.
void NäytäOmistetut(Peli& peli)
{
    tila::Tarvikkeet& t = peli.ik.Tarvikkeet;
    t.textihinta.clear();
    t.hinta.clear();
    t.Command5 = Myy;
    t.Command5Vihje = "Myy valitun tuotteen";
    t.akkuna = true;
    t.info = t.Tavarat.empty() ? "Et ole vielä ostanut yhtään lisälaitetta." : "Listassa on kaikki ostamasi lisälaitteet.";
    t.tn.clear();
    t.otsikko = OmistettuOtsikko;
    t.Lista = t.Tavarat;
    t.valittu = -1;
    PäivitäRahakyltti(peli);
}

// A row outside `Lista` becomes -1. With no row, or a name not in the catalogue, the price stays
// "0".
void ValitseTarvike(Peli& peli, int rivi)
{
    tila::Tarvikkeet& t = peli.ik.Tarvikkeet;
    t.valittu = rivi >= 0 && rivi < static_cast<int>(t.Lista.size()) ? rivi : -1;
    t.info.clear();
    t.hinta = "0";
    t.textihinta = "Hinta :";
    t.tn = Valittu(t) ? t.Lista[static_cast<std::size_t>(t.valittu)] : String();
    if (const auto laji = TarvikeNimellä(t.tn)) {
        t.info = Tarvikekuvaukset[*laji].kuvaus;
        t.hinta = Teksti(TarvikeHinta(*laji));
    }
    // In sell mode the catalogue price becomes the resale price, e.g. "4000" shows as "3000".
    if (t.Command5 == Myy)
        t.hinta = Teksti(Myyntihinta(LongArvo(LueLuku(t.hinta))));
    PäivitäRahakyltti(peli);
}

// The caption set by the last page view picks the trade.
void TarvikeKauppa(Peli& peli)
{
    if (peli.ik.Tarvikkeet.Command5 == Myy)
        Myynti(peli);
    else
        Osto(peli);
}

} // namespace torpi
