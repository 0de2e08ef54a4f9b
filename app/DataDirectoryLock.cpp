#include "app/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace app {

DataDirectoryLock::~DataDirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
}

void DataDirectoryLock::Abandon() {
    if (fd_ < 0) return;
    // Unlinked while still held: an instance that opened the file meanwhile finds it gone once it gets
    // the lock, and starts over on a file of its own.
    if (created_) ::unlink(file_.c_str());
    ::close(fd_);
    fd_ = -1;
}

std::unique_ptr<DataDirectoryLock> DataDirectoryLock::Acquire(const std::filesystem::path& directory,
                                                              std::string& error) {
    const std::filesystem::path file = directory / kFileName;
    // A few rounds at most: each one lost means another instance let go of a file it had just made.
    for (int attempt = 0; attempt < 8; ++attempt) {
        bool created = true;
        int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) {
            created = false;
            fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
        }
        if (fd < 0) {
            if (errno == ENOENT) continue;  // taken away between the two opens
            error = "cannot make the lock file " + file.string() + ": " + std::strerror(errno);
            return nullptr;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int reason = errno;
            if (reason == EWOULDBLOCK) {
                char buffer[32] = {};
                const ssize_t n = ::pread(fd, buffer, sizeof(buffer) - 1, 0);
                std::string holder = n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
                while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
                error = "the data directory " + directory.string() + " is in use by another game (process " +
                        (holder.empty() ? std::string("unknown") : holder) + ")";
            } else {
                error = "cannot lock " + file.string() + ": " + std::strerror(reason);
            }
            ::close(fd);
            return nullptr;
        }
        // The lock counts only on the file the directory still holds.
        struct stat held {}, named {};
        if (::fstat(fd, &held) != 0 || ::stat(file.c_str(), &named) != 0 || held.st_ino != named.st_ino ||
            held.st_dev != named.st_dev) {
            ::close(fd);
            continue;
        }
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) != 0 ||
            ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
            // The lock holds without the id; only the second instance's message is poorer.
        }
        return std::unique_ptr<DataDirectoryLock>(new DataDirectoryLock(fd, file, created));
    }
    error = "cannot lock " + file.string() + ": other games keep taking it";
    return nullptr;
}

}  // namespace app
