/*
 * Checks the lawsuit cases 24 to 28 through the shared fixture: each case runs with scripted draws
 * via Aja, and the test then reads money, charisma, fox counts and the recorded player calls. One
 * table sets the conditions each case needs and expects either silence or one event window
 * followed by the knock sound. A second table traces the claim, its text and the charisma change
 * for given draws and cash. The last test follows escaped vixens in case 25, whose first draw
 * frees foxes and whose second sets the claim.
 */
#include <gtest/gtest.h>

#include <functional>

#include "events/SattumaTesti.h"

namespace torpi {
namespace {

using testi::D;
using testi::Kuva;

class Oikeusjuttu : public testi::SattumaTesti {
protected:
    // Every test starts at 50000 cash; the first test also resets the record for each row and
    // restores this value itself, because SetUp runs only once per test.
    void SetUp() override { m.Raha = 50000; }
};

TEST_F(Oikeusjuttu, ConditionsAreStrict)
{
    // One row: the case number, a setup that changes the fresh record, and whether a lawsuit
    // window must follow.
    struct Tapaus {
        int numero;
        std::function<void(Muuttujat&)> tila;
        bool haastetaan;
    };
    using A = Ammatti;
    // Returns a reference, so a row can assign the female count of a kind directly.
    const auto naaraat = [](Muuttujat& m, Eläinlaji l) -> Long& { return m.EläinMäärät[l][Eläinluokka::Naaras]; };
    // Rows sit on both sides of a limit. For 25, three vixens and no tanner sue, while two vixens
    // or a tanner do not. For 26, woodland and a lumberjack are both needed. For 27, fertiliser, a
    // sow and hygiene below 60 must all hold. For 28, cash must exceed 100000.
    const Tapaus tapaukset[] = {
        {24, [](Muuttujat&) {}, false},
        {24, [](Muuttujat& m) { m.Työläiset[A::Vahtikoira] = 1; }, true}, // no hens needed
        {25, [&](Muuttujat& m) { naaraat(m, Eläinlaji::Kettu) = 2; }, false},
        {25, [&](Muuttujat& m) { naaraat(m, Eläinlaji::Kettu) = 3; m.Työläiset[A::Nahkuri] = 1; }, false},
        {25, [&](Muuttujat& m) { naaraat(m, Eläinlaji::Kettu) = 3; }, true},
        {26, [](Muuttujat& m) { m.Työläiset[A::Metsuri] = 5; }, false},
        {26, [](Muuttujat& m) { m.MetsäHa = 0.5f; }, false},
        {26, [](Muuttujat& m) { m.MetsäHa = 0.5f; m.Työläiset[A::Metsuri] = 1; }, true},
        {27, [&](Muuttujat& m) { m.TuoteVarasto[Tuote::Lannoite] = 1; naaraat(m, Eläinlaji::Sika) = 1; m.Hygienia = 60; }, false},
        {27, [&](Muuttujat& m) { m.TuoteVarasto[Tuote::Lannoite] = 0; naaraat(m, Eläinlaji::Sika) = 1; m.Hygienia = 59; }, false},
        {27, [&](Muuttujat& m) { m.TuoteVarasto[Tuote::Lannoite] = 1; naaraat(m, Eläinlaji::Sika) = 1; m.Hygienia = 59; }, true},
        {28, [](Muuttujat& m) { m.Raha = 100000; }, false},
        {28, [](Muuttujat& m) { m.Raha = 100001; }, true},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.numero);
        // The record is replaced for each row so one row's setup cannot leak into the next;
        // hygiene 100 keeps case 27 turned away unless a row lowers it.
        m = Muuttujat{};
        m.Raha = 50000;
        m.Hygienia = 100;
        ui.kutsut.clear();
        t.tila(m);
        if (!t.haastetaan) {
            // With no draws scripted, a case turned away by its conditions is expected to draw
            // nothing and show nothing.
            Aja(t.numero, {});
            EXPECT_TRUE(Hiljaista());
        } else {
            // Case 25 takes two draws, the escape roll and the claim; every other case takes one.
            Aja(t.numero, t.numero == 25 ? std::initializer_list<double>{0.0, 0.0} : std::initializer_list<double>{0.0});
            ASSERT_EQ(Ikkunat().size(), 1u);
            EXPECT_EQ(ui.kutsut.back(), "Ääni: Koputus");
        }
    }
}

TEST_F(Oikeusjuttu, ClaimsTextsAndReputation)
{
    // rulla is the claim draw, raha the starting cash, vaade the expected deduction and karisma
    // the expected change from 10.
    struct Tapaus {
        int numero;
        double rulla;
        Single raha;
        Single vaade;
        Single karisma;
        std::string teksti;
    };
    // With 50000 cash the share is 5000.
    const Tapaus tapaukset[] = {
        {24, 0.0, 50000, 1100, -1,
         "Koirasi oli syönyt naapurisi kanoja. Naapuri haastoi sinut oikeuteen. Jouduit korvaamaan : 1100"},
        {24, 0.99999, 50000, 6099, -1,
         "Koirasi oli syönyt naapurisi kanoja. Naapuri haastoi sinut oikeuteen. Jouduit korvaamaan : 6099"},
        {26, 0.5, 50000, 5000, -1, "Metsurisi oli hakannut väärältä palstalta puita, jouduit korvaamaan oikeudessa :5000"},
        {27, 0.5, 50000, 5000, -2,
         "Sikalasi ja lantavarastosi haisevat ympäri kylää. Jouduit oikeudessa korvaamaan henkisistä kärsimyksistä :5000"},
        {28, 0.5, 200000, 20501, 0, "Olit ilmoittanut tulosi väärin verotuksessa. Jouduit maksamaan mätkyjä :20501"},
        // A debt is no share: the claim keeps its fixed part.
        {24, 0.99, -20000, 1100, -1,
         "Koirasi oli syönyt naapurisi kanoja. Naapuri haastoi sinut oikeuteen. Jouduit korvaamaan : 1100"},
    };
    // Every row sets the conditions of cases 24, 26 and 27 at once, so only the draw and the cash
    // vary; case 28 still needs the 200000 row's cash.
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.teksti);
        m.Raha = t.raha;
        m.Karisma = 10;
        m.Työläiset[Ammatti::Vahtikoira] = 1;
        m.MetsäHa = 1;
        m.Työläiset[Ammatti::Metsuri] = 1;
        m.TuoteVarasto[Tuote::Lannoite] = 1;
        m.EläinMäärät[Eläinlaji::Sika][Eläinluokka::Naaras] = 1;
        m.Hygienia = 10;
        ui.kutsut.clear();
        // In case 24 the claim is 1100 plus a draw-scaled part of the 5000 share, so 0.99999 gives
        // 1100 + Int(0.99999 × 5000) = 1100 + 4999 = 6099.
        Aja(t.numero, {t.rulla});
        // Cash falls by exactly the claim, even into debt: the −20000 row ends at −21100.
        EXPECT_EQ(m.Raha, t.raha - t.vaade);
        // Cases 24 and 26 cost one point of charisma, 27 costs two and 28 none.
        EXPECT_EQ(m.Karisma, 10 + t.karisma);
        EXPECT_EQ(Ikkuna(), Kuva("tuomari.jpg") + t.teksti);
    }
}

