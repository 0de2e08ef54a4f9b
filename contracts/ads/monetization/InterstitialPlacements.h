#pragma once
// Where the game asks for an interstitial. The texts are matched exactly against the remote lists of
// restricted placements.

namespace Game::Services::AdsMonetization {

class InterstitialPlacements {
public:
    static constexpr const char* CLEANING_END = "cleaningEnd";
    static constexpr const char* WASHING_END = "washingEnd";
    static constexpr const char* MINI_GAME_END = "miniGameEnd";
    // A prefix: the new context type's name follows.
    static constexpr const char* CONTEXT_CHANGED_TO = "contextChangedTo";
    static constexpr const char* MELTING_END = "meltingEnd";
    static constexpr const char* QUORBELINE_SCREEN_SHOWN = "quorbelineScreenShown";
    static constexpr const char* MINI_GAME_SCREEN_SHOWN = "miniGameScreenShown";
    static constexpr const char* CUSTOMIZATION_SCREEN_SHOWN = "customizationScreenShown";
    static constexpr const char* TASKS_SCREEN_SHOWN = "tasksScreenShown";
    static constexpr const char* LEVEL_MAP_SCREEN_SHOWN = "levelMapScreenShown";
    static constexpr const char* CUSTOMIZATION_SCREEN_CATEGORY_CLOSE = "customizationScreenCategoryClose";
    static constexpr const char* CUSTOMIZATION_SCREEN_CHESTS_CLOSE = "customizationScreenChestsClose";
    static constexpr const char* GARDEN_CLOSE = "gardenClose";
    static constexpr const char* TIME_SKIP_TUTORIAL = "timeskipTutorial";
    static constexpr const char* SQUISHING_REWARD = "squishingReward";
};

}  // namespace Game::Services::AdsMonetization
