// A test that ends its process early, as the game's quit does (status 0, nothing after it).
// ctest runs it under the tests' pass rule and expects it to fail.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/Loppusana.h"

TEST(Testiajo, PäättyyKesken)
{
    std::_Exit(0);
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return torpi::testi::Loppusana(RUN_ALL_TESTS());
}
