#pragma once
// The band behind the header over the games tab: clear while the column is at its top, opaque once it
// has scrolled `opacityThreshold` units.
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace UI::Root::ScreensNavigator::Screens::MiniGames {

class HeaderBackground final : public engine::Component {
public:
    static constexpr float kDefaultOpacityThreshold = 160;

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> viewport;
    engine::Ref<engine::RectTransform> content;
    float opacityThreshold = kDefaultOpacityThreshold;

    // (1 - normalized) x (content height - viewport height) / threshold, within 0..1.
    static float Alpha(float normalizedVertical, float contentHeight, float viewportHeight, float threshold);

    void Start() override;
    void OnDestroy() override;
    void Apply(engine::Vector2 normalizedPosition);

private:
    engine::Ref<engine::Image> _image;
    engine::Callbacks<engine::Vector2>::Id _listener = 0;
};

}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames
