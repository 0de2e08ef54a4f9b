/*
 * Loads the list of required need levels once and checks squeezes against it, returning the first
 * failure. An empty optional stands for full agreement, whether a service is absent, the lesson is
 * unfinished or the value cannot be read.
 */
#include "care/squishing/ManualSquishingRestrictionsManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStep.h"
#include "care/commands/gameplay/properties/CheckPropertyLevel.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/config/RemoteConfigJson.h"

namespace Game::Care {

using Configs::RemoteConfig::Data::Properties::PropertyRestriction;

void ManualSquishingRestrictionsManager::Inject(engine::Injector& in) {
    _container = in.GetContainer().weak_from_this();
    in.TryResolve(_tutorialService);
    in.TryResolve(_remoteConfigService);
}

void ManualSquishingRestrictionsManager::Initialize() {
    // Cleared first, so a repeated Initialize that returns early does not keep an older list.
    _restrictions.reset();
    // The lesson is looked at here and not in CheckRestrictions, so finishing it later brings no
    // restrictions until Initialize runs again.
    if (!_tutorialService || !_remoteConfigService ||
        !_tutorialService->IsStepCompleted(::Services::Tutorial::TutorialStep::Squishing))
        return;
    try {
        _restrictions = Configs::RemoteConfig::TryParseJson<std::vector<PropertyRestriction>>(
            _remoteConfigService->GetValue(kRestrictionsKey).StringValue());
    } catch (const std::exception& e) {
        // Squeezing stays open rather than closed by a value we cannot read.
        engine::Log::Warning("squishing: \"{}\" not read ({}); the pet agrees to every squeeze", kRestrictionsKey,
                             e.what());
        _restrictions.reset();
    }
}

engine::Task<std::optional<std::string>> ManualSquishingRestrictionsManager::CheckRestrictions() {
    if (!_restrictions) co_return std::nullopt;
    // Copies: a check may outlive this manager when its scene unloads mid-squeeze.
    co_return co_await Game::Commands::Gameplay::CheckPropertyLevel::FirstFailure(_container, *_restrictions);
}

}  // namespace Game::Care
