/*
 * Reads the span and the two energy flags from the remote config, then has each eligible
 * time-based modifier apply that span in one call. Execute settles the span and the flags before
 * it touches a modifier, and finishes without suspending.
 */
#include "home/commands/gameplay/Timeskip.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/di/TypeId.h"
#include "foundation/app/tutorial/TutorialStep.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/IModifierByTime.h"

namespace Game::Commands::Gameplay {

void Timeskip::Inject(engine::Injector& in) {
    in.Resolve(_remoteConfigService);
    in.Resolve(_propertiesService);
    in.Resolve(_tutorialService);
}

std::chrono::seconds Timeskip::Interval() const {
    const auto minutes = static_cast<float>(_remoteConfigService->GetValue(kMinutesKey).DoubleValue());
    // Has to precede the casts below: converting NaN or infinity to an integer is undefined.
    if (!std::isfinite(minutes) || minutes < 0) {
        engine::Log::Warning("time skip: \"{}\" is {}; nothing is skipped", kMinutesKey, minutes);
        return std::chrono::seconds(0);
    }
    // For 1.75 this gives 1 minute and 0.75 * 60 = 45 seconds; fractions of a second are dropped.
    const float wholeMinutes = std::trunc(minutes);
    const float wholeSeconds = std::trunc((minutes - wholeMinutes) * 60.0f);
    return std::chrono::minutes(static_cast<long long>(wholeMinutes)) +
           std::chrono::seconds(static_cast<long long>(wholeSeconds));
}

bool Timeskip::EnergyOnly() const {
    // This flag holds with or without the tutorial; the other counts only until the TimeSkip step
    // is completed.
    if (_remoteConfigService->GetValue(kEnergyOnlyKey).BoolValue()) return true;
    return _remoteConfigService->GetValue(kEnergyOnlyInTutorialKey).BoolValue() &&
           !_tutorialService->IsStepCompleted(::Services::Tutorial::TutorialStep::TimeSkip);
}

engine::Task<> Timeskip::Execute() {
    const auto interval = Interval();
    const bool energyOnly = EnergyOnly();
    // A snapshot: a need change may add or remove modifiers while the list is walked.
    const Game::Properties::PropertyModifiers modifiers = _propertiesService->PropertiesModifiers();
    for (const auto& modifier : modifiers) {
        if (energyOnly && modifier->PropertyType() != engine::TypeIdOf<Game::Properties::EnergyProperty>()) continue;
        // Modifiers that do not work by time give null here and are left alone.
        if (auto* byTime = dynamic_cast<Game::Properties::IModifierByTime*>(modifier.get()))
            byTime->ModifyByTimeInterval(interval);
    }
    co_return;
}

}  // namespace Game::Commands::Gameplay
