#pragma once
// One string shown by several text components (a label and its shadow or outline copies), so the copies
// never disagree.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace UI::Kit::Texts {

class PText final : public engine::Component {
public:
    const std::string& Text() const { return _text; }
    void AddText(engine::Text* text);
    void SetText(std::string text);
    void ApplyText();

    void Awake() override { ApplyText(); }

private:
    std::string _text;
    std::vector<engine::Ref<engine::Text>> _texts;
};

}  // namespace UI::Kit::Texts
