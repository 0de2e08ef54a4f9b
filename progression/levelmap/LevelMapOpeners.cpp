// `--open level-map`: the map at the player's level, pushed as the experience bar pushes it.
// `--open reward-pictures`: every level's reward picture, as the stand-alone loader gives it.
#include <memory>

#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/experience/IExperienceService.h"
#include "progression/levelmap/LevelMapScreen.h"
#include "progression/levelmap/RewardPicturesPage.h"

namespace Game::LevelMap {
namespace {

// The pet tab, just shown, still runs its entrance, whose end brings the home scene back; a map loaded
// before it would be replaced. A player cannot reach the map that fast.
constexpr float kSettleSeconds = 1.0f;

engine::Task<> OpenLevelMap(engine::Container& project) {
    const auto stack = project.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
    const auto experience = project.TryResolve<Game::Services::Experience::IExperienceService>();
    co_await engine::Delay(kSettleSeconds);
    using UI::Root::ScreensNavigator::Screens::LevelMap::LevelMapScreen;
    stack->Push<LevelMapScreen>(LevelMapScreen::GetContextDecorator(experience ? experience->Level() : 0));
}

engine::Task<> OpenRewardPictures(engine::Container& project) {
    RewardPicturesPage::Create(project);
    co_return;
}

const Navigation::Openers::Registration levelMapOpener{"level-map", "the level map at the player's level",
                                                       &OpenLevelMap};
const Navigation::Openers::Registration rewardPicturesOpener{
    "reward-pictures", "each level's reward picture, as the stand-alone reward loader gives it", &OpenRewardPictures};

}  // namespace
}  // namespace Game::LevelMap
