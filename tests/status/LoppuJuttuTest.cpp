// The career story: a whole story word for word, every band's boundaries as a table, and the
// story told once, after the goal's message, with fresh points.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gamestate/Peli.h"
#include "status/LoppuJuttu.h"
#include "status/TavoiteTarkistus.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// Splits on "\r\n" and always pushes the tail after the last separator. A text with k separators
// therefore gives k + 1 pieces, and a text ending in "\r\n" ends with an empty piece.
std::vector<std::string> Rivit(const std::string& teksti)
{
    std::vector<std::string> rivit;
    std::size_t alku = 0;
    for (std::size_t i; (i = teksti.find("\r\n", alku)) != std::string::npos; alku = i + 2)
        rivit.push_back(teksti.substr(alku, i - alku));
    rivit.push_back(teksti.substr(alku));
    return rivit;
}

// Sets only the adult female and male counts of one species; the Nuori class stays as it was.
void Aikuiset(Muuttujat& m, Eläinlaji laji, Long naaraat, Long urokset = 0)
{
    m.EläinMäärät[static_cast<int>(laji)][Eläinluokka::Naaras] = naaraat;
    m.EläinMäärät[static_cast<int>(laji)][Eläinluokka::Uros] = urokset;
}

void Työläisiä(Muuttujat& m, Ammatti a, Long n)
{
    m.Työläiset[static_cast<int>(a)] = n;
}

// Owns the first `n` kinds of equipment.
void Omistaa(Muuttujat& m, int n)
{
    // Indices 1 to 34 are all written, so owning n kinds also clears every index above n; index 0
    // is never touched.
    for (int i = 1; i <= 34; ++i)
        m.TarvikeOstettu[i] = i <= n;
}

// The baseline for every story is a career for Matti that retires in 1987. Every other field keeps
// its default, so each case changes only what it names.
Muuttujat Perustila(const char* tavoite = "Vapaa")
{
    Muuttujat m;
    m.PelaajanNimi = "Matti";
    m.Tavoite = tavoite;
    m.Vuosi = 1987;
    return m;
}

// Each figure comes from the fields set below. Money is 60000 - 20000 + 5000 = 45000, in the
// "sopivat" band, and there are 25 + 5 = 30 adults and 3 buildings. Storage is 500 + 300 + 400 =
// 1200, land 20 + 5.5 = 25.5 hectares, and workers 2 + 1 = 3. There are no contracts, one item of
// equipment and 7000 points, and the career runs from 1980 to 1987, seven years.
TEST(Eläkejuttu, KokoTarinaSanastaSanaan)
{
    Muuttujat m = Perustila();
    m.Raha = 60000;
    m.Laina = 20000;
    m.Tili = 5000;
    Aikuiset(m, Eläinlaji::Siipikarja, 25, 5);
    m.TähtiJärjestelmä = true;
    m.Tähdet = 2;
    m.RakennusKoko[0] = 3;
    m.RakennusKoko[12] = 5; // the packing plant is no building in the story
    m.VarastonKoko = 500;
    m.NavetanKoko = 300;
    m.SiilonKoko = 400;
    m.MetsäHa = 20;
    m.PeltoHa = 5.5f;
    m.LaidunmaaHa = 100; // pasture is not counted
    Työläisiä(m, Ammatti::Metsuri, 2);
    Työläisiä(m, Ammatti::Teurastaja, 1);
    Työläisiä(m, Ammatti::Nahkuri, 4); // tanners are not counted
    m.TarvikeOstettu[Tarvikelaji::Kaivo] = true;
    m.Pisteet = 7000;

    // Spacing and punctuation are compared exactly, so any change to the story's wording must
    // change this expectation too.
    EXPECT_EQ(Eläkejuttu(m),
              "Matti ura : \r\n\r\n"
              "    Aloitit maatalous uran vuonna 1980 ja jäit\r\n"
              "   eläkkeelle vuonna 1987. Tavoitteenasi oli \r\n"
              "Menestyä mahdollisimman hyvin maataloudessa.ja näiden 7 vuoden aikana \r\n"
              "  aikana   Rahaa sinulle jäi kouraan sopivat 45000 yhteensä.\r\n"
              "Omistat ainoastaan 30 eläintä.\r\n"
              "Saavutit maatilallesi 2 tähden luokituksen, joka tekee tilastasi suhteellisen pienen maatilan, joka "
              "kuitenkin tiedetään kylälläsi ja jopa lähikaupungissa.\r\n"
              "Rakensit tilallesi vaivaiset 3 rakennusta.\r\n"
              "Navetan, varaston ja siilon koko on vähäiset 1200 neliöä, joka on melko huonosti!\r\n"
              "Omistit maata kohtalaiset 25,5 hehtaaria, joka on ihan kohtuullinen määrä.\r\n"
              "Sinulla on 3 alaista palkkalistoilla, joka on ihan kohtalainen määrä.\r\n"
              "Et saanut pelissä aikaiseksi yhtään sopimusta, joka ei oikein vakuuta.\r\n"
              "Keräsit maatalouteen tarvittavia tarvikkeita ja lisälaitteita tilallesi alle puolet kaikista "
              "tavaroista, joka ei ole kovin hyvin.\r\n"
              "Loppujen lopuksi Menestyit maatalousuralla suhteellisen hyvin saavuttaen merkittäviä asioita. "
              "Eläkepäiväsi vietit ostamassasi suuressa omakotitalossa maaseudun rauhassa perheesi kanssa.\r\n"
              "       Loppu.......");
}

