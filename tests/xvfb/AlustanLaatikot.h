#pragma once
// A new game on the bare X display whose notices come in the platform's own box, for real, so
// the X server shows it and takes it away again; the notices are kept for the test.
#include <memory>
#include <string>

#include "land/windows/MaaKuori.h"
#include "xvfb/Xvfb.h"

namespace torpi::testi {

struct XAlustanLaatikoin : MaaKuori {
    struct : TorpiPelaaja {
        using TorpiPelaaja::TorpiPelaaja;
        void Ilmoitus(const std::string& teksti, const std::string& otsikko) override
        {
            ilmoitukset.push_back(teksti);
            IkkunaPelaaja::Ilmoitus(teksti, otsikko);
        }
    } oikea{pohja};

    void SetUp() override
    {
        if (!XvfbPuuttuu.empty())
            GTEST_SKIP() << XvfbPuuttuu;
        peli = std::make_unique<Peli>(oikea, rnd, Kansio(ohjelma));
        pohja.Kiinnitä(*peli);
        peli->m.OhjelmaVersio = 1.6f;
        UusiPeli();
        ASSERT_TRUE(PaljaallaNäytöllä(pohja));
    }
};

} // namespace torpi::testi
