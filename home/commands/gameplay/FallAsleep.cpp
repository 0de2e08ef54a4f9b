/*
 * Checks the configured sleeping restrictions, then either plays the refusal and fails, or sends
 * the pet to sleep and adds a modifier for each configured need it knows. The check comes first so
 * that a refusal leaves the pet's state and modifiers untouched. Inject must have run before
 * Execute, which uses the resolved services without testing them.
 */
#include "home/commands/gameplay/FallAsleep.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/app/tutorial/TutorialStep.h"
#include "care/commands/gameplay/properties/CheckPropertyLevel.h"
#include "pet/needs/ContinuousCleaningModifier.h"
#include "pet/needs/ContinuousEnergyModifier.h"
#include "pet/needs/ContinuousMoodModifier.h"
#include "pet/needs/ContinuousSatietyModifier.h"
#include "pet/needs/ContinuousWashingModifier.h"
#include "pet/needs/ModifiersTags.h"
#include "pet/statemachine/inputs/SleepInput.h"
#include "pet/view/animatorconstants/AnimatorTriggers.h"
#include "sdk/config/RemoteConfigJson.h"
#include "sdk/config/data/PropertyRestriction.h"

namespace Game::Commands::Gameplay {

using Configs::RemoteConfig::Data::Properties::PropertyRestriction;
using Configs::RemoteConfig::Data::Properties::PropertyType;

void FallAsleep::Inject(engine::Injector& in) {
    in.Resolve(_quorbelineInstance);
    in.Resolve(_propertiesService);
    in.Resolve(_remoteConfigService);
    in.Resolve(_tutorialService);
    // Held weakly, so the command does not keep the container alive; the restriction check locks
    // it when it needs it.
    _diContainer = in.GetContainer().weak_from_this();
}

engine::Task<> FallAsleep::Execute() {
    const auto stateMachine = _quorbelineInstance->StateMachine();
    // Keeps the original exception, so that the caller receives the same failure after the refusal
    // animation has been triggered.
    std::exception_ptr refusal;
    try {
        co_await CheckPropertiesRequirements();
    } catch (...) {
        refusal = std::current_exception();
    }
    if (refusal) {
        // Without a view or an animator only the animation is dropped; the failure still goes out.
        if (auto* view = _quorbelineInstance->View(); view && view->Animator())
            view->Animator()->SetTrigger(Game::Quorbeline::View::AnimatorConstants::AnimatorTriggers::Refuses);
        std::rethrow_exception(refusal);
    }
    if (stateMachine) stateMachine->ProcessInput(Game::Quorbeline::StateMachine::Inputs::SleepInput{});

    using Tags = Game::Properties::ModifiersTags;
    // Each modifier gets both tags, so the sleep's modifiers can be found as a group.
    const std::vector<std::string> tags = {std::string(Tags::Sleeping), std::string(Tags::DestroyOnRestart)};
    for (const auto& entry : GetModificationsData()) {
        // The config gives percent and the modifiers take fractions: an impact of 5 becomes a rate
        // of 0.05.
        const float rate = entry.impact / 100.0f;
        // An entry whose type has no modifier here is passed over, and the entries after it still
        // apply.
        switch (entry.type) {
            case PropertyType::Mood: Add<Game::Properties::ContinuousMoodModifier>(rate, tags); break;
            case PropertyType::Satiety: Add<Game::Properties::ContinuousSatietyModifier>(rate, tags); break;
            case PropertyType::Energy: Add<Game::Properties::ContinuousEnergyModifier>(rate, tags); break;
            case PropertyType::Cleaning: Add<Game::Properties::ContinuousCleaningModifier>(rate, tags); break;
            case PropertyType::Washing: Add<Game::Properties::ContinuousWashingModifier>(rate, tags); break;
            case PropertyType::Hygiene:  // follows from cleaning and washing
            default: break;
        }
    }
}

// A template can be defined in this source file because its calls are all here, in Execute.
template <class M>
void FallAsleep::Add(float rate, const std::vector<std::string>& tags) {
    _propertiesService->AddPropertyModifier(std::make_shared<M>(rate, tags));
}

FallAsleep::Modifications FallAsleep::GetModificationsData() const {
    return Configs::RemoteConfig::ReadJsonOr(*_remoteConfigService, kImpactKey, Modifications{});
}

engine::Task<> FallAsleep::CheckPropertiesRequirements() {
    // During the first-run tutorial the pet can always sleep.
    if (!_tutorialService->IsStepCompleted(::Services::Tutorial::TutorialStep::Sleeping)) co_return;
    // The fallback is an empty list, with which the loop below checks nothing.
    const auto restrictions =
        Configs::RemoteConfig::ReadJsonOr(*_remoteConfigService, kRestrictionsKey, std::vector<PropertyRestriction>{});
    for (const PropertyRestriction& restriction : restrictions) {
        // Locked again for each restriction, because the container may go away while a check is
        // awaited. The local pointer keeps it alive during this check.
        const auto container = _diContainer.lock();
        if (!container || container->IsDisposed()) co_return;
        const auto check = Utils::Commands::Command::Create<CheckPropertyLevel>(*container, restriction);
        // A failed check throws out of the loop, so the restrictions after it are not looked at.
        co_await check->Execute();
    }
}

}  // namespace Game::Commands::Gameplay
