// Every way out of the program, each in a game of its own on the soak's X server, by real keys
// and clicks: Esc on the start panel, the window closed as a window manager closes it, the quit
// question answered "Kyllä", and the record list's "Sulje" after retiring. Each must end the
// program in time with status 0, no sanitizer report, the log's quit line once and no lock left.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "soak/Ohjaus.h"
#include "support/Aikaraja.h"
#include "support/Loppusana.h"

namespace torpi::testi {
namespace {

XNäyttö* Näyttö = nullptr;

struct Lopetus : ::testing::Test {
    XNäyttö& x = *Näyttö;
    std::unique_ptr<Peliprosessi> peli;

    void SetUp() override { x.Alusta(); }

    Kartta Alkuun()
    {
        peli = std::make_unique<Peliprosessi>(false);
        const Kartta k = OdotaAlkua(*peli);
        OsoitinPeliin(x, k);
        return k;
    }
    Kartta Peliin()
    {
        peli = std::make_unique<Peliprosessi>(true);
        const Kartta k = JatkaPeliä(x, *peli);
        OsoitinPeliin(x, k);
        return k;
    }
    Kartta Odota(const char* mitä, const std::function<bool(const Kartta&)>& ehto)
    {
        return OdotaKarttaa(*peli, mitä, ehto);
    }
    Kartta Lopetuskysymys()
    {
        return Odota("the quit question", [](const Kartta& k) { return k.Lopetuskysymys() && k.käytössä; });
    }
    void Paina(const Kartta& k, const char* ohjain)
    {
        const Ohjain* o = k.Etsi(ohjain);
        ASSERT_NE(o, nullptr) << ohjain << " is not on the screen; " << Kuvaus(k);
        Napsauta(x, *o);
    }

