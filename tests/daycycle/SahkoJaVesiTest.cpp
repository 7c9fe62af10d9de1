// The day's electricity and water against hand-computed meters.
#include <gtest/gtest.h>

#include "daycycle/SahkoJaVesi.h"
#include "gamestate/Peli.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// Fixture for every test in this file. Each test, and each row that reruns SetUp, starts from
// difficulty 0, 20 degrees and summer, so the expected figures carry those factors.
struct Sähkö : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd; // draws nothing
    Peli peli{ui, rnd, Kansio{}};
    Muuttujat& m = peli.m;

    // gtest runs this before each test. Laitokset calls it again after wiping the record with
    // Muuttujat{}, because that wipe also clears difficulty, temperature and season.
    void SetUp() override
    {
        m.Vaikeustaso = 0; // D = 2
        m.Lämpötila = 20;  // H = 1.2, C = 2.6
        m.Vuodenaika = "Kesä";
    }
    // Sets the plant's level at its LaitosKohta slot. It sets the production rate at TuotantoKohta
    // only when prosentti is 0 or more, so a negative value leaves the rate as the record has it.
    void Taso(Rakennuslaji r, int taso, int prosentti = -1)
    {
        m.RakennusKoko[LaitosKohta(r)] = static_cast<Byte>(taso);
        if (prosentti >= 0)
            m.TuotantoProsentti[TuotantoKohta(r)] = static_cast<Byte>(prosentti);
    }
};

// Only the store and the barn are sized. Electricity is 0.001 per store unit plus 0.005 per barn
// unit, and water is 0.0045 per barn unit, each before the difficulty and temperature factors.
TEST_F(Sähkö, TyhjäTilaKuluttaaNavetallaJaVarastolla)
{
    m.VarastonKoko = 150;
    m.NavetanKoko = 7;
    SähköJaVesi(peli);
    EXPECT_FLOAT_EQ(m.Sähkönkulutus, 0.444f); // (0.15 + 0.035) × 2 × 1.2
    EXPECT_FLOAT_EQ(m.Vedenkulutus, 0.1638f); // 7 × 0.0045 × 2 × 2.6
}

// A barn of 10 gives 0.1 electricity and 0.09 water when both factors are 1. The rows show H stops
// at 1 from 24 degrees up, while 23 still gives 1.02. They show C stops at 1 from −12 down, while
// −11 gives 1.05.
TEST_F(Sähkö, LämpötilakertoimetEivätAlitaYhtä)
{
    struct Rivi {
        int lämpö;
        float sähkö, vesi; // 0.1 × H and 0.09 × C
    };
    for (const Rivi& r : {Rivi{23, 0.102f, 0.2475f}, Rivi{24, 0.1f, 0.252f}, Rivi{30, 0.1f, 0.279f},
                          Rivi{-12, 0.312f, 0.09f}, Rivi{-11, 0.306f, 0.0945f}, Rivi{-20, 0.36f, 0.09f}}) {
        SCOPED_TRACE(r.lämpö);
        m.Lämpötila = static_cast<Integer>(r.lämpö);
        m.NavetanKoko = 10;
        // Both meters are zeroed on each row because SähköJaVesi adds to them, as
        // KertoimetKoskevatKuunKertymää shows. A leftover sum would carry into the next row.
        m.Sähkönkulutus = 0;
        m.Vedenkulutus = 0;
        SähköJaVesi(peli);
        EXPECT_FLOAT_EQ(m.Sähkönkulutus, r.sähkö);
        EXPECT_FLOAT_EQ(m.Vedenkulutus, r.vesi);
    }
}

TEST_F(Sähkö, Laitokset)
{
    struct Rivi {
        const char* nimi;
        Rakennuslaji laitos;
        int taso, prosentti; // −1: the plant has no rate
        bool hihna;
        float sähkö, vesi;
    };
    // Where a rate applies, a plant's share scales as prosentti / 10, so 50 gives × 5, 100 gives ×
    // 10 and 0 gives nothing. The belt's 0.4 is added apart from the rate, so the belt row at rate
    // 0 still reads 0.4. Where a trailing figure differs from the row, the row expects it to two
    // decimals.
    const Rivi rivit[] = {
        {"meijeri täydellä", Rakennuslaji::Meijeri, 2, 100, false, 14.4f, 14.56f},
        {"meijeri nollalla", Rakennuslaji::Meijeri, 2, 0, false, 0, 0},
        {"hevostalli ilman tuotantoa", Rakennuslaji::Hevostalli, 1, -1, false, 0.08f, 0.62f}, // 0.0792, 0.624
        {"marjatarha vain vettä", Rakennuslaji::Marjatarha, 1, -1, false, 0, 0.94f},          // 0.936
        {"kasvihuone vain vettä", Rakennuslaji::Kasvihuone, 1, -1, false, 0, 0.78f},
        {"mylly vain sähköä", Rakennuslaji::Mylly, 3, 50, false, 0.9f, 0},                   // 3 × 0.025 × 2 × 1.2 × 5
        {"pakkaamo hihnalla", Rakennuslaji::Pakkaamo, 1, 50, true, 2 + 7.2f + 0.4f, 0},       // (0.4 + 1.44) × 5 + belt
        {"pakkaamon hihna ilman tuotantoa", Rakennuslaji::Pakkaamo, 1, 0, true, 0.4f, 0},
        {"hihna ilman pakkaamoa", Rakennuslaji::Pakkaamo, 0, 100, true, 4 + 0.4f, 0},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        // Each row wipes the whole record and reruns SetUp, so one row's plant level, rate or belt
        // never reaches the next.
        m = Muuttujat{};
        SetUp();
        Taso(r.laitos, r.taso, r.prosentti);
        m.TarvikeOstettu[Tarvikelaji::PakkaamonLiukuhihna] = r.hihna;
        SähköJaVesi(peli);
        EXPECT_FLOAT_EQ(m.Sähkönkulutus, r.sähkö);
        EXPECT_FLOAT_EQ(m.Vedenkulutus, r.vesi);
    }
}

