// The rules' tests: GoogleTest's own run, with the run's last word (see Loppusana.h).
#include <gtest/gtest.h>

#include "support/Loppusana.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return torpi::testi::Loppusana(RUN_ALL_TESTS());
}
