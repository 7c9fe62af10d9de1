// Golden test: a whole career from a new game on 1.6.1980 to the record list (the rich start), played headless
// with the real rules and the game's own random sequence by a player who follows a fixed plan
// through every window, saves by hand, quits and continues on the way, and retires after five
// years. The holding is dumped at every month end and compared with the committed text.
// Regenerate on purpose, like the other golden runs:
//   TORPI_PAIVITA_KULTA=1 torpi_core_tests --gtest_filter='Kulta.Ura'
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>
#include <string>

#include "core/Luvut.h"
#include "daycycle/KultaTuloste.h"
#include "daycycle/SeuraavaPaiva.h"
#include "game/Jatka.h"
#include "game/LatausNayttoTesti.h"
#include "gamestate/Tallennenimi.h"
#include "game/UusiPeli.h"
#include "status/Listat.h"
#include "status/LoppuJuttu.h"
#include "status/Pisteet.h"
#include "status/Tilannetoimet.h"
#include "whole/Kokonaispeli.h"
#include "whole/Torppari.h"

namespace torpi {
namespace {

const std::string Odotettu = std::string(TORPI_FIXTURES) + "/../whole/Ura.txt";

constexpr int Lehmä = 0, Sonni = 1, Lammas = 4, Pässi = 5, Kana = 6, Kukko = 7, Tamma = 10, Ori = 11;

// The holding as a few lines: what a month did to it shows as a short diff.
std::string Tila(const Peli& peli, bool maksut = true)
{
    const Muuttujat& m = peli.m;
    std::string t = "raha " + Teksti(m.Raha) + " laina " + Teksti(m.Laina) + " (" + std::to_string(m.Maksuaika) +
                    " kk, " + Teksti(m.LainaKorko) + " %) tili " + Teksti(m.Tili) + " pisteet " +
                    Teksti(Pisteytys(m)) + " tähdet " + std::to_string(m.Tähdet) + " tunnettuus " +
                    Teksti(m.Tunnettuus) + " karisma " + Teksti(m.Karisma) + "\n  eläimet";
    for (const auto& laji : m.EläinMäärät) {
        t += " ";
        for (int luokka = 0; luokka < 4; ++luokka)
            t += (luokka ? "/" : "") + std::to_string(laji[luokka]);
    }
    t += "\n  maa pelto " + Teksti(m.PeltoHa) + " laidun " + Teksti(m.LaidunmaaHa) + " metsä " + Teksti(m.MetsäHa) +
         " joutomaa " + Teksti(m.JoutomaaHa) + " puita " + std::to_string(m.PuitaJäljellä) + " kylvö " +
         std::to_string(m.KylvettyAla) + " ha vaihe " + std::to_string(m.KylvönVaihe) + "\n  tilat navetta " +
         Teksti(m.NavetanKoko) + " siilo " + Teksti(m.SiilonKoko) + " varasto " + Teksti(m.VarastonKoko) + " laitokset";
    for (Byte k : m.RakennusKoko)
        t += " " + std::to_string(k);
    t += " määräykset";
    for (Integer r : m.RakennusMääräys)
        t += " " + std::to_string(r);
    t += "\n  työ";
    for (int a = 0; a < 17; ++a)
        if (m.Työläiset[a] > 0)
            t += " " + std::string(AmmattiNimi[a]) + "=" + std::to_string(m.Työläiset[a]) + "@" +
                 std::to_string(m.Palkka[a]) + (m.YlityöPäällä[a] ? "+" : "");
    t += "\n  tarvikkeet";
    for (const String& nimi : Tavarat(peli))
        t += " [" + nimi + "]";
    t += "\n  varasto";
    for (int v = 0; v < Tuotteita; ++v)
        if (m.TuoteVarasto[v] != 0)
            t += " " + std::string(TuoteNimi[v]) + "=" + Teksti(m.TuoteVarasto[v]);
    t += "\n  sopimukset";
    for (const Sopimus& s : m.SopimusPaikka)
        t += " [" + s.SopimusTuote + " " + std::to_string(s.SopimusMäärä) + " " + std::to_string(s.SopimusTulot) +
             " " + std::to_string(s.SopimusJäljellä) + "]";
    t += " " + std::to_string(m.OnnistuneetSopimukset) + "/" + std::to_string(m.EpäonnistuneetSopimukset) +
         "\n  mainokset";
    for (Integer p : m.MainosPäivät)
        t += " " + std::to_string(p);
    const tila::Pankki& v = peli.ik.Pankki;
    t += " vakuutukset " + std::to_string(v.VakuutusEläin) + std::to_string(v.VakuutusPalo) +
         std::to_string(v.VakuutusTyö) + std::to_string(v.VakuutusVarkaus) + std::to_string(v.VakuutusTarvike) +
         (maksut ? " maksut " + Teksti(m.Vakuutusmaksut) : std::string()) + "\n";
    return t;
}

// A player's plan for one career: the windows it opens on which days, and how it answers.
class Suunnitelma {
public:
    explicit Suunnitelma(Peli& peli) : peli_(peli), k_(peli) {}

