// The error dialog's texts and counting, and the guarded-routine convention around it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "gamestate/Peli.h"
#include "gamestate/Ilmoitus.h"
#include "gamestate/Vikailmoitus.h"
#include "support/FakePelaaja.h"
#include "support/SkriptiSatunnainen.h"

namespace torpi {
namespace {

// Each test gets a game on a fake player and a scripted random source, with an empty Kansio; the
// error dialogs are read back from the fake's call log rather than from the game.
struct Vika : ::testing::Test {
    testi::FakePelaaja ui;
    testi::SkriptiSatunnainen rnd;
    Peli peli{ui, rnd, Kansio{}};

    // Rebuilt from the log on every call, so it lists in order the text of every error dialog
    // shown so far, with the "VikaKysymys: " prefix cut off.
    std::vector<std::string> Dialogit() const
    {
        std::vector<std::string> out;
        for (const std::string& k : ui.Kutsut("VikaKysymys: "))
            out.push_back(k.substr(std::string("VikaKysymys: ").size()));
        return out;
    }
};

TEST_F(Vika, KokoViestiPaikanSyynJaNeuvonKanssa)
{
    // One Yes is queued, for the single dialog the failing step should bring up.
    ui.vikaVastaukset = {true};
    // The expected text shows the place passed here, the number 53 and the description this error
    // carries, and the advice that goes with that number.
    Vartioitu(peli, "Moduulissa. Tallennettaessa tilannetta.", {[] { Heitä(virhe::EiTiedostoa); }});
    // S is the twenty-space indent put before the place, the cause and the closing question.
    const std::string S(20, ' ');
    const std::string odotettu =
        "Jossain kohtaa pelissä esiintyi vika, mutta peli yrittää itse ratkaista ongelman.\n"
        "Jos ohjelma kaatuu seuraavaksi, voit jatkaa tilannettasi lataamalla Autosave.sav tilanteen. Ongelman "
        "esiintyessä suosittelemme käymään " + std::string(TukiOsoite) + " sivuston foorumilla ja tarkastaan löytyykö "
        "kyseiseen ongelmaan ratkaisua. Jos foorumilla ei mainittu kyseisestä ongelmasta, voit kertoa meille "
        "miten ongelma esiintyi.\n"
        "\n" +
        S + "Vian paikka : Moduulissa. Tallennettaessa tilannetta.\n" + S +
        "Vian syy : vikanro.53  Selite : Tiedostoa ei löydy\n"
        "\n"
        "Ratkaisu:\n"
        "Olet todennäköisesti poistanut tai nimennyt jostain kansiosta tiedoston jota tarvitaan. Ongelma "
        "korjaantuu palauttamalla tiedosto takaisin tai asentamalla pelin uudestaan.\n"
        "\n" +
        S + "Yritetäänkö jatkaa virhetilanteesta, vai ohitetaanko ongelmakohta?";
    ASSERT_EQ(Dialogit().size(), 1u);
    EXPECT_EQ(Dialogit()[0], odotettu);
    // The first logged call is the error sound, so it must play before the dialog is shown.
    EXPECT_EQ(ui.kutsut.front(), "Ääni: virhe"); // the sound comes before the dialog
}

TEST_F(Vika, NeuvoVirheenNumeronMukaan)
{
    struct Tapaus {
        int numero;
        const char* neuvonAlku;
    };
    // Each case pairs an error number with the opening words of its advice. 53 and 76 share one
    // advice, and the last case expects a different advice line.
    const Tapaus tapaukset[] = {
        {6, "Pelin jokin muuttuja ylitti sen maksimiarvon."},
        {13, "Olet kirjoittanut pelissä numeron tilalle kirjaimen"},
        {52, "Tiedostosta ladattaessa avattiin tietoa joka ei täsmää pelin koodiin."},
        {53, "Olet todennäköisesti poistanut tai nimennyt"},
        {62, "Tiedosto jota avattiin on väärän kokoinen."},
        {76, "Olet todennäköisesti poistanut tai nimennyt"},
        {380, "Olet todennäköisesti muuttanut tiedostojen sisältöä."},
        {11, "Tähän ongelmaan ei löydy ratkaisua\n"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.numero);
        // Each case starts with no earlier errors and an empty place, so no "Huom!" warning
        // appears and the place reads as unknown.
        peli.m.VirheMäärä = 0;
        peli.m.VianPaikka = "";
        const std::string teksti = VikaTeksti(peli, t.numero, VirheenKuvaus(t.numero));
        EXPECT_NE(teksti.find("Ratkaisu:\n" + std::string(t.neuvonAlku)), std::string::npos) << teksti;
        EXPECT_NE(teksti.find("vikanro." + std::to_string(t.numero) + "  Selite : " + VirheenKuvaus(t.numero)),
                  std::string::npos);
        EXPECT_NE(teksti.find("Vian paikka : Tuntematon / määrittämätön"), std::string::npos);
    }
}

TEST_F(Vika, ViidennestäVaroitusJaYhdeksännestäHiljaisuus)
{
    // Eight Yes answers for ten failing steps; the eleventh step counts how often the routine gets
    // past them all.
    ui.vikaVastaukset = {true, true, true, true, true, true, true, true};
    int loppuun = 0;
    const Askel vika = [] { Heitä(virhe::Ylivuoto); };
    EXPECT_TRUE(Vartioitu(peli, "Torpi pää formi. Seuraava päivä kohdassa.",
                          {vika, vika, vika, vika, vika, vika, vika, vika, vika, vika, [&] { ++loppuun; }}));
    const auto dialogit = Dialogit();
    // Dialogs 1 to 8 are shown and the ninth and tenth errors show none, yet the routine still
    // ends with true.
    ASSERT_EQ(dialogit.size(), 8u); // the ninth and tenth are silent and repeat the last Yes
    for (int i = 0; i < 8; ++i) {
        const std::string varoitus = "Huom! pelissä on tullut jo " + std::to_string(i + 1) + " ongelmaa.";
        // The warning with the running count, for example "jo 5 ongelmaa" in the fifth dialog,
        // appears only from the fifth dialog on, i = 4 to 7.
        EXPECT_EQ(dialogit[i].find(varoitus) != std::string::npos, i >= 4) << "dialog " << i + 1;
    }
    // Only errors with a dialog play the sound.
    EXPECT_EQ(ui.Kutsut("Ääni: virhe").size(), 8u);
    // The last step ran once: each Yes went on past the failing step rather than repeating it. The
    // count is back at zero once the routine ends.
    EXPECT_EQ(loppuun, 1);
    EXPECT_EQ(peli.m.VirheMäärä, 0);
}

TEST_F(Vika, VersioneuvoVainAvattaessaEriVersiota)
{
    // Differing versions and the load place together make the advice name both versions, written
    // with a decimal comma.
    peli.m.OhjelmaVersio = 1.6f;
    peli.m.TallenneVersio = 1.5f;
    peli.m.VianPaikka = "Moduulissa. Avattaessa tilannetta.";
    const std::string eri = VikaTeksti(peli, virhe::Tyyppi, VirheenKuvaus(virhe::Tyyppi));
    EXPECT_NE(eri.find("Ratkaisu:\nTämän torpin versio on 1,6 ja ladattavan tilanteen data:n mukaan tilanteen "
                       "versio on 1,5. Joudut joko jatkamaan tilannetta vanhemmalla torpi:n versiolla tai "
                       "aloittamalla uusi tilanne. Jos ongelma ei kuitenkaan johdu tästä ota yhteyttä pelin "
                       "tekijään.\n"),
              std::string::npos)
        << eri;

    // With equal versions the same error number gets its ordinary advice.
    peli.m.TallenneVersio = 1.6f;
    EXPECT_NE(VikaTeksti(peli, virhe::Tyyppi, "").find("Ratkaisu:\nOlet kirjoittanut"), std::string::npos);

    // Differing versions while saving give no version advice, so both conditions are needed.
    peli.m.TallenneVersio = 1.5f;
    peli.m.VianPaikka = "Moduulissa. Tallennettaessa tilannetta.";
    EXPECT_EQ(VikaTeksti(peli, virhe::Tyyppi, "").find("Tämän torpin versio"), std::string::npos);
}

TEST_F(Vika, EiJättääRutiininJaLaskunSeuraavalle)
{
    // A No stops the routine at the failing step: step 3 never runs and false is returned.
    ui.vikaVastaukset = {false};
    std::vector<int> ajetut;
    EXPECT_FALSE(Vartioitu(peli, "A", {[&] { ajetut.push_back(1); }, [] { Heitä(virhe::Polku); },
                                       [&] { ajetut.push_back(3); }}));
    EXPECT_EQ(ajetut, std::vector<int>{1});
    // After a No the count stays at one and VirheJatka is false.
    EXPECT_EQ(peli.m.VirheMäärä, 1);
    EXPECT_FALSE(peli.m.VirheJatka);
    EXPECT_EQ(peli.m.VianPaikka, ""); // the dialog cleared it
}

// A routine left with No after eight errors used to leave its count behind, so the next
// routine's first error was silent and took the old No: it must ask afresh.
TEST_F(Vika, UusiAjoAloittaaLaskunAlusta)
{
    // Seven Yes answers and a No on the eighth error leave a count of 8 behind when the routine
    // returns false.
    ui.vikaVastaukset = {true, true, true, true, true, true, true, false};
    const Askel vika = [] { Heitä(virhe::Tyyppi); };
    EXPECT_FALSE(Vartioitu(peli, "A", {vika, vika, vika, vika, vika, vika, vika, vika}));
    EXPECT_EQ(peli.m.VirheMäärä, 8);

    // The new routine must start counting afresh. Its first error shows a ninth dialog with its
    // own place B and no warning, and a Yes lets it finish.
    ui.vikaVastaukset = {true};
    bool jatkui = false;
    EXPECT_TRUE(Vartioitu(peli, "B", {vika, [&] { jatkui = true; }}));
    EXPECT_TRUE(jatkui);
    ASSERT_EQ(Dialogit().size(), 9u);
    EXPECT_NE(Dialogit().back().find("Vian paikka : B\n"), std::string::npos);
    EXPECT_EQ(Dialogit().back().find("Huom!"), std::string::npos);
}

TEST_F(Vika, KirjastonPoikkeusOnAjonAikainenVirhe)
{
    // A standard library exception that is not the game's own error still gets a dialog, and a Yes
    // continues the routine.
    ui.vikaVastaukset = {true};
    bool jatkui = false;
    EXPECT_TRUE(Vartioitu(peli, "P", {[] { throw std::out_of_range("at"); }, [&] { jatkui = true; }}));
    EXPECT_TRUE(jatkui);
    ASSERT_EQ(Dialogit().size(), 1u);
    // Such an exception is reported under number 9 with its description.
    EXPECT_NE(Dialogit()[0].find("vikanro.9  Selite : Indeksi alueen ulkopuolella"), std::string::npos);
}

TEST_F(Vika, SivuvikaNimeääAjonEikäPysäytäSitä)
{
    // The No queued here does not stop the guarded routine, because the error is reported through
    // IlmoitaJaJatka inside a step.
    ui.vikaVastaukset = {false};
    bool jatkui = false;
    // The routine returns true, the next step runs and VirheJatka keeps the value the step set, so
    // a reported error leaves the run's state as it was.
    EXPECT_TRUE(Vartioitu(peli, "Torpi pää formi. Seuraava päivä kohdassa.",
                          {[&] {
                               peli.m.VirheJatka = true;
                               IlmoitaJaJatka(peli, Virhe(virhe::EiTiedostoa));
                               EXPECT_TRUE(peli.m.VirheJatka);
                           },
                           [&] { jatkui = true; }}));
    EXPECT_TRUE(jatkui);
    ASSERT_EQ(Dialogit().size(), 1u);
    // The reported error takes the place of the guarded routine it happened in.
    EXPECT_NE(Dialogit()[0].find("Vian paikka : Torpi pää formi. Seuraava päivä kohdassa.\n"), std::string::npos);

    // Outside any guarded routine the place is unknown.
    ui.vikaVastaukset = {true};
    // Called with no guarded routine running, it gets the Yes queued just above.
    IlmoitaJaJatka(peli, Virhe(virhe::EiTiedostoa));
    EXPECT_NE(Dialogit().back().find("Vian paikka : Tuntematon / määrittämätön"), std::string::npos);
}

} // namespace
} // namespace torpi
