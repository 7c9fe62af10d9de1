/*
 * Replaces a file in one step by writing a temporary sibling and renaming it over the target.
 */
#include "Kirjoitus.h"

#include <unistd.h>

#include <fstream>
#include <string>
#include <system_error>

namespace assetgen {

bool KirjoitaKokonaan(const std::filesystem::path& polku, const std::vector<std::uint8_t>& tavut)
{
    namespace fs = std::filesystem;
    std::error_code virhe;
    // The error is not checked here. A missing folder makes the open below fail, and that is
    // reported instead.
    fs::create_directories(polku.parent_path(), virhe);
    // Hidden, and named by the process, so two generators never share one.
    const fs::path väliaikainen =
        polku.parent_path() / ("." + polku.filename().string() + ".osa" + std::to_string(::getpid()));
    bool ok;
    {
        std::ofstream f(väliaikainen, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(tavut.data()), static_cast<std::streamsize>(tavut.size()));
        f.close();
        // The stream state is read after close(), so a failed final flush also counts as a failed
        // write.
        ok = static_cast<bool>(f);
    }
    if (ok) {
        fs::rename(väliaikainen, polku, virhe);
        ok = !virhe;
    }
    // The temporary file is removed after a failed write as well as after a failed rename, so no
    // partial file is left behind.
    if (!ok)
        fs::remove(väliaikainen, virhe);
    return ok;
}

} // namespace assetgen
