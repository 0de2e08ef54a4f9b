/*
 * Keeps a button's picture in step with the body in the current profile. Start() binds to that
 * body, and when the binding reports a change a coroutine loads the preview sprite and puts it on
 * the image. The service and the sprite provider may each be absent; the button then still
 * appears, but no picture is loaded.
 */
#include "customization/screens/CustomizationColorHandle.h"

#include <exception>

#include "contracts/customization/service/ICustomizationService.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "ui/kit/style/Palette.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

using Item = Game::Services::Customization::ICustomizationService::Item;

void CustomizationColorHandle::Inject(engine::Injector& in) {
    DataBindingView::Inject(in);
    in.TryResolve(_customizationService);
    // A failure to build the provider is caught here, so the control still starts;
    // UpdateColorImage() then returns early on the null pointer.
    try {
        _spritesProvider = in.GetContainer().Instantiate<CustomizationSpritesProvider>();
    } catch (const std::exception& e) {
        engine::Log::Warning("CustomizationColorHandle: no pictures to load: {}", e.what());
    }
}

void CustomizationColorHandle::Start() {
    DataBindingView::Start();
    auto* group = GetGameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) group = GetGameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(IsButtonsTransparent ? kTransparentAlpha : 1);
    if (ShouldHide)
        engine::Tweens::Fade(group, 0, 0.4f).SetEase(engine::Ease::OutBack).OnComplete(
            [button = toolButton] {
                if (CustomizationToolButton* b = button.Get()) b->GetGameObject()->SetActive(false);
            });
    // Without a service the bound value is an empty item. The last function tells the binding
    // whether the value has changed.
    BindData<Item>([this] { return _customizationService ? _customizationService->CurrentProfile().body : Item(); },
                   [this](const Item&) {
                       engine::Routines::Start(*this, [self = engine::Ref<CustomizationColorHandle>(this)] {
                           return UpdateColorImage(self);
                       }).Forget();
                   },
                   [](const Item& previous, const Item& current) { return previous != current; });
}

engine::Task<> CustomizationColorHandle::UpdateColorImage(engine::Ref<CustomizationColorHandle> self) {
    CustomizationColorHandle* handle = self.Get();
    if (!handle || !handle->_customizationService || !handle->_spritesProvider) co_return;
    const Item body = handle->_customizationService->CurrentProfile().body;
    if (!body || !body->PreviewSpriteReference()) co_return;
    // A local strong pointer keeps the provider alive during the wait, since OnDestroy() resets
    // the member.
    std::shared_ptr<CustomizationSpritesProvider> provider = handle->_spritesProvider;
    auto loaded = co_await provider->GetContainer(body->PreviewSpriteReference());
    // The handle may have been destroyed during the load, so the earlier raw pointer is not
    // reused.
    handle = self.Get();
    if (!handle || !loaded) co_return;
    if (engine::Image* image = handle->colorImage.Get()) {
        image->SetSprite(loaded->Asset());
        image->SetColor(UI::Kit::Style::Palette::EmojiShown);
    }
}

void CustomizationColorHandle::OnDestroy() {
    if (_spritesProvider) _spritesProvider->ReleaseContainers();
    _spritesProvider.reset();
    DataBindingView::OnDestroy();
}

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