// The story's lines: 5 verdict and money, 6 animals, 7 stars, 8 buildings, 9 storage, 10 land,
// 11 workers, 12 contracts, 13 equipment, 14 the closing sentence.
struct Kaistatapaus {
    // Shown through SCOPED_TRACE when the case fails.
    const char* nimi;
    const char* tavoite;
    // Applied after Perustila, so a case states only the fields that move the band it tests.
    std::function<void(Muuttujat&)> aseta;
    // Index into the pieces Rivit returns from the story.
    int rivi;
    // The whole expected line. Contracts keep the top sentence from 10 up through 50. For
    // equipment, 27 kinds owned gives "all", a tractor alone gives "under half", 15 kinds gives
    // "over half", and exactly 14 gives an empty line, as does the star line when the star system
    // is off.
    std::string odotettu;
};

// The million verdicts use cash plus deposit less loan: 900000 + 150000 - 50000 = 1000000
// qualifies, while 1100000 - 200000 falls short. Reaching the million by 1984 is fast, 1985 to
// 1989 average and 1990 slow. On the ten-year goal 40000 points gives the first better verdict and
// 100000 the best.
TEST(Eläkejuttu, JokaisenKaistanRajat)
{
    const std::string raha = "  aikana   Rahaa sinulle jäi kouraan ";
    const std::string lopuksi = "Loppujen lopuksi ";
    // Only adult animals count, so 50 young give none; up to 19 is "vaivaiset", 20 "ainoastaan"
    // and 1000 "valtavat". Building sizes are summed, with index 11 counted and index 12 not, and
    // 5 and 10 share a band that 11 leaves. Storage sums barn, warehouse and silo, and 999, 1999,
    // 2000, 5000 and 10000 fall in different bands. Land counts field, forest and fallow but not
    // pasture, and below 1 hectare both the none and the few sentence print.
    const Kaistatapaus tapaukset[] = {
        // Money left: above the lower end up to and including the upper one.
        {"raha 0", "Vapaa", [](Muuttujat&) {}, 5, raha + " 0 yhteensä."},
        {"raha -1", "Vapaa", [](Muuttujat& m) { m.Laina = 1; }, 5, raha + " -1 yhteensä."},
        {"raha 10000", "Vapaa", [](Muuttujat& m) { m.Raha = 10000; }, 5, raha + "vaivaiset 10000 yhteensä."},
        {"raha 10001", "Vapaa", [](Muuttujat& m) { m.Raha = 10001; }, 5, raha + "sopivat 10001 yhteensä."},
        {"raha 200000", "Vapaa", [](Muuttujat& m) { m.Raha = 200000; }, 5, raha + "mukavat 200000 yhteensä."},
        {"raha 1000000", "Vapaa", [](Muuttujat& m) { m.Raha = 1000000; }, 5, raha + "mahtavat 1000000 yhteensä."},
        {"raha 1000001", "Vapaa", [](Muuttujat& m) { m.Raha = 1000001; }, 5, raha + "valtavat 1000001 yhteensä."},
        {"raha 10000001", "Vapaa", [](Muuttujat& m) { m.Raha = 10000001; }, 5,
         raha + "älyttömät 1E+07 yhteensä."},
        // The goal's verdicts; "Miljoona" judges cash and deposit less the loan, as the goal does.
        {"miljoona vajaa", "Miljoona", [](Muuttujat& m) { m.Raha = 999999; }, 5,
         "  aikana Et edes saanut kerättyä koko miljoonaa kasaan."},
        {"miljoona velalla", "Miljoona", [](Muuttujat& m) { m.Raha = 1100000; m.Laina = 200000; }, 5,
         "  aikana Et edes saanut kerättyä koko miljoonaa kasaan."},
        {"miljoona 1984", "Miljoona",
         [](Muuttujat& m) { m.Raha = 900000; m.Tili = 150000; m.Laina = 50000; m.Vuosi = 1984; }, 5,
         "  aikana Ehdit kerätä miljoonan todella nopeasti kasaan!"},
        {"miljoona 1985", "Miljoona", [](Muuttujat& m) { m.Raha = 1000000; m.Vuosi = 1985; }, 5,
         "  aikana Ehdit kerätä miljoonan keskiverto nopeudella."},
        {"miljoona 1989", "Miljoona", [](Muuttujat& m) { m.Raha = 1000000; m.Vuosi = 1989; }, 5,
         "  aikana Ehdit kerätä miljoonan keskiverto nopeudella."},
        {"miljoona 1990", "Miljoona", [](Muuttujat& m) { m.Raha = 1000000; m.Vuosi = 1990; }, 5,
         "  aikana Ehdit kerätä miljoonasi liian hitaasti."},
        {"10v 39999", "10 vuotta", [](Muuttujat& m) { m.Pisteet = 39999; }, 5,
         "  aikana Et saavuttanut 10 vuodessa aikaan paljoa mitään!  Rahaa sinulle jäi kouraan  0 yhteensä."},
        {"10v 40000", "10 vuotta", [](Muuttujat& m) { m.Pisteet = 40000; }, 5,
         "  aikana Ehdit 10 vuoden aikana saavuttaa itsellesi hyvän eläkkeen.  Rahaa sinulle jäi kouraan  0 "
         "yhteensä."},
        {"10v 100000", "10 vuotta", [](Muuttujat& m) { m.Pisteet = 100000; }, 5,
         "  aikana Ehdit 10 vuoden aikana kerätä itsellesi valtavan omaisuuden!  Rahaa sinulle jäi kouraan  0 "
         "yhteensä."},
        // Animals: adults only.
        {"eläimiä 0", "Vapaa", [](Muuttujat& m) { m.EläinMäärät[0][Eläinluokka::Nuori] = 50; }, 6,
         "Et omista yhtään eläintä, joka on surkeasti!"},
        {"eläimiä 1", "Vapaa", [](Muuttujat& m) { Aikuiset(m, Eläinlaji::Hevonen, 0, 1); }, 6,
         "Omistat vaivaiset 1 eläintä."},
        {"eläimiä 19", "Vapaa", [](Muuttujat& m) { Aikuiset(m, Eläinlaji::Nauta, 19); }, 6,
         "Omistat vaivaiset 19 eläintä."},
        {"eläimiä 20", "Vapaa", [](Muuttujat& m) { Aikuiset(m, Eläinlaji::Nauta, 19, 1); }, 6,
         "Omistat ainoastaan 20 eläintä."},
        {"eläimiä 100", "Vapaa", [](Muuttujat& m) { Aikuiset(m, Eläinlaji::Kettu, 100); }, 6,
         "Omistat kohtalaiset 100 eläintä."},
        {"eläimiä 999", "Vapaa", [](Muuttujat& m) { Aikuiset(m, Eläinlaji::Kettu, 999); }, 6,
         "Omistat mukavat 999 eläintä"},
        {"eläimiä 1000", "Vapaa", [](Muuttujat& m) { Aikuiset(m, Eläinlaji::Kettu, 1000); }, 6,
         "Omistat valtavat 1000 eläintä, joka on suurtilallisen merkki."},
        // Stars: an empty line without the star system.
        {"tähdet pois", "Vapaa", [](Muuttujat& m) { m.Tähdet = 4; }, 7, ""},
        {"tähdet 0", "Vapaa", [](Muuttujat& m) { m.TähtiJärjestelmä = true; }, 7,
         "Saavutit maatilallesi 0 tähden luokituksen, joka tekee tilastasi mitättömän pikkutilan, josta ei kukaan "
         "ole koskaan kuullutkaan. Saisit hävetä vastaavaa suoritusta!"},
        {"tähdet 5", "Vapaa", [](Muuttujat& m) { m.TähtiJärjestelmä = true; m.Tähdet = 5; }, 7,
         "Saavutit maatilallesi 5 tähden luokituksen, joka tekee tilastasi yhden suomen parhaiten arvostetuista "
         "maatiloista, jonka kanssa suomen suurimmat kauppiaat tekevät ilomielin kauppaa."},
        // Buildings.
        {"rakennuksia 0", "Vapaa", [](Muuttujat& m) { m.RakennusKoko[12] = 5; }, 8,
         "Et rakentanut tilallesi yhtään rakennusta!"},
        {"rakennuksia 4", "Vapaa", [](Muuttujat& m) { m.RakennusKoko[11] = 4; }, 8,
         "Rakensit tilallesi vaivaiset 4 rakennusta."},
        {"rakennuksia 5", "Vapaa", [](Muuttujat& m) { m.RakennusKoko[0] = 5; }, 8,
         "Rakennutit tilallesi mukavat5 rakennusta."},
        {"rakennuksia 10", "Vapaa", [](Muuttujat& m) { m.RakennusKoko[0] = m.RakennusKoko[1] = 5; }, 8,
         "Rakennutit tilallesi mukavat10 rakennusta."},
        {"rakennuksia 11", "Vapaa", [](Muuttujat& m) { m.RakennusKoko[0] = m.RakennusKoko[1] = 5; m.RakennusKoko[2] = 1; },
         8, "Rakennutit tilallesi valtavat 11 rakennusta!"},
        // Storage.
        {"tilaa 999", "Vapaa", [](Muuttujat& m) { m.SiilonKoko = 999; }, 9,
         "Navetan, varaston ja siilon koko on vaivaiset 999 neliöä, joka on surkeasti!"},
        {"tilaa 1999", "Vapaa", [](Muuttujat& m) { m.SiilonKoko = 1999; }, 9,
         "Navetan, varaston ja siilon koko on vähäiset 1999 neliöä, joka on melko huonosti!"},
        {"tilaa 2000", "Vapaa", [](Muuttujat& m) { m.NavetanKoko = 1000; m.VarastonKoko = 1000; }, 9,
         "Navetan, varaston ja siilon koko on mukavat 2000 neliöä, joka on melko hyvin"},
        {"tilaa 5000", "Vapaa", [](Muuttujat& m) { m.VarastonKoko = 5000; }, 9,
         "Navetan, varaston ja siilon koko on 5000 neliöä suuri, joka on oikein hyvä!"},
        {"tilaa 9999,5", "Vapaa", [](Muuttujat& m) { m.VarastonKoko = 9999.5f; }, 9,
         "Navetan, varaston ja siilon koko on 9999,5 neliöä suuri, joka on oikein hyvä!"},
        {"tilaa 10000", "Vapaa", [](Muuttujat& m) { m.VarastonKoko = 10000; }, 9,
         "Navetan, varaston ja siilon koko on jättimäiset 10000 neliöä, joka on suurtilallisen merkki!"},
        // Land: pasture does not count; between 0 and 1 both sentences stand.
        {"maata laidun", "Vapaa", [](Muuttujat& m) { m.LaidunmaaHa = 300; }, 10,
         "Et omistanut yhtään hehtaaria maata, joka on todella huonosti!"},
        {"maata 0,5", "Vapaa", [](Muuttujat& m) { m.PeltoHa = 0.5f; }, 10,
         "Et omistanut yhtään hehtaaria maata, joka on todella huonosti!Maata omistit vain vaivaiset 0,5 "
         "hehtaaria, joka on aika vähän."},
        {"maata 1", "Vapaa", [](Muuttujat& m) { m.JoutomaaHa = 1; }, 10,
         "Maata omistit vain vaivaiset 1 hehtaaria, joka on aika vähän."},
        {"maata 10", "Vapaa", [](Muuttujat& m) { m.MetsäHa = 10; }, 10,
         "Omistit maata kohtalaiset 10 hehtaaria, joka on ihan kohtuullinen määrä."},
        {"maata 50", "Vapaa", [](Muuttujat& m) { m.MetsäHa = 50; }, 10,
         "Omistit maata valtavat 50 hehtaaria, joka on aika hyvin!"},
        {"maata 200", "Vapaa", [](Muuttujat& m) { m.MetsäHa = 150; m.PeltoHa = 50; }, 10,
         "Omistit maata massiiviset 200 hehtaaria, joka on mahtava saavutus!"},
        // Workers: tanners, sowers and storehouse workers are not counted.
        {"työläisiä 0", "Vapaa",
         [](Muuttujat& m) {
             // Five each of tanners, sowers and storehouse workers still give zero workers, while
             // guard dogs count: 9 stays in the lowest counted band and 10 starts the next.
             Työläisiä(m, Ammatti::Nahkuri, 5);
             Työläisiä(m, Ammatti::Siementäjä, 5);
             Työläisiä(m, Ammatti::Varastotyöntekijä, 5);
         },
         11, "Sinulla ei ole yhtään työntekijää, joka on todella huonosti!"},
        {"työläisiä 9", "Vapaa", [](Muuttujat& m) { Työläisiä(m, Ammatti::Vahtikoira, 9); }, 11,
         "Sinulla on 9 alaista palkkalistoilla, joka on ihan kohtalainen määrä."},
        {"työläisiä 10", "Vapaa", [](Muuttujat& m) { Työläisiä(m, Ammatti::Leipuri, 10); }, 11,
         "Sinulla on 10 alaista palkkalistoilla, joka on hyvin."},
        {"työläisiä 50", "Vapaa", [](Muuttujat& m) { Työläisiä(m, Ammatti::Leipuri, 50); }, 11,
         "Sinulla on mukavat 50 alaista palkkalistoilla, joka on erittäin hyvä saavutus."},
        {"työläisiä 200", "Vapaa", [](Muuttujat& m) { Työläisiä(m, Ammatti::Leipuri, 200); }, 11,
         "Sinulla on valtavat 200 alaista palkkalistoilla, joka on suurtilallisen merkki!"},
        // Contracts: fifty and more keep the top band's sentence.
        {"sopimuksia 1", "Vapaa", [](Muuttujat& m) { m.OnnistuneetSopimukset = 1; }, 12,
         "Sain tilallasi aikaiseksi vain 1 onnistunutta sopimusta, joka on melko vähän."},
        {"sopimuksia 5", "Vapaa", [](Muuttujat& m) { m.OnnistuneetSopimukset = 5; }, 12,
         "Sain tilallasi aikaiseksi 5 onnistunutta sopimusta, joka on ihan kohtuullinen saavutus."},
        {"sopimuksia 10", "Vapaa", [](Muuttujat& m) { m.OnnistuneetSopimukset = 10; }, 12,
         "Sain tilallasi aikaiseksi valtavat 10 onnistunutta sopimusta, joka on huippusaavutus!"},
        {"sopimuksia 50", "Vapaa", [](Muuttujat& m) { m.OnnistuneetSopimukset = 50; }, 12,
         "Sain tilallasi aikaiseksi valtavat 50 onnistunutta sopimusta, joka on huippusaavutus!"},
        // Equipment: owned against what the shop still sells (work machines not for sale here).
        {"tarvikkeet ei", "Vapaa", [](Muuttujat&) {}, 13,
         "Et ostanut tilallesi yhtään tarviketta tai muita lisälaitteita, joita käytetään maatiloilla "
         "jokapäiväisissä askareissa!!"},
        {"tarvikkeet kaikki", "Vapaa", [](Muuttujat& m) { Omistaa(m, 27); }, 13,
         "Ostit maatilallesi kaikki mahdolliset maataloustarvikkeet, sekä muut lisälaitteet, joka on erittäin "
         "hyvin!"},
        {"tarvikkeet koneet", "Vapaa", [](Muuttujat& m) { m.TarvikeOstettu[Tarvikelaji::Traktori] = true; }, 13,
         "Keräsit maatalouteen tarvittavia tarvikkeita ja lisälaitteita tilallesi alle puolet kaikista "
         "tavaroista, joka ei ole kovin hyvin."},
        {"tarvikkeet 15", "Vapaa", [](Muuttujat& m) { Omistaa(m, 15); }, 13,
         "Keräsit maatalouteen tarvittavia tarvikkeita ja lisälaitteita tilallesi yli puolet kaikista "
         "tavaroista, joka on ihan hyvä saavutus!"},
        {"tarvikkeet tasan", "Vapaa", [](Muuttujat& m) { Omistaa(m, 14); }, 13, ""},
        // The closing sentence: above the lower end up to and including the upper one; up to a
        // million the manor's band still holds.
        {"pisteet 500", "Vapaa", [](Muuttujat& m) { m.Pisteet = 500; }, 14,
         lopuksi + "Olit vain surkea maanviljelijä, jolla ei ole tulevaisuutta. Tilasi päättyi lopulta vararikkoon "
                   "ja menetit kaiken omaisuuden. Jouduit viettään onnettomat eläkepäiväsi köyhänä ja yksinäisenä "
                   "valtion kustantamassa laitoksessa."},
        {"pisteet 501", "Vapaa", [](Muuttujat& m) { m.Pisteet = 501; }, 14,
         lopuksi + "Et saavuttanut tilallasi mitään merkittävää ja näin ollen eläkekassaan ei kertynyt "
                   "eläkepäiviä varten paljoakaan. Jouduit viettään onnettomat eläkepäiväsi vanhustentalossa "
                   "melko rahattomana."},
        {"pisteet 10000", "Vapaa", [](Muuttujat& m) { m.Pisteet = 10000; }, 14,
         lopuksi + "Menestyit maatalousuralla suhteellisen hyvin saavuttaen merkittäviä asioita. Eläkepäiväsi "
                   "vietit ostamassasi suuressa omakotitalossa maaseudun rauhassa perheesi kanssa."},
        {"pisteet 50000", "Vapaa", [](Muuttujat& m) { m.Pisteet = 50000; }, 14,
         lopuksi + "Maatalousurasi oli melkoinen menestys ja saavutit urallasi merkittäviä asioita. "
                   "Eläkepäivilläsi ostit suuren huvilan, jossa vietit onnelliset eläkepäiväsi perheen ja ystävien "
                   "kesken."},
    };
    // Every case starts from a fresh Perustila with its own goal, so no change carries into the
    // next case.
    for (const Kaistatapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        Muuttujat m = Perustila(t.tavoite);
        t.aseta(m);
        // Eläkejuttu works on the state alone, without a Peli.
        const auto rivit = Rivit(Eläkejuttu(m));
        // The story splits into 16 lines. The fatal check ends the whole test before an index past
        // the end could be read, and the remaining cases are then not run.
        ASSERT_EQ(rivit.size(), 16u);
        EXPECT_EQ(rivit[t.rivi], t.odotettu);
    }
}

