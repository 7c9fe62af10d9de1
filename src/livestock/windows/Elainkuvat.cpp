/*
 * Fills the two tables that the animal window reads by index. Eläinkuvat holds the per-kind
 * picture name, tooltip, captions, help text and count label. The two sexes of a species share one
 * help text through the named constants. Lajirivit gives each species row its picture and
 * young-label tops in twips.
 */
#include "livestock/windows/Elainkuvat.h"

namespace torpi {

namespace {

// Each text is shared by both entries of one species, so editing it changes both.
constexpr std::string_view Lammas =
    "Lammas on melko kallis ostos alussa, mutta sen tuotanto on vakaata ja villan hinta on kohtalainen varsinkin jos "
    "kurssit sattuvat nouseen. Suosittelen harkitsemaan lampaan ostoa.";
constexpr std::string_view Sika =
    "Sika on keskihintainen ostos, joka ei tuota kuin lantaa ja teurastettaessa lihaa. Saatava lihan määrä on paljon "
    "ja lihan hinta on hyvä, mutta sikalan pitämisessä on omat riskinsä. Jos siat ei lisäänny moneen kuukauteen "
    "alkavat ne tuottaa tappiota ja tilasi talous saattaa olla vaakalaudalla.";
constexpr std::string_view Kana =
    "Kana on peliä aloitettaessa hyvä valinta. Kana on halpa ja se tuottaa kohtalaisesti sen syöntiin nähden.";
constexpr std::string_view Kettu =
    "Ketut ovat keskihintaisia ostoksia. Ketut tuottavat kalliita turkkeja teurastettaessa. Kettutarhan pitämisessä "
    "on omat riskinsä, jos ketut eivät lisäänny muutamaan kuukauteen alkavat ne tuottaa tappiota.";
constexpr std::string_view Hevonen =
    "Hevonen on kallis ostos, johon tarvitset lisäksi hevostallin ja tallimestarin. Hevosten tuotanto on kohtalainen, "
    "mutta suurten investointejen takia hevosen hankkiminen kannattaa ajoittaa myöhempään vaiheeseen.";

} // namespace

// Each species is a pair: the female sits at the even index and the male at the odd one.
// ElaimetHiiri relies on that parity to pick out the males' labels. An empty last field makes the
// count label move the hover frame rather than show a caption.
const std::array<Eläinkuva, Kauppaeläimiä> Eläinkuvat{{
    {"Image1", "Valitsee kohteeksi lehmän", "Eläimet : Lehmä",
     "Lehmä on kallis ostos ja sen tuottavuus on alussa epävarmaa kurssi muutosten takia. Lehmän osto kannattaa jättää "
     "vasta siihen vaiheeseen kun muu tilasi tuotanto pyörii ja tuottaa sinulle rahaa.",
     "lehmäz", ""},
    {"Image9", "Valitsee kohteeksi sonnin", "Eläimet : Sonni",
     "Sonni on kallis ostos ja sen tuottavuus on alussa epävarmaa kurssi muutosten takia. Sonnin osto kannattaa jättää "
     "vasta siihen vaiheeseen kun muu tilasi tuotanto pyörii ja tuottaa sinulle rahaa.",
     "Sonniz", ""},
    {"Image3", "Valitsee kohteeksi emakon", "Eläimet : Emakko", Sika, "sikaz", "Eläimet : Emakko"},
    {"Image11", "Valitsee kohteeksi karjun", "Eläimet : Karju", Sika, "karjuz", "Eläimet : Karju"},
    {"Image2", "Valitsee kohteeksi lampaan", "Eläimet : Lammas", Lammas, "lammasz", ""},
    {"Image10", "Valitsee kohteeksi pässin", "Eläimet : Pässi", Lammas, "pässiz", "Eläimet : Pässi"},
    {"Image4", "Valitsee kohteeksi kanan", "Eläimet : Kana", Kana, "kanaz", "Eläimet : Kana"},
    {"Image12", "Valitsee kohteeksi kukon", "Eläimet : Kukko", Kana, "kukkoz", "Eläimet : Kukko"},
    {"Image5", "Valitsee kohteeksi naaraspuolisen ketun", "Eläimet : Naaraskettu", Kettu, "kettuz", "Eläimet : Kettu"},
    {"Image13", "Valitsee kohteeksi urospuolisen ketun", "Eläimet : Uroskettu", Kettu, "kettuurosz",
     "Eläimet : Uros kettu"},
    {"Image6", "Valitsee kohteeksi tamman", "Eläimet : Tamma", Hevonen, "Hevonenz", "Eläimet : Tamma"},
    {"Image14", "Valitsee kohteeksi orin", "Eläimet : Ori", Hevonen, "oriz", "Eläimet : Ori"},
}};

// The young labels usually sit 510 and 525 twips below the pictures. For example, the third row
// starts at 2280, with labels at 2790 and 2805. The first row puts both labels 480 below, at 1440.
const std::array<Lajirivi, 6> Lajirivit{{
    {960, 1440, 1440, "lehmä1z", "lehmä2z"},
    {3600, 4110, 4125, "sika1z", "sika2z"},
    {2280, 2790, 2805, "lammas1z", "lammas2z"},
    {4920, 5430, 5445, "kana1z", "kana2z"},
    {6240, 6750, 6765, "kettu1z", "kettu2z"},
    {7560, 8070, 8085, "hevonen1z", "hevonen2z"},
}};

} // namespace torpi
