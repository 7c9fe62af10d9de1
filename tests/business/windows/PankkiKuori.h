#pragma once
// A new game with a small holding and 5000 in cash, for the bank window's tests.
#include "land/windows/MaaKuori.h"

namespace torpi::testi {

struct PankkiKuori : MaaKuori {
    void SetUp() override
    {
        UusiPeli();
        peli->m.Raha = 5000;
        peli->m.NavetanKoko = 10;
        peli->m.SiilonKoko = 100;
        peli->m.VarastonKoko = 100;
        peli->m.PeltoHa = 5;
    }
};

} // namespace torpi::testi
