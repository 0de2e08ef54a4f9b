#pragma once
// A whole file's bytes for loaders of binary assets (sounds, pictures, the pet's body), which a start goes
// through by megabytes: mapped read-only where the system can (no copy, and no fresh memory to fault in),
// else read in one go. Never a byte-by-byte stream.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class FileBytes {
public:
    // Nothing when the file cannot be opened or read whole.
    static std::optional<FileBytes> Open(const std::filesystem::path& path);

    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes();

    // Valid while this lives.
    std::span<const std::uint8_t> Bytes() const;

private:
    FileBytes() = default;

    void* mapped_ = nullptr;
    std::size_t mappedSize_ = 0;
    std::vector<std::uint8_t> read_;
};

// The bytes as a vector of their own, for those who keep them.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);

}  // namespace engine
