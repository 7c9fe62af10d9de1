/*
 * Holds each equipment kind's price and description, indexed 1 to 34 by `Tarvikelaji`, and the
 * lookups built on that table. Names live in `TarvikeNimi`, and the lists and labels carry only
 * names, so `TarvikeNimellä` turns a name back into its kind before any price or flag is read.
 * `Ryhmä` splits the same numbering into groups: 1–9 supplies, 10–28 add-on devices, 29–34 work
 * machines. Row order therefore fixes each kind's price, its text and its group together.
 */
#include "property/Tarvikelajit.h"

#include "core/Luvut.h"

namespace torpi {

// Row n is kind n. Inserting or moving a row shifts every later kind's price and description, and
// it moves kinds across the group limits at 9 and 28. The table must keep exactly 34 rows to fill
// the bounds 1 to 34. The first field is the buying price that `TarvikeHinta` returns and that the
// shop shows as text. The second field is the text shown when a row is selected.
const Taulu<Tarvikekuvaus, 1, 34> Tarvikekuvaukset{{{
    {5000, "Palohälyttimet hälyttävät palokunnan nopeammin paikalle ja näin tulipalosi ei kerkeä levitä niin "
           "laajalle alueille. Vähäinen sähkönkulutus."},
    {3000, "Sähköinen paimenpoika pitää eläimesi laitumilla kesäisin. Ilman paimenpoikaa eläimet saattavat "
           "karkailla. Vähäinen sähkönkulutus."},
    {4000, "Varashälyttimien asentaminen estää varkaita sekä lyhentää varkaan aikaa tilallasi, joten varkaiden "
           "saalis jää yleensä pieneksi. Vähäinen sähkönkulutus."},
    {2000, "Energiansäästövalot maksavat paljon, mutta pitkällä aikavälillä tuottavat itsensä takaisin. "
           "Pienentää sähkölaskusi koko tilan kulutuksen puolesta."},
    {6000, "Lämminvesi varaaja takaa lämpimän veden tulon tilallesi. Pienentää vesilaskuasi kokonaisuudessaan "
           "vaikuttaen koko tilan kulutukseen."},
    {8000, "Porauttamalla kaivon säästät vesilaskuasi, kun voit juottaa eläimillesi myös kaivovettä. Pienentää "
           "vesilaskuasi vaikuttaen koko tilan kulutukseen."},
    {10000, "Aurinkokeräimet ovat nykyajan ekologinen ratkaisu rakennuksille, joilla tarvitaan lämmintä vettä. "
            "Aurinkokeräin on auringon valon avulla lämpeävä elementti, joka puolestaan lämmittää varaajan veden "
            "ja säästää näin sähköä."},
    {10000, "Tuulivoimala on vihreää ilmaista energiaa. Tilasi mäennyppylälle sijoitetulla tuuligeneraattorilla "
            "pienennät sähkölaskuasi varsinkin tuulisina päivinä."},
    {15000, "Voimala tuottaa polttamalla ylimääräistä lantaasi rakennuksillesi ilmaista lämpöä."},
    {2000, "UV-Valaistus kanalassa antaa kanoille kuvitelman, että päivä on pidempi. Tämän ansiosta kanat "
           "tuottavat enemmän munia ja tuotanto on vakaampaa. Kohtalainen sähkönkulutus."},
    {3000, "Hautomo säätelee munien lämpötilan ja parantaa kanojen poikimista. Hautomon avulla saat enemmän "
           "tipuja kanalaasi. Kohtalainen sähkönkulutus."},
    {4000, "Lattiakanala on kanoille tarkoitettu oma suuri häkki, josta kanat pääsevät niin kanalaan, kuin "
           "pihalle. Tämä parantaa kanojen viihtyvyyttä ja näin myös tilasi tuotteiden kysyntää. Lattiakanalalla "
           "on myös pieni vaikutus kanojen lisääntymiseen."},
    {8000, "Kerimäkone parantaa ompelijan työta ja takaa villan vakaamman tuotannon. Kohtalainen sähkönkulutus."},
    {10000, "Kutomakone nopeuttaa ompelijan työtä, parantaa villapaitojen laatua sekä vakauttaa villapaitojen "
            "tuotantoa. Kohtalainen sähkönkulutus."},
    {8000, "Teollisuusrukki parantaa villasta tuotetun langan laatua sekä nopeuttaa villapaitojen valmistusta. "
           "Kohtalainen sähkönkulutus."},
    {10000, "Lypsykone parantaa lehmien maidon tuotantoa sekä pitää maidontuotannon vakaampana. Kohtalainen "
            "sähkönkulutus."},
    {8000, "Rasva erotetaan maidosta separoimalla. Separoinnissa syntyy kermaa ja rasvatonta maitoa. Separointi "
           "parantaa maidon hintaa. Kohtalainen sähkönkulutus."},
    {8000, "Pastörointi on kuumennuskäsittely, jolla maito ja kerma saadaan säilyvämmäksi ja hygieenisemmäksi. "
           "Pastörointi parantaa maidon hintaa. Kohtalainen sähkönkulutus."},
    {15000, "Kirnu tuottaa maitotuotteita monipuolisemmin ja parantaa siten kaikkien maitotuotteiden hintaa. "
            "Suuri sähkönkulutus ja pieni vedenkulutus."},
    {3000, "Sikalasi lannan tuotannosta ei mene niin paljoa hukkaan, kun voit säilöä lannan. Ei kuluta vettä tai "
           "sähköä."},
    {10000, "Teollisuusuuni nopeuttaa leipurin tuotantoa, parantaa leipien ja leivosten laatua sekä vakauttaa "
            "tuotantoa. Suuri sähkönkulutus."},
    {4000, "Kastelujärjestelmä takaa marjapuskillesi hyvän sadon myös kuivina kesinä, milloin sateet olisivat "
           "tarpeellisia. Suuri vedenkulutus."},
    {20000, "Syöttölinjastot rakennetaan lehmille ja sioille. Tämä parantaa eläinten oloja ja näin vaikuttaa "
            "hygieniaan, joka nostaa eläinten tuotantoa. Pieni sähkönkulutus ja suuri vedenkulutus."},
    {8000, "Kylmiö on tarkoitettu makkara- ja lihatuotteille, jotka eivät säily varastossa. Tämä nostaa lihan "
           "laatua ja sen hintaa. Suuri sähkönkulutus."},
    {10000, "Käymissäiliö helpottaa viinimestarin työtä ja kasvattaa viinin tuotantoa sekä sen laatua. Pieni "
            "sähkönkulutus."},
    {8000, "Turkiskuivaamossa kuivatetaan turkikset jotka on käsitelty. Kuivaamo parantaa turkisten laatua sekä "
           "samalla hintaa."},
    {5000, "Kaavintakoneella nahkurisi työnteko helpottuu. Saat ketuista parempi laatusia turkkeja joka parantaa "
           "turkisten hintaa."},
    {20000, "Liukuhihna nopeuttaa varastotyöntekijöiden työnopeutta pakkaamossa ja näin yksi varastotyöntekijä "
            "voi käsitellä enemmän tuotteita päivässä. Parantaa myös pakkausten laatua. Suuri sähkönkulutus."},
    {100000, "Traktori on joka maatilan pakko hankinta. Traktoria joudut käyttämään kaikissa pelto töissä."},
    {1000000, "Puimuri korjaa satosi pellolta. Puimuri on kallis hankinta, mutta maksaa itsensä takaisin "
              "pitkällä aikavälillä."},
    {2000000, "Metsäkone nopeuttaa metsurisi työtä huomattavasti, parantaa raakapuun laatua sekä vakauttaa puun "
              "hakkuita."},
    {3000, "Lannoitus kärryllä hoidat ennen kylvämistä peltojen lannoituksen, joka parantaa satoa."},
    {9000, "Ojittajalla ojitat peltosi käden käänteessä. Ojittaminen parantaa satoa."},
    {5000, "Myrkky kärryllä myrkytät peltosi nopeasti ennen kylvämistä. Myrkytys estää tuholaisia ja parantaa "
           "satoa ja sen laatua."},
}}};

// Looks a name up with a linear search through all 34 names and returns the first kind whose name
// is exactly equal. A near miss, such as different case or an extra blank, finds nothing.
std::optional<Tarvikelaji> TarvikeNimellä(std::string_view nimi)
{
    // Starts at 1 because the kinds and the `TarvikeNimi` indexes run from 1 to 34.
    for (int n = 1; n <= 34; ++n)
        if (TarvikeNimi[n] == nimi)
            return static_cast<Tarvikelaji>(n);
    // The empty result is what callers use to skip a name that is not in the catalogue: the shop
    // then shows price "0" and sets no flag.
    return std::nullopt;
}

// The catalogue's buying price for a kind. The argument must be a kind from 1 to 34 to index the
// table.
Long TarvikeHinta(Tarvikelaji t)
{
    // Read from the table row that holds the same kind's description, so the price and the text
    // always describe one kind.
    return Tarvikekuvaukset[t].hinta;
}

// Pays three quarters of the amount passed, which the shop reads from the price label.
Long Myyntihinta(Long hinta)
{
    // Every catalogue price is a multiple of 1000, so the product is a whole number. For example,
    // 5000 gives 3750 and 2000 gives 1500.
    return LongArvo(Int(hinta * 0.75));
}

} // namespace torpi
