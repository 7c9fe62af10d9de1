// Window tests need one application object for the whole run. Unless told otherwise they draw
// offscreen and play to SDL's dummy audio device.
#include <gtest/gtest.h>

#include <utility>

#include "shell/windows/Sovellus.h"
#include "support/Loppusana.h"

int main(int argc, char** argv)
{
    const std::pair<const char*, const char*> oletukset[] = {{"QT_QPA_PLATFORM", "offscreen"},
                                                             {"SDL_AUDIODRIVER", "dummy"}};
    for (const auto& [nimi, arvo] : oletukset)
        if (qEnvironmentVariableIsEmpty(nimi))
            qputenv(nimi, arvo);
    int tulos = 1;
    {
        torpi::Sovellus app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        tulos = RUN_ALL_TESTS();
    }
    return torpi::testi::Loppusana(tulos);
}
