#pragma once
// What the saving service and the statistics ask of an app start, for tests: its session number and the
// app's version.
#include <filesystem>
#include <string>

#include "engine/platform/IAppInfo.h"
#include "foundation/app/IAppSessionService.h"

namespace Game::Economy::Testing {

class SessionAt final : public ::Services::AppSession::IAppSessionService {
public:
    explicit SessionAt(int number) : number_(number) {}
    void Bootstrap() override {}
    engine::DateTime GetLastSessionQuitTime() override { return {}; }
    int GetSessionNumber() const override { return number_; }

private:
    int number_;
};

class AppVersion final : public engine::IAppInfo {
public:
    std::string Version() const override { return "1.3.1"; }
    std::string PackageId() const override { return "com.example.pet"; }
    std::filesystem::path DataDirectory() const override { return "."; }
    std::string DeviceUniqueId() const override { return "device"; }
};

}  // namespace Game::Economy::Testing
