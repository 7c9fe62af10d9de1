/*
 * Holds the description of every building kind in one table, with each row at its kind's
 * Rakennuslaji position, and finds a kind from its displayed name. The first three rows are the
 * capacities: their days and star columns are 0 and they have no bar. Every later row is a plant
 * with a starting quantity of 1, a build time and a need of 1 to 3 stars. The panel code reads a
 * row by kind. ValitseRakennus takes its picture, base price, texts and product pictures,
 * PäivitäHintaJaKesto multiplies the quantity by its days, and PäivitäRakennustila compares its
 * stars with the farm's. The bar plants are exactly the rows whose two product pictures are
 * filled.
 */
#include "property/Rakennuslajit.h"

namespace torpi {

// Rows must stay in Rakennuslaji order, because Rakennuskuvaukset[laji] and the loops from 0 to 15
// index by position; the picture-box names do not follow that order. The price column is what the
// order button first shows. The cowshed's 2000 buys 1 place and the silo's 1000 buys 50, and
// quantity steps multiply it, so stepping the silo to 500 shows 10000. For a plant it is the price
// of a new one. An expansion from level L costs it times (L+1)·0.75, so a sawmill at level 1 costs
// 18000. A plant's days are build days per unit, 120 for the sawmill.
const Taulu<Rakennuskuvaus, 0, 15> Rakennuskuvaukset{{{
    {"Picture1", "RakenneNavettaz", "\\Kuvat\\Rakennukset\\Navetta.jpg", "Navetta (Eläinten suojapaikka)", 2000, 1,
     0, 0, false, "", "",
     "Navetta on tila missä kaikki eläimet asustavat. Liian ahtaat tilat estävät eläinten lisääntymisen, joten "
     "navetassa on hyvä olla ylimääräistä tilaa.",
     "Navetta on kaikkien eläinten koti. Navettasi tila määrää, kuinka monta eläintä tilallasi voi olla. Sinun "
     "tulee ottaa huomioon myös, että eläimet eivät lisäänny jos tilat ovat ahtaalla, joten on syytä pitää aina "
     "ylimääräistä tilaa poikasille."},
    {"Picture2", "RakenneSiiloz", "\\Kuvat\\Rakennukset\\Siilo.jpg", "Siilo (Rehuvarasto)", 1000, 50, 0, 0, false,
     "", "",
     "Siilo on rakennus, johon varastoit kaiken rehun. Siilon on hyvä olla suurempi, kuin eläinten viikottainen "
     "kulutus. Jos rahasi loppuvat yllättäen, etkä voi ostaa rehua on siilossa olevalla rehulla tärkeä merkitys.",
     "Siilo on sinun rehuvarastosi. Siilon koko määrää kuinka paljon rehua voit ostaa tai säilöä tilallesi."},
    {"Picture9", "RakenneVarastoz", "\\Kuvat\\Rakennukset\\Varasto.jpg", "Varasto (Tavaroiden säilytystila)", 1000,
     50, 0, 0, false, "", "",
     "Varasto on rakennus mihin kaikki tuotteesi säilötään. Varastossa tulee olla ylimääräistä tilaa, koska "
     "tuotteet, jotka eivät mahdu varastoon, hävitetään etkä saa niistä voittoa.",
     "Varasto on paikka johon säilöt kaikki tuotteesi ennen niiden myymistä. Jos varastosi täytyy heität "
     "automaattisesti ylimääräiset tuotteet hukkaan, joten ole tarkkana varaston täyttymisen suhteen ja rakenna "
     "tarpeiden tullen varastoa."},
    {"picture4", "RakenneSahaz", "\\Kuvat\\Rakennukset\\Saha.jpg", "Saha (Raakapuun jalostus lautatavaraksi)", 12000,
     1, 120, 2, true, "/Kuvat/Tuotteet/puu.gif", "/Kuvat/Tuotteet/lauta.gif",
     "Sahan rakennus mahdollistaa raakapuun jalostuksen laudoiksi. Sahan tarpeisiin tarvitset metsää, metsurin, "
     "sekä kirvesmiehen.",
     "Saha mahdollistaa lautojen tuotannon. Tarvitset ensinnäkin raaka-aineena puuta, jota metsurisi kaataa "
     "sinulle metsistäsi. Lisäksi tarvitset sahalle myös työvoimasta kirvesmiehen."},
    {"Picture5", "RakenneKasvihuonez", "\\Kuvat\\Rakennukset\\Kasvihuone.jpg", "Kasvihuone (Vihannesten tuotanto)",
     7000, 1, 50, 1, false, "", "",
     "Kasvihuoneen rakennus mahdollistaa vihannesten tuoton. Tarvitset myös puutarhurin. Kasvihuone ei tuota "
     "talvella ja tuotannon määrä vaihtelee vuodenajan mukaan.",
     "Kasvihuone tuottaa sinulle vihanneksia kevällä, kesällä ja syksyllä. Tuotannon määrä vaihtelee kuukauden "
     "mukaan. Tarvitset kasvihuoneeseen työvoimasta puutarhurin, jotta alat saamaan vihanneksia. Talven ajaksi "
     "puutarhuri menee lomalle, eikä vie sinulta palkkaa."},
    {"Picture6", "RakenneMeijeriz", "\\Kuvat\\Rakennukset\\Meijeri.jpg", "Meijeri (Maidon jalostus juustotuotteiksi)",
     11000, 1, 100, 2, true, "/Kuvat/Tuotteet/maito.gif", "/Kuvat/Tuotteet/juusto.gif",
     "Meijerin rakennus mahdollistaa juuston tuoton maidosta. Tarvitset myös meijerityöntekijän, sekä lehmiä.",
     "Meijeri jalostaa sinulle maidosta juustoa. Tarvitsen tilallasi ylimääräistä maitoa sekä työvoimasta "
     "meijerityöntekijän. Jos juuston tuotanto alkaa takkuilemaan tarkasta, ettei maidon tuotanto ole "
     "tyrehtynyt."},
    {"Picture7", "RakenneMyllyz", "\\Kuvat\\Rakennukset\\Mylly.jpg", "Mylly (Viljan jalostus jauhoksi)", 9000, 1, 90,
     1, true, "/Kuvat/Tuotteet/vilja.gif", "/Kuvat/Tuotteet/jauho.gif",
     "Myllyn rakennus mahdollistaa jauhon tuoton viljasta. Tarvitset myös paljon peltoa sekä myllärin.",
     "Mylly tuottaa sinulle viljasta jauhoja. Tarvitset myös työvoimasta myllärin, ennenkuin tuotantosi voi "
     "alkaa. Ole tarkkana viljan määrän suhteen, jotta myllärillä on tarpeeksi raaka-aineita viljan "
     "tuottamiseen."},
    {"Picture10", "RakenneOmpelimoz", "\\Kuvat\\Rakennukset\\Ompelimo.jpg", "Ompelimo (Villan jalostus vaatteiksi)",
     15000, 1, 160, 2, true, "/Kuvat/Tuotteet/villa.gif", "/Kuvat/Tuotteet/vaate.gif",
     "Ompelimo rakennus mahdollistaa villan jalostuksen vaatteiksi. Tarvitset myös paljon lampaita, sekä "
     "ompelijan.",
     "Ompelimo jalostaa villastasi vaatteita. Tarvitset ompelimon lisäksi myös työvoimasta ompelijan."},
    {"Picture8", "RakenneLeipomoz", "\\Kuvat\\Rakennukset\\Leipomo.jpg", "Leipomo (Jauhon jalostus leipätuotteiksi)",
     17000, 1, 180, 2, true, "/Kuvat/Tuotteet/jauho.gif", "/Kuvat/Tuotteet/leipä.gif",
     "Leipomon rakennus mahdollistaa jauhojen tuoton leiväksi tai leivoksiksi. Tarvitset täten myös peltoa, "
     "myllärin, myllyn ja leipurin. Leivosten tekemiseen vaaditaan myös munia.",
     "Leipomo tuottaa sinulle leivoksia sekä leipiä. Leivoksiin tarvitset kahta raaka-ainetta jauhoja sekä "
     "kananmunia. Leivosten hinta on korkeampi kuin leivän. Leivän tuotantoon tarvitset ainoastaan jauhoja. "
     "Lisäksi sinun tulee palkata työvoimasta leipuri. Muista olla tarkkana viljan, jauhon sekä kananmunien "
     "tuotannon suhteen, koska jos esim viljan tuotanto tyrehtyy koko jalostustuotanto kaatuu."},
    {"Picture11", "RakenneTeurastamoz", "\\Kuvat\\Rakennukset\\Teurastamo.jpg",
     "Teurastamo (Raakalihan jalostus makkaratuotteiksi)", 14000, 1, 150, 1, true, "/Kuvat/Tuotteet/liha.gif",
     "/Kuvat/Tuotteet/makkara.gif",
     "Teurastamon rakennus mahdollistaa raakalihan jalostuksen lihatuotteiksi, jos olet palkannut teurastajan. "
     "Tarvitset teurastamon pitämiseen mielellään suuren määrän sikoja.",
     "Teurastamo mahdollistaa parempituottoisen teurastuksen, sekä raaka-lihan jatkojalostuksen. Tarvitset "
     "teurastamon lisäksi myös työvoimasta teurastajan."},
    {"Picture12", "RakenneRehuntuotantoz", "\\Kuvat\\Rakennukset\\Rehuntuotanto.jpg",
     "Rehuntuotanto (Viljan jalostus rehuksi)", 11000, 1, 90, 2, true, "/Kuvat/Tuotteet/vilja.gif",
     "/Kuvat/Tuotteet/rehu.gif",
     "Rehuntuotantos mahdollistaa viljan jalostuksen rehuksi. Tarvitset myös paljon peltoa. Pieni ala peltoa ei "
     "riitä rehun tuotantoon.",
     "Rehuntuotanto laitos tuottaa sinulle ylijäämä viljasta rehua. Tarvitset tähän minimissään 10 hehtaaria "
     "peltoa, jotta tuotanto on mahdollista."},
    {"Picture13", "RakenneHevostalliz", "\\Kuvat\\Rakennukset\\Hevostalli.jpg",
     "Hevostalli (Hevosten suoja, sekä ratsastuskoulu)", 15000, 1, 80, 2, false, "", "",
     "Hevostallilla pääset pitämään ratsastustunteja. Tarvitset myös tallimestarin.",
     "Hevostalli mahdollistaa ratsastustuntien pitämisen. Tarvitset myös työvoimasta tallimestarin, joka hoitaa "
     "ratsastustunteja."},
    {"Picture3", "RakenneMarjatarhaz", "\\Kuvat\\Rakennukset\\Marjat.jpg", "Marjatarha (Marjojen tuotanto)", 6000, 1,
     30, 1, false, "", "",
     "Marjaviljelmä tuottaa sinulle marjoja, jos olet palkannut puutarhurin. Viljelmällä on myös positiivinen "
     "vaikutus mehiläisten tuotantoon. Marjaviljelmä ei tuota talvella. Tuotanto vaihtelee vuodenajan mukaan.",
     "Marjatarha tuottaa sinulle erilaisia marjoja. Tarvitset marjatarhan lisäksi myös puutarhurin, joka poimii "
     "sinulle marjat."},
    {"Picture14", "RakenneViinitehdasz", "\\Kuvat\\Rakennukset\\Viinitehdas.jpg",
     "Viinitehdas (Marjojen jalostus viiniksi)", 14000, 1, 100, 2, true, "/Kuvat/Tuotteet/marja.gif",
     "/Kuvat/Tuotteet/viini.gif",
     "Viininvalmistamo tuottaa marjoista viiniä. Tarvitset myös marjaviljelmän ja viinimestarin. Huomioi, että "
     "viinimestari työskentelee läpi vuoden, vaikka marjoja ei talvella tulekkaan.",
     "Viinin valmistamo jatkojalostaa marjasi viiniksi. Tarvitset viinin tuottamiseen myös viinimestarin. Viinin "
     "tuotannossa on tarpeellista kerätä koko kesän marjoja, jotta tuotanto voi jatkua yli koko talven. Jos "
     "marjat loppuvat liian aikaisin kesken alkaa viinitila tuottamaan talvella miinusta."},
    {"Picture15", "RakenneMehiläistarhaz", "\\Kuvat\\Rakennukset\\Mehiläistarha.jpg",
     "Mehiläistarha (Hunajan tuotanto)", 9000, 1, 40, 1, false, "", "",
     "Mehiläistarha mahdollistaa hunajan tuotannon, jos mehiläishoitaja on palkattuna. Mehiläisten pölytys "
     "vaikuttaa myös muuhun tuotantoon pölytyksen ansiosta. Tarhan tuotanto määräytyy sään mukaisesti.",
     ""},
    {"Picture16", "RakennePakkaamoz", "\\Kuvat\\Rakennukset\\Pakkaamo.jpg", "Pakkaamo (Tuotteiden loppukäsittely)",
     20000, 1, 170, 3, false, "", "",
     "Pakkaamossa pakataan ja merkitään logollasi tuotteet ennen niiden lähettämistä tukkuun. Pakkaamo parantaa "
     "kaikkien tukkuun lähtevien tuotteiden hintaa.",
     ""},
}}};

// Maps the panel's kohde text back to a kind. The comparison is exact, with no trimming or case
// folding, so kohde must be copied from RakennusNimi itself, as ValitseRakennus does. Callers
// differ on a miss. TilaaRakennus shows a notice and orders nothing, while PäivitäHintaJaKesto and
// AsetaTuotantopalkki return quietly and leave the labels as they were.
std::optional<Rakennuslaji> RakennusNimellä(std::string_view nimi)
{
    // Scans the sixteen indexes in ascending order and returns at the first equal name, so if two
    // entries of RakennusNimi were equal, the lower kind would always be the one found. The loop
    // index is cast to Rakennuslaji, so the enum's values must run from 0 to 15 in the same order
    // as RakennusNimi and the description table.
    for (int k = 0; k <= 15; ++k)
        if (RakennusNimi[k] == nimi)
            return static_cast<Rakennuslaji>(k);
    // No name matched. The result has to be tested before it is dereferenced; dereferencing an
    // empty optional is undefined behaviour.
    return std::nullopt;
}

} // namespace torpi
