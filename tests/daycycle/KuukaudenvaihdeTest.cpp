// The month end as a whole: a worked month's report line by line, the settlement and the
// history it leaves, the calendar's turn, and a month end cut short by an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Luvut.h"
#include "daycycle/Kuukaudenvaihde.h"
#include "daycycle/Kuukausiraportti.h"
#include "daycycle/PaivaTesti.h"
#include "daycycle/SeuraavaPaiva.h"
#include "gamestate/Tallennevalit.h"
#include "support/SkriptiSatunnainen.h"
#include "workforce/Palkat.h"

namespace torpi {
namespace {

constexpr std::uint32_t M = RaporttiMusta;
constexpr std::uint32_t P = RaporttiPunainen;

struct Kuukausi : ::testing::Test {
    testi::PäiväPelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;

    // The births' six chance draws, none lucky, and their four litters; then the month end's own.
    void Arvonnat(std::initializer_list<double> omat)
    {
        rnd.arvot = {0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.5, 0.5, 0.5, 0.5};
        rnd.arvot.insert(rnd.arvot.end(), omat);
    }
};

// For month ends reached through the day step, which draws as it likes.
struct KuukausiPäivittäin : ::testing::Test {
    testi::PäiväPelaaja ui;
    testi::TasainenSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;
};

// The 31st of June 1981 on a holding with a loan in its last grace month, a deposit, eight
// workers, a packing plant, a stable, forest work and a month of trade behind it.
void TyöntäyteinenKesäkuu(Peli& peli)
{
    Muuttujat& m = peli.m;
    m.PelaajanNimi = "Matti";
    m.Päivä = 31;
    m.Kuukausi = 6;
    m.Vuosi = 1981;
    m.Vuodenaika = "Kesä";
    m.Vaikeustaso = 1;
    m.Raha = 50000;
    m.Laina = 10000;
    m.LainaKorko = 12;
    m.Maksuaika = 1;
    m.Tili = 20000;

    AsetaPerusPalkat(peli);
    for (int a = 0; a < 17; ++a)
        m.Palkka[a] = PerusPalkkaAmmatille(static_cast<Ammatti>(a));
    m.Työläiset[Ammatti::Metsuri] = 3;
    m.Työläiset[Ammatti::Leipuri] = 1;
    m.Työläiset[Ammatti::Puutarhuri] = 2;
    m.Työläiset[Ammatti::Kirjanpitäjä] = 1;
    m.Työläiset[Ammatti::Varastotyöntekijä] = 1;
    m.Työläiset[Ammatti::Vahtikoira] = 1;
    m.PalkkaSovittu[Ammatti::Leipuri] = true;
    m.Ylityökorvaukset = 250.5f;

    m.Liikevaihto = 12000;
    m.PakkaamoTuotto = 4500.5f;
    m.PakkaamoMäärä = 80;
    m.Verovähennykset = 300;
    m.KuunSopimusTulot = 1500;
    m.Sähkönkulutus = 345.7f;
    m.Vedenkulutus = 120.2f;
    m.RatsastusTulot = 700;
    peli.ik.Hevostalli.Ratsastus = {"Ratsastustunti"};
    m.TuoteTulot[Tuote::Rehu] = -800.4f;
    m.TuoteTulot[Tuote::Maito] = 9000;
    m.TuoteKurssi[Tuote::Rehu] = -2;
    m.Perushinta[Tuote::Rehu] = 12;
    m.Syönnit[Eläinlaji::Nauta] = 300;
    m.Syönnit[Eläinlaji::Siipikarja] = 150;
    m.KuunRehuTuotto = 5;
    m.KuunPuunKaato = 7;

    peli.ik.Pellot.Metsitä = 1;
    m.KasvavaMetsäHa = 2;
    m.MetsäHa = 10;
    m.JoutomaaHa = 2;
    m.PeltoHa = 25;
    m.LaidunmaaHa = 10;

    m.NavetanKoko = 20;
    m.SiilonKoko = 300;
    m.VarastonKoko = 400;
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Kasvihuone)] = 2;
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Leipomo)] = 1;
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)] = 1;
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Hevostalli)] = 1;
    m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = 10;
    m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Naaras] = 50;
    m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Uros] = 2;
    m.TarvikeOstettu[Tarvikelaji::Traktori] = true;
    m.TarvikeOstettu[Tarvikelaji::Kaivo] = true;
    m.TarvikeOstettu[Tarvikelaji::Lypsykone] = true;

    peli.ik.Sopimukset.Sopimuksia = {"Maito"};
    peli.ik.Käyrät.Rahatila = {"10000"};
}

