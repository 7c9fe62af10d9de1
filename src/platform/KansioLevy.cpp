/*
 * Writes a file or flushes a folder's entries with raw POSIX calls. Each descriptor sits in a
 * guard that closes it on every early return, and the caller gets the error of the first call that
 * failed.
 */
#include "platform/KansioLevy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace torpi {

namespace {

std::error_code Viimeisin()
{
    // Reads errno, so it must run straight after the failing call, before anything else can change
    // it.
    return {errno, std::generic_category()};
}

// Closes the descriptor whatever happens on the way.
class Kahva {
public:
    explicit Kahva(int fd) : fd_(fd) {}
    ~Kahva()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Kahva(const Kahva&) = delete;
    Kahva& operator=(const Kahva&) = delete;
    int fd() const { return fd_; }
    std::error_code Sulje()
    {
        // The descriptor is given up before closing, so the destructor never closes it again, and
        // the caller still gets close's own error.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? std::error_code() : Viimeisin();
    }

private:
    int fd_;
};

} // namespace

std::error_code KirjoitaLevylle(const std::filesystem::path& polku, std::string_view sisältö)
{
    Kahva kahva(::open(polku.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (kahva.fd() < 0)
        return Viimeisin();
    while (!sisältö.empty()) {
        // A write may take only part of the content, so the loop goes on from where it stopped; an
        // interrupted call is repeated.
        const ssize_t n = ::write(kahva.fd(), sisältö.data(), sisältö.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Viimeisin();
        }
        sisältö.remove_prefix(static_cast<std::size_t>(n));
    }
    // The content reaches the disk before the descriptor is closed and success is reported.
    if (::fsync(kahva.fd()) != 0)
        return Viimeisin();
    return kahva.Sulje();
}

std::error_code VieKansioLevylle(const std::filesystem::path& kansio)
{
    Kahva kahva(::open(kansio.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (kahva.fd() < 0)
        return Viimeisin();
    // Some file systems cannot flush a folder; the files themselves are on the disk already.
    if (::fsync(kahva.fd()) != 0 && errno != EINVAL && errno != EROFS)
        return Viimeisin();
    return kahva.Sulje();
}

} // namespace torpi
