#pragma once
// Whole-file reads and the crash-safe replacement of the saved game's files.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torpi {

// The error number of a file that exists but cannot be written or read.
inline constexpr int TiedostonKäyttö = 75;

// Beside a file being replaced: its new content until it takes the file's place, and its old
// content until every new file stands in place.
inline constexpr std::string_view UusiPääte = ".uusi";
inline constexpr std::string_view VanhaPääte = ".vanha";

std::filesystem::path Päätteellä(const std::filesystem::path& polku, std::string_view pääte);

// The whole content of a file as bytes; nullopt when it cannot be read, or is too big to read.
std::optional<std::string> LueTiedosto(const std::filesystem::path& polku);
// Whether the file is past what `LueTiedosto` reads: not one the game wrote or ships.
bool LiianSuuri(const std::filesystem::path& polku);

// Writes every file's new content beside it, flushed to the disk, and only then puts the new
// files in place, each by one atomic rename, with the old ones kept aside until all new ones
// stand. On a failure every file is as it was, no new or kept file remains, and the failure is
// thrown as a `Virhe` (76 for a missing folder, else 75). Should the process die on the way,
// the files beside (`UusiPääte`, `VanhaPääte`) let `KorjaaTallenne` put a whole set back.
void KorvaaTiedostot(const std::vector<std::pair<std::filesystem::path, std::string>>& tiedostot);

} // namespace torpi
