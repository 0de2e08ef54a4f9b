#pragma once
// The game's scene bindings, in order: the board, the framework's session (score, session manager, end of
// run, accumulators), the mode provider, the dance floor, the generator, the music, the impact manager and
// the first-run score goal.
#include "engine/core/Object.h"
#include "engine/di/Installer.h"
#include "minigames/musicdance/MusicAndDanceCompanionsManager.h"
#include "minigames/musicdance/MusicAndDanceMusicPlayer.h"

namespace Game::MiniGames::MusicAndDance {

class MusicAndDanceUI;

class MusicAndDanceInstaller final : public engine::Installer {
public:
    MusicAndDanceInstaller(MusicAndDanceUI* board, MusicAndDanceFloor floor, MusicAndDanceMusic music = {});

    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<MusicAndDanceUI> _musicAndDanceUI;
    MusicAndDanceFloor _floor;
    MusicAndDanceMusic _music;
};

}  // namespace Game::MiniGames::MusicAndDance
