#include "minigames/musicdance/MusicAndDanceMusicPlayer.h"

#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "engine/di/Injector.h"

namespace Game::MiniGames::MusicAndDance {

void MusicAndDanceMusicPlayer::Inject(engine::Injector& in) {
    in.Resolve(_events);
}

void MusicAndDanceMusicPlayer::Initialize() {
    _events->AddHandler(*this);
    _registered = true;
}

void MusicAndDanceMusicPlayer::LateDispose() {
    if (_registered) _events->RemoveHandler(*this);
    _registered = false;
}

}  // namespace Game::MiniGames::MusicAndDance
