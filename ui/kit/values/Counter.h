#pragma once
// A count badge: hidden for a single item unless single items are presented, and for none.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace UI::Kit::Values {

class Counter final : public engine::Component {
public:
    void Setup(engine::Image* countImage, engine::Text* countText, bool isSingleItemPresented);
    void SetCountText(int count);

private:
    engine::Ref<engine::Image> _countImage;
    engine::Ref<engine::Text> _countText;
    bool _isSingleItemPresented = false;
};

}  // namespace UI::Kit::Values