TEST_F(Oikeusjuttu, EscapedFoxesLeaveAtLeastNone)
{
    m.EläinMäärät[Eläinlaji::Kettu][Eläinluokka::Naaras] = 3;
    // 0.99 frees all three vixens and the count stops at zero; the claim draw 0.0 leaves the fixed
    // 1100.
    Aja(25, {0.99, 0.0});
    EXPECT_EQ(m.EläinMäärät[Eläinlaji::Kettu][Eläinluokka::Naaras], 0);
    // The order is the list line, then the judge window, then the knock sound.
    EXPECT_EQ(ui.kutsut, (std::vector<std::string>{
                             "Lista: Kettujasi oli päässyt vapaaksi!",
                             Kuva("tuomari.jpg") + "Kettujasi oli päässyt vapaaksi, koska sinulla ei ole nahkuria "
                                                   "vahtimassa kettujasi. Ketut tuhosivat naapurisi omaisuutta. "
                                                   "Jouduit korvaamaan : 1100",
                             "Ääni: Koputus",
                         }));
    // The calls are not cleared, because only the fox count is checked after this run.
    m.EläinMäärät[Eläinlaji::Kettu][Eläinluokka::Naaras] = 3;
    Aja(25, {0.0, 0.0});
    // With an escape roll of 0.0, one of the three vixens gets away.
    EXPECT_EQ(m.EläinMäärät[Eläinlaji::Kettu][Eläinluokka::Naaras], 2);
}

} // namespace
} // namespace torpi