// The closing line for high scores: 50001 up to and including 1000000 opens with the manor
// sentence, and 1000001 with the legend. rfind at position 0 checks only the start of the line.
TEST(Eläkejuttu, KartanoKattaaMiljoonaanJaLegendaSenYli)
{
    const std::string kartano = "Maatalousurallasi olit melkoinen tekijä kunnassasi.";
    const std::string legenda = "Maatalousuralla olit yksi Suomen suurimmista suurtilallista";
    const struct {
        Single pisteet;
        // Refers to one of the two strings above, which live for the whole loop.
        const std::string& alku;
    } tapaukset[] = {{50001, kartano}, {100000, kartano}, {500000, kartano}, {1000000, kartano}, {1000001, legenda}};
    for (const auto& t : tapaukset) {
        Muuttujat m = Perustila();
        m.Pisteet = t.pisteet;
        EXPECT_EQ(Rivit(Eläkejuttu(m))[14].rfind("Loppujen lopuksi " + t.alku, 0), 0u) << t.pisteet;
    }
}

// Each test gets its own Peli over a scripted player and a scripted random source, with an empty
// Kansio.
struct LoppuJuttuTesti : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
};

// Cash of 260000 scores 2500 points, which replace the stale 99999 and select the sentence checked
// below. A second call with far more cash changes neither the text, the points nor the recorded
// calls.
TEST_F(LoppuJuttuTesti, KerrotaanKerranJokaisessaMoodissaTuoreillaPisteillä)
{
    for (const char* tavoite : {"Vapaa", "Miljoona", "10 vuotta"}) {
        SCOPED_TRACE(tavoite);
        // Tilanne carries the told story between calls, so it is cleared for each goal.
        peli.ik.Tilanne = {};
        ui.kutsut.clear();
        peli.m = Perustila(tavoite);
        peli.m.Vaikeustaso = 1;
        peli.m.Raha = 10000 + 250000; // 2500 points
        peli.m.Pisteet = 99999;        // what the window last showed
        LoppuJuttu(peli);
        EXPECT_EQ(peli.m.Pisteet, 2500);
        const std::string ensimmäinen = peli.ik.Tilanne.Tarinateksti;
        EXPECT_TRUE(peli.ik.Tilanne.Tarina);
        // The shown text is "Eläkepäivät....." followed by the story built from the state after
        // the points were recounted.
        EXPECT_EQ(ensimmäinen, "Eläkepäivät....." + Eläkejuttu(peli.m));
        EXPECT_NE(ensimmäinen.find("Saavutit maatalousurallasi jotain saavutuksia"), std::string::npos);
        EXPECT_EQ(ui.kutsut, std::vector<std::string>{"NäytäTarina"});

        // Far more cash would change the points and the money line if the story were built again.
        peli.m.Raha = 5000000;
        LoppuJuttu(peli);
        EXPECT_EQ(peli.ik.Tilanne.Tarinateksti, ensimmäinen);
        EXPECT_EQ(peli.m.Pisteet, 2500);
        EXPECT_EQ(ui.kutsut.size(), 1u);
    }
}

// Cash plus deposit less loan is exactly 1000000, so the goal is reached. Its notice comes first,
// then the story, whose 1987 retirement falls in the average-speed band.
TEST_F(LoppuJuttuTesti, TavoitteenViestiTuleeEnnenTarinaa)
{
    peli.m = Perustila("Miljoona");
    peli.m.Raha = 900000;
    peli.m.Tili = 150000;
    peli.m.Laina = 50000;
    TavoiteTarkistus(peli);
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Ilmoitus Torpi: Tavoitteesi oli kerätä miljoona ja olet päässyt tavoitteeseesi",
                             "NäytäTarina"}));
    EXPECT_NE(peli.ik.Tilanne.Tarinateksti.find("Ehdit kerätä miljoonan keskiverto nopeudella."),
              std::string::npos);
}

} // namespace
} // namespace torpi
