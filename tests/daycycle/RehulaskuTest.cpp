// The month end's fodder bill: what the herds ate, at the fodder's market price. A rate far
// below the base price makes that price nothing, never a payment to the player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daycycle/PaivaTesti.h"
#include "daycycle/SeuraavaPaiva.h"
#include "market/Perushinnat.h"
#include "status/Tuotetilasto.h"

namespace torpi {
namespace {

struct Rehulasku : ::testing::Test {
    testi::PäiväPelaaja ui;
    testi::TasainenSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;
};

TEST_F(Rehulasku, ARateFarBelowTheBasePriceBillsNothingAndNeverPays)
{
    struct Tapaus {
        Integer kurssi;
        bool laskutetaan; // the price, base 3 and the rate, is above 0
    };
    // The reader takes a rate down to −2000; the market's own floor never goes below 1.
    const Tapaus tapaukset[] = {{-2000, false}, {-4, false}, {-3, false}, {0, true}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.kurssi);
        m = {};
        testi::PerusTila(peli, 31, 5);
        m.Vaikeustaso = 0;
        MääritäPerushinnat(peli);
        ASSERT_EQ(m.Perushinta[Tuote::Rehu], 3);
        m.TuoteKurssi[Tuote::Rehu] = t.kurssi;
        m.SiilonKoko = 2000;
        m.TuoteVarasto[Tuote::Rehu] = 1000;
        m.NavetanKoko = 100;
        for (int laji = 0; laji < 6; ++laji)
            m.EläinMäärät[laji][Eläinluokka::Naaras] = 3;

        // The last day of May: the herds eat, then the month end bills what they ate.
        ASSERT_TRUE(SeuraavaPäivä(peli));
        ASSERT_EQ(m.Kuukausi, 6);
        for (int laji = 0; laji < 6; ++laji) {
            SCOPED_TRACE(AikuisNimi[laji][0]);
            if (t.laskutetaan)
                EXPECT_GT(m.RehuKulut[laji], 0);
            else
                EXPECT_EQ(m.RehuKulut[laji], 0);
        }

        // Nothing was sold and no one works: the fodder is all that parts the net from the
        // gross in the statistics, and it takes away or nothing, never adds.
        const std::vector<Tilastorivi> brutto = TuotteidenBrutto(m);
        const std::vector<Tilastorivi> netto = TuotteidenNetto(m);
        ASSERT_EQ(netto.size(), brutto.size());
        const auto maito = static_cast<std::size_t>(Tuote::Maito);
        EXPECT_EQ(brutto[maito].teksti, "Maito : 0");
        if (t.laskutetaan) {
            EXPECT_TRUE(netto[maito].punainen) << netto[maito].teksti;
        } else {
            for (std::size_t i = 0; i < netto.size(); ++i)
                EXPECT_EQ(netto[i], brutto[i]) << netto[i].teksti << " against " << brutto[i].teksti;
        }
    }
}

} // namespace
} // namespace torpi
