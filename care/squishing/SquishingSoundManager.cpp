/*
 * Connects the controller's start, move and end events to the matching player methods. Initialize
 * subscribes and Dispose undoes it, with a flag recording which state holds.
 */
#include "care/squishing/SquishingSoundManager.h"

#include "care/squishing/SquishingController.h"
#include "care/squishing/SquishingSoundPlayer.h"

namespace Game::Care {

using Listener = Utils::Events::Listener<SquishingEvent>;

void SquishingSoundManager::Inject(engine::Injector& in) {
    in.Resolve(_controller);
    in.Resolve(_player);
}

void SquishingSoundManager::Initialize() {
    // Listeners take a raw pointer; the shared _player member keeps its target alive while they
    // are registered.
    auto* player = _player.get();
    _controller->OnSquishingStart().AddListener(Listener(player, &SquishingSoundPlayer::OnSquishingStart));
    _controller->OnSquishing().AddListener(Listener(player, &SquishingSoundPlayer::OnSquishing));
    _controller->OnSquishingEnd().AddListener(Listener(player, &SquishingSoundPlayer::OnSquishingEnd));
    _subscribed = true;
}

void SquishingSoundManager::Dispose() {
    // Makes a second Dispose, or one without Initialize, do nothing.
    if (!_subscribed) return;
    _subscribed = false;
    auto* player = _player.get();
    // Removal passes the same player and method pairs that were added.
    _controller->OnSquishingStart().RemoveListener(Listener(player, &SquishingSoundPlayer::OnSquishingStart));
    _controller->OnSquishing().RemoveListener(Listener(player, &SquishingSoundPlayer::OnSquishing));
    _controller->OnSquishingEnd().RemoveListener(Listener(player, &SquishingSoundPlayer::OnSquishingEnd));
}

}  // namespace Game::Care
