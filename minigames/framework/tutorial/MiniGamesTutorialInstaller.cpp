/*
 * Decides whether a mini-game is played with a tutorial goal and how large that goal is. Decide
 * takes the game's keys from a fixed table, reads the goal from the remote config and gives
 * nullopt as soon as one condition fails.
 */
#include "minigames/framework/tutorial/MiniGamesTutorialInstaller.h"

#include <algorithm>
#include <array>
#include <limits>

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "foundation/app/tutorial/ITutorialService.h"

namespace Game::MiniGames {

using Services::MiniGames::MiniGameType;

std::optional<MiniGameTutorialKeys> MiniGamesTutorialGoal::KeysOf(MiniGameType type) {
    struct Row {
        MiniGameType type;
        MiniGameTutorialKeys keys;
    };
    static constexpr std::array<Row, 5> kRows{{
        {MiniGameType::MusicAndDance, {"tutorialMusicAndDanceScore", "TUTORIAL_SCORE"}},
        {MiniGameType::DuzevIdarav, {"tutorialStairsCount", "TUTORIAL_STAIRS_COUNT"}},
        {MiniGameType::Plank, {"tutorialPlankEntersCount", "TUTORIAL_ENTERS_COUNT"}},
        {MiniGameType::ZuvurOvezu, {"tutorialSlicesCount", "TUTORIAL_SLICING_COUNT"}},
        {MiniGameType::Snake, {"tutorialSnakeScore", "TUTORIAL_SNAKE_SCORE"}},
    }};
    for (const Row& row : kRows)
        if (row.type == type) return row.keys;
    // A type without a row, such as RunPommi, has no tutorial goal.
    return std::nullopt;
}

std::optional<std::int32_t> MiniGamesTutorialGoal::Decide(MiniGameType type,
                                                          const ::Services::RemoteConfig::IRemoteConfigService& remoteConfig,
                                                          ::Services::Tutorial::ITutorialService& tutorial) {
    const auto keys = KeysOf(type);
    if (!keys || keys->remoteKey.empty() || keys->bindingId.empty()) return std::nullopt;
    const std::int64_t goal = remoteConfig.GetValue(keys->remoteKey).LongValue();
    // Zero or a negative value switches the goal off.
    if (goal <= 0) return std::nullopt;
    // The goal is offered only until this step is completed.
    if (tutorial.IsStepCompleted(::Services::Tutorial::TutorialStep::MiniGameScreenShownAfterGameOpening))
        return std::nullopt;
    // Capped before narrowing: 3000000000 becomes 2147483647 instead of wrapping to a negative
    // goal.
    return static_cast<std::int32_t>(std::min<std::int64_t>(goal, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace Game::MiniGames
