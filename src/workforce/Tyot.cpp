/*
 * Holds the job data for each kind and the name lookups. `Työt` is indexed by kind number, 0 to
 * 16. Each entry gives a picture path and the panel's description, plus the two flags that
 * `ValitseTyö` and `MittariMuuttui` read as `mittari` (a wage slider exists) and `ylityö`
 * (overtime can be set). `AmmattiNimellä` maps a shown name back to its kind, and
 * `NäytettäväPerusPalkka` gives the base wage the panel shows.
 */
#include "workforce/Tyot.h"

#include "gamestate/Muuttujat.h"

namespace torpi {

// The entries must follow the kind numbering, because callers index with `Työt[*a]`; entry 0 is
// the tanner, kind 0. The tanner and the dog have both flags off.
const Taulu<Työ, 0, 16> Työt{{
    Työ{R"(\Kuvat\ihmiset\nahkuri.jpg)",
        "Nahkuri nylkee kettusi turkeiksi, sekä vahtii kettutarhaa. Nahkurin kuukausipalkka on 100 / kk, sekä "
        "erillisveloitus ketun nylkemisestä 500.",
        false, false},
    Työ{R"(\Kuvat\ihmiset\puutarhuri.jpg)",
        "Puutarhuri hoitaa kasvihuoneestasi ja marjatarhastasi sadon. Puutarhuri ei työskentele talvella, eikä "
        "vaadi silloin palkkaa.",
        true, true},
    Työ{R"(\Kuvat\ihmiset\leipuri.jpg)",
        "Leipuri tuottaa leipää sekä leivoksia. Leipään riittää pelkästään jauhot, mutta leivoksiin tarvitaan myös "
        "kananmunia.",
        true, true},
    Työ{R"(\Kuvat\ihmiset\teurastaja.jpg)",
        "Teurastaja teurastaa eläimesi tehokkaammin ja tuottaa lihatuotteita. Teurastaja voi myös suorittaa "
        "teurastuksen automaattisesti.",
        true, true},
    Työ{R"(\Kuvat\ihmiset\metsuri.jpg)",
        "Metsuri hakkaa maa-alueittesi metsiä ja tuottaa siten raakapuuta. Metsuri voi myös istuttaa joutomaasta "
        "metsää takaisin.",
        true, true},
    Työ{R"(\Kuvat\ihmiset\kirvesmies.jpg)",
        "Kirvesmies työskentelee sahallasi ja höylää raakapuusta lankkuja. Kirvesmies voi osallistua myös "
        "rakennusten rakentamiseen.",
        true, true},
    Työ{R"(\Kuvat\ihmiset\ompelija.jpg)", "Ompelija kutoo villastasi vaatteita.", true, true},
    Työ{R"(\Kuvat\ihmiset\meijeri.jpg)", "Meijerityöntekijä tuottaa maidostasi juustoa.", true, true},
    Työ{R"(\Kuvat\ihmiset\koira.jpg)",
        "Vahtikoira pitää kettutytöt sekä porkkanavarkaat hyvin loitolla tilastasi. Vahtikoira syö noin satasen "
        "edestä koiranmuonaa kuukaudessa.",
        false, false},
    Työ{R"(\Kuvat\ihmiset\siivooja.jpg)",
        "Siivooja pitää tilasi hygienian kunnossa ja estää tautitapauksia. Hyvä hygienia parantaa myös eläinten "
        "poikimista ja tuotantoa.",
        true, true},
    Työ{R"(\Kuvat\ihmiset\mylläri.jpg)", "Mylläri työskentelee myllyllä ja jauhaa viljasi jauhoksi.", true, true},
    Työ{R"(\Kuvat\ihmiset\kirjanpitäjä.jpg)",
        "Kirjanpitäjä hoitaa rahalliset asiasi kuten verotuksen ja laskut. Kirjanpitäjä voi myös myydä "
        "tuotteitasi automaattisesti.",
        false, true},
    Työ{R"(\Kuvat\ihmiset\Tallimestari.jpg)",
        "Tallimestari hoitaa hevostallisi kunnon ja pitää ratsastustunteja. Yhtä tallimestaria kohden kannattaa "
        "olla aina 2 hevosta.",
        true, true},
    Työ{R"(\Kuvat\ihmiset\siementäjä.jpg)", "Keinosiementäjä pitää yllä eläimien lisääntymistä.", false, true},
    Työ{R"(\Kuvat\ihmiset\viinimestari.jpg)", "Viinimestari tuottaa marjoistasi viiniä.", true, true},
    Työ{R"(\Kuvat\ihmiset\mehiläishoitaja.jpg)",
        "Mehiläishoitaja hoitaa mehiläistarhaasi ja auttaa tuottamaan hunajaa.", true, true},
    Työ{R"(\Kuvat\ihmiset\Varastotyöntekijä.jpg)",
        "Varastotyöntekijä työskentelee pakkaamossasi. Yksi varastotyöntekijä voi käsitellä noin 2000 tuotetta "
        "päivässä.",
        true, true},
}};

std::optional<Ammatti> AmmattiNimellä(std::string_view nimi)
{
    // A linear search over all 17 names; only an exact match counts, and the first match wins.
    for (int a = 0; a <= 16; ++a)
        if (AmmattiNimi[a] == nimi)
            return static_cast<Ammatti>(a);
    // Machine names of the "Koneistus" list end here, and callers treat them as no change.
    return std::nullopt;
}

Integer NäytettäväPerusPalkka(const Muuttujat& m, Ammatti a)
{
    // The dog's shown base is fixed at 100 whatever `PerusPalkka` holds; other kinds are read
    // through their slot.
    return a == Ammatti::Vahtikoira ? Integer{100} : m.PerusPalkka[PerusPalkkaKohta(a)];
}

} // namespace torpi