// Worked by hand:
// forest: one ripening pass moves a hectare (June), one seedling pass costs 100 (even month),
//   then two of three free lumberjacks plant the two wasteland hectares: costs 2100;
// loan: 10000 + 120 interest, grace over, a quarter 2530 repaid, 7590 left;
// wages W = 21000 + 5000 + 8000 + 3000 + 4000 + 100 = 41100;
// subsidy: sales 16500.5 less one accountant's 1000 rounds to 15500, 1000 a head, eight
//   eligible (the dog is not, the gardeners are in summer): S = 8000;
// area B = 200 + 300 + 400 + 100 × (2 + 2 + 1 + 1 + 1) = 1600;
// tax: land Round(62.5) = 62 + 1.21 + 1 → 64, capacities → 67, plants 72 + 50 + 98 + 50 → 337,
//   animals 5.5 + 95 + 0.144 → 438, three pieces of equipment + 9: T = 447;
// N = 26300.5 − 41350 − 345 − 120 − 2100 − 447 = −18061.5.
const std::vector<RaporttiRivi> Kesäkuunraportti = {
    {"Kuukauden tapahtumat :", M, 5},
    {"Myynnit : +16500", M, 5},
    {"", M, 0},
    {"Verovähennykset : +300", M, 5},
    {"Työllistämistuki : +8000", M, 5},
    {"Pakkaamon tuotto : +500,5", M, 5},
    {"Sopimukset : +1500", M, 5},
    {"", M, 0},
    {"Sähkölasku : -345", P, 5},
    {"Vesilasku : -120", P, 5},
    {"Omaisuus-, kiinteistö- ja maavero : -447", P, 5},
    {"Rehu : -800", P, 5},
    {"Palkat : -41100", P, 5},
    {"Ylityö korvaukset : -250,5", P, 5},
    {"Nettopalkat : -33350", P, 5},
    {"Lainan lyhennys : -2530", P, 5},
    {"Metsänhoitokulut : -2100", P, 5},
    {"", P, 0},
    {"", P, 0},
    {"Brutto Tulot :26300", M, 10},
    {"__________________________________________________", M, 0},
    {"Netto liikevaihto :-18062", P, 10},
};

TEST_F(Kuukausi, TyöntäyteisenKuukaudenRaporttiRiviRiviltä)
{
    TyöntäyteinenKesäkuu(peli);
    Arvonnat({0.5});
    Kuukaudenvaihde(peli);

    EXPECT_EQ(ui.raporttiOtsikko, "Matti - Kuukausiraportti : 30.6.1981");
    ASSERT_EQ(ui.raportti.size(), Kesäkuunraportti.size());
    for (std::size_t i = 0; i < Kesäkuunraportti.size(); ++i) {
        SCOPED_TRACE("rivi " + std::to_string(i + 1));
        EXPECT_EQ(ui.raportti[i].teksti, Kesäkuunraportti[i].teksti);
        EXPECT_EQ(ui.raportti[i].väri, Kesäkuunraportti[i].väri);
        EXPECT_EQ(ui.raportti[i].sisennys, Kesäkuunraportti[i].sisennys);
    }
    // The headlines of the month are gone before anything is settled.
    ASSERT_FALSE(ui.kutsut.empty());
    EXPECT_EQ(ui.kutsut.front(), "Lista tyhjennä");
    EXPECT_EQ(ui.Kutsut("Raportti").size(), 1u);
    // Only the births' own: the cowshed of 20 is full.
    EXPECT_EQ(ui.lista, std::vector<std::string>{"Eläimesi ei voi lisääntyä tilanpuutteen vuoksi!"});
    EXPECT_EQ(m.VirheMäärä, 0);
}

