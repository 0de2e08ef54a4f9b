/*
 * Fades an image in as a scroll view moves away from its top. Start finds the image on its own
 * object, subscribes Apply to the scroll's value changes and calls it once for the position
 * already set; OnDestroy takes the subscription back. Apply passes the measured heights to Alpha,
 * which holds the arithmetic and no state.
 */
#include "minigames/gamestab/HeaderBackground.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace UI::Root::ScreensNavigator::Screens::MiniGames {

float HeaderBackground::Alpha(float normalizedVertical, float contentHeight, float viewportHeight,
                              float threshold) {
    // Avoids a division by zero: with no threshold the band is simply on or off, and on only if
    // the content is taller than the viewport and away from its top.
    if (threshold <= 0) return contentHeight > viewportHeight && normalizedVertical < 1 ? 1.0f : 0.0f;
    // Position 1 is the top. Position 0.9 with heights 2600 and 1600 is 100 units down, and 100 /
    // 160 gives 0.625; a pull past the top goes negative and clamps to 0.
    return std::clamp((1 - normalizedVertical) * (contentHeight - viewportHeight) / threshold, 0.0f, 1.0f);
}

void HeaderBackground::Start() {
    _image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        _listener = scroll->OnValueChanged().Add([this](engine::Vector2 position) { Apply(position); });
        Apply(scroll->GetNormalizedPosition());
    }
}

void HeaderBackground::OnDestroy() {
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->OnValueChanged().Remove(_listener);
    _listener = 0;
}

void HeaderBackground::Apply(engine::Vector2 normalizedPosition) {
    engine::Image* image = _image.Get();
    engine::RectTransform* port = viewport.Get();
    engine::RectTransform* column = content.Get();
    if (!image || !port || !column) return;
    const float alpha =
        Alpha(normalizedPosition.y, column->GetRect().height, port->GetRect().height, opacityThreshold);
    engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames
