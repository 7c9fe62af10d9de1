/*
 * Tests four random events: a broken supply, animals escaping the pasture, an advertising agency's
 * offer with bargaining, and publicity. Breakage draws one piece from the list Tavarat gives and
 * clears its owned flag, paying out when supply insurance is on. The escape needs a season other
 * than winter and some pasture, and it either fines the player or loses animals. The offer is
 * skipped when its price cannot be paid or no month fits under the days' ceiling. Otherwise it
 * shows its window, asks, and may lower the price after a refusal.
 */
#include <gtest/gtest.h>

#include "events/SattumaTesti.h"
#include "events/Tapaukset.h"
#include "gamestate/Peli.h"
#include "property/Tarvikelajit.h"
#include "property/Tarvikelistat.h"

namespace torpi {
namespace {

using testi::D;
using testi::Kuva;

class Rikkoutuminen : public testi::SattumaTesti {};

TEST_F(Rikkoutuminen, NothingOwnedNothingBreaks)
{
    // With nothing owned it returns −1 and shows nothing.
    EXPECT_EQ(torpi::Rikkoutuminen(peli, {}), -1);
    EXPECT_TRUE(Hiljaista());
}

TEST_F(Rikkoutuminen, ARandomPieceBreaks)
{
    // The broken piece goes back on sale, so the next draw picks from what is left.
    const std::vector<String> tavarat{"Palohälyttimet", "Kaivo", "Traktori"};
    // The owned flags, the stock lists and the shop's list are set in agreement, so
    // TarvikelistaVirhe can confirm afterwards that the breakage kept them agreeing.
    for (const String& nimi : tavarat)
        m.TarvikeOstettu[*TarvikeNimellä(nimi)] = true;
    TäytäTarvikelistat(peli);
    peli.ik.Tarvikkeet.Tavarat = tavarat;
    // 0.5 over the three pieces picks the second, Kaivo; with no insurance the cash stays 0.
    rnd.arvot = {0.5, D(3, 5)};
    EXPECT_EQ(torpi::Rikkoutuminen(peli, Tavarat(peli)), 1);
    EXPECT_EQ(m.Raha, 0);
    EXPECT_FALSE(m.TarvikeOstettu[*TarvikeNimellä("Kaivo")]);
    EXPECT_EQ(TarvikelistaVirhe(peli), "");
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Lista: Tarvikkeesi hajosi!",
                             Kuva("korjaaja.jpg") + "Syystä tai toisesta Kaivo meni rikki, eikä sitä saa enään kuntoon.",
                         }));

    peli.ik.Pankki.VakuutusTarvike = 1;
    // With Kaivo gone, 0.99 over the two pieces left picks Traktori; with supply insurance the
    // payout comes to 5999.
    rnd.arvot = {0.99, D(4999, 5000), D(0, 5)};
    EXPECT_EQ(torpi::Rikkoutuminen(peli, Tavarat(peli)), 1);
    EXPECT_EQ(m.Raha, 5999);
    EXPECT_EQ(Ikkuna(), Kuva("korjaaja.jpg") +
                            "Traktori oli tullut tiensä päähän ja hajosi korjauskelvottomaksi.Vakuutus korvasi sinulle 5999");
    // Only the piece never drawn stays owned.
    EXPECT_EQ(Tavarat(peli), std::vector<String>{"Palohälyttimet"});
}

class Karkaaminen : public testi::SattumaTesti {
protected:
    void SetUp() override
    {
        m.Vuodenaika = "Kesä";
        m.LaidunmaaHa = 1;
        m.Raha = 10000;
    }
};

TEST_F(Karkaaminen, NotInWinterNorWithoutPasture)
{
    m.Vuodenaika = "Talvi";
    // Winter, and autumn without pasture, end the event with no draw.
    Aja(55, {});
    m.Vuodenaika = "Syksy";
    m.LaidunmaaHa = 0;
    Aja(55, {});
    m.LaidunmaaHa = 1;
    // In autumn with pasture the first draw is a one-in-two gate, and 1 of 2 misses.
    Aja(55, {D(1, 2)});
    m.TarvikeOstettu[Tarvikelaji::SähköPaimenpoika] = true;
    // The electric fence narrows the gate to one in six: 1 of 6 misses, while 0 of 6 passes below.
    Aja(55, {D(1, 6)});
    EXPECT_TRUE(Hiljaista());
}

