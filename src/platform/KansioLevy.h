#pragma once
// Writes that must survive the process being killed or the machine losing power: the file's
// content reaches the disk before the caller goes on, and so do a folder's renames.
#include <filesystem>
#include <string_view>
#include <system_error>

namespace torpi {

// Creates or truncates the file, writes the content and flushes it to the disk. The error
// of the first step that failed, or none.
std::error_code KirjoitaLevylle(const std::filesystem::path& polku, std::string_view sisältö);

// Flushes the folder's entries (new names, renames, removals) to the disk.
std::error_code VieKansioLevylle(const std::filesystem::path& kansio);

} // namespace torpi
