/*
 * Supplies the placement texts for rewarded adverts and picks the one for a mini-game's result
 * screen. The constants are plain C strings, which become std::string when passed to
 * IAdsMonetizationService::TryShowRewarded. The lookup is static and keeps no state, so it needs
 * no instance and no call order.
 */
#pragma once
// Where the game asks for a rewarded advert. The texts, misspellings included, are matched exactly against
// the remote list of restricted placements.
#include <optional>
#include <string>

#include "contracts/minigames/framework/MiniGameType.h"

namespace Game::Services::AdsMonetization {

// Only the text is compared, so a constant can be renamed freely, while a changed text no longer
// matches its entry in the remote list.
class RewardableVideoPlacements {
public:
    static constexpr const char* TIME_SKIP_BUTTON = "timeSkipButton";
    static constexpr const char* OFFLINE_XP_APPLY = "offlineXpApply";
    static constexpr const char* FORTUNE_WHEEL_TRY_AGAIN = "fortuneWheelTryAgain";
    static constexpr const char* BALOON_PRESENT = "baloonPresent";
    static constexpr const char* REWARD_MODAL = "rewardModal";
    static constexpr const char* NOT_ENOUGH_ENRGY_MODAL = "notEnoughtEnergyModal";
    static constexpr const char* MINI_GAME_COMPLETE_MODAL = "miniGameCompleteModal";
    // Letter case counts in an exact match: "offerServiceReceiveByAds" would be a different
    // placement.
    static constexpr const char* OFFER_SERVICE_RECEIVE_BY_ADS = "offerServiceREceiveByAds";
    static constexpr const char* SHOPS_SERVICE_PAY_PRICE = "shopsServicePayPrice";
    static constexpr const char* PRESENT_SERVICE_CLAIM_PRESENT = "presentServiceClaimPresent";
    // Separate from PLANK_RESULT_REWARD: restricting one text leaves the other available.
    static constexpr const char* PLANK_REWARD_BUTTON = "plankRewardButton";
    static constexpr const char* GARDEN_TAKE_IT_BUTTON = "gardenTakeItButton";
    static constexpr const char* GARDEN_GET_BADGE = "gardenGetBadge";
    static constexpr const char* FOOD_BOX = "foodBox";
    static constexpr const char* MUSIC_AND_DANCE_RESULT_REWARD = "musicAndDanceResultReward";
    static constexpr const char* ZUVUR_OVEZU_RESULT_REWARD = "zuvurOvezuResultReward";
    static constexpr const char* PLANK_RESULT_REWARD = "plankResultReward";
    static constexpr const char* DUZEV_IDARAV_RESULT_REWARD = "duzevIdaravResultReward";
    static constexpr const char* ZUZAZU_ZOZIZ_RESULT_REWARD = "zuzazuZozizResultReward";
    static constexpr const char* SNAKE_RESULT_REWARD = "snakeResultReward";

    // The result screen's placement of each game with one; none for the others.
    static std::optional<std::string> GetRewardableVideoPlacements(Game::Services::MiniGames::MiniGameType type) {
        using Game::Services::MiniGames::MiniGameType;
        // Each match builds an optional holding its own copy of the text, so Snake gives
        // "snakeResultReward".
        switch (type) {
            case MiniGameType::MusicAndDance: return MUSIC_AND_DANCE_RESULT_REWARD;
            case MiniGameType::DuzevIdarav: return DUZEV_IDARAV_RESULT_REWARD;
            case MiniGameType::Plank: return PLANK_RESULT_REWARD;
            case MiniGameType::ZuvurOvezu: return ZUVUR_OVEZU_RESULT_REWARD;
            case MiniGameType::ZuzazuZoziz: return ZUZAZU_ZOZIZ_RESULT_REWARD;
            case MiniGameType::Snake: return SNAKE_RESULT_REWARD;
            // A game type added to the enum lands here until it gets a case, and the default keeps
            // compilers from warning about it. Callers must check for a value before using the
            // result.
            default: return std::nullopt;
        }
    }
};

}  // namespace Game::Services::AdsMonetization
