#pragma once
// The rich saved game offered by the start screen on a bare X display, with the record lists
// the program folder ships; the keys go through the X server to whatever it gives them to.
#include <filesystem>
#include <functional>
#include <string>

#include "game/windows/AlkuKuori.h"
#include "xvfb/Xvfb.h"

namespace torpi::testi {

struct XRikasKuori : AlkuKuori {
    void SetUp() override
    {
        if (!XvfbPuuttuu.empty())
            GTEST_SKIP() << XvfbPuuttuu;
        namespace fs = std::filesystem;
        const fs::path lähde(TORPI_LAHDEKANSIO);
        for (const char* pääte : {".sav", ".fxf"})
            fs::copy_file(lähde / "tests/fixtures/saves" / ("Rikas" + std::string(pääte)),
                          ohjelma / "Data" / ("Rikas" + std::string(pääte)));
        for (const char* lista : {"Topten.dat", "Topmilj.dat", "Top10v.dat"})
            fs::copy_file(lähde / "assets/Alkutila" / lista, ohjelma / "Data" / lista);
        Kirjoita("Data/Savetus.dat", "Rikas\r\n");
        Avaa();
        ASSERT_TRUE(PaljaallaNäytöllä(pohja));
    }

    // Tab to the button, then Return on it, which must bring `perillä` about.
    void Paina(const char* ikkuna, const char* nappi, const std::function<bool()>& perillä)
    {
        SCOPED_TRACE(ikkuna);
        TabJaReturn(pohja, Osa(ikkuna, nappi), perillä, AikarajaMs() / 10);
    }
    bool Edessä(const char* nimi) const
    {
        const PeliIkkuna* w = pohja.Etsi(QString::fromUtf8(nimi));
        return w && pohja.Aktiivinen() == w && w->isEnabled();
    }
};

} // namespace torpi::testi