    // The player's doings before pressing "Seuraava päivä" on day `d` of the career.
    void Päivä(int d)
    {
        Muuttujat& m = peli_.m;
        const int kk = m.Kuukausi, pv = m.Päivä;
        if (d == 0) {
            for (Rakennuslaji r : {Rakennuslaji::Navetta, Rakennuslaji::Siilo, Rakennuslaji::Varasto})
                k_.Rakenna(r, r == Rakennuslaji::Navetta ? 2 : 1);
            k_.OstaEläimiä(Kana, 1);
            k_.OstaEläimiä(Kukko, 1);
            k_.Palkkaa(Ammatti::Kirjanpitäjä);
            for (Tuote t : {Tuote::Maito, Tuote::Kananmuna, Tuote::Villa})
                peli_.ik.Tuotteet.Rivi(t).Value = 1;
            peli_.ik.Tuotteet.OstaRehu().Value = 1;
            for (auto vakuutus : Vakuutukset)
                k_.Vakuuta(vakuutus, true);
            for (Maalaji maa : {Maalaji::Pelto, Maalaji::Laidunmaa, Maalaji::Metsä})
                k_.OstaMaata(maa, 5);
            k_.OstaTarvike(Tarvikelaji::Palohälyttimet);
            k_.Mainosta(0, 2);
        }
        if (d == 3)
            k_.Lainaa(5000, 1);
        if (d == 30) {
            k_.Rakenna(Rakennuslaji::Meijeri);
            k_.OstaTarvike(Tarvikelaji::Lypsykone);
        }
        if (d == 60) {
            k_.Palkkaa(Ammatti::Meijerityöntekijä);
            k_.Palkkaa(Ammatti::Siivooja);
            k_.Rakenna(Rakennuslaji::Saha);
        }
        if (d == 90) {
            k_.Palkkaa(Ammatti::Kirvesmies);
            k_.Palkkaa(Ammatti::Metsuri);
        }
        if (d == 120)
            k_.Rakenna(Rakennuslaji::Hevostalli);
        if (d == 160) {
            k_.OstaEläimiä(Tamma, 1);
            k_.OstaEläimiä(Ori, 1);
            k_.Palkkaa(Ammatti::Tallimestari);
        }
        if (d == 200)
            k_.Talleta(1000000);
        if (d == 250)
            k_.Mainosta(1, 1);
        if (d == 300)
            k_.Rakenna(Rakennuslaji::Meijeri);
        if (d == 400)
            k_.NostaTalletukset();
        if (d == 420)
            k_.Ylityö(Ammatti::Metsuri, true);
        if (d == 480) {
            k_.Teurasta(Pässi, 1);
            k_.MyyEläimiä(Lammas, 1);
        }
        if (d == 560)
            k_.PuraMainos(1);
        if (d == 600)
            k_.Erota(Ammatti::Siivooja);
        if (d == 700)
            k_.MyyTarvike(0);
        if (d == 760)
            k_.MyyMaata(Maalaji::Metsä, 1);
        if (d == 800)
            k_.MaksaLainat();
        if (d == 900)
            k_.Lainaa(5000);
        if (d == 1000)
            k_.Rakenna(Rakennuslaji::Teurastamo);
        if (d == 1060)
            k_.Palkkaa(Ammatti::Teurastaja);
        if (d == 1200 && !m.SopimusPaikka[1].SopimusTuote.empty())
            k_.PeruSopimus(1);
        if (d == 1300)
            k_.Lahjoita(Tuote::Villa);

        // Every spring the field is sown, and harvested when the fields and the sowing allow it.
        if (kk == 5 && pv == 2 && KylvönKuvat(m).kylvö)
            k_.Kylvä(Kasvilaji::Peruna, LongArvo(m.PeltoHa), true);
        if (kk >= 8 && kk <= 10 && pv == 20 && KylvönKuvat(m).nosto)
            k_.KorjaaSato();
        // On the 15th the phone is answered: the first offer is taken while a slot is free.
        if (pv == 15 && !peli_.ik.Sopimukset.Sopimuksia.empty())
            k_.OtaSopimus(0);
        // The silo is kept half full, and the cowshed is filled as it grows and the silo allows.
        if (m.TuoteVarasto[Tuote::Rehu] < m.SiilonKoko / 2)
            k_.OstaRehua();
        if (pv == 5 && m.SiilonKoko >= 500)
            for (int laji : {Lehmä, Kana, Lammas, Sonni, Pässi})
                if (EläimiäYhteensä(m) + 12 <= m.NavetanKoko)
                    k_.OstaEläimiä(laji, laji == Sonni || laji == Pässi ? 1 : 10);
        if (pv == 25 && kk % 3 == 0) {
            k_.MyyTuote(Tuote::Liha, true);
            k_.MyyTuote(Tuote::Puu, false);
        }
    }

