/*
 * Waits for the games screen to report its tiles spawned, then has the factory make a tile for
 * each promotion and moves it into place. The services are optional: if one is absent, nothing is
 * placed.
 */
#include "minigames/gamestab/CrossPromoItemPlacer.h"

#include <algorithm>

#include "contracts/ads/crosspromo/ICrossPromoItemFactory.h"
#include "contracts/ads/crosspromo/ICrossPromoService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "minigames/gamestab/MiniGamesScreen.h"

namespace UI::Root::ScreensNavigator::Screens::MiniGames {

void CrossPromoItemPlacer::Inject(engine::Injector& in) {
    _container = in.GetContainer().weak_from_this();
    in.TryResolve(_remoteConfigService);
    in.TryResolve(_tutorialService);
    in.TryResolve(_crossPromoService);
    in.TryResolve(_itemFactory);
}

void CrossPromoItemPlacer::Awake() {
    // Read once, so a change of the remote value is noticed only by a placer created later.
    _showPromoAtMiniGamesScreen = _remoteConfigService && _remoteConfigService->GetValue(kShowPromoKey).BoolValue();
    if (MiniGamesScreen* games = screen.Get()) games->OnAllItemsSpawned().AddListener(Handler());
}

void CrossPromoItemPlacer::OnDestroy() {
    // Handler builds an equal listener from the same object and method, which is how the one added
    // in Awake is found.
    if (MiniGamesScreen* games = screen.Get()) games->OnAllItemsSpawned().RemoveListener(Handler());
}

void CrossPromoItemPlacer::PlaceCrossPromoItems() {
    if (!_showPromoAtMiniGamesScreen || !_crossPromoService || !_itemFactory) return;
    // Asked at each spawn, unlike the flag, so a first game opened in the meantime counts.
    if (!_tutorialService || !_tutorialService->IsStepCompleted(::Services::Tutorial::TutorialStep::MiniGameOpening))
        return;
    auto container = _container.lock();
    engine::RectTransform* parent = grid.Get();
    if (!container || !parent) return;
    for (const auto& entry : _crossPromoService->GetCrossPromoMiniGamesDataSet()) {
        engine::GameObject* item = _itemFactory->CreateGamesTabItem(parent->GetTransform(), *container, entry.CrossPromoData);
        if (!item) continue;
        // Counted anew for each promotion, with the new tile included: beside two game tiles the
        // last place is 2, so an Index of 40 becomes 2 and one of -3 becomes 0.
        const int last = parent->GetTransform()->GetChildCount() - 1;
        item->GetTransform()->SetSiblingIndex(std::clamp(entry.Index, 0, last));
    }
}

}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames
