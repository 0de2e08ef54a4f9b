/*
 * Shows a won coin sum on a card and hands it to the header's coins panel on collecting; with no
 * header, panel or picture the animation ends at once, and the base class still marks the card as
 * presented.
 */
#include "customization/presenter/collectables/CoinsCollectable.h"

#include "engine/ui/Image.h"
#include "ui/header/Header.h"
#include "ui/header/coins/CoinsPanel.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

void CoinsCollectable::Inject(engine::Injector& in) {
    CollectableObject::Inject(in);
    std::shared_ptr<Components::Header::Header> header;
    in.TryResolve(header);
    _header = header;
}

void CoinsCollectable::Initialize(int amount, int count) {
    _amount = amount;
    SetRewardsToDequeueCount(count);
    SetTitleToken(_coinAmountToken, std::to_string(amount));
}

engine::Task<> CoinsCollectable::PlayCollectAnimation() {
    SetCollectButtonShown(false);
    // The lock lives in the coroutine frame, so the header outlives the await.
    const auto header = _header.lock();
    auto* panel = header ? header->CointsPanel() : nullptr;
    engine::Image* picture = _collectableImage.Get();
    if (!panel || !picture) co_return;
    co_await panel->AnimateCoinsStream(_amount, CoinsPerFx, picture->GetTransform()->GetPosition());
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