TEST_F(Karkaaminen, AFineOfAtMostATenthOfTheCash)
{
    // The 0.5 draw scales a tenth of the cash: 0.5 × 10000 / 10 = 500.
    Aja(55, {D(0, 2), 0.5, D(0, 4), D(1, 3)});
    EXPECT_EQ(m.Raha, 9500);
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Lista: Eläimiä karkasi laitumeltasi!",
                             Kuva("pako.jpg") + "Osa eläimistäsi oli karannut laitumelta.Jouduit maksamaan sakkoja "
                                                "huolimattomuudestasi 500",
                         }));

    // A debt is no ground for a fine that pays the player.
    m.Raha = -5000;
    m.TarvikeOstettu[Tarvikelaji::SähköPaimenpoika] = true;
    // 0 of 6 passes the fence's gate; at −5000 the 0.9 draw costs nothing and the text reports 0.
    Aja(55, {D(0, 6), 0.9, D(1, 4), D(2, 3)});
    EXPECT_EQ(m.Raha, -5000);
    EXPECT_EQ(Ikkuna(), Kuva("pako.jpg") +
                            "Tilasi laitumella tapahtui pakooperaatio.Eläinten palauttaminen takaisin tilalle tuli maksamaan 0");
}

TEST_F(Karkaaminen, LostAnimalsOnlyFromCountsAboveFive)
{
    auto& e = m.EläinMäärät;
    e[Eläinlaji::Siipikarja][Eläinluokka::Naaras] = 6;
    e[Eläinlaji::Siipikarja][Eläinluokka::Uros] = 5;
    e[Eläinlaji::Nauta][Eläinluokka::Naaras] = 10;
    e[Eläinlaji::Hevonen][Eläinluokka::Uros] = 100;
    e[Eläinlaji::Kettu][Eläinluokka::Naaras] = 50;
    e[Eläinlaji::Nauta][Eläinluokka::Nuori] = 50;
    // This outcome takes animals instead of money. Only counts above five lose any: the six hens
    // lose four and the hundred males two, while the five cocks are never touched.
    Aja(55, {D(0, 2), 0.5, D(3, 4), D(0, 3), D(4, 5), D(0, 5), D(2, 5)});
    EXPECT_EQ(e[Eläinlaji::Siipikarja][Eläinluokka::Naaras], 2);
    EXPECT_EQ(e[Eläinlaji::Siipikarja][Eläinluokka::Uros], 5);
    EXPECT_EQ(e[Eläinlaji::Nauta][Eläinluokka::Naaras], 10);
    EXPECT_EQ(e[Eläinlaji::Hevonen][Eläinluokka::Uros], 98);
    EXPECT_EQ(e[Eläinlaji::Kettu][Eläinluokka::Naaras], 50);
    EXPECT_EQ(e[Eläinlaji::Nauta][Eläinluokka::Nuori], 50);
    EXPECT_EQ(m.Raha, 10000);
    EXPECT_EQ(Ikkuna(), Kuva("pako.jpg") + "Eläimiäsi oli karannut laitumelta.Etsinnöistä huolimatta eläimet katosivat "
                                           "jäljettömiin.");
}

class Mainostarjous : public testi::SattumaTesti {
protected:
    void SetUp() override
    {
        m.Raha = 20000;
        m.Vaikeustaso = 1;
    }
    // Three months of radio at 10800 is 3600 a month, and the window and the question both repeat
    // this text.
    const std::string tarjous = "Paikallisradiosta otettiin sinuun yhteyttä ja ehdotettiin radiomainoskampanjaa? "
                                "\r\n Olisimme valmiita mainostaan 3 kuukautta hintaan 10800";
};

TEST_F(Mainostarjous, NoOfferTheHoldingCannotPay)
{
    m.Raha = 2000;
    // With 2000 nothing is drawn. With 10799 the kind and the length are drawn, then the 10800
    // price is one short and the event stays silent.
    Aja(56, {});
    m.Raha = 10799;
    Aja(56, {D(2, 12), D(2, 4)});
    EXPECT_TRUE(Hiljaista()); // no window with an empty text
}

TEST_F(Mainostarjous, BargainedOnceThenAccepted)
{
    ui.vastaukset = {"Ei", "Kyllä"};
    // D(2,4) gives three months. After the no, D(0,2) keeps the agency bargaining and D(1,4) cuts
    // the price to 8100, that is 90 a day instead of 120.
    Aja(56, {D(2, 12), D(2, 4), D(0, 2), D(1, 4)});
    EXPECT_EQ(m.Raha, 20000 - 8100);
    EXPECT_EQ(m.MainosPäivät[Mainoslaji::Radiomainonta], 90);
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             Kuva("media.jpg") + tarjous,
                             "Viesti 1: " + tarjous + "\r\n\r\nLyödäänkö mainoskampanja lukkoon ?",
                             "Viesti 1: Älä vielä hikeenny. Jos laskemme hintaa 8100, kuulostaako paremmalta?",
                             "Lista: Teit mainossopimuksen",
                             Kuva("media.jpg") + "Hienoa. Toivottavasti olette tyytyväisiä mainontaamme",
                         }));
}

