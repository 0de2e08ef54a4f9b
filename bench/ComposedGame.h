#pragma once
// The game composed as the pet binary composes it headless, on a stepped app: the platform's stand-ins,
// every configuration asset and the pet's body, and the context's start.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/GameComposition.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Settings.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/PlatformServices.h"
#include "engine/testing/TestApp.h"

namespace PetBench {

struct ComposedGame {
    engine::testing::TestApp app;
    std::optional<engine::ProjectContext> project{std::in_place};

    // `dataDirName`: the data directory's name under the temporary directory.
    void Compose(const std::string& dataDirName) {
        const auto dataDir = std::filesystem::temp_directory_path() / dataDirName;
        std::filesystem::create_directories(dataDir);
        auto settings = std::make_shared<engine::Settings>();
        auto store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
        engine::DesktopPlatformOptions options;
        options.dataDirectory = dataDir;
        options.localizationDirectory = std::filesystem::path(PET_ASSETS_DIR) / "localization";
        options.clock = app.app().ClockPtr();
        auto platform = engine::CreateDesktopPlatform(*settings, store, options);
        platform.AttachTo(app.app());
        app::ComposeGame(*project, {store, settings, std::move(platform), PET_ASSETS_DIR, {}});
        project->Start();
    }
    ~ComposedGame() { project.reset(); }
};

}  // namespace PetBench
