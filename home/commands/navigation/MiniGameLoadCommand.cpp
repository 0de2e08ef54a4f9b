/*
 * Starts a mini-game in two stages: CheckAndLoad decides whether the player has the energy, and
 * Callback loads the scene behind a loader alert. With enough energy the start runs at once;
 * otherwise it waits as a listener on the no-energy modal. Starting empties the screen stack, so a
 * failed load has to put the main screen back. The command holds itself through shared_from_this,
 * so it must be owned by a shared_ptr.
 */
#include "home/commands/navigation/MiniGameLoadCommand.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "contracts/foundation/utils/events/Listener.h"
#include "pet/events/MiniGameStartedEvent.h"
#include "pet/needs/EnergyProperty.h"
#include "ui/loader/LoaderAlert.h"
#include "ui/main/MainScreen.h"
#include "ui/main/navactions/GamesTabNavAction.h"
#include "ui/modals/NotEnoughEnergyModal.h"

namespace Game::Commands::Navigation {

using Game::Services::MiniGames::MiniGameType;

void MiniGameLoadCommand::Inject(engine::Injector& in) {
    in.Resolve(_scenesService);
    in.Resolve(_signalBus);
    in.Resolve(_propertiesService);
    in.Resolve(_remoteConfigService);
    in.ResolveId(_screensNavigator, ::Navigation::NavigatorsIds::RootScreens);
    in.ResolveId(_modalsNavigator, ::Navigation::NavigatorsIds::RootModals);
    in.ResolveId(_alertsNavigator, ::Navigation::NavigatorsIds::RootAlerts);
}

// Call this before Execute and leave the parameters alone afterwards: Callback and BindSceneExtras
// read them again when the load runs, which may be long after Execute has returned.
MiniGameLoadCommand& MiniGameLoadCommand::WithParams(const MiniGameLoadingParams& parameters) {
    _parameters = parameters;
    return *this;
}

engine::Task<> MiniGameLoadCommand::Execute() {
    // Unbound: a continue from the no-energy modal runs inside the modal's routine, whose end would
    // otherwise cancel the load halfway.
    CheckAndLoad(_parameters.type, [self = shared_from_this()] {
        engine::Routines::Run([self] { return self->Callback(); }).Forget();
    });
    co_return;
}

void MiniGameLoadCommand::CheckAndLoad(MiniGameType gameType, std::function<void()> callback) {
    // Shared by every copy of the start, so that a second continue from the modal starts nothing.
    auto started = std::make_shared<bool>(false);
    auto start = [self = shared_from_this(), gameType, callback = std::move(callback), started] {
        if (*started) return;
        *started = true;
        // Fired before the screens are popped and the load begins, so its listeners run while the
        // old stack is still in place.
        self->_signalBus->Fire(Game::InGameEvents::MiniGameStartedEvent{gameType});
        while (self->_screensNavigator->GetStackSize() > 0) self->_screensNavigator->Pop();
        if (callback) callback();
    };
    // Skips both the threshold and the energy property, so no modal can appear.
    if (_parameters.ignoreEnergy) {
        start();
        return;
    }
    const auto threshold = static_cast<std::int32_t>(_remoteConfigService->GetValue(kEnergyThresholdKey).LongValue());
    const auto energy = _propertiesService->PropertiesSet().Get<Game::Properties::EnergyProperty>();
    // The threshold is a percentage and must be exceeded: at 25, a progress of 0.25 still opens
    // the modal and 0.26 starts the game. A missing energy property counts as too little.
    if (energy && energy->Progress() * 100.0f > static_cast<float>(threshold)) {
        start();
        return;
    }
    auto* modal = _modalsNavigator->Enqueue<UI::Modals::NotEnoughEnergyModal>();
    // Execute completes without waiting for the modal; if the player does not continue, no event
    // is fired and the screens stay.
    modal->OnContinue().AddListener(Utils::Events::Listener<>(std::move(start)));
}

engine::Task<> MiniGameLoadCommand::Callback() {
    const auto keepAlive = shared_from_this();
    bool failed = false;
    // Declared outside the try so the loader can be removed after success and failure alike.
    engine::Ref<::Navigation::QueueScreen> loader;
    try {
        // Runs before the loader is queued, and an exception from it takes the same path as a
        // failed load.
        if (_parameters.onBeforeLoad) _parameters.onBeforeLoad();
        loader = _alertsNavigator->Enqueue<UI::Loader::LoaderAlert>();
        const std::optional<std::string> scene = SceneName(_parameters.type);
        // Thrown inside the try, so a type without a scene is logged and the main screen restored
        // like after any other failure.
        if (!scene)
            throw std::invalid_argument("no scene for the mini-game " +
                                        std::to_string(static_cast<int>(_parameters.type)));
        // Named before the await: g++ 12 destroys a capturing lambda made inside a co_await expression twice.
        ::Services::Scenes::ExtraBindings bindings = [keepAlive](engine::Container& c) {
            keepAlive->BindSceneExtras(c);
        };
        co_await _scenesService->LoadScene(*scene, engine::LoadSceneMode::Single, std::move(bindings),
                                           ::Services::Scenes::ContainerMode::None, nullptr);
    } catch (const std::exception& e) {
        engine::Log::Error("MiniGameLoadCommand: the mini-game could not be loaded: {}", e.what());
        failed = true;
    }
    _alertsNavigator->Remove(loader.Get());
    // The root stack was emptied for the game: without one the player would look at nothing for good.
    if (failed) RestoreMainScreen();
}

void MiniGameLoadCommand::RestoreMainScreen() {
    using UI::Root::ScreensNavigator::Screens::Main::MainScreen;
    auto gamesTab = std::make_shared<UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic::GamesTabNavAction>();
    // The recovery opens the games tab with showInter off, unlike an action left at its own
    // setting.
    gamesTab->showInter = false;
    _screensNavigator->ResetTo<MainScreen>(MainScreen::GetContextDecorator(std::move(gamesTab)));
}

void MiniGameLoadCommand::BindSceneExtras(engine::Container& sceneContainer) const {
    // The caller's bindings come first, and entries without a bind function are skipped.
    if (_parameters.extraArgs)
        for (const MiniGameLoadingParams::ExtraArg& arg : *_parameters.extraArgs)
            if (arg.bind) arg.bind(sceneContainer);
    // The multiplier is at least 1: 0 or -3 becomes 1, while 5 stays 5. The id tells this plain
    // integer apart from other integers bound in the scene.
    sceneContainer.BindValue<std::int32_t>(std::max<std::int32_t>(1, _parameters.multiplyer))
        .WithId(std::string(MULTIPLIER_ID));
    sceneContainer.BindValue<MiniGameType>(_parameters.type);
}

// The type's text doubles as its scene name; an empty result makes Callback fail the load.
std::optional<std::string> MiniGameLoadCommand::SceneName(MiniGameType type) {
    // A teaser is only a tile: no scene is built for it.
    const std::string_view name = Game::Services::MiniGames::ToString(type);
    if (name.empty() || Game::Services::MiniGames::IsTeaser(type)) return std::nullopt;
    return std::string(name);
}

}  // namespace Game::Commands::Navigation