// Only adults drink: the 10 females and 2 males of cattle and the 4 poultry. The 100 young cattle
// and 100 newborn pigs add nothing, and animals use no electricity.
TEST_F(Sähkö, AikuisetEläimetJuovat)
{
    m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = 10;
    m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Uros] = 2;
    m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Nuori] = 100;
    m.EläinMäärät[Eläinlaji::Siipikarja][Eläinluokka::Naaras] = 4;
    m.EläinMäärät[Eläinlaji::Sika][Eläinluokka::Vastasyntynyt] = 100;
    SähköJaVesi(peli);
    EXPECT_FLOAT_EQ(m.Vedenkulutus, 0.1352f); // (12 × 0.002 + 4 × 0.0005) × 2 × 2.6
    EXPECT_FLOAT_EQ(m.Sähkönkulutus, 0);
}

// Marks slots 1 to 34 of TarvikeOstettu as bought, so every device's share and factor acts at
// once. No building or animal is set, so the meters hold only the devices' figures.
TEST_F(Sähkö, KaikkiLaitteetKesällä)
{
    for (int i = 1; i <= 34; ++i)
        m.TarvikeOstettu[i] = true;
    SähköJaVesi(peli);
    // Additions 4.45, then × 0.95, + 0.02 + 0.02, × 0.8 (summer sun), × 0.9 (wind).
    EXPECT_NEAR(m.Sähkönkulutus, ((4.45 * 0.95) + 0.04) * 0.8 * 0.9, 1e-5);
    // Additions 1.49, then × 0.9 twice (well and water heater).
    EXPECT_NEAR(m.Vedenkulutus, 1.49 * 0.9 * 0.9, 1e-5);
}

// Each row starts both meters at 100 with one item bought, so the factor reads straight off the
// result. This shows the factors scale the month's whole accumulated meter, not only today's
// share. The well adds 0.02 to electricity and cuts water by a tenth.
TEST_F(Sähkö, KertoimetKoskevatKuunKertymää)
{
    struct Rivi {
        const char* vuodenaika;
        Tarvikelaji laite;
        float sähkö, vesi;
    };
    const Rivi rivit[] = {
        {"Kesä", Tarvikelaji::Energiansäästövalot, 95, 100},
        {"Kesä", Tarvikelaji::Kaivo, 100.02f, 90},
        {"Kesä", Tarvikelaji::Aurinkokeräimet, 80, 100},
        {"Kevät", Tarvikelaji::Aurinkokeräimet, 90, 100},
        {"Syksy", Tarvikelaji::Aurinkokeräimet, 90, 100},
        {"Talvi", Tarvikelaji::Aurinkokeräimet, 100, 100},
        {"Talvi", Tarvikelaji::Tuulivoimala, 90, 100},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.vuodenaika);
        // Clears every purchase so only the row's item acts.
        m.TarvikeOstettu = {};
        m.TarvikeOstettu[r.laite] = true;
        m.Vuodenaika = r.vuodenaika;
        m.Sähkönkulutus = 100;
        m.Vedenkulutus = 100;
        SähköJaVesi(peli);
        EXPECT_FLOAT_EQ(m.Sähkönkulutus, r.sähkö);
        EXPECT_FLOAT_EQ(m.Vedenkulutus, r.vesi);
    }
}

// Runs one holding on difficulty 0 and then 2. Once the milking machine's flat 0.3 and 0.02 are
// removed, both meters double. So difficulty scales each term that carries it and leaves that flat
// addition alone.
TEST_F(Sähkö, VaikeaKaksinkertaistaaLämpötilatermit)
{
    // Zeroes both meters first because SähköJaVesi adds to them. It returns the pair so the two
    // runs can be compared.
    const auto Päivä = [&](int vaikeus) {
        m.Sähkönkulutus = 0;
        m.Vedenkulutus = 0;
        m.Vaikeustaso = static_cast<Byte>(vaikeus);
        SähköJaVesi(peli);
        return std::pair{m.Sähkönkulutus, m.Vedenkulutus};
    };
    m.VarastonKoko = 150;
    m.NavetanKoko = 7;
    Taso(Rakennuslaji::Meijeri, 2, 100);
    m.EläinMäärät[Eläinlaji::Nauta][Eläinluokka::Naaras] = 10;
    m.TarvikeOstettu[Tarvikelaji::Lypsykone] = true; // + 0.3 and + 0.02 on every difficulty
    const auto [sähkö2, vesi2] = Päivä(0);
    const auto [sähkö4, vesi4] = Päivä(2);
    EXPECT_NEAR(sähkö4 - 0.3, 2 * (sähkö2 - 0.3), 1e-4);
    EXPECT_NEAR(vesi4 - 0.02, 2 * (vesi2 - 0.02), 1e-4);
    // On difficulty 0 electricity is the sum of the parts checked alone: 0.444 from store and
    // barn, 14.4 from the full dairy at level 2, and the machine's 0.3.
    EXPECT_FLOAT_EQ(sähkö2, 0.444f + 14.4f + 0.3f);
}

} // namespace
} // namespace torpi
