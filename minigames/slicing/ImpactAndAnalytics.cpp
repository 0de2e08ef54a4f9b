/*
 * Turns score changes into positive impact actions, and manual cuts into analytics events. Each
 * manager listens from its Initialize to its Dispose, and the three typed slicing handlers differ
 * only in the action name they give to one shared tracker. The impact accumulator and the
 * analytics service may be null; events are then still received but go no further.
 */
#include "contracts/foundation/utils/events/Listener.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "minigames/slicing/AnalyticsManager.h"
#include "minigames/slicing/PropertiesImpactManager.h"
#include "minigames/slicing/StuffItem.h"

namespace Game::MiniGames::ZuvurOvezu {

void PropertiesImpactManager::Initialize() {
    _scoresManager->OnScoreChange().AddListener(
        Utils::Events::Listener<std::int32_t>(this, &PropertiesImpactManager::HandleScoreChange));
    if (_impactManager) _impactManager->StartNewSession();
}

void PropertiesImpactManager::Dispose() {
    _scoresManager->OnScoreChange().RemoveListener(
        Utils::Events::Listener<std::int32_t>(this, &PropertiesImpactManager::HandleScoreChange));
}

void PropertiesImpactManager::HandleScoreChange(std::int32_t) {
    if (_impactManager) _impactManager->TriggerPositiveAction(static_cast<float>(_multiplier));
}

void AnalyticsManager::Initialize() {
    _signalBus->Subscribe<CommonItemSlicingSignal>(this, &AnalyticsManager::HandleCommonItemSlicing);
    _signalBus->Subscribe<DangerItemSlicedSignal>(this, &AnalyticsManager::HandleDangerItemSlicing);
    _signalBus->Subscribe<SpecialItemSlicingSignal>(this, &AnalyticsManager::HandleSpecialItemSlicing);
}

void AnalyticsManager::Dispose() {
    _signalBus->TryUnsubscribe<CommonItemSlicingSignal>(this, &AnalyticsManager::HandleCommonItemSlicing);
    _signalBus->TryUnsubscribe<DangerItemSlicedSignal>(this, &AnalyticsManager::HandleDangerItemSlicing);
    _signalBus->TryUnsubscribe<SpecialItemSlicingSignal>(this, &AnalyticsManager::HandleSpecialItemSlicing);
}

void AnalyticsManager::HandleCommonItemSlicing(const CommonItemSlicingSignal& s) { TrackItemSlice(s, "common_item_slice"); }
void AnalyticsManager::HandleDangerItemSlicing(const DangerItemSlicedSignal& s) { TrackItemSlice(s, "danger_item_slice"); }
void AnalyticsManager::HandleSpecialItemSlicing(const SpecialItemSlicingSignal& s) { TrackItemSlice(s, "special_item_slice"); }

void AnalyticsManager::TrackItemSlice(const BaseItemSlicingSignal& signal, const std::string& byTypeAction) {
    // Fruit cut by the sweep in SpecialItemSlicer::SliceAllCommonItems carries isManual false and
    // stops here, so only the player's own cuts are tracked.
    if (!signal.isManual) return;
    StuffItem* item = signal.item.Get();
    // The item reference may no longer resolve; the events then go out with an empty id.
    const nlohmann::ordered_json parameters = {{"item", item ? item->Id() : std::string()}};
    // Each manual cut sends two events with the same parameters: a common item gives item_slice
    // and then common_item_slice.
    TrackEvent("item_slice", parameters);
    TrackEvent(byTypeAction, parameters);
}

void AnalyticsManager::TrackEvent(const std::string& action, const nlohmann::ordered_json& parameters) {
    if (_analyticsService) _analyticsService->TrackEvent(CATEGORY, action, parameters, nullptr);
}

}  // namespace Game::MiniGames::ZuvurOvezu
