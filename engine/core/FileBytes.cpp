/*
 * Loads a whole regular file either as a private read-only mapping or, when mapping fails or the
 * file is empty, into a vector. Open picks one of the two, and a non-null mapped_ tells Bytes, the
 * move operations and the destructor which one holds the data. ReadFileBytes copies out of
 * whichever it was.
 */
#include "engine/core/FileBytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {

namespace {

class Descriptor {
public:
    explicit Descriptor(const std::filesystem::path& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int fd;
};

// A read may return fewer bytes than asked, so the loop goes on until size reaches zero. An end of
// file before that counts as failure, since the caller would be left with a partly filled buffer.
bool ReadAll(int fd, std::uint8_t* into, std::size_t size) {
    while (size > 0) {
        const auto n = ::read(fd, into, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        into += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<FileBytes> FileBytes::Open(const std::filesystem::path& path) {
    // Closes on every return below; a mapping stays valid after its descriptor is closed.
    const Descriptor file(path);
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const auto size = static_cast<std::size_t>(info.st_size);
    FileBytes bytes;
    // mmap refuses a zero length, so an empty file takes the read path and yields an empty vector.
    if (size > 0) {
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.fd, 0);
        if (mapped != MAP_FAILED) {
            bytes.mapped_ = mapped;
            bytes.mappedSize_ = size;
            return bytes;
        }
    }
    bytes.read_.resize(size);
    if (!ReadAll(file.fd, bytes.read_.data(), size)) return std::nullopt;
    return bytes;
}

// Clearing the source's pointer leaves one owner, so the mapping is unmapped once.
FileBytes::FileBytes(FileBytes&& other) noexcept
    : mapped_(std::exchange(other.mapped_, nullptr)),
      mappedSize_(std::exchange(other.mappedSize_, 0)),
      read_(std::move(other.read_)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    if (this != &other) {
        if (mapped_) ::munmap(mapped_, mappedSize_);
        mapped_ = std::exchange(other.mapped_, nullptr);
        mappedSize_ = std::exchange(other.mappedSize_, 0);
        read_ = std::move(other.read_);
    }
    return *this;
}

FileBytes::~FileBytes() {
    if (mapped_) ::munmap(mapped_, mappedSize_);
}

std::span<const std::uint8_t> FileBytes::Bytes() const {
    if (mapped_) return {static_cast<const std::uint8_t*>(mapped_), mappedSize_};
    return read_;
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
    const auto file = FileBytes::Open(path);
    if (!file) return std::nullopt;
    const auto bytes = file->Bytes();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace engine
