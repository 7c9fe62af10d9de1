// Harness racing: the names file, the deal, the picks, the stake steps, the coupon checks and
// the pool's result sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "gamestate/Peli.h"
#include "livestock/Raviarvonta.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"
#include "support/UusiKansio.h"

namespace torpi {
namespace {

namespace fs = std::filesystem;

// Draws from a script, then a fixed value for ever (the pool draws hundreds of thousands).
class Jono : public Satunnainen {
public:
    std::deque<double> alku;
    double sitten = 0.0;
    double Rnd() override
    {
        if (alku.empty())
            return sitten;
        const double v = alku.front();
        alku.pop_front();
        return v;
    }
};

struct Ravit : ::testing::Test {
    fs::path kansio = testi::UusiKansio("torpi-ravit");
    testi::FakePelaaja ui;
    Jono rnd;
    Peli peli{ui, rnd, Kansio{kansio}};
    Ravitila t;

    Ravit() { fs::create_directories(kansio / "Data"); }
    ~Ravit() override
    {
        std::error_code ec;
        fs::remove_all(kansio, ec);
    }
    void Nimet(const std::string& sisältö)
    {
        std::ofstream(kansio / "Data" / "RaviHevoset.txt", std::ios::binary) << sisältö;
    }
    static std::string Lista(int n)
    {
        std::string s = "Otsikko\r\n";
        for (int i = 1; i <= n; ++i)
            s += "Hevonen " + std::to_string(i) + "\r\n";
        return s;
    }
};

TEST_F(Ravit, TheNamesFileLinesAndItsLimit)
{
    EXPECT_EQ(LueHevosnimet(Lista(100)).nimet.size(), 100u);
    EXPECT_FALSE(LueHevosnimet(Lista(100)).liikaa);
    const Hevosnimet yli = LueHevosnimet(Lista(101));
    EXPECT_TRUE(yli.liikaa);
    ASSERT_EQ(yli.nimet.size(), 100u);
    EXPECT_EQ(yli.nimet.back(), "Hevonen 100");

    // Spaces and empty lines are names; CR, CR LF and LF end lines; no final line end is fine.
    EXPECT_EQ(LueHevosnimet("Otsikko\r Musta  Salama \r\n\r\nViima\nPilvi").nimet,
              (std::vector<String>{" Musta  Salama ", "", "Viima", "Pilvi"}));
    // A list saved in single bytes reads as well as one in UTF-8.
    EXPECT_EQ(LueHevosnimet("x\r\nHein\xe4 Hessu\r\n").nimet, (std::vector<String>{"Heinä Hessu"}));
    EXPECT_EQ(LueHevosnimet("x\r\nHeinä Hessu\r\n").nimet, (std::vector<String>{"Heinä Hessu"}));
    EXPECT_TRUE(LueHevosnimet("Otsikko\r\n").nimet.empty());
    EXPECT_TRUE(LueHevosnimet("").nimet.empty());
}

TEST_F(Ravit, AMissingOrEmptyListIsToldAndKeepsTheOldCard)
{
    t.LähtöNimet[3][4] = "Vanha";
    EXPECT_FALSE(ArvoLähtölista(peli, t));
    Nimet("Vain otsikko\r\n");
    EXPECT_FALSE(ArvoLähtölista(peli, t));
    EXPECT_EQ(ui.Kutsut("Ilmoitus"),
              (std::vector<std::string>{"Ilmoitus Torpi: " + std::string(EiTiedostoaTeksti),
                                        "Ilmoitus Torpi: " + std::string(EiNimiäTeksti)}));
    EXPECT_EQ(t.LähtöNimet[3][4], "Vanha");
}

// A names file past what the game reads is there, only too big: it is not said to be missing.
TEST_F(Ravit, ANamesFileTooBigToReadIsSaidToBeTooBig)
{
    Nimet(Lista(20));
    fs::resize_file(kansio / "Data" / "RaviHevoset.txt", 64u << 20); // sparse: no disk is filled
    t.LähtöNimet[3][4] = "Vanha";
    EXPECT_FALSE(ArvoLähtölista(peli, t));
    EXPECT_EQ(ui.Kutsut("Ilmoitus"), std::vector<std::string>{"Ilmoitus Torpi: " + std::string(LiianSuuriTeksti)});
    EXPECT_EQ(t.LähtöNimet[3][4], "Vanha");
}

TEST_F(Ravit, OneNameStandsOnEveryPlaceAndALongListKeepsARaceApart)
{
    Nimet("Otsikko\r\nYksinäinen\r\n");
    rnd.sitten = 0.5;
    ASSERT_TRUE(ArvoLähtölista(peli, t));
    for (const auto& lähtö : t.LähtöNimet)
        for (const String& nimi : lähtö)
            EXPECT_EQ(nimi, "Yksinäinen");
    EXPECT_EQ(t.LähtöKertoimet[0][0], "2.40"); // a = Int(1.5) + 1, d = Int(4.5)

    // With a list of ten or more names, no name starts twice in a race, even when the draws
    // keep hitting the same name.
    Nimet(Lista(12));
    rnd.sitten = 0.0;
    ASSERT_TRUE(ArvoLähtölista(peli, t));
    for (const auto& lähtö : t.LähtöNimet)
        EXPECT_EQ(std::set<String>(lähtö.begin(), lähtö.end()).size(), 10u);
    EXPECT_EQ(t.LähtöKertoimet[6][9], "1.00");
    EXPECT_EQ(Kerroin(3, 8), "3.80");
}

TEST_F(Ravit, PicksByKind)
{
    Nimet(Lista(20));
    ValitseVetolaji(peli, t, Trio);
    for (int rivi : {4, 0, 7, 2})
        ValitseNimi(t, rivi);
    EXPECT_EQ(t.Ruutu[4], "1");
    EXPECT_EQ(t.Ruutu[0], "2");
    EXPECT_EQ(t.Ruutu[7], "3");
    EXPECT_EQ(t.Ruutu[2], ""); // all three places taken
    EXPECT_FALSE(KupongiVirhe(t));
    ValitseNimi(t, 0); // "2" cleared
    EXPECT_EQ(KupongiVirhe(t), TrioPuuttuu);
    ValitseNimi(t, 9);
    EXPECT_EQ(t.Ruutu[9], "2");

    // A winner picked on the odds is not recorded; one picked on the name comes back.
    ValitseVetolaji(peli, t, Voittajaveto);
    NäytäLähtö(t, 2);
    ValitseKerroin(t, 5);
    EXPECT_EQ(t.Ruutu[5], "X");
    NäytäLähtö(t, 3);
    NäytäLähtö(t, 2);
    EXPECT_EQ(t.Ruutu[5], "");
    ValitseNimi(t, 6);
    NäytäLähtö(t, 0);
    NäytäLähtö(t, 2);
    EXPECT_EQ(t.Ruutu[6], "X");

    // V75 needs a winner in every race; a new deal clears the picks.
    ValitseVetolaji(peli, t, V75);
    EXPECT_EQ(KupongiVirhe(t), V75Puuttuu);
    for (int lähtö = 0; lähtö < Lähtöjä; ++lähtö) {
        NäytäLähtö(t, lähtö);
        ValitseNimi(t, lähtö);
    }
    EXPECT_FALSE(KupongiVirhe(t));
    ValitseVetolaji(peli, t, V75);
    EXPECT_EQ(KupongiVirhe(t), V75Puuttuu);

    Ravitila tyhjä;
    ValitseKerroin(tyhjä, 1); // no kind: nothing
    ValitseNimi(tyhjä, 1);
    EXPECT_EQ(tyhjä.Ruutu, (std::array<String, LähdönHevosia>{}));
    EXPECT_FALSE(KupongiVirhe(tyhjä));
}

TEST_F(Ravit, StakeSteps)
{
    Long panos = 0;
    const Long ylös[] = {10, 110, 1110, 2110};
    for (Long odotettu : ylös)
        EXPECT_EQ(panos = PanosYlös(panos), odotettu);
    EXPECT_EQ(PanosYlös(10000), 10000);
    EXPECT_EQ(PanosYlös(9999), 10999);
    const struct {
        Long ennen, jälkeen;
    } alas[] = {{0, 0}, {10, 10}, {1, 1}, {11, 10}, {100, 99}, {101, 1}, {150, 50}, {-5, -5}};
    for (const auto& a : alas)
        EXPECT_EQ(PanosAlas(a.ennen), a.jälkeen) << a.ennen;
}

TEST_F(Ravit, ThePoolsSheetAndItsLastStarter)
{
    Nimet(Lista(20));
    ValitseVetolaji(peli, t, V75);
    for (int lähtö = 0; lähtö < Lähtöjä; ++lähtö) {
        NäytäLähtö(t, lähtö);
        ValitseNimi(t, lähtö < 3 ? 9 : 0);
    }
    t.Panos = 10;
    std::array<String, LähdönHevosia> rivit;
    rivit.fill(" Hevosen nimi");
    rivit[9] = "Viimeinen";
    // The winner is the tenth row; 100 players stake 3 each; 50 have five right, 4 six, none seven.
    rnd.alku = {0.95, 0.0};
    rnd.alku.insert(rnd.alku.end(), 100, 0.5);
    rnd.alku.insert(rnd.alku.end(), {0.5, 0.99, 0.7});
    const Tuloste tulos = Ravitulos(peli, t, rivit);
    std::vector<std::string> tekstit;
    for (const Tulosterivi& r : tulos)
        tekstit.push_back(r.teksti);
    EXPECT_EQ(tekstit, (std::vector<std::string>{
                           "", "", "Arvontaan osallistui 100 osaanottajaa.", "Kokonais vaihto oli 310",
                           "7 oikein tuloksella voittosumma 0 (0)", "6 oikein tuloksella voittosumma 9,24 (4)",
                           "5 oikein tuloksella voittosumma 1,44 (50)", "", std::string(60, '_'), "",
                           "Arvonnassa selvisi 3 osumaa.", "", "Voittajahevonen oli nro 10 - Viimeinen"}));
    EXPECT_TRUE(ui.Kutsut("Ilmoitus").empty()); // none of the share cases
}

} // namespace
} // namespace torpi