    // The way out taken: the program ends as a player's quit ends it.
    void PuhdasLoppu(const std::string& miten)
    {
        SCOPED_TRACE(miten);
        const std::optional<Kartta> ennen = peli->Ruutu();
        ASSERT_TRUE(peli->OdotaLoppua(AikarajaMs()))
            << "the game did not end; " << (ennen ? Kuvaus(*ennen) : "no map");
        const std::string loki = peli->Loki();
        EXPECT_EQ(Puhdistinraportti(loki), "") << loki;
        EXPECT_EQ(peli->Loppu(), "status 0") << peli->LokinLoppu(30);
        EXPECT_EQ(peli->Lopetuksia(), 1) << "the quit line in the log:\n" << loki;
        EXPECT_FALSE(peli->LukkoJäljellä()) << "Data/Torpi.lock was left behind";
    }
};

TEST_F(Lopetus, EscAlkupaneelissa)
{
    Alkuun();
    ASSERT_TRUE(x.Paina("Escape"));
    PuhdasLoppu("Esc on the start panel");
}

// Closing the one window, in each kind of place the program can stand: its event loop, a game,
// a question's wait, a month's run.
struct Sulkeminen {
    const char* nimi;
    std::function<void(Lopetus&)> valmistele;
};

const Sulkeminen Sulkemiset[] = {
    {"Alkupaneelissa", [](Lopetus& l) { l.Alkuun(); }},
    {"Paaikkunassa", [](Lopetus& l) { l.Peliin(); }},
    {"Lopetuskysymyksessa",
     [](Lopetus& l) {
         l.Peliin();
         l.x.Paina("Escape");
         l.Lopetuskysymys();
     }},
    {"KuukaudenAjossa",
     [](Lopetus& l) {
         const Kartta k = l.Peliin();
         Napsauta(l.x, *k.Etsi("Command4"), 3);
         const Kartta valikko = l.Odota("the day menu", [](const Kartta& m) {
             return m.Rivi("Päivävalikko", "Kuluta kuukausi") != nullptr;
         });
         Napsauta(l.x, *valikko.Rivi("Päivävalikko", "Kuluta kuukausi"));
         // The date shown moves on under the run.
         l.Odota("the month's run", [&](const Kartta& m) { return m.päivä != k.päivä; });
     }},
};

void PrintTo(const Sulkeminen& s, std::ostream* ulos)
{
    *ulos << s.nimi;
}

struct IkkunanSulkeminen : Lopetus, ::testing::WithParamInterface<Sulkeminen> {};

TEST_P(IkkunanSulkeminen, PäättääOhjelmanPuhtaasti)
{
    GetParam().valmistele(*this);
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<Kartta> k = peli->Ruutu();
    ASSERT_TRUE(k && k->ikkuna != 0) << "no window to close";
    x.PyydäSulkemaan(k->ikkuna);
    PuhdasLoppu(std::string("the window closed ") + GetParam().nimi);
}

INSTANTIATE_TEST_SUITE_P(Paikoissa, IkkunanSulkeminen, ::testing::ValuesIn(Sulkemiset),
                         [](const ::testing::TestParamInfo<Sulkeminen>& i) { return std::string(i.param.nimi); });

// "Kyllä" to the quit question, asked by Esc on "Seuraava päivä" or by the main window's button.
struct Kysyjä {
    const char* nimi;
    std::function<void(Lopetus&, const Kartta&)> kysy;
};

const Kysyjä Kysyjät[] = {
    {"EscSeuraavallaPaivalla",
     [](Lopetus& l, const Kartta& k) {
         ASSERT_EQ(k.fokus, "Command4") << Kuvaus(k);
         l.x.Paina("Escape");
     }},
    {"LopetaPeliNappi", [](Lopetus& l, const Kartta& k) { l.Paina(k, "Lopetus"); }},
};

void PrintTo(const Kysyjä& k, std::ostream* ulos)
{
    *ulos << k.nimi;
}

struct KyllaLopetukseen : Lopetus, ::testing::WithParamInterface<Kysyjä> {};

TEST_P(KyllaLopetukseen, PäättääOhjelmanPuhtaasti)
{
    const Kartta k = Peliin();
    GetParam().kysy(*this, k);
    ASSERT_FALSE(HasFatalFailure());
    Lopetuskysymys();
    ASSERT_TRUE(x.Paina("k"));
    PuhdasLoppu(std::string("Kyllä to the quit question by ") + GetParam().nimi);
}

INSTANTIATE_TEST_SUITE_P(Kysyjat, KyllaLopetukseen, ::testing::ValuesIn(Kysyjät),
                         [](const ::testing::TestParamInfo<Kysyjä>& i) { return std::string(i.param.nimi); });

TEST_F(Lopetus, EnnatyslistanSuljeEläkkeenJälkeen)
{
    const Kartta pää = Peliin();
    Paina(pää, "Command7");
    ASSERT_FALSE(HasFatalFailure());
    const Kartta tilanne =
        Odota("the status window", [](const Kartta& k) { return k.Edessä("Tilanne") && k.Etsi("Command4"); });
    Paina(tilanne, "Command4");
    ASSERT_FALSE(HasFatalFailure());
    Odota("the retirement question", [](const Kartta& k) { return k.Edessä("Message") && k.Etsi("kyllä"); });
    ASSERT_TRUE(x.Paina("k"));
    const Kartta tarina =
        Odota("the story", [](const Kartta& k) { return k.Edessä("Tilanne") && k.Etsi("Command7"); });
    Paina(tarina, "Command7");
    ASSERT_FALSE(HasFatalFailure());
    Odota("the name for the record list", [](const Kartta& k) { return k.Edessä("Syötelaatikko"); });
    ASSERT_TRUE(x.Paina("Return"));
    const Kartta lista =
        Odota("the record list", [](const Kartta& k) { return k.Edessä("Topten") && k.Etsi("Command1"); });
    Paina(lista, "Command1");
    PuhdasLoppu("the record list's Sulje after retiring");
}

} // namespace
} // namespace torpi::testi

int main(int argc, char** argv)
{
    using namespace torpi::testi;
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<XNäyttö> x;
    try {
        x = std::make_unique<XNäyttö>();
    } catch (const XvfbPuuttuu& e) {
        std::printf("[ TORPI    ] skipped: %s\n", e.what());
        // The status that ctest takes for "skipped".
        return Loppusana(77);
    } catch (const std::exception& e) {
        std::printf("[ TORPI    ] %s\n", e.what());
        return Loppusana(1);
    }
    Näyttö = x.get();
    const int tulos = RUN_ALL_TESTS();
    x.reset();
    return Loppusana(tulos);
}
