#pragma once
// The score of one run, turned into coins along the game's curve and into experience capped per run. One
// lives per game scene, so every load starts again from 0.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/utils/events/InvokableEvent.h"
#include "contracts/minigames/framework/IMiniGamesService.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/config/data/MiniGameScoreParameters.h"

namespace Game::Services::MiniGames {

class MiniGameProgressManager final : public IMiniGameProgressManager {
public:
    using MiniGameScoreParameters = Configs::RemoteConfig::Data::MiniGames::MiniGameScoreParameters;

    MiniGameProgressManager(std::string key,
                            std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> remoteConfig,
                            std::shared_ptr<IMiniGamesService> miniGamesService);

    // Reads the key's record. One that does not parse falls back to the key's built-in record, with a
    // warning naming the key; a key without one gives a record that pays nothing.
    void Initialize();

    std::int32_t GetScore() const override { return _score; }
    std::int32_t GetCoins() const override;
    std::int32_t GetExp() const override;
    std::int32_t AddScore(std::int32_t score) override;
    void SetScore(std::int32_t score) override;
    Utils::Events::Event<std::int32_t>& OnScoreChange() override { return _onScoreChange; }

    const MiniGameScoreParameters& Parameters() const { return _parameters; }

    // coinsCap × s ÷ (coefA × (coefB + s)) in single precision, truncated. 0 for a negative score, a
    // denominator that is not positive and finite, or a result that is not finite; beyond the int range
    // it saturates.
    static std::int32_t Coins(const MiniGameScoreParameters& parameters, std::int32_t score);
    // floor(scoresToExperience × score) in single precision, clamped to 0 … cap (a negative cap is 0).
    static std::int32_t Experience(const MiniGameScoreParameters& parameters, std::int32_t score,
                                   std::int32_t cap);

private:
    std::string _key;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<IMiniGamesService> _miniGamesService;
    MiniGameScoreParameters _parameters;
    std::int32_t _score = 0;
    Utils::Events::InvokableEvent<std::int32_t> _onScoreChange;
};

}  // namespace Game::Services::MiniGames
