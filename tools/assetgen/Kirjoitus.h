#pragma once
// A file written whole or not at all: the bytes go to a temporary name beside the file and
// take its place by a rename, so whoever reads the program folder meanwhile (a test run
// during a rebuild) sees the old file or the new one, never half of one.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace assetgen {

// False when the file could not be written; the old file, if any, then stays as it was.
bool KirjoitaKokonaan(const std::filesystem::path& polku, const std::vector<std::uint8_t>& tavut);

} // namespace assetgen