TEST_F(Kuukausi, TyöntäyteinenKuukausiTilitetäänJaNollataan)
{
    TyöntäyteinenKesäkuu(peli);
    Arvonnat({0.5}); // Int(1.5) = 1: the offers stay
    Kuukaudenvaihde(peli);
    EXPECT_TRUE(rnd.arvot.empty());

    // 50000 − 2100 − 2530 + 4500.5 − 33350 − 465 + 300 − 447 + 700, made whole.
    EXPECT_EQ(m.Raha, 16608);
    EXPECT_EQ(m.Laina, 7590);
    EXPECT_EQ(m.Maksuaika, 0);
    EXPECT_EQ(m.Tili, 20030);
    EXPECT_EQ(m.MetsäHa, 11);
    EXPECT_EQ(m.KasvavaMetsäHa, 1);
    EXPECT_EQ(m.IstutettavaMetsäHa, 2);
    EXPECT_EQ(m.JoutomaaHa, 0);
    EXPECT_EQ(m.PalkatYhteensä, 41100);
    for (Boolean sovittu : m.PalkkaSovittu)
        EXPECT_FALSE(sovittu);

    // The report's gross goes with the report, after the graph below has taken it.
    for (Single x : {m.Liikevaihto, m.Sähkönkulutus, m.Vedenkulutus, m.Ylityökorvaukset, m.PakkaamoMäärä, m.PakkaamoTuotto})
        EXPECT_EQ(x, 0);
    for (Long x : {m.Verovähennykset, m.KuunSopimusTulot, m.RatsastusTulot, m.KuunRehuTuotto, m.KuunPuunKaato})
        EXPECT_EQ(x, 0);
    EXPECT_TRUE(peli.ik.Hevostalli.Ratsastus.empty());

    EXPECT_EQ(m.ViimeTuoteTulot[Tuote::Maito], 9000);
    EXPECT_EQ(m.ViimeTuoteTulot[Tuote::Rehu], -800.4f);
    EXPECT_EQ(m.TuoteTulot[Tuote::Maito], 0);
    EXPECT_EQ(m.RehuKulut[Eläinlaji::Nauta], 3000); // (−2 + 12) × 300
    EXPECT_EQ(m.RehuKulut[Eläinlaji::Siipikarja], 1500);
    EXPECT_EQ(m.Syönnit[Eläinlaji::Nauta], 0);
    EXPECT_EQ(peli.ik.Sopimukset.Sopimuksia, std::vector<String>{"Maito"});

    // One entry a month in each series the month end writes; cash starts with the new game's.
    const tila::Käyrät& k = peli.ik.Käyrät;
    EXPECT_EQ(k.Rakennuksia, std::vector<String>{"1600"});
    EXPECT_EQ(k.Netto, std::vector<String>{"-18061,5"});
    EXPECT_EQ(k.YHTPalkat, std::vector<String>{"33100"});
    EXPECT_EQ(k.LV, std::vector<String>{"26300,5"});
    EXPECT_EQ(k.Rahatila, (std::vector<String>{"10000", "16608"}));

    EXPECT_EQ(m.Päivä, 1);
    EXPECT_EQ(m.Kuukausi, 7);
    EXPECT_EQ(m.Vuosi, 1981);
}

