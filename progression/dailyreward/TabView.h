#pragma once
// One tab of a tab panel: wide, in the active colour and labelled when selected; narrow, in the inactive
// colour and unlabelled when not. Its button raises OnPress only when the tab has a content to show.
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Game::Services::DailyReward {

class TabView final : public engine::Component {
public:
    static constexpr float ANIMATION_SECONDS = 0.2f;

    // Set by the layout.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _tabImage;
    engine::Ref<engine::Text> _label;
    engine::Ref<engine::RectTransform> ContentRectTransform;
    engine::Color _activeColor, _inactiveColor;
    float _activeWidth = 90;
    float _inactiveWidth = 40;

    Utils::Events::Event<TabView*>& OnPress() { return _onPress; }
    void Select(bool animated);
    void Unselect(bool animated);

    void Start() override;
    void OnDestroy() override;

private:
    void Apply(engine::Color color, float width, float labelAlpha, bool animated);

    Utils::Events::InvokableEvent<TabView*> _onPress;
    engine::TweenHandle _color, _width, _alpha;
    std::uint64_t _clickListener = 0;
};

}  // namespace Game::Services::DailyReward
