/*
 * Writes a patterned file and an empty one to a temporary folder and checks that Open and
 * ReadFileBytes return the exact bytes, while a missing path and a folder give nothing.
 */
#include "engine/core/FileBytes.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FileBytesTest, AFileComesWholeAndWhatCannotBeReadGivesNothing) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("file-bytes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string text(100000, '\0');
    // Seven is odd, so the pattern runs through all 256 byte values, zero included, before it
    // repeats.
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 7);
    // The temporary stream closes at the end of the statement, so the bytes are flushed before
    // Open.
    std::ofstream(dir / "some.bin", std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    std::ofstream(dir / "empty.bin", std::ios::binary);

    const auto file = FileBytes::Open(dir / "some.bin");
    ASSERT_TRUE(file);
    const auto bytes = file->Bytes();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), text);
    const auto copy = ReadFileBytes(dir / "some.bin");
    ASSERT_TRUE(copy);
    EXPECT_EQ(std::string(copy->begin(), copy->end()), text);

    const auto empty = FileBytes::Open(dir / "empty.bin");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Bytes().empty());
    EXPECT_FALSE(FileBytes::Open(dir / "missing.bin"));
    EXPECT_FALSE(FileBytes::Open(dir)) << "a folder";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