TEST_F(Kuukausi, TarjouksetPoistuvatKerranKolmesta)
{
    for (double arpa : {0.0, 0.3333, 0.34, 0.99}) {
        SCOPED_TRACE(arpa);
        testi::PerusTila(peli, 31, 5);
        peli.ik.Sopimukset.Sopimuksia = {"Villa", "Maito"};
        Arvonnat({arpa});
        Kuukaudenvaihde(peli);
        EXPECT_EQ(peli.ik.Sopimukset.Sopimuksia.empty(), arpa < 1.0 / 3);
    }
}

struct Kääntörivi {
    int päivä, kuukausi, vuosi;
    const char* otsikonPäivä;
    int uusiKuukausi, uusiVuosi;
    const char* vuodenaika;
    const char* kuva; // "" when the picture stays
};

TEST_F(KuukausiPäivittäin, KalenteriKääntyyKuukaudenPituudenMukaan)
{
    const Kääntörivi rivit[] = {
        {30, 6, 1980, "30.6.1980", 7, 1980, "Kesä", "\\Kuvat\\Kesä.jpg"},
        {28, 2, 1981, "28.2.1981", 3, 1981, "Kevät", "\\Kuvat\\Kevät.jpg"},
        {31, 10, 1981, "31.10.1981", 11, 1981, "Talvi", "\\Kuvat\\Talvi.jpg"},
        {31, 12, 1981, "31.12.1981", 1, 1982, "Talvi", ""},
        // The calendar's last year stays, so the game saves and opens again.
        {31, 12, 9999, "31.12.9999", 1, 9999, "Talvi", ""},
    };
    for (const Kääntörivi& r : rivit) {
        SCOPED_TRACE(r.otsikonPäivä);
        testi::PerusTila(peli, r.päivä, r.kuukausi, r.vuosi);
        m.PelaajanNimi = "Maija";
        peli.pää.Taustakuva = "ennallaan";
        ui.kutsut.clear();
        ASSERT_TRUE(SeuraavaPäivä(peli));
        EXPECT_EQ(ui.raporttiOtsikko, std::string("Maija - Kuukausiraportti : ") + r.otsikonPäivä);
        EXPECT_EQ(ui.Kutsut("Raportti").size(), 1u);
        EXPECT_EQ(m.Päivä, 1);
        EXPECT_EQ(m.Kuukausi, r.uusiKuukausi);
        EXPECT_EQ(m.Vuosi, r.uusiVuosi);
        EXPECT_EQ(m.Vuodenaika, r.vuodenaika);
        EXPECT_EQ(peli.pää.Taustakuva, *r.kuva ? r.kuva : "ennallaan");
    }

    // The day before the last is an ordinary day.
    testi::PerusTila(peli, 29, 6);
    ui.kutsut.clear();
    ASSERT_TRUE(SeuraavaPäivä(peli));
    EXPECT_EQ(m.Päivä, 30);
    EXPECT_TRUE(ui.Kutsut("Raportti").empty());
}

// Forest stages at the top a save holds, as no save has them while other land remains: the
// month end moves no hectare that the next stage cannot take, and charges for none.
TEST_F(KuukausiPäivittäin, MetsänhoitoEiHukkaaEikäLaskutaTäyteenVaiheeseen)
{
    testi::PerusTila(peli, 30, 6, 1981); // in June the young forest grows into forest
    peli.ik.Pellot.Metsitä = 1;
    m.Työläiset[Ammatti::Metsuri] = 10;
    m.PuitaJäljellä = 1000000; // no hectare is cleared on the day
    const Single täysi = SingleArvo(välit::Maa.ylä);
    m.MetsäHa = täysi;
    m.IstutettavaMetsäHa = täysi;
    m.KasvavaMetsäHa = 10;
    m.JoutomaaHa = 10;
    ASSERT_TRUE(SeuraavaPäivä(peli));
    ASSERT_EQ(m.Kuukausi, 7);

    EXPECT_EQ(m.MetsäHa, täysi);
    EXPECT_EQ(m.IstutettavaMetsäHa, täysi);
    EXPECT_EQ(m.KasvavaMetsäHa, 10);
    EXPECT_EQ(m.JoutomaaHa, 10);
    std::vector<std::string> metsä;
    for (const RaporttiRivi& r : ui.raportti)
        if (r.teksti.starts_with("Metsänhoito"))
            metsä.push_back(r.teksti);
    // June's second round of care, 5 × 100, and no planting.
    EXPECT_EQ(metsä, std::vector<std::string>{"Metsänhoitokulut : -500"});
}

