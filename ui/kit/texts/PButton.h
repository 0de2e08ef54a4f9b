#pragma once
// A button's caption drawn on several layers from one string.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace UI::Kit::Texts {

class PButton final : public engine::Component {
public:
    const std::string& Text() const { return _text; }
    engine::Button* ButtonComponent() const { return _button.Get(); }
    void SetButton(engine::Button* button);
    void AddText(engine::Text* text);
    void SetText(std::string text);
    void ApplyText();

    void Awake() override;

private:
    std::string _text;
    std::vector<engine::Ref<engine::Text>> _texts;
    engine::Ref<engine::Button> _button;
};

}  // namespace UI::Kit::Texts
