// The report's lines that come and go: signs, the red pen that stays, the tax threshold and
// the wage lines with and without a subsidy.
#include <gtest/gtest.h>

#include <vector>

#include "daycycle/Kuukausilaskelma.h"
#include "daycycle/Kuukausiraportti.h"
#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// M and P are short aliases for the two colour constants that every expected row carries.
constexpr std::uint32_t M = RaporttiMusta;
constexpr std::uint32_t P = RaporttiPunainen;

// One case: a setup run on a fresh game and fresh month figures, the rows Tapahtumarivit should
// write, and the Liikevaihto expected afterwards, which defaults to 0.
struct Raporttirivi {
    const char* nimi;
    void (*aseta)(Muuttujat&, Kuukausiluvut&);
    std::vector<RaporttiRivi> rivit; // the events' lines, before the totals
    Single liikevaihtoSitten = 0;
};

TEST(Kuukausiraportti, VaihtuvatRivit)
{
    // The three bill rows that close most cases; they are always P, so each case also checks which
    // colour the pen holds once the events are written.
    const std::vector<RaporttiRivi> laskut = {
        {"Sähkölasku : -0", P, 5}, {"Vesilasku : -0", P, 5}, {"Rehu : 0", P, 5}};
    // Ja takes its argument by value, so each case gets its own copy with the bills appended.
    const auto Ja = [&](std::vector<RaporttiRivi> alku) {
        alku.insert(alku.end(), laskut.begin(), laskut.end());
        return alku;
    };
    const Raporttirivi tapaukset[] = {
        {"tappiollinen sopimus: tyhjä rivi ja punainen",
         [](Muuttujat& m, Kuukausiluvut&) { m.KuunSopimusTulot = -700; },
         Ja({{"Kuukauden tapahtumat :", M, 5}, {"", P, 0}, {"Sopimukset : -700", P, 5}}), -700},
        {"pakkaamo ilman tuottoa jättää kynän punaiseksi",
         [](Muuttujat& m, Kuukausiluvut&) {
             // The plant's output and the one worker's wage are both 4000; the expected row shows
             // its proceeds as 0, in P.
             m.RakennusKoko[LaitosKohta(Rakennuslaji::Pakkaamo)] = 1;
             m.PakkaamoTuotto = 4000;
             m.Palkka[Ammatti::Varastotyöntekijä] = 4000;
             m.Työläiset[Ammatti::Varastotyöntekijä] = 1;
             m.KuunSopimusTulot = 200;
         },
         Ja({{"Kuukauden tapahtumat :", M, 5}, {"Pakkaamon tuotto : 0", P, 5}, {"Sopimukset : +200", P, 5},
             {"", P, 0}}),
         200},
        {"vero alle 50 ei näy",
         [](Muuttujat&, Kuukausiluvut& l) { l.vero = 49; },
         Ja({{"Kuukauden tapahtumat :", M, 5}})},
        {"vero 50 näkyy",
         [](Muuttujat&, Kuukausiluvut& l) { l.vero = 50; },
         {{"Kuukauden tapahtumat :", M, 5}, {"Sähkölasku : -0", P, 5}, {"Vesilasku : -0", P, 5},
          {"Omaisuus-, kiinteistö- ja maavero : -50", P, 5}, {"Rehu : 0", P, 5}}},
        {"palkat ilman tukea: vain nettopalkat",
         [](Muuttujat& m, Kuukausiluvut& l) {
             // There is no subsidy, so only a Nettopalkat row appears: 41100 wages plus 100
             // overtime gives 41200.
             l.palkat = 41100;
             m.Ylityökorvaukset = 100;
         },
         {{"Kuukauden tapahtumat :", M, 5}, {"Sähkölasku : -0", P, 5}, {"Vesilasku : -0", P, 5},
          {"Rehu : 0", P, 5}, {"Ylityö korvaukset : -100", P, 5}, {"Nettopalkat : -41200", P, 5}}},
    };
    // Each case builds its own Peli, so no state carries over from one case to the next.
    for (const Raporttirivi& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        testi::FakePelaaja ui;
        testi::SkriptiSatunnainen rnd;
        Peli peli{ui, rnd, Kansio{}};
        Kuukausiluvut luvut;
        t.aseta(peli.m, luvut);
        const Long vero = luvut.vero;
        Raporttikynä kynä;
        Tapahtumarivit(peli, luvut, kynä);
        EXPECT_EQ(kynä.Rivit(), t.rivit);
        // Liikevaihto ends up equal to the contract income, for example -700 or +200.
        EXPECT_EQ(peli.m.Liikevaihto, t.liikevaihtoSitten);
        EXPECT_EQ(luvut.vero, vero < 50 ? 0 : vero);
    }
}

TEST(Kuukausiraportti, NettoIlmanLyhennystäJaRehua)
{
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;
    m.Liikevaihto = 5000;
    m.Ylityökorvaukset = 99.9f;
    m.Sähkönkulutus = 10.9f;
    m.Vedenkulutus = 20.9f;
    m.Vakuutusmaksut = 30.9f;
    // The negative fodder income and the 2000 repayment are set, yet the expected net leaves both
    // out.
    m.TuoteTulot[Tuote::Rehu] = -4000;
    Kuukausiluvut l;
    l.palkat = 1000;
    l.lyhennys = 2000;
    l.metsänhoito = 100;
    l.vero = 60;
    Raporttikynä kynä;
    Loppusummat(m, l, kynä);
    // 5000 − Int(1099,9) − 10 − 20 − 30 − 100 − 60
    EXPECT_EQ(l.netto, 3681);
    // The net is positive, so its row stays M; each total row is indented 10.
    const std::vector<RaporttiRivi> odotettu = {
        {"", M, 0},
        {"", M, 0},
        {"Brutto Tulot :5000", M, 10},
        {std::string(50, '_'), M, 0},
        {"Netto liikevaihto :3681", M, 10},
    };
    EXPECT_EQ(kynä.Rivit(), odotettu);
}

} // namespace
} // namespace torpi