TEST_F(KuukausiPäivittäin, HylättyVirheOhittaaTilityksenMuttaKääntääKalenterin)
{
    // A plant level no building reaches: its tax term does not fit, before the report.
    testi::PerusTila(peli, 31, 1, 1981);
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Saha)] = 255;
    m.Sähkönkulutus = 500;
    m.Liikevaihto = 700;
    m.Autotallennus = true;
    ui.vikaVastaukset = {false};
    Kuukaudenvaihde(peli);

    EXPECT_EQ(ui.Kutsut("VikaKysymys").size(), 1u);
    EXPECT_TRUE(ui.Kutsut("Raportti").empty());
    EXPECT_EQ(m.Sähkönkulutus, 500); // not billed
    EXPECT_EQ(m.Liikevaihto, 700);   // no report to take it
    EXPECT_EQ(m.Raha, 10000);
    EXPECT_EQ(m.Päivä, 1);
    EXPECT_EQ(m.Kuukausi, 2);

    // The next day is day 2 of February: January is never settled twice.
    ui.kutsut.clear();
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Saha)] = 0;
    ASSERT_TRUE(SeuraavaPäivä(peli));
    EXPECT_EQ(m.Päivä, 2);
    EXPECT_TRUE(ui.Kutsut("Raportti").empty());
}

TEST_F(Kuukausi, JatkettuVirheJatkaaSeuraavastaAskeleesta)
{
    testi::PerusTila(peli, 31, 1, 1981);
    m.RakennusKoko[LaitosKohta(Rakennuslaji::Saha)] = 255;
    m.Sähkönkulutus = 500;
    ui.vikaVastaukset = {true};
    Arvonnat({0.9});
    Kuukaudenvaihde(peli);

    EXPECT_EQ(ui.Kutsut("VikaKysymys").size(), 1u);
    ASSERT_EQ(ui.Kutsut("Raportti").size(), 1u);
    EXPECT_EQ(ui.raportti[3].teksti, "Rehu : 0"); // no tax line: T is still 0
    EXPECT_EQ(m.Raha, 9500);
    EXPECT_EQ(m.Kuukausi, 2);
}

TEST_F(KuukausiPäivittäin, PalkkasummaYli32BittiäVeloitetaanKokonaan)
{
    // 70 000 lumberjacks at the highest wage and a cleaner: a bill past 2^31, every kind in it.
    testi::PerusTila(peli, 31, 7, 1981);
    m.PelaajanNimi = "Matti";
    AsetaPerusPalkat(peli);
    m.Palkka[Ammatti::Metsuri] = 32000;
    m.Työläiset[Ammatti::Metsuri] = 70000;
    m.Palkka[Ammatti::Siivooja] = 3000;
    m.Työläiset[Ammatti::Siivooja] = 1;
    m.Liikevaihto = 30000; // no subsidy
    Kuukaudenvaihde(peli);

    EXPECT_TRUE(ui.Kutsut("VikaKysymys").empty());
    const float lasku = 2240003000.0f; // as the single-precision bill holds it
    EXPECT_EQ(m.PalkatYhteensä, lasku);
    EXPECT_FLOAT_EQ(m.Raha, 10000 - lasku);
    bool nettopalkat = false;
    for (const RaporttiRivi& r : ui.raportti)
        nettopalkat = nettopalkat || r.teksti == "Nettopalkat : -" + Teksti(static_cast<double>(lasku));
    EXPECT_TRUE(nettopalkat);
}

} // namespace
} // namespace torpi
