/*
 * Shows the rewards of one level as two rows of cards and handles the ways out of the screen.
 * Inject takes the rewards, level number and level-up flag from the container, Awake wires the
 * buttons, and Start fills the rows through FillRow and CreateCard. A tap on a customization card
 * runs a navigation command, while the back and map buttons share one exit handler. Two flags, one
 * for leaving and one for opening an item, keep repeated taps from starting the same navigation
 * twice.
 */
#include "progression/levelscreen/LevelScreen.h"

#include <algorithm>
#include <exception>
#include <map>

#include <nlohmann/json.hpp>

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "home/commands/navigation/NavigateToCustomizationItem.h"
#include "pet/experience/IExperienceService.h"
#include "progression/levelmap/LevelMapScreen.h"
#include "progression/levelscreen/BaseLevelRewardItem.h"
#include "progression/levelscreen/CoinsLevelRewardItem.h"
#include "progression/levelscreen/CustomizationLevelRewardItem.h"
#include "progression/levelscreen/FoodLevelRewardItem.h"
#include "progression/levelscreen/GardenActionRewardItem.h"
#include "progression/levelscreen/NarrowScreen.h"
#include "progression/levelscreen/SoapLevelRewardItem.h"
#include "ui/header/HeaderSetup.h"
#include "ui/kit/layout/UICameraInstaller.h"

