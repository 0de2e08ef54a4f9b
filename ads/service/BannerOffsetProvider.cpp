/*
 * Turns the banner's state into offsets on rectangles. The signal handlers keep a flag, LateUpdate
 * recomputes the offset from the current banner height while the flag is set, and ApplyOffset
 * writes it and remembers it for the next decision. Nothing moves until Inject has supplied the
 * service and Start has found the canvas.
 */
#include "ads/service/BannerOffsetProvider.h"

#include "contracts/ads/service/BannerHideSignal.h"
#include "contracts/ads/service/BannerShowSignal.h"
#include "contracts/ads/service/IAdsService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/engine/screen/PhysicalScreenScaleProvider.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/utils/extensions/RectTransformExtensions.h"

namespace Services::Ads {

using Utils::Extensions::RectTransformExtensions;

void BannerOffsetProvider::AttachToRootLayers(engine::Container& project) {
    const auto attach = [&project](engine::GameObject* target) {
        if (!target) return;
        auto* provider = target->AddComponent<BannerOffsetProvider>();
        // The component is added by hand, so it is also injected by hand; without this it would
        // have no service and LateUpdate would return every time.
        project.InjectInto(*provider);
    };
    engine::GameObject* header = engine::GameObject::Find("HeaderCanvas");
    // A missing header or row ends as null, which attach skips, so the screens layer is still
    // handled.
    engine::Transform* headerRow = header ? header->GetTransform()->Find("SafeArea") : nullptr;
    attach(headerRow ? headerRow->GetGameObject() : nullptr);
    attach(engine::GameObject::Find(Navigation::NavigatorsIds::RootScreens));
}

void BannerOffsetProvider::Inject(engine::Injector& in) {
    in.Resolve(_adsService);
    in.Resolve(_signalBus);
    _signalBus->Subscribe<BannerShowSignal>(this, &BannerOffsetProvider::HandleBannerShow);
    _signalBus->Subscribe<BannerHideSignal>(this, &BannerOffsetProvider::HandleBannerHide);
    _isSubscribed = true;
    _physicalScreenScaleFactor = ::Services::Screen::PhysicalScreenScaleProvider::GetPhysicalScreenScaleFactor();
    // The banner may have been shown before this subscription, and that signal does not come
    // again, so the state is read once here.
    _isBannerActive = _adsService->IsBannerActive();
}

void BannerOffsetProvider::Start() {
    _canvas = GetComponentInParent<engine::Canvas>(true);
}

void BannerOffsetProvider::OnDestroy() {
    // Destroyed before injection, the component has no signal bus to unsubscribe from.
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _signalBus->TryUnsubscribe<BannerShowSignal>(this, &BannerOffsetProvider::HandleBannerShow);
    _signalBus->TryUnsubscribe<BannerHideSignal>(this, &BannerOffsetProvider::HandleBannerHide);
}

void BannerOffsetProvider::HandleBannerShow() {
    // Only sets the flag: the height may still be 0 now, and LateUpdate picks it up once there is
    // an advert.
    _isBannerActive = true;
}

void BannerOffsetProvider::HandleBannerHide() {
    _isBannerActive = false;
    // LateUpdate stops at the cleared flag, so the offset has to be undone here. If it is already
    // 0, the rectangles are left untouched.
    if (_lastOffset != 0) ApplyOffset(0);
}

void BannerOffsetProvider::LateUpdate() {
    if (!_isBannerActive || !_adsService) return;
    engine::Canvas* canvas = _canvas.Get();
    // A canvas not laid out yet has no scale: wait for it rather than divide by it.
    if (!canvas || canvas->GetScaleFactor() <= 0) return;
    // A height of 150 with a screen factor of 0.5 and a canvas scale of 1.5 gives 150 * 0.5 / 1.5
    // = 50 canvas units.
    const float offset = _adsService->GetBannerHeight() * _physicalScreenScaleFactor / canvas->GetScaleFactor();
    // A banner that needs no room leaves every rectangle as its screen laid it out. Otherwise the offset is
    // applied every frame, so a screen pushed onto a layer later gets it too.
    if (offset == 0 && _lastOffset == 0) return;
    // Also reached when the height falls to 0 after an offset of 50: that one pass writes 0 and
    // gives the room back.
    ApplyOffset(offset);
}

void BannerOffsetProvider::ApplyOffset(float offset) {
    const auto apply = [this, offset](engine::RectTransform* rect) {
        if (!rect) return;
        if (position == Position::Top)
            RectTransformExtensions::SetTopOffset(*rect, offset);
        else
            RectTransformExtensions::SetBottomOffset(*rect, offset);
    };
    engine::GameObject* object = GetGameObject();
    // An object with its own canvas is treated as a layer: its direct children are moved, and
    // those without a RectTransform are skipped. Otherwise the object's own rectangle is moved.
    if (object && object->GetComponent<engine::Canvas>()) {
        engine::Transform* layer = object->GetTransform();
        for (int i = 0; i < layer->GetChildCount(); ++i)
            apply(layer->GetChild(i)->GetGameObject()->GetComponent<engine::RectTransform>());
    } else {
        apply(object ? object->GetComponent<engine::RectTransform>() : nullptr);
    }
    // Stored even if no rectangle was found; HandleBannerHide and LateUpdate use it to tell
    // whether there is an offset to undo.
    _lastOffset = offset;
}

}  // namespace Services::Ads
