#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace UI::Kit::Values {

// A price label in coins.
class CoinsPrice final : public engine::Component {
public:
    void SetTextComponent(engine::Text* text);
    void SetPrice(int price);

private:
    engine::Ref<engine::Text> _text;
};

}  // namespace UI::Kit::Values
