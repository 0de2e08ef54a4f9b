/*
 * Shows a customization reward and decides which of two buttons its card offers. FillContent picks
 * the advertisement button for a reached item that is not owned while the remote flag is on, and
 * the try button otherwise. Each Activate method clears and hides the other button, so one tap has
 * one meaning. An advertisement press leads through HandleAdPress to UnlockForAd, which unlocks
 * the item, returns the card to the try button and then reports a click as if the item had been
 * tapped.
 */
#include "progression/levelscreen/CustomizationLevelRewardItem.h"

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "progression/levelscreen/LevelRewardPictures.h"

namespace UI::Root::ScreensNavigator::Screens::Level {

using Game::Progression::LevelRewards::CustomizationLevelReward;

void CustomizationLevelRewardItem::SetButtons(engine::Button* tryButton, engine::Button* getByAd) {
    _customizationTryItemButton = tryButton;
    _getByAd = getByAd;
}

void CustomizationLevelRewardItem::Inject(engine::Injector& in) {
    BaseLevelRewardItem::Inject(in);
    in.TryResolve(_customizationService);
    in.TryResolve(_remoteConfig);
    in.TryResolve(_adsMonetizationService);
}

void CustomizationLevelRewardItem::FillContent() {
    SetPicture(LevelRewardPictures::Customization);
    const auto reward = std::dynamic_pointer_cast<CustomizationLevelReward>(_levelReward);
    const auto item = reward && _customizationService ? _customizationService->FindActualItem(reward->itemId) : nullptr;
    if (_isPremiumReward) {
        if (engine::GameObject* available = _availableImage.Get()) available->SetActive(false);
        // The base Awake has just shown the chain on an unreached premium card; this card hides it
        // again.
        if (engine::GameObject* chain = _chainImage.Get()) chain->SetActive(false);
        // An empty full name falls back to the editor name.
        if (item) SetName(item->FullName().empty() ? item->EditorFullName() : item->FullName());
    }
    const bool forAds = _remoteConfig && _remoteConfig->GetValue(ENABLE_PREMIUM_FOR_ADS).BoolValue();
    // A found item implies that the customization service exists, so the service needs no check of
    // its own here.
    if (forAds && item && _rewardReached && !_customizationService->IsItemOwned(*item))
        ActivateAdButton();
    else
        ActivateTryButton();
}

void CustomizationLevelRewardItem::ActivateTryButton() {
    if (engine::Button* ad = _getByAd.Get()) {
        ad->OnClick().Clear();
        ad->GetGameObject()->SetActive(false);
    }
    if (engine::Button* tryButton = _customizationTryItemButton.Get()) {
        tryButton->GetGameObject()->SetActive(true);
        // Clearing before adding keeps a single handler however often the card switches buttons;
        // two would report one tap twice.
        tryButton->OnClick().Clear();
        tryButton->OnClick().Add([this] { InvokeClick(); });
    }
}

void CustomizationLevelRewardItem::ActivateAdButton() {
    if (engine::Button* tryButton = _customizationTryItemButton.Get()) {
        tryButton->OnClick().Clear();
        tryButton->GetGameObject()->SetActive(false);
    }
    if (engine::Button* ad = _getByAd.Get()) {
        ad->GetGameObject()->SetActive(true);
        ad->OnClick().Clear();
        ad->OnClick().Add([this] { HandleAdPress(); });
    }
}

void CustomizationLevelRewardItem::HandleAdPress() {
    // One advertisement at a time.
    if (_isWatching) return;
    // Set before the routine starts, so a press while the advertisement is pending is dropped.
    _isWatching = true;
    engine::Routines::Start(this, [this] { return UnlockForAd(); }).Forget();
}

// The rewarded advertisement, then the item is the player's.
engine::Task<> CustomizationLevelRewardItem::UnlockForAd() {
    // The card can be destroyed during the wait below; this reference tells afterwards whether its
    // members may still be touched.
    engine::Ref<CustomizationLevelRewardItem> self(this);
    const auto reward = std::dynamic_pointer_cast<CustomizationLevelReward>(_levelReward);
    const auto item = reward && _customizationService ? _customizationService->FindActualItem(reward->itemId) : nullptr;
    if (!item || !_adsMonetizationService) {
        _isWatching = false;
        co_return;
    }
    auto customization = _customizationService;
    const bool watched = co_await _adsMonetizationService->TryShowRewarded(AD_PLACEMENT);
    // Comes before the check on the card and uses the local service pointer, so the unlock does
    // not depend on the card still existing.
    if (watched) customization->ForceUnlock(item, false);
    if (!self) co_return;
    _isWatching = false;
    if (!watched) co_return;
    ActivateTryButton();
    // The click comes last because a listener may close the screen.
    InvokeClick();
}

void CustomizationLevelRewardItem::OnDestroy() {
    // The handlers capture this card, so they must not outlive it on the buttons.
    if (engine::Button* tryButton = _customizationTryItemButton.Get()) tryButton->OnClick().Clear();
    if (engine::Button* ad = _getByAd.Get()) ad->OnClick().Clear();
}

}  // namespace UI::Root::ScreensNavigator::Screens::Level
