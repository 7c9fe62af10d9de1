#pragma once
// Whole-file reads and all-or-nothing replacement of the saved game's files.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace torpi {

// The error number of a file that exists but cannot be written or read.
inline constexpr int TiedostonKäyttö = 75;

// The whole content of a file as bytes; nullopt when it cannot be read.
std::optional<std::string> LueTiedosto(const std::filesystem::path& polku);

// Writes every file's new content beside it and puts the new files in place only when all
// of them are complete. On a failure every file is as it was, no new or temporary file
// remains, and the failure is thrown as a `Virhe` (76 for a missing folder, else 75).
void KorvaaTiedostot(const std::vector<std::pair<std::filesystem::path, std::string>>& tiedostot);

} // namespace torpi
