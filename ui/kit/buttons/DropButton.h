#pragma once
// The button that opens and closes a drop-down list, its image flipping between two sprites.
#include <memory>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
}

namespace UI::Kit::Buttons {

class DropdownList;

class DropButton final : public engine::Component {
public:
    void Setup(std::shared_ptr<engine::Sprite> enable, std::shared_ptr<engine::Sprite> disable,
               DropdownList* items);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    std::shared_ptr<engine::Sprite> _enable, _disable;
    engine::Ref<DropdownList> _items;
    engine::Ref<engine::Button> _button;
    engine::Callbacks<>::Id _clickId = 0;
};

}  // namespace UI::Kit::Buttons
