// Last month's product tables: the gross figures, and the net figures that today's workers,
// plants and month take the wages and feed off.
#include <gtest/gtest.h>

#include <string>

#include "gamestate/Lajit.h"
#include "gamestate/Muuttujat.h"
#include "status/Tuotetilasto.h"

namespace torpi {
namespace {

Byte& Taso(Muuttujat& m, Rakennuslaji r)
{
    return m.RakennusKoko[LaitosKohta(r)];
}

void Palkka(Muuttujat& m, Ammatti a, int palkka, int työläisiä)
{
    m.Palkka[a] = static_cast<Integer>(palkka);
    m.Työläiset[a] = työläisiä;
}

std::string Rivi(const std::vector<Tilastorivi>& rivit, Tuote t)
{
    return rivit.at(static_cast<std::size_t>(t)).teksti;
}

// The garden rows lose the gardeners' wages only from April to November, shared in two when
// both gardens have them, and the honey row its keepers' whole bill.
TEST(Tuotetilasto, PuutarhurienKausi)
{
    const struct {
        int kuukausi;
        bool kasvihuone, marjatarha, mehiläistarha;
        const char *vihannes, *marja, *hunaja;
    } tapaukset[] = {
        {4, true, true, true, "Vihannes : 4500", "Marja : 2500", "Hunaja : 1700"},
        {11, true, true, false, "Vihannes : 4500", "Marja : 2500", "Hunaja : 2000"},
        {7, false, true, false, "Vihannes : 5000", "Marja : 1999", "Hunaja : 2000"},
        {7, true, false, false, "Vihannes : 3999", "Marja : 3000", "Hunaja : 2000"},
        {3, true, true, true, "Vihannes : 5000", "Marja : 3000", "Hunaja : 2000"},
        {12, true, true, true, "Vihannes : 5000", "Marja : 3000", "Hunaja : 2000"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.kuukausi);
        Muuttujat m;
        m.Kuukausi = static_cast<Byte>(t.kuukausi);
        m.ViimeTuoteTulot[Tuote::Vihannes] = 5000;
        m.ViimeTuoteTulot[Tuote::Marja] = 3000;
        m.ViimeTuoteTulot[Tuote::Hunaja] = 2000;
        Palkka(m, Ammatti::Puutarhuri, 1001, 1);
        Palkka(m, Ammatti::Mehiläishoitaja, 300, 1);
        Taso(m, Rakennuslaji::Kasvihuone) = t.kasvihuone;
        Taso(m, Rakennuslaji::Marjatarha) = t.marjatarha;
        Taso(m, Rakennuslaji::Mehiläistarha) = t.mehiläistarha;
        const auto netto = TuotteidenNetto(m);
        EXPECT_EQ(Rivi(netto, Tuote::Vihannes), t.vihannes);
        EXPECT_EQ(Rivi(netto, Tuote::Marja), t.marja);
        EXPECT_EQ(Rivi(netto, Tuote::Hunaja), t.hunaja);
        // The gross table keeps the income.
        EXPECT_EQ(Rivi(TuotteidenBrutto(m), Tuote::Marja), "Marja : 3000");
    }
}

// Before any month end: no income, so every gross row is 0 in black, and a net row with paid
// workers is their bill in red. The butchers lower the sausages always, the meat only with a
// slaughterhouse; the bakers lower bread and pastries both.
TEST(Tuotetilasto, TyhjäKuukausiJaPalkat)
{
    Muuttujat m;
    m.Kuukausi = 1;
    Palkka(m, Ammatti::Teurastaja, 1200, 2);
    Palkka(m, Ammatti::Leipuri, 900, 1);
    Palkka(m, Ammatti::Kirjanpitäjä, 2000, 1); // in no row

    const auto brutto = TuotteidenBrutto(m);
    ASSERT_EQ(brutto.size(), static_cast<std::size_t>(Tuotteita));
    const TuoteTaulu<const char*> nimet = Tuotteittain<const char*>({
        "Maito : ", "Liha : ", "Villa : ", "Muna : ", "Turkki : ", "Rehu : ", "Raakapuu : ",
        "Lauta : ", "Vihannes : ", "Juusto : ", "Jauho : ", "Vilja : ", "Lanta : ",
        "Leipä : ", "Vaate : ", "Makkara : ", "Leivos : ", "Marja : ", "Viini : ", "Hunaja : ",
    });
    for (std::size_t i = 0; i < nimet.size(); ++i)
        EXPECT_EQ(brutto[i], (Tilastorivi{std::string(nimet[i]) + "0", false}));

    auto netto = TuotteidenNetto(m);
    for (std::size_t i = 0; i < nimet.size(); ++i) {
        const Tuote t = static_cast<Tuote>(i);
        const bool leipuri = t == Tuote::Leipä || t == Tuote::Leivos;
        const std::string odotettu = t == Tuote::Makkara ? "-2400" : leipuri ? "-900" : "0";
        EXPECT_EQ(netto[i], (Tilastorivi{std::string(nimet[i]) + odotettu, odotettu != "0"})) << nimet[i];
    }
    Taso(m, Rakennuslaji::Teurastamo) = 1;
    netto = TuotteidenNetto(m);
    EXPECT_EQ(Rivi(netto, Tuote::Liha), "Liha : -2400");
    EXPECT_TRUE(netto[1].punainen);
}

// Feed comes off the four species' rows; the rows that mix in a wage bill are written in double
// precision, so an income single precision cannot hold exactly shows its full digits there.
TEST(Tuotetilasto, RehuJaTarkkuus)
{
    Muuttujat m;
    m.Kuukausi = 6;
    m.ViimeTuoteTulot[Tuote::Maito] = 1234.5f;
    m.RehuKulut[Eläinlaji::Nauta] = 234.25f;
    m.ViimeTuoteTulot[Tuote::Turkki] = 0.1f;
    m.ViimeTuoteTulot[Tuote::Lauta] = 0.1f;
    m.ViimeTuoteTulot[Tuote::Rehu] = -350.5f; // fodder bought outweighed fodder sold
    m.RehuKulut[Eläinlaji::Sika] = 999;       // pigs and horses have no row
    m.RehuKulut[Eläinlaji::Siipikarja] = 40;

    const auto brutto = TuotteidenBrutto(m);
    EXPECT_EQ(Rivi(brutto, Tuote::Maito), "Maito : 1234,5");
    EXPECT_EQ(Rivi(brutto, Tuote::Turkki), "Turkki : 0,1");
    EXPECT_EQ(brutto[static_cast<int>(Tuote::Rehu)], (Tilastorivi{"Rehu : -350,5", true}));

    const auto netto = TuotteidenNetto(m);
    EXPECT_EQ(Rivi(netto, Tuote::Maito), "Maito : 1000,25");
    EXPECT_EQ(Rivi(netto, Tuote::Turkki), "Turkki : 0,100000001490116");
    EXPECT_EQ(Rivi(netto, Tuote::Lauta), "Lauta : 0,100000001490116");
    EXPECT_EQ(netto[static_cast<int>(Tuote::Kananmuna)], (Tilastorivi{"Muna : -40", true}));
    EXPECT_EQ(Rivi(netto, Tuote::Liha), "Liha : 0");
}

} // namespace
} // namespace torpi
