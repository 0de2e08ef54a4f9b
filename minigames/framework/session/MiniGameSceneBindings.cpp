/*
 * Fills a game scene's container with the objects one run needs, from what the load has already
 * bound there. Install reads the game's type and multiplier, settles the remote keys, and only
 * then adds bindings, so a scene it rejects gets none of them. The factories run later and find
 * each other by type: the modal processor asks for the manager, and the manager for the
 * accumulators and the progress manager. What they need from Install is therefore captured by
 * value or through weak pointers.
 */
#include "minigames/framework/session/MiniGameSceneBindings.h"

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"
#include "contracts/minigames/framework/IMiniGamesService.h"
#include "minigames/framework/MiniGameConfigsSet.h"
#include "minigames/framework/end/MiniGameModalProcessor.h"
#include "minigames/framework/impact/MiniGameImpactAccumulator.h"
#include "minigames/framework/progress/MiniGameExperienceAccumulator.h"
#include "minigames/framework/progress/MiniGameProgressManager.h"
#include "minigames/framework/session/MiniGameExitFlow.h"
#include "minigames/framework/session/MiniGameManager.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/experience/IExperienceService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "ui/notifications/IGameTasksNotificationsPresenter.h"

namespace Game::MiniGames {

using namespace Services::MiniGames;

// Searches the table from the top and returns copies of the strings, so Plank gives
// "plankScoreParameters" and "plankImpact". A type without a row gives nullopt, which Install
// turns into an error unless its caller passed keys.
std::optional<MiniGameKeys> MiniGameSceneBindings::KeysOf(MiniGameType type) {
    // The two keys are written out because one cannot be derived from the other: their capitals
    // differ in some rows. The array's count must equal the number of rows, since a larger one
    // would add a row with null strings.
    struct Row {
        MiniGameType type;
        const char* score;
        const char* impact;
    };
    // The stair game's impact key is spelt as it was shipped.
    static constexpr std::array<Row, 6> kKeys{{
        {MiniGameType::MusicAndDance, "musicAndDanceScoreParameters", "musicAndDanceImpact"},
        {MiniGameType::DuzevIdarav, "duzevIdaravScoreParameters", "duzevidaravImpact"},
        {MiniGameType::Plank, "plankScoreParameters", "plankImpact"},
        {MiniGameType::ZuvurOvezu, "zuvurOvezuScoreParameters", "zuvurovezuImpact"},
        {MiniGameType::ZuzazuZoziz, "zuzazuZozizScoreParameters", "zuzazuZozizImpact"},
        {MiniGameType::Snake, "snakeScoreParameters", "snakeImpact"},
    }};
    for (const Row& row : kKeys)
        if (row.type == type) return MiniGameKeys{row.score, row.impact};
    return std::nullopt;
}

void MiniGameSceneBindings::Install(engine::Container& scene, std::optional<MiniGameKeys> keys) {
    // Tried and not demanded, so that a missing type ends in an error that names the cause.
    const auto typeBinding = scene.TryResolve<MiniGameType>();
    if (!typeBinding) throw std::invalid_argument("a mini-game scene needs its MiniGameType bound");
    const MiniGameType type = *typeBinding;
    const auto multiplierBinding =
        scene.TryResolve<std::int32_t>(std::string(Commands::Navigation::MiniGameLoadCommand::MULTIPLIER_ID));
    // Never below 1: a missing binding, 0 or a negative number gives 1, while 2 stays 2.
    const std::int32_t multiplier = multiplierBinding && *multiplierBinding > 1 ? *multiplierBinding : 1;
    // Keys from the caller win, and the table is not consulted then, so a game without a row can
    // still be installed.
    if (!keys) keys = KeysOf(type);
    if (!keys)
        throw std::invalid_argument("no remote keys for the mini-game " + std::string(ToString(type)));

    // The accumulators make their commands through the project's container, which outlives the scene.
    engine::Container* root = &scene;
    while (root->GetParent()) root = root->GetParent();
    // Weak, because the scene's container keeps the factories that capture these pointers; a
    // shared pointer to it would make it own itself and never be freed. When the scene has no
    // parent, both point to the same container.
    std::weak_ptr<engine::Container> project = root->weak_from_this();
    std::weak_ptr<engine::Container> sceneContainer = scene.weak_from_this();

    // An accumulator already bound is left in place with whatever it has gathered, which lets one
    // visit span several runs.
    if (!scene.HasBinding<MiniGameImpactAccumulator>())
        scene.Bind<MiniGameImpactAccumulator>()
            .FromMethod([project, key = keys->impact](engine::Injector& in) {
                // The remote record is read when the accumulator is made, not during Install. The
                // key was copied into the factory because `keys` is gone by then.
                const auto remoteConfig = in.Resolve<::Services::RemoteConfig::IRemoteConfigService>();
                return std::make_shared<MiniGameImpactAccumulator>(project,
                                                                   MiniGameImpactAccumulator::ReadRecord(*remoteConfig, key));
            })
            .AsSingle();
    if (!scene.HasBinding<MiniGameExperienceAccumulator>())
        scene.Bind<MiniGameExperienceAccumulator>()
            .FromMethod([](engine::Injector&) { return std::make_shared<MiniGameExperienceAccumulator>(); })
            .AsSingle();
    // Bound without a check for an earlier one, unlike the accumulators: progress belongs to a
    // single run and starts afresh with each scene.
    scene.Bind<IMiniGameProgressManager, MiniGameProgressManager>()
        .FromMethod([key = keys->scoreParameters](engine::Injector& in) {
            auto manager = std::make_shared<MiniGameProgressManager>(
                key, in.Resolve<::Services::RemoteConfig::IRemoteConfigService>(), in.TryResolve<IMiniGamesService>());
            // Done inside the factory, so nobody can receive a manager that has not been
            // initialised.
            manager->Initialize();
            return manager;
        })
        .AsSingle();
    // One object answers to all three types, so the handlers, the events and the flow after the
    // run refer to the same session.
    scene.Bind<MiniGameManager, IMiniGameManager, IMiniGamesEventsProvider>()
        .FromMethod([sceneContainer, type, multiplier](engine::Injector& in) {
            return std::make_shared<MiniGameManager>(
                in.Resolve<MiniGameImpactAccumulator>(), in.Resolve<MiniGameExperienceAccumulator>(),
                in.Resolve<engine::SignalBus>(), sceneContainer, in.TryResolve<Services::Experience::IExperienceService>(),
                in.Resolve<IMiniGameProgressManager>(), in.TryResolve<::Services::Analytics::IAnalyticsService>(),
                in.TryResolve<Services::GameTasks::IGameTasksNotificationsPresenter>(), type, multiplier);
        })
        .AsSingle()
        .NonLazy();
    // Resolving IMiniGameManager here makes the manager first if it does not exist yet. The
    // manager must not ask for the processor in return, or the two would wait on each other.
    scene.Bind<MiniGameModalProcessor, IMiniGameModalProcessor>()
        .FromMethod([type, multiplier](engine::Injector& in) {
            auto processor = std::make_shared<MiniGameModalProcessor>(
                in.Resolve<engine::SignalBus>(), in.Resolve<::Services::RemoteConfig::IRemoteConfigService>(),
                in.TryResolve<IMiniGamesService>(), in.Resolve<Services::AdsMonetization::IAdsMonetizationService>(),
                in.Resolve<IMiniGameManager>(), type, in.Resolve<IMiniGameProgressManager>(),
                in.TryResolve<MiniGameConfigsSet>(),
                in.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens),
                in.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals), multiplier);
            // Handed over after construction and possibly null, as the service is only tried for.
            processor->SetCurrencyService(in.TryResolve<Services::Currency::ICurrencyService>());
            return processor;
        })
        .AsSingle()
        .NonLazy();
    scene.Bind<MiniGameExitFlow>().AsSingle();
}

}  // namespace Game::MiniGames