TEST_F(Mainostarjous, TheAgencyGivesUp)
{
    ui.vastaukset = {"Ei"};
    // D(1,2) makes the agency give up after the no, so no contract is listed.
    Aja(56, {D(2, 12), D(2, 4), D(1, 2), D(3, 4)});
    EXPECT_EQ(m.Raha, 20000);
    EXPECT_TRUE(ui.lista.empty());
    EXPECT_EQ(Ikkuna(), Kuva("media.jpg") + "Kiitos kuitenkin, kun kuuntelit tarjouksemme. Ehkä ensikerralla sitten.");

    ui.vastaukset = {"vastattu"};
    // An answer that is neither yes nor no ends the offer after the first two draws, with no
    // contract.
    Aja(56, {D(2, 12), D(2, 4)});
    EXPECT_TRUE(ui.lista.empty());
}

TEST_F(Mainostarjous, BargainingStopsAtTwoADay)
{
    m.Vaikeustaso = 0;
    ui.vastaukset = {"Ei", "Ei", "Ei", "Ei", "Ei", "Ei", "Kyllä"};
    // Each of the six refusals takes a bargaining pair of draws, and the seventh answer accepts.
    std::vector<double> arvot{D(0, 12), D(0, 4)};
    for (int i = 0; i < 6; ++i) {
        arvot.push_back(D(0, 2));
        arvot.push_back(D(0, 4));
    }
    rnd.arvot.assign(arvot.begin(), arvot.end());
    Sattuma s{peli, 56, 0};
    SuoritaSattuma(s);
    // 8 → 6 → 4 → 3 → 2 → 2 → 2 a day, for 30 days.
    EXPECT_EQ(m.Raha, 20000 - 60);
    // One month of posters at the floor of 2 a day: 2 × 30 = 60.
    EXPECT_EQ(m.MainosPäivät[Mainoslaji::Julistemainonta], 30);
    EXPECT_EQ(ui.Kutsut("Viesti").back(),
              "Viesti 1: Ok, ok. Älä laita vielä hanskoja tiskiin. Mitä jos laskemme hinnan 60, suostutko sitten?");
}

class Julkisuus : public testi::SattumaTesti {};

TEST_F(Julkisuus, StoryAndTeller)
{
    m.Tunnettuus = 5;
    // The third draw sets the gain: 9 of 10 adds 10, taking 5 to 15.
    Aja(57, {D(0, 6), D(2, 4), D(9, 10)});
    EXPECT_EQ(m.Tunnettuus, 15);
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Lista: Sait positiivista mainontaa",
                             Kuva("media.jpg") +
                                 "Tilastasi oli tehty lehtiartikkeli maaseutulehteen. Sait positiivista mainontaa",
                         }));
    // 0 of 10 adds 1, so 15 becomes 16; other first draws give another text.
    Aja(57, {D(3, 6), D(3, 4), D(0, 10)});
    EXPECT_EQ(m.Tunnettuus, 16);
    EXPECT_EQ(Ikkuna(), Kuva("media.jpg") + "Naapurisi ilmoitti, että oli kuullut kylällä kehuttavan maatilaasi. Sait "
                                            "positiivista mainontaa");
}

TEST_F(Mainostarjous, DaysCappedBeforeTheQuestion)
{
    // Room for two of the three months drawn: the offer, its price and the days follow.
    m.MainosPäivät[Mainoslaji::Radiomainonta] = 32767 - 70;
    ui.vastaukset = {"Kyllä"};
    Aja(56, {D(2, 12), D(2, 4)});
    // 32767 − 70 leaves room for two whole months: the days rise by 60 to 32767 − 10, and the
    // price falls to 7200, two months at 3600.
    EXPECT_EQ(m.MainosPäivät[Mainoslaji::Radiomainonta], 32767 - 10);
    EXPECT_EQ(m.Raha, 20000 - 7200);
    EXPECT_EQ(ui.Kutsut("Viesti").front(),
              "Viesti 1: Paikallisradiosta otettiin sinuun yhteyttä ja ehdotettiin radiomainoskampanjaa? \r\n "
              "Olisimme valmiita mainostaan 2 kuukautta hintaan 7200\r\n\r\nLyödäänkö mainoskampanja lukkoon ?");

    // Not a month's room: no offer at all.
    ui.kutsut.clear();
    // 29 days of room is less than one month.
    m.MainosPäivät[Mainoslaji::Radiomainonta] = 32767 - 29;
    Aja(56, {D(2, 12), D(2, 4)});
    EXPECT_TRUE(Hiljaista());
}

} // namespace
} // namespace torpi
