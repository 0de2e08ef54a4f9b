/*
 * Shows the main reward of one level and opens that level's screen when pressed.
 * DisplayLevelRewards slides the old card out, picks a reward from the level table, builds the
 * matching card and slides it in. It also stores the level and its rewards, which HandlePress
 * passes on to the level screen. Awake has to run first, because it finds the transform and the
 * canvas group that the animation uses.
 */
#include "progression/tasksscreen/LevelRewardsPreview.h"

#include <exception>
#include <string>

#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "engine/async/WhenAll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/experience/IExperienceService.h"
#include "progression/levelscreen/LevelScreen.h"
#include "progression/tasksscreen/LevelRewardPreviewItem.h"

namespace UI::Root::ScreensNavigator::Screens::Tasks {

namespace Rewards = Game::Progression::LevelRewards;

void LevelRewardsPreview::SetParts(engine::RectTransform* previewContainer, Templates templates,
                                   engine::Text* additionalItems) {
    _previewContainer = previewContainer;
    _templates = std::move(templates);
    _numberOfAdditionalItemsToken = additionalItems;
}

void LevelRewardsPreview::Inject(engine::Injector& in) {
    // Held as a shared pointer because cards are created from the container long after injection
    // has ended.
    _diContainer = in.GetContainer().shared_from_this();
    in.TryResolve(_experienceService);
    in.TryResolve(_rewardsService);
    in.TryResolveId(_navigator, Navigation::NavigatorsIds::RootScreens);
}

void LevelRewardsPreview::Awake() {
    _rectTransform = engine::RectTransform::Ensure(GetGameObject());
    _button = GetComponent<engine::Button>();
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    // The fade needs a canvas group, so one is added when the object has none.
    _canvasGroup = group ? group : GetGameObject()->AddComponent<engine::CanvasGroup>();
    if (engine::Button* button = _button.Get()) button->OnClick().Add([this] { HandlePress(); });
}

void LevelRewardsPreview::OnDestroy() {
    // The handler captures this component by pointer, so it must not stay on the button after the
    // component is gone.
    if (engine::Button* button = _button.Get()) button->OnClick().Clear();
}

// A customization item wins wherever it stands, with the free list searched before the premium
// one. Free coins and food with a premium customization therefore give the customization.
// Otherwise the first free reward is taken, and the result is null when there is none, even if
// premium rewards of other kinds exist.
std::shared_ptr<Rewards::LevelReward> LevelRewardsPreview::PickReward(const Rewards::LevelRewards& rewards) {
    for (const auto* list : {&rewards.freeRewards, &rewards.premiumRewards})
        for (const auto& reward : *list)
            if (reward && reward->type() == RewardType::Customization) return reward;
    return rewards.freeRewards.empty() ? nullptr : rewards.freeRewards.front();
}

engine::Task<> LevelRewardsPreview::DisplayLevelRewards(int levelNum, bool animated) {
    engine::Ref<LevelRewardsPreview> self(this);
    engine::RectTransform* rect = _rectTransform.Get();
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (animated && rect && group) {
        const engine::Vector2 p = rect->GetAnchoredPosition();
        group->SetAlpha(1);
        co_await engine::WhenAll(
            engine::Tweens::AnchorPos(rect, p + engine::Vector2(0, MOVE), ANIMATION).AwaitCompletion(),
            engine::Tweens::Fade(group, 0, ANIMATION).AwaitCompletion());
        // The component may have been destroyed during the animation, so nothing of it is touched
        // before this check.
        if (!self) co_return;
        // Back to the resting place, otherwise each animated change would move the panel further
        // up.
        rect->SetAnchoredPosition(p);
    }
    if (LevelRewardPreviewItem* old = _currentRewardPreview.Get()) {
        // Hidden at once because the destruction comes 0.1 seconds later, and the old card would
        // be seen together with the new one until then.
        old->GetGameObject()->SetActive(false);
        engine::GameObject::Destroy(old->GetGameObject(), 0.1f);
    }
    _currentRewardPreview = {};
    // Cleared before the checks below, so that a level that fails them leaves a panel that ignores
    // presses.
    _hasRewards = false;

    // -1 stands for the player's current level. Without the experience service it stays -1 and is
    // turned down by the range check.
    if (levelNum == -1 && _experienceService) levelNum = _experienceService->Level();
    const auto* table = _rewardsService ? &_rewardsService->Rewards() : nullptr;
    if (!table || levelNum < 1 || levelNum > static_cast<int>(table->size())) {
        engine::Log::Error("LevelRewardsPreview: level {} has no rewards in the level table", levelNum);
        co_return;
    }
    // Levels count from 1 and the table from 0, so level 1 is entry 0.
    const Rewards::LevelRewards& entry = (*table)[levelNum - 1];
    const auto reward = PickReward(entry);
    if (!reward) {
        engine::Log::Error("LevelRewardsPreview: level {} has no reward to show", levelNum);
        co_return;
    }
    // The first template of the reward's type is used. Without one no card appears, but the panel
    // still counts as filled and can be pressed.
    const engine::Prefab* prefab = nullptr;
    for (const auto& [type, templ] : _templates)
        if (type == reward->type()) {
            prefab = &templ;
            break;
        }
    if (prefab && *prefab && _previewContainer.Get())
        _currentRewardPreview =
            LevelRewardPreviewItem::Create(*prefab, _previewContainer.Get()->GetTransform(), *_diContainer, reward);
    _rewardsData = entry;
    _currentLevel = levelNum;
    _hasRewards = true;
    // The shown reward is left out of the count: two free and one premium give "+2". A reward was
    // found, so the number cannot fall below zero.
    const int more = static_cast<int>(entry.freeRewards.size() + entry.premiumRewards.size()) - 1;
    if (engine::Text* token = _numberOfAdditionalItemsToken.Get()) token->SetText("+" + std::to_string(more));

    if (animated && rect && group) {
        const engine::Vector2 p = rect->GetAnchoredPosition();
        // The new card rises from below while it fades in. The state for a press is already set,
        // so the panel can be pressed during the slide.
        rect->SetAnchoredPosition(p - engine::Vector2(0, MOVE));
        co_await engine::WhenAll(engine::Tweens::AnchorPos(rect, p, ANIMATION).AwaitCompletion(),
                                 engine::Tweens::Fade(group, 1, ANIMATION).AwaitCompletion());
    }
}

void LevelRewardsPreview::HandlePress() {
    // Without rewards there is no level to open; a second tap finds its screen on top already.
    if (!_hasRewards || !_navigator) return;
    using Level::LevelScreen;
    if (dynamic_cast<LevelScreen*>(_navigator->GetCurrent())) return;
    // A failure to open the screen is logged here and does not travel on into the button's click
    // handling.
    try {
        _navigator->Push<LevelScreen>(LevelScreen::GetContextDecorator(_rewardsData, _currentLevel, false));
    } catch (const std::exception& e) {
        engine::Log::Error("LevelRewardsPreview: the level screen could not be opened: {}", e.what());
    }
}

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
