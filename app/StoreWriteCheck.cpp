/*
 * Tests the store in four stages (stat, mode bits, a trial open, its directory) and stops at the
 * first failure, whose text goes into reason.
 */
#include "app/StoreWriteCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

bool StoreIsWritable(const std::filesystem::path& file, std::string& reason) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        if (errno == ENOENT) return true;
        reason = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "not a regular file";
        return false;
    }
    // A file at mode 0444 gives 0444 & 0222 = 0 and is refused; 0644 leaves 0200 and goes on.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        reason = "the file is read-only";
        return false;
    }
    // Without O_CREAT or O_TRUNC the trial leaves the contents as they were.
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    ::close(fd);
    // SQLite writes a journal beside the store.
    if (::access(file.parent_path().empty() ? "." : file.parent_path().c_str(), W_OK) != 0) {
        reason = std::string("its directory cannot be written: ") + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace app
