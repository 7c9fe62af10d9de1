#pragma once
// The career story's sentences by band: each band holds a value from `ala` up to, not
// including, `ylä` (from above `ala` up to and including `ylä` where the table says so), and
// its sentence is the leading text, the value when `luku` is set, and the trailing text.
#include <limits>
#include <span>
#include <string_view>

namespace torpi::tarina {

inline constexpr double Ääretön = std::numeric_limits<double>::infinity();
// The smallest value above 0: "above 0" as a lower bound that is included.
inline constexpr double YliNollan = std::numeric_limits<double>::denorm_min();

struct Kaista {
    double ala;
    double ylä;
    std::string_view alku;
    bool luku = false;
    std::string_view loppu = {};
};

// Which end of a band belongs to it.
enum class Rajat {
    AlaMukaan, // [ala, ylä)
    YläMukaan, // (ala, ylä]
};

struct Kaistat {
    std::span<const Kaista> kaistat;
    Rajat rajat = Rajat::AlaMukaan;
};

inline constexpr std::string_view Rivinvaihto = "\r\n";

// The mode's goal sentence.
struct Tavoitelause {
    std::string_view tavoite;
    std::string_view lause;
};
inline constexpr Tavoitelause Tavoitelauseet[] = {
    {"Vapaa", "Menestyä mahdollisimman hyvin maataloudessa."},
    {"Miljoona", "Kerätä mahdollisimman nopeasti miljoonan."},
    {"10 vuotta", "Kerätä mahdollisimman paljon omaisuutta 10:ssä vuodessa."},
};

// "Miljoona" by the year the million stood; the first row is for a career that never got it.
inline constexpr std::string_view MiljoonaJäi = "Et edes saanut kerättyä koko miljoonaa kasaan.";
inline constexpr Kaista MiljoonaVuodet[] = {
    {-Ääretön, 1985, "Ehdit kerätä miljoonan todella nopeasti kasaan!"},
    {1985, 1990, "Ehdit kerätä miljoonan keskiverto nopeudella."},
    {1990, Ääretön, "Ehdit kerätä miljoonasi liian hitaasti."},
};

// "10 vuotta" by the points.
inline constexpr Kaista KymmenenVuotta[] = {
    {-Ääretön, 40000, "Et saavuttanut 10 vuodessa aikaan paljoa mitään!"},
    {40000, 100000, "Ehdit 10 vuoden aikana saavuttaa itsellesi hyvän eläkkeen."},
    {100000, Ääretön, "Ehdit 10 vuoden aikana kerätä itsellesi valtavan omaisuuden!"},
};

// The adjective of the money left; none at 0 or below.
inline constexpr Kaista RahaKaistat[] = {
    {-Ääretön, 0, ""},
    {0, 10000, "vaivaiset"},
    {10000, 50000, "sopivat"},
    {50000, 200000, "mukavat"},
    {200000, 1000000, "mahtavat"},
    {1000000, 10000000, "valtavat"},
    {10000000, Ääretön, "älyttömät"},
};

inline constexpr Kaista Eläinkaistat[] = {
    {-Ääretön, 1, "Et omista yhtään eläintä, joka on surkeasti!"},
    {1, 20, "Omistat vaivaiset ", true, " eläintä."},
    {20, 100, "Omistat ainoastaan ", true, " eläintä."},
    {100, 500, "Omistat kohtalaiset ", true, " eläintä."},
    {500, 1000, "Omistat mukavat ", true, " eläintä"},
    {1000, Ääretön, "Omistat valtavat ", true, " eläintä, joka on suurtilallisen merkki."},
};

// The star level's description, by `Tähdet`.
inline constexpr std::string_view Tähtikuvaukset[] = {
    "mitättömän pikkutilan, josta ei kukaan ole koskaan kuullutkaan. Saisit hävetä vastaavaa suoritusta!",
    "pienen ja melko merkityksettömän maatilan, jonka vain paikalliset heinähatut tunnistavat.",
    "suhteellisen pienen maatilan, joka kuitenkin tiedetään kylälläsi ja jopa lähikaupungissa.",
    "melko merkittävän maatilan, joka tunnistetaan myös naapurikaupungeissa asti. Voit olla tyytyväinen "
    "luokitukseen.",
    "koko läänissä tunnetun suurtilan, joka on luokiteltu melko merkittäväksi ja luotettavaksi suurtilaksi. Ole "
    "tyytyväinen saavutukseen.",
    "yhden suomen parhaiten arvostetuista maatiloista, jonka kanssa suomen suurimmat kauppiaat tekevät ilomielin "
    "kauppaa.",
};

inline constexpr Kaista Rakennuskaistat[] = {
    {-Ääretön, 1, "Et rakentanut tilallesi yhtään rakennusta!"},
    {1, 5, "Rakensit tilallesi vaivaiset ", true, " rakennusta."},
    {5, 11, "Rakennutit tilallesi mukavat", true, " rakennusta."},
    {11, Ääretön, "Rakennutit tilallesi valtavat ", true, " rakennusta!"},
};

inline constexpr Kaista Varastokaistat[] = {
    {-Ääretön, 1000, "Navetan, varaston ja siilon koko on vaivaiset ", true, " neliöä, joka on surkeasti!"},
    {1000, 2000, "Navetan, varaston ja siilon koko on vähäiset ", true, " neliöä, joka on melko huonosti!"},
    {2000, 5000, "Navetan, varaston ja siilon koko on mukavat ", true, " neliöä, joka on melko hyvin"},
    {5000, 10000, "Navetan, varaston ja siilon koko on ", true, " neliöä suuri, joka on oikein hyvä!"},
    {10000, Ääretön, "Navetan, varaston ja siilon koko on jättimäiset ", true,
     " neliöä, joka on suurtilallisen merkki!"},
};

// Every band that holds the area gives its sentence: below 1 hectare and above 0 both do.
inline constexpr Kaista Maakaistat[] = {
    {-Ääretön, 1, "Et omistanut yhtään hehtaaria maata, joka on todella huonosti!"},
    {YliNollan, 10, "Maata omistit vain vaivaiset ", true, " hehtaaria, joka on aika vähän."},
    {10, 50, "Omistit maata kohtalaiset ", true, " hehtaaria, joka on ihan kohtuullinen määrä."},
    {50, 200, "Omistit maata valtavat ", true, " hehtaaria, joka on aika hyvin!"},
    {200, Ääretön, "Omistit maata massiiviset ", true, " hehtaaria, joka on mahtava saavutus!"},
};

inline constexpr Kaista Työntekijäkaistat[] = {
    {-Ääretön, 1, "Sinulla ei ole yhtään työntekijää, joka on todella huonosti!"},
    {1, 10, "Sinulla on ", true, " alaista palkkalistoilla, joka on ihan kohtalainen määrä."},
    {10, 50, "Sinulla on ", true, " alaista palkkalistoilla, joka on hyvin."},
    {50, 200, "Sinulla on mukavat ", true, " alaista palkkalistoilla, joka on erittäin hyvä saavutus."},
    {200, Ääretön, "Sinulla on valtavat ", true, " alaista palkkalistoilla, joka on suurtilallisen merkki!"},
};

// Fifty contracts and more are still a top achievement.
inline constexpr Kaista Sopimuskaistat[] = {
    {-Ääretön, 1, "Et saanut pelissä aikaiseksi yhtään sopimusta, joka ei oikein vakuuta."},
    {1, 5, "Sain tilallasi aikaiseksi vain ", true, " onnistunutta sopimusta, joka on melko vähän."},
    {5, 10, "Sain tilallasi aikaiseksi ", true, " onnistunutta sopimusta, joka on ihan kohtuullinen saavutus."},
    {10, Ääretön, "Sain tilallasi aikaiseksi valtavat ", true, " onnistunutta sopimusta, joka on huippusaavutus!"},
};

inline constexpr std::string_view EiTarvikkeita =
    "Et ostanut tilallesi yhtään tarviketta tai muita lisälaitteita, joita käytetään maatiloilla "
    "jokapäiväisissä askareissa!!";
inline constexpr std::string_view KaikkiTarvikkeet =
    "Ostit maatilallesi kaikki mahdolliset maataloustarvikkeet, sekä muut lisälaitteet, joka on erittäin hyvin!";
inline constexpr std::string_view AllePuolet =
    "Keräsit maatalouteen tarvittavia tarvikkeita ja lisälaitteita tilallesi alle puolet kaikista tavaroista, "
    "joka ei ole kovin hyvin.";
inline constexpr std::string_view YliPuolet =
    "Keräsit maatalouteen tarvittavia tarvikkeita ja lisälaitteita tilallesi yli puolet kaikista tavaroista, "
    "joka on ihan hyvä saavutus!";

// The closing sentence by the points, each band above its lower end up to and including its
// upper one. Up to a million the manor of the band below still tells the story.
inline constexpr Kaista Loppukaistat[] = {
    {-Ääretön, 500,
     "Olit vain surkea maanviljelijä, jolla ei ole tulevaisuutta. Tilasi päättyi lopulta vararikkoon ja "
     "menetit kaiken omaisuuden. Jouduit viettään onnettomat eläkepäiväsi köyhänä ja yksinäisenä valtion "
     "kustantamassa laitoksessa."},
    {500, 1000,
     "Et saavuttanut tilallasi mitään merkittävää ja näin ollen eläkekassaan ei kertynyt eläkepäiviä varten "
     "paljoakaan. Jouduit viettään onnettomat eläkepäiväsi vanhustentalossa melko rahattomana."},
    {1000, 5000,
     "Saavutit maatalousurallasi jotain saavutuksia, etkä kuitenkaan ollut ihan tumpelo taloudellisen "
     "tilanteen kannalta. Eläkepäiväsi vietit omassa mummonmökissä maalla."},
    {5000, 10000,
     "Menestyit maatalousuralla suhteellisen hyvin saavuttaen merkittäviä asioita. Eläkepäiväsi vietit "
     "ostamassasi suuressa omakotitalossa maaseudun rauhassa perheesi kanssa."},
    {10000, 50000,
     "Maatalousurasi oli melkoinen menestys ja saavutit urallasi merkittäviä asioita. Eläkepäivilläsi ostit "
     "suuren huvilan, jossa vietit onnelliset eläkepäiväsi perheen ja ystävien kesken."},
    {50000, 1000000,
     "Maatalousurallasi olit melkoinen tekijä kunnassasi. Tilasi menestyksestä ja vaikutusvallasta puhutaan "
     "vielä monessa sukupolvessa vuosikymmenten ajan. Tein merkittäviä tekoja, jotka jäivät kaupungin "
     "historiaan. Eläkepäivilläsi rakennutit kartanon maatilallesi, jossa vietit ikimuistettavat eläkepäiväsi "
     "perheesi kanssa."},
    {1000000, Ääretön,
     "Maatalousuralla olit yksi Suomen suurimmista suurtilallista ja tein suuren vaikutuksen suomen "
     "maatalouden historiaan. Mullistit maatalouden tuotannon ja nimestäsi kehittyi legenda "
     "maatalouspiireissä. Maatilasi listattiin pörssiin ja sain kotikaupunkiin oman patsaan. Eläkepäivinäsi "
     "muutit etelään ja ostit oman saaren viettäen mukavia eläkepäiviäsi nostaen osinkoja, pyöritellen "
     "konjakkilasia sikari suussa."},
};

} // namespace torpi::tarina
