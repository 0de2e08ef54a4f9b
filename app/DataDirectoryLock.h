#pragma once
// One game per data directory: an exclusive lock on a file in it, held while the game runs, so that
// a second instance cannot write the same store. The lock file holds the holder's process id, for the
// message the second instance prints. The kernel drops the lock when the holder exits, however it ends.
#include <filesystem>
#include <memory>
#include <string>

namespace app {

class DataDirectoryLock {
public:
    static constexpr const char* kFileName = "pet.lock";

    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    // nullptr with error filled when another process holds the directory or the lock file cannot be made.
    static std::unique_ptr<DataDirectoryLock> Acquire(const std::filesystem::path& directory, std::string& error);

    // For a run that stops before the game could run: lets go, and takes the lock file away when this
    // lock made it.
    void Abandon();

private:
    DataDirectoryLock(int fd, std::filesystem::path file, bool created)
        : fd_(fd), file_(std::move(file)), created_(created) {}
    int fd_ = -1;
    std::filesystem::path file_;
    bool created_ = false;
};

}  // namespace app
