#pragma once
// A fresh, empty folder of the test's own under the system's temporary folder.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace torpi::testi {

inline std::filesystem::path UusiKansio(const std::string& etuliite)
{
    std::string malli = (std::filesystem::temp_directory_path() / (etuliite + "-XXXXXX")).string();
    if (!::mkdtemp(malli.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    return malli;
}

} // namespace torpi::testi
