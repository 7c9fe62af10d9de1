// A test program that passes its test and does harm only after it: a block lost at exit, or
// undefined arithmetic or a freed block read in a destructor after main. The sanitizers report
// it after the run's last word, so ctest must fail it on the report itself. Built only with
// the sanitizers; ctest runs it once for each harm and expects every run to fail.
#include <gtest/gtest.h>

#include <climits>
#include <string_view>

#include "support/Loppusana.h"

namespace {

std::string_view haitta;

[[gnu::noinline]] void HukkaaLohko()
{
    int* volatile lohko = new int[8];
    lohko = nullptr;
}

struct Lopuksi {
    ~Lopuksi()
    {
        if (haitta == "ylivuoto") {
            volatile int suurin = INT_MAX;
            volatile int yli = suurin + 1;
            static_cast<void>(yli);
        } else if (haitta == "vapautettu") {
            int* volatile lohko = new int(1);
            delete lohko;
            volatile int luettu = *lohko;
            static_cast<void>(luettu);
        }
    }
} lopuksi;

} // namespace

TEST(Testiajo, HaittaLopussa)
{
    if (haitta == "vuoto")
        HukkaaLohko();
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1)
        haitta = argv[1];
    return torpi::testi::Loppusana(RUN_ALL_TESTS());
}
