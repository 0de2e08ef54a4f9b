/*
 * Picks the suggested customization item in a routine started by Awake, loads its preview there
 * and, on a press, reports the item and runs the command that navigates to it. SetUp fills
 * _customizationItemConfig before its first wait and HandlePress reads it, so a press can work
 * while the picture is still loading. The container and both services are taken in Inject, which
 * has to run before Awake starts SetUp.
 */
#include "minigames/gamestab/banner/MiniGamesBannerCustomizationView.h"

#include <exception>

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/home/commands/Command.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/commands/navigation/NavigateToCustomizationItem.h"
#include "ui/kit/style/Palette.h"

namespace Game::MiniGames {

namespace {
// Keeps the command alive until it is done: nobody waits for it.
engine::Task<> Run(std::shared_ptr<Utils::Commands::Command> command) { co_await command->Execute(); }
}  // namespace

void MiniGamesBannerCustomizationView::Inject(engine::Injector& in) {
    _container = in.GetContainer().weak_from_this();
    in.TryResolve(_customizationService);
    in.TryResolve(_analyticsService);
}

void MiniGamesBannerCustomizationView::Awake() {
    if (engine::Button* b = button.Get()) _click = b->OnClick().Add([this] { HandlePress(); });
    engine::Routines::Start(*this, [self = engine::Ref<MiniGamesBannerCustomizationView>(this)] { return SetUp(self); })
        .Forget();
}

// Static and handed a Ref rather than `this`, because the view may be destroyed while the picture
// loads. The Ref is asked again after the wait; the raw pointer taken before it must not be used
// past that point.
engine::Task<> MiniGamesBannerCustomizationView::SetUp(engine::Ref<MiniGamesBannerCustomizationView> self) {
    MiniGamesBannerCustomizationView* view = self.Get();
    auto container = view->_container.lock();
    try {
        // A failure here is only logged: without a provider the item is still picked and the
        // button can still open it, but the preview stays hidden.
        if (container) view->_spritesProvider = container->Instantiate<SpritesProvider>();
    } catch (const std::exception& e) {
        engine::Log::Warning("MiniGamesBannerCustomizationView: no pictures to load: {}", e.what());
    }
    if (engine::Image* image = view->itemPreview.Get()) image->SetColor(UI::Kit::Style::Palette::EmojiHidden);
    view->_customizationItemConfig = view->_customizationService ? view->_customizationService->GetPriorItem(true) : nullptr;
    if (!view->_customizationItemConfig || !view->_customizationItemConfig->PreviewSpriteReference() ||
        !view->_spritesProvider)
        co_return;
    // A local copy keeps the provider alive through the wait, since OnDestroy resets the member.
    std::shared_ptr<SpritesProvider> provider = view->_spritesProvider;
    auto loaded = co_await provider->GetContainer(view->_customizationItemConfig->PreviewSpriteReference());
    view = self.Get();
    if (!view || !loaded) co_return;
    if (engine::Image* image = view->itemPreview.Get()) {
        image->SetSprite(loaded->Asset());
        image->SetColor(UI::Kit::Style::Palette::EmojiShown);
    }
}

void MiniGamesBannerCustomizationView::OnDestroy() {
    if (engine::Button* b = button.Get()) b->OnClick().Remove(_click);
    _click = 0;
    // Released explicitly, as SetUp may still hold its own share of the provider and the reset
    // alone would not destroy it.
    if (_spritesProvider) _spritesProvider->ReleaseContainers();
    _spritesProvider.reset();
}

void MiniGamesBannerCustomizationView::HandlePress() {
    if (!_customizationItemConfig) return;
    auto container = _container.lock();
    if (!container) return;
    if (_analyticsService)
        _analyticsService->TrackEvent("games_screen", "custom_pressed", {{"item_id", _customizationItemConfig->Id()}});
    using Game::Commands::Navigation::NavigateToCustomizationItem;
    Run(Utils::Commands::Command::Create<NavigateToCustomizationItem>(
            *container, std::const_pointer_cast<ItemConfig>(_customizationItemConfig)))
        .Forget();
}

}  // namespace Game::MiniGames
