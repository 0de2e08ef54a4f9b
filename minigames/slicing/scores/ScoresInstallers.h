#pragma once
// GameplayEventsQualifiersInstaller runs ComboEventQualifierInstaller, which declares ComboSignal (no
// subscriber required) and binds the combo qualifier; ScoresInstaller binds the three score collectors
// (the progress manager and its "zuvurOvezuScoreParameters" come with the framework's bindings).
#include "engine/di/Installer.h"

namespace Game::MiniGames::ZuvurOvezu {

class ComboEventQualifierInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

class GameplayEventsQualifiersInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

class ScoresInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::MiniGames::ZuvurOvezu
