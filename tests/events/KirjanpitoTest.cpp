/*
 * Checks the accountant's events. Without an accountant, events 29–33 each make one worker of a
 * profession quit and charge compensation, and 36 and 37 charge for a miscalculation whatever the
 * cash. With an accountant, the quitting and 36 stay silent, and 34 and 35 pay the holding back
 * when its cash is under 20000. Each case scripts the draws for Aja, then checks the record m and
 * the calls the recording player ui saw.
 */
#include <gtest/gtest.h>

#include "events/SattumaTesti.h"

namespace torpi {
namespace {

using testi::D;
using testi::Kuva;

class Kirjanpito : public testi::SattumaTesti {};

TEST_F(Kirjanpito, QuittingWorkersWithoutAnAccountant)
{
    struct Tapaus {
        int numero;
        Ammatti ammatti;
        std::string otsikko;
        std::string teksti;
    };
    const Tapaus tapaukset[] = {
        {29, Ammatti::Leipuri, "Leipurisi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
         "Leipurisi ei ollut tyytyväinen työpaikkaansa ja otti lopputilin. Jouduit maksamaan hänelle korvauksia :1499"},
        {30, Ammatti::Metsuri, "Metsurisi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
         "Metsurisi otti lopputilin työpaikastaan ja jätti lakimiehellesi korvausvaatimuksen :1499"},
        {31, Ammatti::Siivooja, "Siivoojasi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
         "Siivoojasi jätti lakimiehellesi 1499 korvaukset ja otti lopputilin työpaikastasi"},
        {32, Ammatti::Ompelija, "Ompelijasi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
         "Ompelijasi oli tyytymätön työpaikkaansa ja jätti lakimiehellesi 1499 korvaukset"},
        {33, Ammatti::Teurastaja, "Teurastajasi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
         "Teurastajaasi alkoi tympiä työpaikkasi ja hän otti lopputilin. Lakimiehellesi jäi kuitenkin "
         "korvausvaatimus :1499"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.numero);
        // Each case starts from an empty record and call log, so one profession's quit leaves no
        // worker, debt or call behind for the next.
        m = Muuttujat{};
        ui.kutsut.clear();
        Aja(t.numero, {}); // nobody of the kind to quit
        // Without such a worker the event shows nothing.
        EXPECT_TRUE(Hiljaista());

        m.Työläiset[t.ammatti] = 1;
        m.Palkka[t.ammatti] = 5100;
        // The single draw, 999 of 1000, yields the 1499 compensation every case expects; only the
        // head count drops, not the wage.
        Aja(t.numero, {D(999, 1000)});
        EXPECT_EQ(m.Työläiset[t.ammatti], 0);
        EXPECT_EQ(m.Palkka[t.ammatti], 5100);
        EXPECT_EQ(m.Raha, -1499);
        EXPECT_EQ(ui.kutsut, (std::vector<std::string>{"Lista: " + t.otsikko, Kuva("lakimies.jpg") + t.teksti}));

        // An accountant keeps everyone.
        m.Työläiset[t.ammatti] = 1;
        m.Työläiset[Ammatti::Kirjanpitäjä] = 1;
        ui.kutsut.clear();
        // No draw is scripted here: the worker stays and nothing is shown.
        Aja(t.numero, {});
        EXPECT_TRUE(Hiljaista());
    }
}

TEST_F(Kirjanpito, ErrorsCostWithoutAnAccountantWhateverTheCash)
{
    // Starting in debt shows the charge does not depend on having cash.
    m.Raha = -5000;
    // A draw of 0 of 2000 is the smallest charge, 1: −5000 becomes −5001.
    Aja(36, {D(0, 2000)});
    EXPECT_EQ(m.Raha, -5001);
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Lista: Laskuvirhe, menetit rahaa",
                             Kuva("lakimies.jpg") + "Olit myynyt tavaraa tukkuun ylihinnalla. 1 lasku seurasi "
                                                    "perässäsi. Kannattaisi hommata kirjanpitäjä.",
                         }));
    // 1999 of 2000 gives the largest, 2000: −5001 becomes −7001.
    Aja(37, {D(1999, 2000)});
    EXPECT_EQ(m.Raha, -7001);
    EXPECT_EQ(Ikkuna(), Kuva("lakimies.jpg") + "Laskit veroprosenttisi viime vuonna ihan päin mäntyä ja jouduit "
                                               "maksamaan 2000 mätkyjä. Kannattaisi palkata kirjanpitäjä.");
    // The refunds 34 and 35 need an accountant, so here they add no third window.
    Aja(34, {});
    Aja(35, {});
    EXPECT_EQ(Ikkunat().size(), 2u);
}

TEST_F(Kirjanpito, TheAccountantFindsMoneyForAPoorHolding)
{
    m.Työläiset[Ammatti::Kirjanpitäjä] = 1;
    m.Raha = 20000;
    // At exactly 20000 there is no refund, and the accountant keeps 36's charge off.
    Aja(34, {});
    Aja(36, {});
    EXPECT_TRUE(Hiljaista());

    // One below the threshold the refund fires: 0 of 2000 pays 1, bringing the cash back to 20000.
    m.Raha = 19999;
    Aja(34, {D(0, 2000)});
    EXPECT_EQ(m.Raha, 20000);
    EXPECT_EQ(Ikkuna(), Kuva("lakimies.jpg") +
                            "Kirjanpitäjäsi huomasi laskuvirheen tukkuun myydyissä tuotteissa. Sait korvauksia :1");
    m.Raha = 19999;
    // 1999 of 2000 refunds 2000, so 19999 becomes 21999; both refunds leave the same list line.
    Aja(35, {D(1999, 2000)});
    EXPECT_EQ(m.Raha, 21999);
    EXPECT_EQ(ui.lista, (std::vector<std::string>{"Laskuvirhe, sait korvauksia", "Laskuvirhe, sait korvauksia"}));
    EXPECT_EQ(Ikkuna(), Kuva("lakimies.jpg") + "Olit maksanut liikaa veroja viime vuonna. Kirjanpitäjäsi korjasi "
                                               "virheen ja sait 2000 veronpalautuksissa.");
}

} // namespace
} // namespace torpi