    static std::string Vastaa(const std::string& kysymys)
    {
        // Racketeers and advertising agencies are refused; everything else is agreed to.
        if (kysymys.find("Maksatko") != std::string::npos || kysymys.find("mainoskampanja") != std::string::npos)
            return "Ei";
        return "Kyllä";
    }

private:
    Peli& peli_;
    testi::Torppari k_;
};

// One run of the program on the career's folder: its own random sequence from the start.
struct Ohjelma {
    testi::Kokonaispelaaja ui;
    PeliSatunnainen rnd;
    Peli peli;
    Alkuasetukset alku;
    testi::KirjaavaNäyttö näyttö;

    explicit Ohjelma(const std::filesystem::path& kansio) : peli(ui, rnd, Kansio{kansio})
    {
        ui.vastaa = Suunnitelma::Vastaa;
        ui.kirjoita = [](const std::string&) { return "Kaisa K."; };
        testi::OhjelmanAlku(peli, alku);
    }
};

// What the month put before the player worth keeping: questions, notices and headlines, each
// text once in the order it first came, with how many times it came.
std::string Kuukaudenviestit(testi::Kokonaispelaaja& ui)
{
    std::vector<std::pair<std::string, int>> rivit;
    for (const std::string& k : ui.kutsut) {
        if (k.rfind("Viesti", 0) != 0 && k.rfind("Lista: ", 0) != 0 && k.rfind("Ilmoitus", 0) != 0 &&
            k.rfind("VikaKysymys", 0) != 0 && k.rfind("Syöte", 0) != 0)
            continue;
        std::string rivi = k.substr(0, 100);
        for (char& c : rivi)
            if (c == '\r' || c == '\n')
                c = ' ';
        const auto sama = std::ranges::find(rivit, rivi, &std::pair<std::string, int>::first);
        if (sama != rivit.end())
            ++sama->second;
        else
            rivit.emplace_back(rivi, 1);
    }
    ui.kutsut.clear();
    std::string t;
    for (const auto& [rivi, kertaa] : rivit)
        t += "  > " + rivi + (kertaa > 1 ? " (" + std::to_string(kertaa) + " kertaa)" : "") + "\n";
    return t;
}

TEST(Kulta, Ura)
{
    testi::Kokonaiskansio kansio;
    auto ohjelma = std::make_unique<Ohjelma>(kansio.Polku());
    UusiPeliValinnat valinnat;
    valinnat.nimi = "Kuplavene"; // the start screen's rich start: every window has something to do
    valinnat.tehtävä = "Vapaa ura, ei rajoituksia";
    valinnat.vaikeustaso = "Normaali";
    valinnat.tähtiJärjestelmä = false;
    ASSERT_TRUE(UusiPeli(ohjelma->peli, ohjelma->alku, valinnat, ohjelma->näyttö));
    ohjelma->peli.pää.näkyvissä = true;
    ASSERT_TRUE(ohjelma->peli.m.Autotallennus);

    std::string teksti = "== alku 1.6.1980\n" + Tila(ohjelma->peli);
    constexpr int Päiviä = 5 * 365;
    for (int d = 0; d < Päiviä; ++d) {
        Peli& peli = ohjelma->peli;
        Suunnitelma(peli).Päivä(d);
        const int kuukausi = peli.m.Kuukausi;
        ASSERT_TRUE(SeuraavaPäivä(peli)) << "day " << d;
        const auto viat = testi::PäivänViat(peli);
        ASSERT_TRUE(viat.empty()) << "day " << d << ": " << ::testing::PrintToString(viat);
        if (peli.m.Kuukausi == kuukausi)
            continue;
        ohjelma->ui.SuljeRaportti();
        teksti += "== " + std::to_string(peli.m.Päivä) + "." + std::to_string(peli.m.Kuukausi) + "." +
                  std::to_string(peli.m.Vuosi) + "\n" + Tila(peli) + Kuukaudenviestit(ohjelma->ui);
        EXPECT_EQ(testi::TallenneTakaisin(peli), "") << "month end before day " << d + 1;

        // Every new year the game is saved by hand, the program quit and started again, and
        // the game continued from the start screen.
        if (peli.m.Kuukausi == 1) {
            peli.ik.Tilanne.Kohde = "Ura";
            ASSERT_TRUE(PaneeliTallenna(peli));
            // The premium total is no part of a saved game: a continued one has it afresh.
            const std::string ennen = Tila(peli, false);
            ohjelma = std::make_unique<Ohjelma>(kansio.Polku());
            ASSERT_EQ(ViimeisinTallenne(ohjelma->peli.kansio), String("Ura"));
            ASSERT_TRUE(JatkaTilannetta(ohjelma->peli, ohjelma->alku, "Ura", ohjelma->näyttö));
            JatkonVaroitukset(ohjelma->peli);
            ohjelma->peli.pää.näkyvissä = true;
            EXPECT_EQ(Tila(ohjelma->peli, false), ennen) << "continued in " << ohjelma->peli.m.Vuosi;
            teksti += "  (tallennettu ja jatkettu)\n" + Kuukaudenviestit(ohjelma->ui);
        }
    }
    EXPECT_EQ(ohjelma->ui.viat, std::vector<std::string>{});

    // Retirement: the story, the points, and the record list written as the window closes.
    Peli& peli = ohjelma->peli;
    ASSERT_TRUE(JääEläkkeelle(peli));
    ASSERT_TRUE(peli.ik.Tilanne.Tarina);
    const ListanLataus lataus = LaskeListat(peli);
    ASSERT_TRUE(SuljeListat(peli, lataus.lista));
    EXPECT_EQ(ohjelma->ui.Kutsut("LopetaPeli").size(), 1u);
    teksti += "== eläke\n" + Tila(peli) + Kuukaudenviestit(ohjelma->ui) + "Pisteet " + Teksti(peli.m.Pisteet) +
              " sija " + (lataus.sija ? std::to_string(*lataus.sija) : "-") + "\n\n" + peli.ik.Tilanne.Tarinateksti +
              "\n\nTopten:\n";
    const LuettuLista lista = LueLista(peli.kansio, Listamoodit[0]);
    EXPECT_TRUE(lista.ehjä);
    for (std::size_t i = 0; i < lista.lista.nimet.size(); ++i)
        teksti += lista.lista.nimet[i] + " " + lista.lista.pisteet[i] + "\n";
    teksti += "\n" + testi::KultaTuloste(peli);

    for (std::size_t i; (i = teksti.find('\r')) != std::string::npos;)
        teksti.erase(i, 1);
    testi::VertaaKultaan(teksti, Odotettu);
}

} // namespace
} // namespace torpi