namespace UI::Root::ScreensNavigator::Screens::Level {

namespace Rewards = Game::Progression::LevelRewards;
namespace HeaderNs = Components::Header;

// Built on the first call and shared afterwards, so the returned reference stays valid. FillRow
// uses it to rank only the cards that are not grouped, since foods and soaps are placed after
// those in any case.
const std::vector<LevelScreen::RewardType>& LevelScreen::REWARDS_SORT_ORDER() {
    static const std::vector<RewardType> order{RewardType::Customization, RewardType::Coins, RewardType::Food,
                                               RewardType::Soap};
    return order;
}

void LevelScreen::SetParts(Parts parts) {
    _backButton = parts.backButton;
    _goToMapButton = parts.goToMapButton;
    _regularRewardsContainer = parts.regularRewardsContainer;
    _premiumRewardsContainer = parts.premiumRewardsContainer;
    _regular = std::move(parts.regular);
    _premium = std::move(parts.premium);
    _levelNumberText = parts.levelNumberText;
    _premiumHeading = parts.premiumHeading;
}

std::shared_ptr<const HeaderNs::HeaderSetup> LevelScreen::GetHeaderSetup() const {
    return std::make_shared<const HeaderNs::HeaderSetup>(false, true, true, true, false,
                                                         HeaderNs::CoinPanelPosition::Center);
}

// Everything is resolved with the Try variants, so a missing binding leaves a null service or a
// default value, and later code checks the services before use. The container itself is kept
// because the cards and the navigation command are created from it.
void LevelScreen::Inject(engine::Injector& in) {
    FadingStackScreen::Inject(in);
    _diContainer = in.GetContainer().shared_from_this();
    in.TryResolve(_rewardsService);
    in.TryResolve(_analyticsService);
    in.TryResolve(_experienceService);
    in.TryResolve(_customizationService);
    in.TryResolveId(_uiCamera, Kit::Layout::UICameraInstaller::CameraId);
    in.TryResolveId(_screensNavigator, Navigation::NavigatorsIds::RootScreens);
    std::shared_ptr<Rewards::LevelRewards> rewards;
    // The bound values are copied into fields, so the screen does not depend on the resolved
    // pointers after this method.
    if (in.TryResolveId(rewards, REWARDS) && rewards) _levelRewards = *rewards;
    std::shared_ptr<int> level;
    if (in.TryResolveId(level, LEVEL_NUM) && level) _levelNumber = *level;
    std::shared_ptr<bool> isLevelUp;
    if (in.TryResolveId(isLevelUp, IS_LEVEL_UP) && isLevelUp) _isLevelUp = *isLevelUp;
}

float LevelScreen::CameraAspect() const {
    // The camera's own aspect is preferred; the screen size serves only when no camera was bound.
    if (_uiCamera) return _uiCamera->GetAspect();
    const int height = engine::Screen::Height();
    // The casts matter: 1080 by 1920 gives 0.5625, where integer division would give 0. A height
    // of zero yields 0 and avoids the division.
    return height > 0 ? static_cast<float>(engine::Screen::Width()) / static_cast<float>(height) : 0;
}

// Runs after Inject, because the map button's visibility depends on the camera resolved there.
void LevelScreen::Awake() {
    FadingStackScreen::Awake();
    if (engine::Button* back = _backButton.Get()) back->OnClick().Add([this] { HandleLevelsMapShow(); });
    if (engine::Button* map = _goToMapButton.Get()) {
        map->OnClick().Add([this] { HandleLevelsMapShow(); });
        // Decided once here; a later change of the aspect does not show or hide the button.
        map->GetGameObject()->SetActive(IsNarrowerThanNineBySixteen(CameraAspect(), 1));
    }
}

// Cards are made here and not in Awake, so the containers and templates from SetParts and the
// values from Inject must be in place by now.
void LevelScreen::Start() {
    if (engine::Text* title = _levelNumberText.Get()) title->SetText("Level " + std::to_string(_levelNumber));
    FillRow(_levelRewards.freeRewards, _regularRewardsContainer.Get(), false);
    FillRow(_levelRewards.premiumRewards, _premiumRewardsContainer.Get(), true);
    // The heading goes away with an empty premium row, so it never stands above nothing.
    if (engine::GameObject* heading = _premiumHeading.Get()) heading->SetActive(!_levelRewards.premiumRewards.empty());
    if (_analyticsService)
        _analyticsService->TrackEvent("level_screen", "show",
                                      nlohmann::ordered_json{{"is_lvl_up", _isLevelUp}, {"lvl_num", _levelNumber}});
}

// Both handlers capture this screen, so they are removed before it goes.
void LevelScreen::OnDestroy() {
    if (engine::Button* back = _backButton.Get()) back->OnClick().Clear();
    if (engine::Button* map = _goToMapButton.Get()) map->OnClick().Clear();
}

// Places ungrouped rewards first, then foods, then soaps, skipping null entries. For coins, Apple,
// a customization, Apple and one soap, the row reads customization, coins, Apple x2, soap.
void LevelScreen::FillRow(const std::vector<std::shared_ptr<Reward>>& rewards, engine::RectTransform* container,
                          bool isPremium) {
    if (!container) return;
    const auto& order = REWARDS_SORT_ORDER();
    auto position = [&order](RewardType type) {
        const auto it = std::find(order.begin(), order.end(), type);
        // A type missing from the order gets -1 and so sorts ahead of the listed ones: garden
        // energy comes before customization, which has position 0.
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    };
    std::vector<std::shared_ptr<Reward>> others;
    // Foods and soaps are held back for the grouping below; kept here as well, they would appear
    // twice.
    for (const auto& reward : rewards)
        if (reward && reward->type() != RewardType::Food && reward->type() != RewardType::Soap) others.push_back(reward);
    // The sort is stable, so rewards of the same type keep the order in which the level lists
    // them.
    std::stable_sort(others.begin(), others.end(),
                     [&position](const auto& a, const auto& b) { return position(a->type()) < position(b->type()); });
    for (const auto& reward : others) CreateCard(reward, container, isPremium, 1);

    // Equal foods, and equal soaps, share one card with a counter, in the order they first appear.
    auto grouped = [&](RewardType type, auto keyOf) {
        // Each entry pairs a count with the first reward of its kind, which then stands for the
        // whole group on the card. A vector with a linear search keeps the order of first
        // appearance, which a map sorted by key would lose.
        std::vector<std::pair<int, std::shared_ptr<Reward>>> groups;
        for (const auto& reward : rewards) {
            if (!reward || reward->type() != type) continue;
            // Apple, Cake, Apple gives two groups: the first Apple opens one with count 1, Cake
            // opens the second, and the last Apple raises the first to 2.
            const int key = keyOf(*reward);
            auto it = std::find_if(groups.begin(), groups.end(), [key, &keyOf](const auto& g) {
                return keyOf(*g.second) == key;
            });
            if (it == groups.end())
                groups.emplace_back(1, reward);
            else
                ++it->first;
        }
        for (const auto& [count, reward] : groups) CreateCard(reward, container, isPremium, count);
    };
    grouped(RewardType::Food, [](const Reward& r) {
        // The static cast relies on the type check in the loop above: a reward that reports Food
        // must really be a FoodLevelReward. The soap key below rests on the same rule.
        return static_cast<int>(static_cast<const Rewards::FoodLevelReward&>(r).foodType);
    });
    grouped(RewardType::Soap, [](const Reward& r) {
        return static_cast<int>(static_cast<const Rewards::SoapLevelReward&>(r).soapType);
    });
}

// Picks the template and card class by reward type and remembers the card that results. The caller
// must pass a non-null reward and container, as neither is checked here.
void LevelScreen::CreateCard(const std::shared_ptr<Reward>& reward, engine::RectTransform* container, bool isPremium,
                             int count) {
    // Reaching the shown level is enough: for level 5 a player at 5 counts as reached, one at 4
    // does not. Without the experience service the card is marked as not reached.
    const bool reached = _experienceService && _experienceService->Level() >= _levelNumber;
    const RowTemplates& templates = isPremium ? _premium : _regular;
    engine::Transform* parent = container->GetTransform();
    BaseLevelRewardItem* card = nullptr;
    switch (reward->type()) {
        case RewardType::Coins:
            card = BaseLevelRewardItem::Create<CoinsLevelRewardItem>(templates.coins, parent, *_diContainer, reward,
                                                                     reached, count);
            break;
        case RewardType::Food:
            card = BaseLevelRewardItem::Create<FoodLevelRewardItem>(templates.food, parent, *_diContainer, reward,
                                                                    reached, count);
            break;
        case RewardType::Soap:
            card = BaseLevelRewardItem::Create<SoapLevelRewardItem>(templates.soap, parent, *_diContainer, reward,
                                                                    reached, count);
            break;
        case RewardType::Customization:
            card = BaseLevelRewardItem::Create<CustomizationLevelRewardItem>(templates.customization, parent,
                                                                             *_diContainer, reward, reached, count);
            // Only this kind reacts to a tap on the screen's behalf. The creation can yield null
            // when the template holds no such card, hence the check.
            if (card)
                card->AddOnClickListener([this](const std::shared_ptr<Reward>& r) { HandleCustomizationItemSelection(r); });
            break;
        case RewardType::GardenAction:
            // Garden energy has no template of its own and uses the coins one, so that prefab has
            // to produce a GardenActionRewardItem for this reward for the card to be returned.
            card = BaseLevelRewardItem::Create<GardenActionRewardItem>(templates.coins, parent, *_diContainer, reward,
                                                                       reached, count);
            break;
        // Other reward types are left out of the row without a message.
        default:
            return;
    }
    if (card) _itemsCashes.emplace_back(card);
}

// Opens the item of a tapped card. Taps are ignored while an earlier one is still being handled or
// the screen is leaving, and also when the item cannot be found.
void LevelScreen::HandleCustomizationItemSelection(const std::shared_ptr<Reward>& reward) {
    const auto customization = std::dynamic_pointer_cast<Rewards::CustomizationLevelReward>(reward);
    if (!customization || !_customizationService || _isOpeningItem || _isLeaving) return;
    const auto item = _customizationService->FindActualItem(customization->itemId);
    if (!item) return;
    // Raised only after all the checks have passed, since nothing but the end of the routine below
    // lowers it again.
    _isOpeningItem = true;
    if (_analyticsService)
        _analyticsService->TrackEvent("level_screen", "customization_press",
                                      nlohmann::ordered_json{{"is_lvl_up", _isLevelUp},
                                                             {"lvl_num", _levelNumber},
                                                             {"item_id", customization->itemId}});
    using Game::Commands::Navigation::NavigateToCustomizationItem;
    auto command = Utils::Commands::Command::Create<NavigateToCustomizationItem>(
        *_diContainer, std::const_pointer_cast<Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig>(item));
    // The command can outlast the screen, so the routine reaches the flag through this reference
    // and not through a bare pointer.
    engine::Ref<LevelScreen> self(this);
    engine::Routines::Start(this, [command, self]() -> engine::Task<> {
        try {
            co_await command->Execute();
        } catch (const std::exception& e) {
            // A failed command is logged and swallowed, so the line that lowers the flag still
            // runs and the cards can be tapped again.
            engine::Log::Error("LevelScreen: the item could not be shown: {}", e.what());
        }
        if (LevelScreen* screen = self.Get()) screen->_isOpeningItem = false;
    }).Forget();
}

// Serves both the back button and the map button. Opened normally the screen is popped; opened
// from a level-up it is replaced by the level map.
void LevelScreen::HandleLevelsMapShow() {
    if (_isLeaving) return;
    auto navigator = GetNavigator();
    // Returns before the leaving flag is set, so a press without a navigator does not block later
    // ones.
    if (!navigator) return;
    // Set before navigating, so a second press cannot pop another screen as well.
    _isLeaving = true;
    if (!_isLevelUp) {
        navigator->Pop();
        return;
    }
    using LevelMap::LevelMapScreen;
    try {
        // Replacing takes this screen off the stack, so going back from the map does not return to
        // it. The level number is passed on as the map's context.
        navigator->ReplaceWith<LevelMapScreen>(LevelMapScreen::GetContextDecorator(_levelNumber));
    } catch (const std::exception& e) {
        engine::Log::Error("LevelScreen: the level map could not be opened: {}", e.what());
        // If the map cannot be opened the screen still closes; staying would leave its buttons
        // dead, as the leaving flag is already set.
        navigator->Pop();
    }
}

}  // namespace UI::Root::ScreensNavigator::Screens::Level
