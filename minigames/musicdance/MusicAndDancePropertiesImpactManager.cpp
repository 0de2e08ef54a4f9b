/*
 * Turns sorted notes into need impact. Initialize subscribes to the board's note event and opens
 * an accumulator session, each event then adds one positive action weighted by the visit's
 * multiplier, and Dispose unsubscribes.
 */
#include "minigames/musicdance/MusicAndDancePropertiesImpactManager.h"

#include <string>

#include "contracts/foundation/utils/events/Listener.h"
#include "engine/di/Injector.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"
#include "minigames/framework/impact/MiniGameImpactAccumulator.h"
#include "minigames/musicdance/MusicAndDanceUI.h"

namespace Game::MiniGames::MusicAndDance {

void MusicAndDancePropertiesImpactManager::Inject(engine::Injector& in) {
    std::shared_ptr<MusicAndDanceUI> ui;
    in.Resolve(ui);
    // The board is held without owning it, so it is looked up again and checked at each use.
    _musicAndDanceUI = ui.get();
    in.Resolve(_impactAccumulator);
    std::int32_t multiplier = 1;
    // A multiplier that is not bound, or is below 1, counts as 1: 3 stays 3, while 0 and -2 become
    // 1.
    if (in.TryResolveId(multiplier, std::string(Commands::Navigation::MiniGameLoadCommand::MULTIPLIER_ID)))
        _multiplier = multiplier > 1 ? multiplier : 1;
}

void MusicAndDancePropertiesImpactManager::Initialize() {
    if (MusicAndDanceUI* ui = _musicAndDanceUI.Get())
        ui->OnNoteSorted().AddListener(
            Utils::Events::Listener<>(this, &MusicAndDancePropertiesImpactManager::HandleNoteSorted));
    _impactAccumulator->StartNewSession();
}

void MusicAndDancePropertiesImpactManager::Dispose() {
    // The listener has to name the same object and method as in Initialize to match the one added
    // there.
    if (MusicAndDanceUI* ui = _musicAndDanceUI.Get())
        ui->OnNoteSorted().RemoveListener(
            Utils::Events::Listener<>(this, &MusicAndDancePropertiesImpactManager::HandleNoteSorted));
}

void MusicAndDancePropertiesImpactManager::HandleNoteSorted() {
    _impactAccumulator->TriggerPositiveAction(static_cast<float>(_multiplier));
}

}  // namespace Game::MiniGames::MusicAndDance
