#pragma once
// Keeps a rectangle clear of the banner: while the banner is shown, the rectangle's top (or bottom) offset
// is the banner's height in the canvas' units, and 0 again once it is hidden. On a root layer, whose own
// rectangle its canvas sizes, the offset goes to each stretched rectangle directly under it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/SignalBus.h"

namespace engine {
class Canvas;
class Container;
class RectTransform;
}  // namespace engine

namespace Services::Ads {

class IAdsService;

class BannerOffsetProvider final : public engine::Component {
public:
    enum class Position { Top = 0, Bottom = 1 };

    // The header row and the root screens layer make room at the top.
    static void AttachToRootLayers(engine::Container& project);

    Position position = Position::Top;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    float LastOffset() const { return _lastOffset; }

private:
    void HandleBannerShow();
    void HandleBannerHide();
    void ApplyOffset(float offset);

    std::shared_ptr<IAdsService> _adsService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    float _physicalScreenScaleFactor = 1;
    bool _isBannerActive = false;
    bool _isSubscribed = false;
    engine::Ref<engine::Canvas> _canvas;
    float _lastOffset = 0;
};

}  // namespace Services::Ads
