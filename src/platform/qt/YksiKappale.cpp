#include "platform/qt/YksiKappale.h"

#include <QFile>

#include <filesystem>
#include <system_error>

#include "core/Virhe.h"

namespace torpi {

YksiKappale::YksiKappale(const Kansio& kansio)
{
    std::filesystem::path polku;
    try {
        polku = kansio.Kohde(Lukkotiedosto);
    } catch (const Virhe&) {
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(polku.parent_path(), ec);
    lukko_ = std::make_unique<QLockFile>(QFile::decodeName(polku.c_str()));
    // A lock is stale only when its process is gone. Judged by age as well, a copy started
    // half a minute after the first could take the lock from a game still running, where the
    // file system has no locks of its own to stop it.
    lukko_->setStaleLockTime(0);
}

YksiKappale::~YksiKappale() = default;

bool YksiKappale::Varaa()
{
    if (!lukko_ || lukko_->isLocked())
        return true;
    if (lukko_->tryLock(0))
        return true;
    return lukko_->error() != QLockFile::LockFailedError;
}

void YksiKappale::Vapauta()
{
    if (lukko_ && lukko_->isLocked())
        lukko_->unlock();
}

} // namespace torpi
