#pragma once
// Decides at each load of a game scene whether the game runs as its first-run tutorial: while the games
// screen has not yet been shown after a first game and the remote goal is above 0, the goal is bound under
// the game's id and the game's tutorial manager T is made with the scene. T names its game as
// `static constexpr MiniGameType GameType`.
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "contracts/minigames/framework/MiniGameType.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/di/Installer.h"
#include "minigames/framework/tutorial/TutorialManagerBase.h"

namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}

namespace Game::MiniGames {

struct MiniGameTutorialKeys {
    std::string_view remoteKey;  // an integer goal; 0 or less turns the tutorial off
    std::string_view bindingId;  // the id the goal is bound under, as the game's manager reads it
};

class MiniGamesTutorialGoal {
public:
    // None for a game without a tutorial.
    static std::optional<MiniGameTutorialKeys> KeysOf(Services::MiniGames::MiniGameType type);
    // The goal to bind, or none when the tutorial does not run: a goal of 0 or less, the step that ends the
    // tutorial period completed, or a game without keys. A goal beyond the integer range is clamped.
    static std::optional<std::int32_t> Decide(Services::MiniGames::MiniGameType type,
                                              const ::Services::RemoteConfig::IRemoteConfigService& remoteConfig,
                                              ::Services::Tutorial::ITutorialService& tutorial);
};

template <class T>
class MiniGamesTutorialInstaller final : public engine::Installer {
    static_assert(std::is_base_of_v<TutorialManagerBase, T>, "a game tutorial derives from TutorialManagerBase");

public:
    void Inject(engine::Injector& in) {
        in.Resolve(_remoteConfig);
        in.Resolve(_tutorial);
    }

    void InstallBindings(engine::Container& container) override {
        constexpr Services::MiniGames::MiniGameType type = T::GameType;
        const auto goal = MiniGamesTutorialGoal::Decide(type, *_remoteConfig, *_tutorial);
        if (!goal) return;
        container.BindValue<std::int32_t>(*goal).WithId(std::string(MiniGamesTutorialGoal::KeysOf(type)->bindingId));
        container.Bind<T, TutorialManagerBase>().template To<T>().AsSingle().NonLazy();
    }

private:
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorial;
};

}  // namespace Game::MiniGames
