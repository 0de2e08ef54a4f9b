#pragma once
// A text that flashes up and fades away; a new show replaces one under way.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {
class Text;
}

namespace UI::Kit::Values {

class FloatingUIText final : public engine::Component {
public:
    void Setup(int timeDelayMs, float timeFade, engine::Ease ease);
    void Show(const std::string& text);
    void Show();

    void Awake() override;

private:
    void Flash(engine::Ease ease);

    engine::Ref<engine::Text> _text;
    int _timeDelay = 500;
    float _timeFade = 0.5f;
    engine::Ease _ease = engine::Ease::Unset;
    int _shows = 0;
};

}  // namespace UI::Kit::Values
