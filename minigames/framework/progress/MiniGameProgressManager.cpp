/*
 * Keeps a run's score and works out its coins and experience anew at each request, from the score
 * and the parameters that Initialize reads; before that call the parameters are default ones. The
 * formulas are static and touch no state, so they can be tested without a manager. They check the
 * float before casting it to an integer, because C++ leaves an out-of-range cast undefined.
 */
#include "minigames/framework/progress/MiniGameProgressManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "minigames/framework/RemoteRecord.h"

namespace Game::Services::MiniGames {
namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
// 2^31, the first float beyond the int range.
constexpr float kBeyondInt = 2147483648.0f;

}  // namespace

MiniGameProgressManager::MiniGameProgressManager(
    std::string key, std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> remoteConfig,
    std::shared_ptr<IMiniGamesService> miniGamesService)
    : _key(std::move(key)),
      _remoteConfigService(std::move(remoteConfig)),
      _miniGamesService(std::move(miniGamesService)) {}

// The config service must not be null here; the mini-games service may be, see GetExp.
void MiniGameProgressManager::Initialize() {
    _parameters = ReadRemoteRecord<MiniGameScoreParameters>(*_remoteConfigService, _key);
}

std::int32_t MiniGameProgressManager::GetCoins() const {
    return Coins(_parameters, _score);
}

std::int32_t MiniGameProgressManager::GetExp() const {
    // Without a mini-games service the cap is 0, so the run earns no experience.
    return Experience(_parameters, _score, _miniGamesService ? _miniGamesService->XpCapForSession() : 0);
}

std::int32_t MiniGameProgressManager::AddScore(std::int32_t score) {
    // Summed in 64 bits, so INT32_MAX - 1 plus 5 clamps to INT32_MAX instead of overflowing.
    const std::int64_t sum = static_cast<std::int64_t>(_score) + score;
    _score = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), kIntMax));
    _onScoreChange.Invoke(_score);
    return _score;
}

void MiniGameProgressManager::SetScore(std::int32_t score) {
    _score = score;
    _onScoreChange.Invoke(_score);
}

std::int32_t MiniGameProgressManager::Coins(const MiniGameScoreParameters& parameters, std::int32_t score) {
    if (score < 0) return 0;
    // Each step in single precision, in this order: the shipped curves' values depend on it.
    const float s = static_cast<float>(score);
    const float numerator = parameters.coinsCap * s;
    const float denominator = parameters.coefA * (parameters.coefB + s);
    // The negated comparison also turns away NaN, which fails every ordered test.
    if (!(denominator > 0.0f) || !std::isfinite(denominator)) return 0;
    const float coins = numerator / denominator;
    if (!std::isfinite(coins) || !(coins > 0.0f)) return 0;
    if (coins >= kBeyondInt) return kIntMax;
    return static_cast<std::int32_t>(coins);
}

std::int32_t MiniGameProgressManager::Experience(const MiniGameScoreParameters& parameters,
                                                 std::int32_t score, std::int32_t cap) {
    const float product = parameters.scoresToExperience * static_cast<float>(score);
    // std::clamp would let NaN through to the cast below.
    if (std::isnan(product)) return 0;
    const float capped = std::clamp(product, 0.0f, static_cast<float>(std::max(cap, 0)));
    // A cap of INT32_MAX becomes 2^31 as a float, one past the range, so the integer cap is
    // returned instead.
    if (capped >= kBeyondInt) return std::max(cap, 0);
    return static_cast<std::int32_t>(std::floor(capped));
}

}  // namespace Game::Services::MiniGames
