#pragma once
// Binds the slow-motion hint for the first "zuvurOvezuTutorialSteps" throws (none at 0 or less), and in
// every case runs the games tab's tutorial installer for the onboarding game's goal.
#include "engine/core/Object.h"
#include "engine/di/Installer.h"
#include "minigames/slicing/tutorial/TutorialPointerWrapper.h"

namespace Game::MiniGames::ZuvurOvezu {

class TutorialInstaller final : public engine::Installer {
public:
    static constexpr const char* kStepsKey = "zuvurOvezuTutorialSteps";

    explicit TutorialInstaller(TutorialPointerWrapper* pointer) : _pointer(pointer) {}
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<TutorialPointerWrapper> _pointer;
};

}  // namespace Game::MiniGames::ZuvurOvezu
