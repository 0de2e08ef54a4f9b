#pragma once
// The framework's part of the slicing scene: the visit's accumulators (kept when a restart hands them over),
// the run's progress manager on "zuvurOvezuScoreParameters", the session manager and the end-of-run flow.
// An unparsable "zuvurovezuImpact" falls back to the key's compiled default with a warning.
#include "engine/di/Installer.h"

namespace Game::MiniGames::ZuvurOvezu {

class ZuvurOvezuInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::MiniGames::ZuvurOvezu
