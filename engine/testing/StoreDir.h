#pragma once
// A data directory of a test's own, emptied first and removed with the test, holding a real store file that
// each Open() reopens: a restart as the game makes one. Header-only, for test binaries.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/data/KeyValueStore.h"

namespace engine::testing {

struct StoreDir {
    explicit StoreDir(const std::string& prefix)
        : path(std::filesystem::path(::testing::TempDir()) /
               (prefix + "-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~StoreDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    StoreDir(const StoreDir&) = delete;
    StoreDir& operator=(const StoreDir&) = delete;

    std::shared_ptr<KeyValueStore> Open() const {
        return std::make_shared<KeyValueStore>(KeyValueStore::Open(path / "pet.db"));
    }

    std::filesystem::path path;
};

}  // namespace engine::testing
