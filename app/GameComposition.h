#pragma once
// The composition root of the game: every binding of the project container, from the platform's
// stand-ins and the configuration assets to the app and game services and the entry point, plus the
// game's scenes and the bootstrap scene. The project installers live in app/installers/ because they
// bind concrete services of every subsystem, which only this folder may depend on.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/data/KeyValueStore.h"
#include "engine/data/Settings.h"
#include "engine/di/Context.h"
#include "engine/platform/PlatformServices.h"

namespace app {

struct GameCompositionOptions {
    std::shared_ptr<engine::KeyValueStore> store;
    std::shared_ptr<engine::Settings> settings;
    engine::PlatformServices platform;
    std::filesystem::path assetsDir;
    std::string openAtStart;  // a registered opener's name (Navigation::Openers), or empty
};

// Call with an App running and before the context starts; starting it starts the app bootstrap (at the
// first frame update), which ends in the home scene with the main screen.
void ComposeGame(engine::Context& project, const GameCompositionOptions& options);

}  // namespace app
