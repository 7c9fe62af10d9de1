/*
 * The program entry: it passes its arguments on to `AjaOhjelma`.
 */
#include "game/windows/Ohjelma.h"

int main(int argc, char** argv)
{
    return torpi::AjaOhjelma(argc, argv);
}
