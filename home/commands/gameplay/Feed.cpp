/*
 * Feeds the pet one food: it starts the crumbs, reports the feeding, works out the food's impact,
 * lets the pet eat, and applies the impact once eating is over. The impact comes from the first
 * config text that offers one, in the order tutorial, the food's own entry, base. The crumbs run
 * as a separate task that the feeding does not wait for.
 */
#include "home/commands/gameplay/Feed.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/render/ParticleSystem.h"
#include "care/commands/gameplay/properties/ApplyPropertiesModifications.h"
#include "pet/statemachine/inputs/EatInput.h"
#include "pet/statemachine/states/EatingState.h"
#include "pet/view/KeyPointType.h"
#include "sdk/config/RemoteConfigJson.h"
#include "sdk/config/data/FoodImpact.h"

namespace Game::Commands::Gameplay {

namespace {

using Configs::RemoteConfig::Data::Foods::FoodImpact;

// False without a state machine too, so the wait in Execute then ends at once.
bool IsEating(const Game::Quorbeline::QuorbelineInstance& pet) {
    const auto& machine = pet.StateMachine();
    return machine && std::dynamic_pointer_cast<Game::Quorbeline::StateMachine::States::EatingState>(
                          machine->CurrentState()) != nullptr;
}

// A present text that does not read fails; absent text reads as nothing.
template <class T>
std::optional<T> ParseOrThrow(const ::Services::RemoteConfig::IRemoteConfigService& remote, const char* key) {
    // The error text tells two empty results apart: with an error the text was broken and this
    // throws, without one the key was absent and the caller moves on to its next source.
    std::string error;
    auto parsed = Configs::RemoteConfig::TryParseJson<T>(remote.GetValue(key).StringValue(), &error);
    if (!error.empty()) throw std::runtime_error(std::string("\"") + key + "\" is not readable: " + error);
    return parsed;
}

}  // namespace

void Feed::Inject(engine::Injector& in) {
    // Held strongly, because Execute still creates a command from the container after the wait for
    // eating.
    _diContainer = in.GetContainer().shared_from_this();
    in.Resolve(_remoteConfigService);
    in.Resolve(_quorbeline);
    in.Resolve(_analytics);
    in.Resolve(_tutorialService);
    in.Resolve(_foodType);
    // Optional: without a particle system the feeding goes on and no crumbs are shown.
    in.TryResolve(_particleSystem);
}

engine::Task<> Feed::Execute() {
    // Keeps the command alive across the awaits even if the caller lets go of it. The command must
    // therefore be owned by a shared_ptr, or this call throws.
    const auto self = shared_from_this();
    PlayCrumbsParticles();
    _analytics->TrackEvent("satiety", "fed",
                           nlohmann::ordered_json{{"substance_type", std::string(ToString(_foodType))}});
    // Read before the pet eats, so that a broken impact still lets the pet eat, as it was dropped.
    std::optional<Modifications> impact;
    std::exception_ptr failure;
    try {
        impact = GetModifications();
    } catch (...) {
        failure = std::current_exception();
    }
    // Must come before the wait, which ends as soon as the current state is not the eating one.
    if (const auto& machine = _quorbeline->StateMachine())
        machine->ProcessInput(Game::Quorbeline::StateMachine::Inputs::EatInput(EAT_DURATION));
    auto pet = _quorbeline;
    auto eating = [pet] { return IsEating(*pet); };
    co_await engine::WaitWhile(eating);
    // Past this line impact holds a value, since it stays empty only when GetModifications threw.
    // The dereference below relies on that.
    if (failure) std::rethrow_exception(failure);
    auto apply = Utils::Commands::Command::Create<ApplyPropertiesModifications>(*_diContainer, std::move(*impact));
    co_await apply->Execute();
}

// Tries the sources in turn. Until the feeding step is done, a present tutorial impact wins; a
// food with no entry in the foods list gets the base impact. An unreadable foods list is logged
// and passed over, while an unreadable tutorial or base text fails the call.
Feed::Modifications Feed::GetModifications() const {
    using ::Services::Tutorial::TutorialStep;
    if (!_tutorialService->IsStepCompleted(TutorialStep::Feeding))
        if (auto tutorial = ParseOrThrow<Modifications>(*_remoteConfigService, "tutorialFeedingImpact"))
            return std::move(*tutorial);
    try {
        if (auto foods = ParseOrThrow<std::vector<FoodImpact>>(*_remoteConfigService, "foodsImpact")) {
            const auto own = std::find_if(foods->begin(), foods->end(),
                                          [this](const FoodImpact& f) { return f.type == _foodType; });
            if (own != foods->end()) {
                // An entry without its list is a broken entry, not a food that changes nothing.
                if (!own->hasProperties)
                    throw std::runtime_error("the entry of " + std::string(ToString(_foodType)) +
                                             " has no \"properties\"");
                return std::move(own->properties);
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Error("feeding: \"foodsImpact\" unusable ({}); the base impact applies", e.what());
    }
    try {
        if (auto base = ParseOrThrow<Modifications>(*_remoteConfigService, "baseFoodImpact")) return std::move(*base);
    } catch (const std::exception& e) {
        engine::Log::Error("feeding: {}", e.what());
        // No source is left after the base impact, so the failure goes to Execute, which holds it
        // until the pet has eaten.
        throw;
    }
    // With no text present at all, the pet eats and the list of changes is empty.
    return {};
}

void Feed::PlayCrumbsParticles() {
    auto* view = _quorbeline->View();
    auto* mouth = view ? view->GetKeyPoint(Game::Quorbeline::View::KeyPointType::Mouth) : nullptr;
    if (!mouth || !_particleSystem) return;
    // The mouth and the prefab are handed over by value, because the task goes on after this call
    // returns and may outlast the command.
    RunCrumbs(engine::Ref<engine::Transform>(mouth->Container()), _particleSystem).Forget();
}

engine::Task<> Feed::RunCrumbs(engine::Ref<engine::Transform> mouth, engine::Prefab crumbs) {
    co_await engine::DelayMs(kCrumbsDelayMs);
    // The mouth may have been destroyed during the delay, so the reference is tested again before
    // use.
    if (!mouth) co_return;
    engine::Ref<engine::GameObject> instance(engine::Instantiate(crumbs, mouth.Get()));
    if (!instance) co_return;
    std::vector<engine::Ref<engine::ParticleSystem>> systems;
    for (auto* system : instance->GetComponentsInChildren<engine::ParticleSystem>()) {
        system->Play(false);
        systems.emplace_back(system);
    }
    co_await engine::DelayMs(kCrumbsDurationMs);
    if (!instance) co_return;
    // Each system is tested on its own, as one may be destroyed while the instance still exists.
    for (auto& system : systems)
        if (system) system->Stop(false);
    // Copies the list, so the test does not depend on the local one. A destroyed system counts as
    // not alive and cannot keep the wait going.
    auto alive = [systems] {
        return std::any_of(systems.begin(), systems.end(), [](const auto& s) { return s && s->IsAlive(); });
    };
    co_await engine::WaitWhile(alive);
    // Destroyed only after no system is alive, so that the last crumbs are not cut off.
    if (instance) engine::GameObject::Destroy(instance.Get());
}

}  // namespace Game::Commands::Gameplay
