# The fuzz targets, each with its source and the files its search starts from. Read by the
# normal build (a plain replay of each) and by the libFuzzer build beside it.
set(TORPI_FUZZ_KOHTEET Lukija Asetukset Ennatyslistat Ravihevoset)
file(GLOB TORPI_FUZZ_SIEMENET_Lukija ${TORPI_JUURI}/tests/fixtures/saves/*.sav)
set(TORPI_FUZZ_SIEMENET_Asetukset ${TORPI_JUURI}/assets/Data/Asetukset.dat)
file(GLOB TORPI_FUZZ_SIEMENET_Ennatyslistat ${TORPI_JUURI}/assets/Alkutila/Top*.dat)
set(TORPI_FUZZ_SIEMENET_Ravihevoset ${TORPI_JUURI}/assets/Data/RaviHevoset.txt)
# Saved games as plain lines, before the scrambling: the reader's target scrambles its input a
# second time, so mutations of these stay numbers and texts the reader takes in.
file(GLOB TORPI_FUZZ_SELVAT ${TORPI_JUURI}/tests/fuzz/siemenet/*.txt)
list(APPEND TORPI_FUZZ_SIEMENET_Lukija ${TORPI_FUZZ_SELVAT})
