#pragma once
// What a mini-game start asks for: the game, the multiplier its scene scales its effects by, a hook run
// just before the load, objects for the game scene's container and whether the energy check is skipped.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "contracts/minigames/framework/MiniGameType.h"

namespace Game::Commands::Navigation {

struct MiniGameLoadingParams {
    // One object bound into the game scene's container as an instance of its own type.
    struct ExtraArg {
        template <class T>
        static ExtraArg Of(std::shared_ptr<T> object) {
            return {[object = std::move(object)](engine::Container& c) { c.Bind<T>().FromInstance(object); }};
        }
        std::function<void(engine::Container&)> bind;
    };

    Game::Services::MiniGames::MiniGameType type = Game::Services::MiniGames::MiniGameType::MusicAndDance;
    std::int32_t multiplyer = 0;
    std::function<void()> onBeforeLoad;
    std::optional<std::vector<ExtraArg>> extraArgs;
    bool ignoreEnergy = false;
};

}  // namespace Game::Commands::Navigation
